// SPDX-License-Identifier: GPL-3.0-or-later
// Boxes recorded instead of shown, answered as the test says.
#pragma once

#include <QList>
#include <QString>

#include "dialogs.h"

// Both overrides append to one list in call order and return at once, so Solve can be driven
// without a modal loop.
class RecordingDialogs : public Dialogs {
 public:
  struct Box {
    QString title, text;
    Icon icon;
    bool fault;
  };

  void ShowMessage(QWidget*, const QString& title, const QString& text, Icon icon) override {
    boxes.append({title, text, icon, false});
  }
  FaultChoice ShowFaultReport(QWidget*, const QString& title, const QString& text) override {
    // The caller passes no icon here; the flag sets this apart from an ordinary error message.
    boxes.append({title, text, Icon::Error, true});
    return answer;
  }

  QList<Box> boxes;
  FaultChoice answer = FaultChoice::Ok;
};
