// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>
#include <span>

#include "present/worksheet_text.h"
#include "regional/system_number_format.h"
#include "worksheet_files.h"

namespace {

constexpr int kPreviewed = 5;  // exercises shown in the preview

// The intervals a sheet offers, by unit: the texts of the two bounds.
struct IntervalChoice {
  // Shown to the user only, so it can carry the typographic minus and the brackets. The generator
  // gets theta1 and theta2 as text, with an ASCII hyphen for minus.
  const char16_t* caption;
  const char* theta1;
  const char* theta2;
};
// The order counts: an entry's place here is its index in the interval box, and Settings looks the
// bounds up by that index. Keep this table as long as the radian one: std::span puts the length
// into its type, and the choice between the two in UpdateIntervals needs a single type.
constexpr IntervalChoice kDegreeIntervals[] = {{u"[0°; 360°]", "0", "360"},
                                               {u"[−180°; 180°]", "-180", "180"}};
constexpr IntervalChoice kRadianIntervals[] = {{u"[0; 2π]", "0", "2π"}, {u"[−π; π]", "-π", "π"}};

// The upper bound is exclusive, so a seed runs from 1 to 999999 and always passes the seed field's
// validator.
QString FreshSeed() { return QString::number(QRandomGenerator::global()->bounded(1, 1000000)); }

// Gives an empty name when the user cancels, which SaveClick takes as "do nothing".
QString DefaultChooser(QWidget* parent) {
  return QFileDialog::getSaveFileName(
      parent, QStringLiteral("Save worksheet"), QStringLiteral("worksheet.pdf"),
      QStringLiteral("PDF (*.pdf);;LaTeX (*.tex);;Markdown (*.md);;JSON lines (*.jsonl)"));
}

}  // namespace

// Builds all controls first, fills the intervals and the preview once, and connects the signals
// last. UpdatePreview reads nearly every control through Settings, and the member pointers have no
// value until they are assigned here, so a signal connected earlier could reach a control that
// does not exist yet.
WorksheetDialog::WorksheetDialog(QWidget* parent, FileChooser chooseFile)
    : QDialog(parent), chooseFile_(chooseFile ? std::move(chooseFile) : DefaultChooser) {
  setObjectName(QStringLiteral("worksheetDialog"));
  setWindowTitle(QStringLiteral("New worksheet"));

  count_ = new QSpinBox(this);
  count_->setRange(1, quelmar::kMaxWorksheetExercises);
  count_->setValue(10);
  level_ = new QComboBox(this);
  level_->addItem(QStringLiteral(u"1: f(θ) = q"));
  level_->addItem(QStringLiteral(u"2: a·f(θ) = b"));
  level_->addItem(QStringLiteral(u"3: f(nθ) = q or f(θ + k) = q"));
  level_->addItem(QStringLiteral(u"4: a·f(nθ + k) = b"));
  level_->setCurrentIndex(3);
  auto* functionRow = new QHBoxLayout;
  for (const quelmar::FunctionRow& row : quelmar::kFunctions) {
    auto* box = new QCheckBox(
        QString::fromLatin1(row.name.data(), static_cast<qsizetype>(row.name.size())), this);
    box->setChecked(true);
    // Stored by the function's enum value, not by its row, because Settings and FunctionBox look
    // it up that way.
    functions_[static_cast<int>(row.function)] = box;
    functionRow->addWidget(box);
  }
  degrees_ = new QRadioButton(QStringLiteral("&Degrees"), this);
  radians_ = new QRadioButton(QStringLiteral("&Radians"), this);
  // Radio buttons with the same parent exclude each other, so checking one clears the other.
  degrees_->setChecked(true);
  auto* unitRow = new QHBoxLayout;
  unitRow->addWidget(degrees_);
  unitRow->addWidget(radians_);
  unitRow->addStretch();
  interval_ = new QComboBox(this);
  without_ = new QSpinBox(this);
  without_->setRange(0, 100);
  without_->setSuffix(QStringLiteral(" %"));
  steps_ = new QCheckBox(QStringLiteral("The working in the &memo"), this);
  seed_ = new QLineEdit(FreshSeed(), this);
  // Nineteen digits at most, since 9999999999999999999 still fits in the 64 bits that Settings
  // converts to, while twenty digits may not. The field can still be empty during editing; the
  // seed is then 0.
  seed_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,19}")), seed_));
  newSeed_ = new QPushButton(QStringLiteral("&New seed"), this);
  auto* seedRow = new QHBoxLayout;
  seedRow->addWidget(seed_, 1);
  seedRow->addWidget(newSeed_);
  preview_ = new QLabel(this);
  preview_->setObjectName(QStringLiteral("worksheetPreview"));
  preview_->setTextFormat(Qt::PlainText);
  preview_->setWordWrap(true);
  preview_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  preview_->setMinimumHeight(110);
  status_ = new QLabel(this);
  status_->setWordWrap(true);
  save_ = new QPushButton(QStringLiteral("&Save…"), this);
  save_->setDefault(true);
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(status_, 1);
  buttons->addWidget(save_);
  buttons->addWidget(close);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("&Exercises:"), count_);
  form->addRow(QStringLiteral("&Level:"), level_);
  form->addRow(QStringLiteral("Functions:"), functionRow);
  form->addRow(QStringLiteral("Unit:"), unitRow);
  form->addRow(QStringLiteral("&Interval:"), interval_);
  form->addRow(QStringLiteral("&Without solution:"), without_);
  form->addRow(QString(), steps_);
  form->addRow(QStringLiteral("Seed:"), seedRow);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(new QLabel(QStringLiteral("First exercises:"), this));
  layout->addWidget(preview_, 1);
  layout->addLayout(buttons);
  resize(620, 520);

  UpdateIntervals();
  UpdatePreview();
  const auto refresh = [this] { UpdatePreview(); };
  connect(count_, &QSpinBox::valueChanged, this, refresh);
  connect(level_, &QComboBox::currentIndexChanged, this, refresh);
  for (QCheckBox* box : functions_) connect(box, &QCheckBox::toggled, this, refresh);
  // A change of unit toggles both radio buttons, so listening to one gives a single refresh. The
  // intervals come first because the preview reads the selected one.
  connect(radians_, &QRadioButton::toggled, this, [this] {
    UpdateIntervals();
    UpdatePreview();
  });
  connect(interval_, &QComboBox::currentIndexChanged, this, refresh);
  connect(without_, &QSpinBox::valueChanged, this, refresh);
  connect(seed_, &QLineEdit::textChanged, this, refresh);
  // No direct refresh is needed: the new text emits textChanged, which updates the preview.
  connect(newSeed_, &QPushButton::clicked, this, [this] { seed_->setText(FreshSeed()); });
  connect(save_, &QPushButton::clicked, this, &WorksheetDialog::SaveClick);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void WorksheetDialog::UpdateIntervals() {
  // Clearing the box and adding its first item both change the current index, which would redraw
  // the preview from a half-filled list. With the signals held back, the callers refresh once
  // afterwards. The selection ends on the first interval.
  const QSignalBlocker quiet(interval_);
  interval_->clear();
  for (const IntervalChoice& c :
       radians_->isChecked() ? std::span(kRadianIntervals) : std::span(kDegreeIntervals))
    interval_->addItem(QString::fromUtf16(c.caption));
}

