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
  // Text::Later leaves the help text and its typeface out until
  // CompleteText() or the first show: the window then exists from the start
  // without costing the main window's first frame.
  enum class Text { Now, Later };
  explicit TfHelp(QWidget* parent = nullptr, Text text = Text::Now);

  // Sets the typeface and the help text, once.
  void CompleteText();

  QPlainTextEdit* edHelp;
  QPushButton* btClose;

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void FormCreate();
  void btCloseClick();
  void FitToScreen();
  int Scaled(int pixels) const;
  void PlaceControls();

  // The layout's sizes and fonts grow with the desktop's font.
  const double scale_;

  bool textSet_ = false;
};

// The lines of the help text, joined by line feeds, in the language of the
// translations installed.
QString HelpText();
// "Mathematics:", the purpose and the version line, with CR LF line breaks.
QString AboutText();
