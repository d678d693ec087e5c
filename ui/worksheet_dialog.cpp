// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet_dialog.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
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
#include <algorithm>
#include <optional>
#include <span>

#include "present/worksheet_text.h"
#include "regional/system_number_format.h"
#include "worksheet_files.h"

namespace {

// Turns a window of controls into the settings of an exercise sheet, previews its first exercises
// and writes the sheet with its memo. Settings() is the path from the controls to the core: the
// preview, the save and the destructor each call it afresh, so no second copy of the settings can
// go stale. A change in a connected control runs UpdatePreview, which checks the settings,
// switches Save on or off and rebuilds the text. The destructor leaves the choices in a static,
// which the next constructor restores after filling the interval list and before connecting
// signals.
constexpr int kPreviewed = 5;  // exercises shown in the preview

// The intervals a sheet offers, by unit: the texts of the two bounds.
struct IntervalChoice {
  const char16_t* caption;
  const char* theta1;
  const char* theta2;
};
constexpr IntervalChoice kDegreeIntervals[] = {{u"[0°; 360°]", "0", "360"},
                                               {u"[−180°; 180°]", "-180", "180"}};
constexpr IntervalChoice kRadianIntervals[] = {{u"[0; 2π]", "0", "2π"}, {u"[−π; π]", "-π", "π"}};
// Holds only while both tables above have two entries: UpdateIntervals appends the custom item
// after them, and Settings clamps a fixed choice to 0 or 1.
constexpr int kCustomInterval = 2;  // the item after the two fixed ones

// The upper bound is exclusive, so a seed lies between 1 and 999999 and fits the digits the seed
// field accepts.
QString FreshSeed() { return QString::number(QRandomGenerator::global()->bounded(1, 1000000)); }

// The save dialog's filters and the ending each gives a name typed without
// one.
struct FileFilter {
  const char* filter;
  const char* ending;
};
// The filter texts serve twice: joined with ";;" for the file dialog, and compared whole with the
// filter it reports back. Both uses read this table, so a changed text stays in step.
constexpr FileFilter kFileFilters[] = {{"PDF (*.pdf)", ".pdf"},
                                       {"LaTeX (*.tex)", ".tex"},
                                       {"Markdown (*.md)", ".md"},
                                       {"JSON lines (*.jsonl)", ".jsonl"}};

// A cancelled dialog gives an empty path, which passes through WithFilterEnding unchanged and
// tells SaveClick to stop.
QString DefaultChooser(QWidget* parent) {
  QStringList filters;
  for (const FileFilter& f : kFileFilters) filters << QLatin1String(f.filter);
  QString chosen;
  const QString path =
      QFileDialog::getSaveFileName(parent, QStringLiteral("Save worksheet"),
                                   QStringLiteral("worksheet.pdf"), filters.join(";;"), &chosen);
  return WithFilterEnding(path, chosen);
}

// What the dialog keeps from one opening to the next while the program
// runs: the settings and the interval's item and custom bounds.
struct KeptChoices {
  quelmar::WorksheetSettings settings;
  int interval = 0;
  // The bounds are kept apart from the settings because theta1 and theta2 there hold a fixed
  // interval's bounds when one is chosen. The seed is kept as text because an empty field would
  // come back from the number as 0.
  QString customFrom, customTo, seed;
};
// One value shared by all dialogs of the process. It is empty until a first dialog is destroyed,
// and again after ForgetChoices.
std::optional<KeptChoices>& Kept() {
  static std::optional<KeptChoices> kept;
  return kept;
}

}  // namespace

// The order of the tests matters: an empty path must stay empty, as it means cancel. A name like
// "notes.v2" keeps its suffix instead of becoming "notes.v2.pdf", and a filter that is not in the
// table adds nothing.
QString WithFilterEnding(const QString& path, const QString& filter) {
  if (path.isEmpty() || quelmar::WorksheetFormatOf(path.toStdString())) return path;
  if (QFileInfo(path).suffix().size() > 0) return path;  // another ending: refused when saved
  for (const FileFilter& f : kFileFilters)
    if (filter == QLatin1String(f.filter)) return path + QLatin1String(f.ending);
  return path;
}

