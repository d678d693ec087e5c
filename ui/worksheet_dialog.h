// SPDX-License-Identifier: GPL-3.0-or-later
// File › New worksheet…: the settings of a sheet of exercises, a preview
// of its first exercises, and Save… which writes the sheet and its memo.
// The exercises come from the core's generator; this window only reads its
// controls into settings and shows what the core makes of them. The
// choices are kept in memory when the dialog closes and set again when it
// opens, for as long as the program runs; nothing is written to disk.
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

// A name typed without an ending takes the ending of the save dialog's
// chosen filter ("test" with "PDF (*.pdf)" is test.pdf); any other name is
// as typed.
QString WithFilterEnding(const QString& path, const QString& filter);

class WorksheetDialog : public QDialog {
  Q_OBJECT
 public:
  // chooseFile asks for the file to write (a file dialog by default; tests
  // give their own); it returns an empty name to cancel.
  using FileChooser = std::function<QString(QWidget* parent)>;
  explicit WorksheetDialog(QWidget* parent = nullptr, FileChooser chooseFile = {});
  ~WorksheetDialog() override;

  // Forgets the choices kept from the dialogs before (for tests).
  static void ForgetChoices();

  quelmar::WorksheetSettings Settings() const;
  // Writes the sheet and memo to path; the status line says what happened.
  bool SaveTo(const QString& path);

  QSpinBox* Count() const { return count_; }
  QComboBox* Level() const { return level_; }
  QCheckBox* FunctionBox(quelmar::Function f) const { return functions_[static_cast<int>(f)]; }
  QRadioButton* Radians() const { return radians_; }
  QComboBox* Interval() const { return interval_; }
  QLineEdit* CustomFrom() const { return customFrom_; }
  QLineEdit* CustomTo() const { return customTo_; }
  QLineEdit* Title() const { return title_; }
  QSpinBox* MixOf(int level) const { return mix_[level - 1]; }
  QSpinBox* MarksOf(int level) const { return marks_[level - 1]; }
  QCheckBox* Versions() const { return versions_; }
  QComboBox* WorkSpace() const { return workSpace_; }
  QSpinBox* WithoutSolution() const { return without_; }
  QCheckBox* Steps() const { return steps_; }
  QLineEdit* Seed() const { return seed_; }
  QPushButton* NewSeed() const { return newSeed_; }
  QLabel* Preview() const { return preview_; }
  QPushButton* Save() const { return save_; }
  QLabel* Status() const { return status_; }
  // How often the preview's change was announced to a screen reader.
  int PreviewAnnouncements() const { return announcements_; }

 private:
  void UpdateIntervals();
  void UpdatePreview();
  void SaveClick();
  void Restore();

  QLineEdit* title_;
  QSpinBox* mix_[quelmar::kWorksheetLevels];
  QSpinBox* marks_[quelmar::kWorksheetLevels];
  QCheckBox* versions_;
  QComboBox* workSpace_;
  QLineEdit* customFrom_;
  QLineEdit* customTo_;
  int announcements_ = 0;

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
