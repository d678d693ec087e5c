// SPDX-License-Identifier: GPL-3.0-or-later
// The modal boxes of the window, behind a small interface so that tests can
// read what would be shown and answer it.
#pragma once

#include <QString>

class QWidget;

class Dialogs {
 public:
  enum class Icon { Error, Information };
  enum class FaultChoice { Ok, Abort };

  virtual ~Dialogs() = default;
  // A box with one OK button; returns when it is closed, however.
  virtual void ShowMessage(QWidget* parent, const QString& title, const QString& text,
                           Icon icon) = 0;
  // The fault report: OK (the default; Escape and closing count as OK) or Abort.
  virtual FaultChoice ShowFaultReport(QWidget* parent, const QString& title,
                                      const QString& text) = 0;
};

// The real boxes, QMessageBox.
class QtDialogs : public Dialogs {
 public:
  void ShowMessage(QWidget* parent, const QString& title, const QString& text, Icon icon) override;
  FaultChoice ShowFaultReport(QWidget* parent, const QString& title, const QString& text) override;
};

// The application title: the program file's name without folder and extension.
QString ApplicationTitle();