// An empty chooseFile counts as false and is replaced by DefaultChooser, so chooseFile_ can be
// called without a test. The controls get this dialog as parent, which owns and deletes them; the
// member pointers only refer to them.
WorksheetDialog::WorksheetDialog(QWidget* parent, FileChooser chooseFile)
    : QDialog(parent), chooseFile_(chooseFile ? std::move(chooseFile) : DefaultChooser) {
  setObjectName(QStringLiteral("worksheetDialog"));
  setWindowTitle(QStringLiteral("New worksheet"));

  title_ = new QLineEdit(QString::fromUtf8(quelmar::kDefaultWorksheetTitle), this);
  title_->setAccessibleName(QStringLiteral("Title"));
  count_ = new QSpinBox(this);
  count_->setAccessibleName(QStringLiteral("Exercises"));
  count_->setRange(1, quelmar::kMaxWorksheetExercises);
  count_->setValue(10);
  level_ = new QComboBox(this);
  // The items stand in level order because Settings takes the index plus 1 as the level: index 3,
  // the starting choice, is level 4.
  level_->addItem(QStringLiteral(u"1: f(θ) = q"));
  level_->addItem(QStringLiteral(u"2: a·f(θ) = b"));
  level_->addItem(QStringLiteral(u"3: f(nθ) = q or f(θ + k) = q"));
  level_->addItem(QStringLiteral(u"4: a·f(nθ + k) = b"));
  level_->setCurrentIndex(3);
  level_->setAccessibleName(QStringLiteral("Level"));
  // The level mix: exercises of each level, easy to hard; all 0 for the
  // one level above. Marks of an exercise of each level.
  const quelmar::WorksheetSettings defaults;
  auto* mixRow = new QHBoxLayout;
  auto* marksRow = new QHBoxLayout;
  // Array index l stands for level l + 1 here, in Settings and in Restore. The mix boxes start at
  // 0, which leaves the single count and level in force.
  for (int l = 0; l < quelmar::kWorksheetLevels; ++l) {
    mix_[l] = new QSpinBox(this);
    mix_[l]->setRange(0, quelmar::kMaxWorksheetExercises);
    mix_[l]->setPrefix(QStringLiteral("%1: ").arg(l + 1));
    mix_[l]->setAccessibleName(QStringLiteral("Exercises of level %1").arg(l + 1));
    mixRow->addWidget(mix_[l]);
    marks_[l] = new QSpinBox(this);
    marks_[l]->setRange(0, quelmar::kMaxWorksheetMarks);
    marks_[l]->setPrefix(QStringLiteral("%1: ").arg(l + 1));
    marks_[l]->setValue(defaults.marks[static_cast<std::size_t>(l)]);
    marks_[l]->setAccessibleName(QStringLiteral("Marks of a level %1 exercise").arg(l + 1));
    marksRow->addWidget(marks_[l]);
  }
  auto* functionRow = new QHBoxLayout;
  for (const quelmar::FunctionRow& row : quelmar::kFunctions) {
    auto* box = new QCheckBox(
        QString::fromLatin1(row.name.data(), static_cast<qsizetype>(row.name.size())), this);
    box->setChecked(true);
    // Slots are found by the function's enum value, not by its row. The connect loop further down
    // walks the whole array, so the table has to fill every slot.
    functions_[static_cast<int>(row.function)] = box;
    functionRow->addWidget(box);
  }
  // Radio buttons with the same parent exclude each other, so checking one unchecks the other and
  // radians_ alone tells the unit.
  degrees_ = new QRadioButton(QStringLiteral("&Degrees"), this);
  radians_ = new QRadioButton(QStringLiteral("&Radians"), this);
  degrees_->setChecked(true);
  auto* unitRow = new QHBoxLayout;
  unitRow->addWidget(degrees_);
  unitRow->addWidget(radians_);
  unitRow->addStretch();
  degrees_->setAccessibleName(QStringLiteral("Degrees"));
  radians_->setAccessibleName(QStringLiteral("Radians"));
  interval_ = new QComboBox(this);
  interval_->setAccessibleName(QStringLiteral("Interval"));
  customFrom_ = new QLineEdit(this);
  customFrom_->setAccessibleName(QStringLiteral("Interval from"));
  customFrom_->setPlaceholderText(QStringLiteral(u"θ₁"));
  customTo_ = new QLineEdit(this);
  customTo_->setAccessibleName(QStringLiteral("Interval to"));
  customTo_->setPlaceholderText(QStringLiteral(u"θ₂"));
  auto* intervalRow = new QHBoxLayout;
  intervalRow->addWidget(interval_, 1);
  intervalRow->addWidget(customFrom_);
  intervalRow->addWidget(customTo_);
  without_ = new QSpinBox(this);
  without_->setRange(0, 100);
  without_->setSuffix(QStringLiteral(" %"));
  without_->setAccessibleName(QStringLiteral("Without solution"));
  workSpace_ = new QComboBox(this);
  for (const quelmar::WorkSpaceName& w : quelmar::kWorkSpaceNames)
    workSpace_->addItem(QString::fromLatin1(w.name));
  // The default is selected by its enum value, while Settings looks the index up in
  // kWorkSpaceNames, so that table must stay in the order of the enum.
  workSpace_->setCurrentIndex(static_cast<int>(defaults.workSpace));
  workSpace_->setAccessibleName(QStringLiteral("Work space"));
  steps_ = new QCheckBox(QStringLiteral("The working in the &memo"), this);
  steps_->setAccessibleName(QStringLiteral("The working in the memo"));
  versions_ = new QCheckBox(QStringLiteral("Versions &A and B"), this);
  versions_->setAccessibleName(QStringLiteral("Versions A and B"));
  seed_ = new QLineEdit(FreshSeed(), this);
  seed_->setAccessibleName(QStringLiteral("Seed"));
  // Nineteen digits at most keep the number within 64 unsigned bits: 9999999999999999999 is below
  // 18446744073709551615, while some numbers of twenty digits are not.
  seed_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,19}")), seed_));
  newSeed_ = new QPushButton(QStringLiteral("&New seed"), this);
  newSeed_->setAccessibleName(QStringLiteral("New seed"));
  auto* seedRow = new QHBoxLayout;
  seedRow->addWidget(seed_, 1);
  seedRow->addWidget(newSeed_);
  preview_ = new QLabel(this);
  preview_->setObjectName(QStringLiteral("worksheetPreview"));
  // Plain text keeps a character such as < in an exercise from being taken for markup.
  preview_->setTextFormat(Qt::PlainText);
  preview_->setWordWrap(true);
  preview_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  preview_->setMinimumHeight(110);
  preview_->setAccessibleDescription(QStringLiteral("The first exercises of the sheet"));
  status_ = new QLabel(this);
  status_->setWordWrap(true);
  save_ = new QPushButton(QStringLiteral("&Save…"), this);
  save_->setDefault(true);
  save_->setAccessibleName(QStringLiteral("Save"));
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setAccessibleName(QStringLiteral("Close"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(status_, 1);
  buttons->addWidget(save_);
  buttons->addWidget(close);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("&Title:"), title_);
  form->addRow(QStringLiteral("&Exercises:"), count_);
  form->addRow(QStringLiteral("&Level:"), level_);
  // A row of several controls: its label's key goes to the first of them.
  const auto labelFor = [this](const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, this);
    label->setBuddy(buddy);
    return label;
  };
  form->addRow(labelFor(QStringLiteral("Level mi&x:"), mix_[0]), mixRow);
  form->addRow(labelFor(QStringLiteral("Mar&ks:"), marks_[0]), marksRow);
  form->addRow(QStringLiteral("Functions:"), functionRow);
  form->addRow(QStringLiteral("Unit:"), unitRow);
  form->addRow(labelFor(QStringLiteral("&Interval:"), interval_), intervalRow);
  form->addRow(QStringLiteral("&Without solution:"), without_);
  form->addRow(QStringLiteral("Work s&pace:"), workSpace_);
  form->addRow(QString(), steps_);
  form->addRow(QString(), versions_);
  form->addRow(QStringLiteral("Seed:"), seedRow);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(new QLabel(QStringLiteral("First exercises:"), this));
  layout->addWidget(preview_, 1);
  layout->addLayout(buttons);
  resize(680, 640);

  // Restore selects an interval by index, so the list must be filled first. Signals are connected
  // only afterwards, so restoring a dozen controls does not generate a sheet for each; the one
  // UpdatePreview call covers them all.
  UpdateIntervals();
  Restore();
  UpdatePreview();
  const auto refresh = [this] { UpdatePreview(); };
  connect(title_, &QLineEdit::textChanged, this, refresh);
  connect(count_, &QSpinBox::valueChanged, this, refresh);
  connect(level_, &QComboBox::currentIndexChanged, this, refresh);
  for (int l = 0; l < quelmar::kWorksheetLevels; ++l) {
    connect(mix_[l], &QSpinBox::valueChanged, this, refresh);
    connect(marks_[l], &QSpinBox::valueChanged, this, refresh);
  }
  connect(customFrom_, &QLineEdit::textChanged, this, refresh);
  connect(customTo_, &QLineEdit::textChanged, this, refresh);
  connect(versions_, &QCheckBox::toggled, this, refresh);
  connect(workSpace_, &QComboBox::currentIndexChanged, this, refresh);
  for (QCheckBox* box : functions_) connect(box, &QCheckBox::toggled, this, refresh);
  // One button is enough, since radians_ toggles on a switch in either direction. UpdateIntervals
  // silences interval_, so the preview is built once for each switch. steps_ has no connection, as
  // the preview leaves the working out.
  connect(radians_, &QRadioButton::toggled, this, [this] {
    UpdateIntervals();
    UpdatePreview();
  });
  connect(interval_, &QComboBox::currentIndexChanged, this, [this] {
    const bool custom = interval_->currentIndex() == kCustomInterval;
    customFrom_->setEnabled(custom);
    customTo_->setEnabled(custom);
    UpdatePreview();
  });
  connect(without_, &QSpinBox::valueChanged, this, refresh);
  connect(seed_, &QLineEdit::textChanged, this, refresh);
  // Setting the text emits textChanged, which refreshes the preview.
  connect(newSeed_, &QPushButton::clicked, this, [this] { seed_->setText(FreshSeed()); });
  connect(save_, &QPushButton::clicked, this, &WorksheetDialog::SaveClick);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

