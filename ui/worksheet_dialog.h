// SPDX-License-Identifier: GPL-3.0-or-later
// File › New worksheet…: the settings of a sheet of exercises, a preview
// of its first exercises, and Save… which writes the sheet and its memo.
// The exercises come from the core's generator; this window only reads its
// controls into settings and shows what the core makes of them.
#pragma once

#include <QDialog>
#include <functional>

#include "present/worksheet.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

class WorksheetDialog : public QDialog {
  Q_OBJECT
 public:
  // chooseFile asks for the file to write (a file dialog by default; tests
  // give their own); it returns an empty name to cancel.
  using FileChooser = std::function<QString(QWidget* parent)>;
  explicit WorksheetDialog(QWidget* parent = nullptr, FileChooser chooseFile = {});

  quelmar::WorksheetSettings Settings() const;
  // Writes the sheet and memo to path; the status line says what happened.
  bool SaveTo(const QString& path);

  QSpinBox* Count() const { return count_; }
  QComboBox* Level() const { return level_; }
  QCheckBox* FunctionBox(quelmar::Function f) const { return functions_[static_cast<int>(f)]; }
  QRadioButton* Radians() const { return radians_; }
  QComboBox* Interval() const { return interval_; }
  QSpinBox* WithoutSolution() const { return without_; }
  QCheckBox* Steps() const { return steps_; }
  QLineEdit* Seed() const { return seed_; }
  QPushButton* NewSeed() const { return newSeed_; }
  QLabel* Preview() const { return preview_; }
  QPushButton* Save() const { return save_; }
  QLabel* Status() const { return status_; }

 private:
  void UpdateIntervals();
  void UpdatePreview();
  void SaveClick();

  FileChooser chooseFile_;
  QSpinBox* count_;
  QComboBox* level_;
  QCheckBox* functions_[quelmar::kFunctionCount];
  QRadioButton* degrees_;
  QRadioButton* radians_;
  QComboBox* interval_;
  QSpinBox* without_;
  QCheckBox* steps_;
  QLineEdit* seed_;
  QPushButton* newSeed_;
  QLabel* preview_;
  QPushButton* save_;
  QLabel* status_;
};
