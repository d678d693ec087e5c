// SPDX-License-Identifier: GPL-3.0-or-later
// The fault report's box: the error icon, the text, OK and Abort. Unlike a
// message box it never grows past the screen: a long text wraps, also where
// it has no blanks, and scrolls when it is taller than the screen allows,
// so that OK and Abort always stay on the screen.
#pragma once

#include <QDialog>

class QPushButton;
class QTextEdit;

class FaultReportBox : public QDialog {
  Q_OBJECT
 public:
  FaultReportBox(QWidget* parent, const QString& title, const QString& text);

  // Abort was chosen; OK, Escape and closing the box leave it false.
  bool Aborted() const { return aborted_; }
  QString Text() const;
  QPushButton* OkButton() const { return ok_; }
  QPushButton* AbortButton() const { return abort_; }
  QTextEdit* TextArea() const { return text_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void FitToScreen();

  QTextEdit* text_;
  QPushButton* ok_;
  QPushButton* abort_;
  bool aborted_ = false;
};