// The controls can still be read here: Qt deletes child widgets in the base class destructor,
// which runs after this body. Of several dialogs, the last one destroyed decides what is kept.
WorksheetDialog::~WorksheetDialog() {
  Kept() = KeptChoices{Settings(), interval_->currentIndex(), customFrom_->text(),
                       customTo_->text(), seed_->text()};
}

void WorksheetDialog::ForgetChoices() { Kept().reset(); }

// The choices kept from the dialog before, set into the controls.
void WorksheetDialog::Restore() {
  // These lines serve a dialog with nothing kept; the fixed interval selected at first leaves both
  // bounds disabled.
  const bool custom = interval_->currentIndex() == kCustomInterval;
  customFrom_->setEnabled(custom);
  customTo_->setEnabled(custom);
  if (!Kept()) return;
  const KeptChoices k = *Kept();
  const quelmar::WorksheetSettings& s = k.settings;
  title_->setText(QString::fromStdString(s.title));
  level_->setCurrentIndex(s.level - 1);
  for (int l = 0; l < quelmar::kWorksheetLevels; ++l) {
    mix_[l]->setValue(s.levelMix[static_cast<std::size_t>(l)]);
    marks_[l]->setValue(s.marks[static_cast<std::size_t>(l)]);
  }
  count_->setValue(s.count);
  for (const quelmar::FunctionRow& row : quelmar::kFunctions)
    functions_[static_cast<int>(row.function)]->setChecked(
        std::find(s.functions.begin(), s.functions.end(), row.function) != s.functions.end());
  (s.radians ? radians_ : degrees_)->setChecked(true);
  // The unit has to be set before this call, which builds the list for it, and the index after it,
  // because refilling goes back to the first item. The call is made by hand as the unit's signal
  // is not connected yet.
  UpdateIntervals();
  interval_->setCurrentIndex(k.interval);
  customFrom_->setText(k.customFrom);
  customTo_->setText(k.customTo);
  // UpdateIntervals has just disabled both bounds, and no connected signal would enable them for a
  // custom interval.
  customFrom_->setEnabled(k.interval == kCustomInterval);
  customTo_->setEnabled(k.interval == kCustomInterval);
  without_->setValue(s.withoutSolutionPercent);
  workSpace_->setCurrentIndex(static_cast<int>(s.workSpace));
  steps_->setChecked(s.steps);
  versions_->setChecked(s.versions == 2);
  seed_->setText(k.seed);
}