quelmar::WorksheetSettings WorksheetDialog::Settings() const {
  quelmar::WorksheetSettings s;
  s.count = count_->value();
  // The box counts from 0 and levels from 1: the initial index 3 is level 4.
  s.level = level_->currentIndex() + 1;
  s.functions.clear();
  for (const quelmar::FunctionRow& row : quelmar::kFunctions)
    if (functions_[static_cast<int>(row.function)]->isChecked())
      s.functions.push_back(row.function);
  s.radians = radians_->isChecked();
  const auto& choices = s.radians ? kRadianIntervals : kDegreeIntervals;
  // The index is -1 when nothing is selected; the first interval then stands in.
  const IntervalChoice& c = choices[std::max(0, interval_->currentIndex())];
  s.theta1 = c.theta1;
  s.theta2 = c.theta2;
  s.withoutSolutionPercent = without_->value();
  s.steps = steps_->isChecked();
  s.seed = seed_->text().toULongLong();
  return s;
}

void WorksheetDialog::UpdatePreview() {
  const quelmar::WorksheetSettings s = [&] {
    quelmar::WorksheetSettings p = Settings();
    p.count = std::min(p.count, kPreviewed);  // the first ones are the same in a longer sheet
    return p;
  }();
  const std::string problem = quelmar::WorksheetSettingsProblem(s);
  // SaveTo does not repeat this check, so the disabled button is what holds back settings with a
  // problem.
  save_->setEnabled(problem.empty());
  if (!problem.empty()) {
    preview_->setText(QString::fromStdString("No sheet: " + problem + "."));
    return;
  }
  const quelmar::Worksheet w = quelmar::MakeWorksheet(s, quelmar::NumberFormat{});
  QString text;
  for (std::size_t i = 0; i < w.exercises.size(); ++i)
    text += QString::fromStdString(quelmar::ExerciseLine(w, i)) + QLatin1Char('\n');
  // Asks the control, since s.count is already capped: 12 exercises give five lines and the
  // ellipsis, exactly 5 give no ellipsis.
  if (count_->value() > kPreviewed) text += QStringLiteral(u"…");
  preview_->setText(text);
}

bool WorksheetDialog::SaveTo(const QString& path) {
  // Generated again from the controls with the full count, as the preview's sheet holds five
  // exercises at most.
  quelmar::Worksheet w = quelmar::MakeWorksheet(Settings(), quelmar::NumberFormat{});
  w.letterPaper = LetterPaperForLocale();
  const QString problem = WriteWorksheetFiles(w, path);
  if (!problem.isEmpty()) {
    status_->setText(QStringLiteral("Not saved: ") + problem);
    return false;
  }
  // Both names go in with one arg call, so a "%2" inside the path is left as it is; chained calls
  // would replace it.
  status_->setText(QStringLiteral("Saved %1 and %2.")
                       .arg(path, QString::fromStdString(quelmar::MemoPathOf(path.toStdString()))));
  return true;
}

void WorksheetDialog::SaveClick() {
  const QString path = chooseFile_(this);
  // The result can be dropped because SaveTo has already put success or failure in the status
  // line.
  if (!path.isEmpty()) SaveTo(path);
}
