// SPDX-License-Identifier: GPL-3.0-or-later
// File › Type equation…: one line for the whole equation, its reading shown
// under it as it is typed, OK and Cancel.
#pragma once

#include <QDialog>
#include <functional>

#include "input/equation_reader.h"
#include "input/number_format.h"

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;

class EquationDialog : public QDialog {
  Q_OBJECT
 public:
  // onAccept receives the reading of the line when OK is pressed; OK is
  // enabled only while the line is understood. radiansNow is the window's
  // unit, for a line that sets none.
  EquationDialog(const quelmar::NumberFormat& format, bool radiansNow,
                 std::function<void(const quelmar::EquationReading&)> onAccept,
                 QWidget* parent = nullptr);

  QLineEdit* Line() const { return line_; }
  QLabel* Reading() const { return reading_; }
  QPushButton* OkButton() const;

 private:
  void Reread();

  quelmar::NumberFormat format_;
  bool radiansNow_;
  std::function<void(const quelmar::EquationReading&)> onAccept_;
  quelmar::EquationReading current_;
  QLineEdit* line_;
  QLabel* reading_;
  QDialogButtonBox* buttons_;
};