// Refills the interval list for the checked unit. The first item added to the empty list becomes
// the current one, so a change of unit drops a custom choice; the texts in the two bounds stay but
// are disabled.
void WorksheetDialog::UpdateIntervals() {
  // Clearing and filling emit currentIndexChanged, which would otherwise build previews from a
  // half-filled list.
  const QSignalBlocker quiet(interval_);
  interval_->clear();
  for (const IntervalChoice& c :
       radians_->isChecked() ? std::span(kRadianIntervals) : std::span(kDegreeIntervals))
    interval_->addItem(QString::fromUtf16(c.caption));
  interval_->addItem(QStringLiteral(u"Custom…"));
  customFrom_->setEnabled(false);
  customTo_->setEnabled(false);
}

// Reads the controls as they stand, without judging them: an incomplete interval or an empty set
// of functions goes through, and UpdatePreview asks WorksheetSettingsProblem about the result.
quelmar::WorksheetSettings WorksheetDialog::Settings() const {
  quelmar::WorksheetSettings s;
  s.count = count_->value();
  s.level = level_->currentIndex() + 1;
  s.functions.clear();
  for (const quelmar::FunctionRow& row : quelmar::kFunctions)
    if (functions_[static_cast<int>(row.function)]->isChecked())
      s.functions.push_back(row.function);
  s.radians = radians_->isChecked();
  // Both tables have the same array type because their lengths are equal; tables of different
  // lengths would not fit this expression.
  const auto& choices = s.radians ? kRadianIntervals : kDegreeIntervals;
  if (interval_->currentIndex() == kCustomInterval) {
    s.theta1 = customFrom_->text().trimmed().toStdString();
    s.theta2 = customTo_->text().trimmed().toStdString();
  } else {
    // A combo box without a selection reports -1, which the clamp turns into the first interval.
    const IntervalChoice& c = choices[std::clamp(interval_->currentIndex(), 0, 1)];
    s.theta1 = c.theta1;
    s.theta2 = c.theta2;
  }
  s.withoutSolutionPercent = without_->value();
  s.steps = steps_->isChecked();
  // An empty seed field gives 0.
  s.seed = seed_->text().toULongLong();
  s.title = title_->text().trimmed().isEmpty() ? std::string(quelmar::kDefaultWorksheetTitle)
                                               : title_->text().trimmed().toStdString();
  int mixed = 0;
  for (int l = 0; l < quelmar::kWorksheetLevels; ++l) {
    s.levelMix[static_cast<std::size_t>(l)] = mix_[l]->value();
    s.marks[static_cast<std::size_t>(l)] = marks_[l]->value();
    mixed += mix_[l]->value();  // four spin boxes of at most 200: no overflow
  }
  // A level mix overrides the count box: 3, 2, 0 and 1 make a sheet of 6, even if the box says 10.
  // With all four at 0 the box counts.
  if (mixed > 0) s.count = mixed;
  s.versions = versions_->isChecked() ? 2 : 1;
  s.workSpace = quelmar::kWorkSpaceNames[std::clamp(workSpace_->currentIndex(), 0, 3)].space;
  return s;
}

