// SPDX-License-Identifier: GPL-3.0-or-later
// A single-line field that selects its whole text the way the calculator's
// fields must: on focus from the keyboard or the program, at the release of
// the click that gives it the focus, and at the release of Enter. Later
// clicks place the caret, and the focus that comes back with the window's
// activation leaves the selection alone (the main window selects on its
// first activation itself). It also reports every left-button click.
#pragma once

#include <QLineEdit>

class FieldEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit FieldEdit(QWidget* parent = nullptr);

  // A field keeps QLineEdit's limit of 32,767 characters, which cuts a huge
  // paste where a line edit does and keeps the field fast; a result field
  // lifts it, since a list of 10,000 interval solutions is far longer.
  void LiftLengthLimit();

 signals:
  void clicked();

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;

 private:
  bool selectOnRelease_ = false;  // focus came with this click
  bool leftPressed_ = false;
  bool enterPressed_ = false;  // the Enter being released was pressed here
};
