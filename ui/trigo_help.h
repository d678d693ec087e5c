// SPDX-License-Identifier: GPL-3.0-or-later
// The help window, with its fixed usage text, and the About box's text.
#pragma once

#include <QString>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

class TfHelp : public QWidget {
  Q_OBJECT
 public:
  explicit TfHelp(QWidget* parent = nullptr);

  QPlainTextEdit* edHelp;
  QPushButton* btClose;

 private:
  void FormCreate();
  void btCloseClick();
};

// The 17 lines of the help text, joined by line feeds.
QString HelpText();
// "Mathematics:", the purpose and the version line, with CR LF line breaks.
QString AboutText();