// Runs in the constructor and after each connected change. An invalid choice replaces the
// exercises with the reason and disables Save, so the button works only for settings that passed
// the check.
void WorksheetDialog::UpdatePreview() {
  quelmar::WorksheetSettings s = Settings();
  s.versions = 1;  // version A is the same in a sheet of two
  s.steps = false;
  const std::string problem = quelmar::WorksheetSettingsProblem(s);
  save_->setEnabled(problem.empty());
  // A single mix box above 0 disables both the count and the level, since the mix then decides
  // them.
  count_->setEnabled(std::all_of(std::begin(mix_), std::end(mix_),
                                 [](const QSpinBox* b) { return b->value() == 0; }));
  level_->setEnabled(count_->isEnabled());
  QString text;
  if (!problem.empty()) {
    text = QString::fromStdString("No sheet: " + problem + ".");
  } else {
    // The whole sheet is drawn (its places without solution depend on its
    // length), the first exercises answered and shown.
    quelmar::Worksheet w;
    w.settings = s;
    w.exercises = quelmar::GenerateWorksheet(s);
    // The cut comes before the answers, so at most five exercises are answered on each change. A
    // sheet of 12 shows 5 and then "…", a sheet of 3 shows 3 without it.
    if (w.exercises.size() > kPreviewed) w.exercises.resize(kPreviewed);
    for (const quelmar::Exercise& e : w.exercises)
      w.answers.push_back(quelmar::AnswerExercise(e, false, quelmar::NumberFormat{}));
    for (std::size_t i = 0; i < w.exercises.size(); ++i)
      text += QString::fromStdString(quelmar::ExerciseLine(w, i)) + QLatin1Char('\n');
    if (s.count > kPreviewed) text += QStringLiteral(u"…");
  }
  // Set and announced once, and only when it says something new: a screen
  // reader speaks the label's new name.
  if (text == preview_->text()) return;
  preview_->setText(text);
  QAccessibleEvent changed(preview_, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&changed);
  // The constructor's first text counts too, since the label is empty before it.
  ++announcements_;
}

// Builds the sheet anew from the controls, with all its exercises, the working and both versions
// if chosen, none of which the shortened preview holds.
bool WorksheetDialog::SaveTo(const QString& path) {
  quelmar::Worksheet w = quelmar::MakeWorksheet(Settings(), quelmar::NumberFormat{});
  // Paper size is no setting of the dialog. It follows the locale and must be set before the
  // write, where it selects Letter or A4 for a PDF.
  w.letterPaper = LetterPaperForLocale();
  // An empty string means that the files were written; otherwise the text says why not and goes to
  // the status line.
  const QString problem = WriteWorksheetFiles(w, path);
  if (!problem.isEmpty()) {
    status_->setText(QStringLiteral("Not saved: ") + problem);
    return false;
  }
  // Both values go into one arg call, so a path that itself contains "%2" is not filled in a
  // second time.
  status_->setText(QStringLiteral("Saved %1 and %2.")
                       .arg(path, QString::fromStdString(quelmar::MemoPathOf(path.toStdString()))));
  return true;
}

// An empty path leaves the files and the status line alone. The result of SaveTo is not needed
// here, as the status line already tells the user.
void WorksheetDialog::SaveClick() {
  const QString path = chooseFile_(this);
  if (!path.isEmpty()) SaveTo(path);
}
