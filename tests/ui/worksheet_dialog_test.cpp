// SPDX-License-Identifier: GPL-3.0-or-later
// File › New worksheet… driven as a teacher would: settings, the preview of
// the first exercises, Save… writing the sheet and its memo.
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "present/worksheet_text.h"
#include "recording_dialogs.h"
#include "trigo.h"
#include "worksheet_dialog.h"

class WorksheetDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Each case starts from the dialog's defaults, not the choices an earlier
  // case left.
  void init() { WorksheetDialog::ForgetChoices(); }

  // The menu item opens the dialog, modal, with a sheet of ten at level 4.
  void opensFromTheFileMenu() {
    RecordingDialogs dialogs;
    TfTrigo w(&dialogs);
    w.show();
    QCOMPARE(w.mFileWorksheet->text(), QStringLiteral(u"&New worksheet\u2026"));
    WorksheetDialog* seen = nullptr;
    w.SetWorksheetDialogHook([&](QDialog* d) {
      seen = qobject_cast<WorksheetDialog*>(d);
      QTimer::singleShot(0, d, [d] {
        QVERIFY(d->isVisible() && d->isModal());
        d->reject();
      });
    });
    w.mFileWorksheet->trigger();
    QVERIFY(seen);
  }

  // The preview is the core's first exercises for the seed shown, and
  // follows every setting.
  void previewFollowsTheSettings() {
    WorksheetDialog d;
    d.Seed()->setText(QStringLiteral("7"));
    const quelmar::Worksheet w = quelmar::MakeWorksheet(d.Settings(), quelmar::NumberFormat{});
    QVERIFY(d.Preview()->text().startsWith(QString::fromStdString(quelmar::ExerciseLine(w, 0))));
    QCOMPARE(d.Preview()->text().count(QLatin1Char('\n')), 5);
    d.Radians()->setChecked(true);
    QCOMPARE(d.Interval()->itemText(0), QStringLiteral(u"[0; 2π]"));
    QVERIFY(d.Preview()->text().contains(QStringLiteral(u"for θ in [0; 2π]")));
    d.Interval()->setCurrentIndex(1);
    QVERIFY(d.Preview()->text().contains(QStringLiteral(u"for θ in [−π; π]")));
    for (const quelmar::FunctionRow& row : quelmar::kFunctions)
      d.FunctionBox(row.function)->setChecked(row.function == quelmar::Function::Tan);
    QVERIFY(d.Preview()->text().contains(QStringLiteral("tan(")));
    QVERIFY(!d.Preview()->text().contains(QStringLiteral("sin(")));
    d.FunctionBox(quelmar::Function::Tan)->setChecked(false);
    QCOMPARE(d.Preview()->text(),
             QStringLiteral("No sheet: at least one function must be chosen."));
    QVERIFY(!d.Save()->isEnabled());
  }

  // New seed gives another sheet.
  void newSeed() {
    WorksheetDialog d;
    const QString before = d.Seed()->text(), preview = d.Preview()->text();
    for (int i = 0; i < 5 && d.Seed()->text() == before; ++i) d.NewSeed()->click();
    QVERIFY(d.Seed()->text() != before);
    QVERIFY(d.Preview()->text() != preview);
  }

  // Save… writes the sheet and its memo; a folder that cannot be written
  // says so and leaves nothing.
  void saveWritesBoth() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.md"));
    WorksheetDialog d(nullptr, [&](QWidget*) { return path; });
    d.Seed()->setText(QStringLiteral("7"));
    d.Count()->setValue(3);
    d.Steps()->setChecked(true);
    QTest::mouseClick(d.Save(), Qt::LeftButton);
    QVERIFY(QFile::exists(path));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("sheet-memo.md"))));
    QVERIFY(d.Status()->text().startsWith(QStringLiteral("Saved ")));
    QFile memo(dir.filePath(QStringLiteral("sheet-memo.md")));
    QVERIFY(memo.open(QIODevice::ReadOnly));
    QVERIFY(memo.readAll().contains("Step 1: "));

    QVERIFY(!d.SaveTo(dir.filePath(QStringLiteral("no/such/sheet.pdf"))));
    QVERIFY(d.Status()->text().startsWith(QStringLiteral("Not saved: cannot write")));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
    // A name that is only an ending: its memo would have none.
    QVERIFY(!d.SaveTo(dir.filePath(QStringLiteral(".md"))));
    QVERIFY(
        d.Status()->text().endsWith(QStringLiteral(": the name needs a name before its ending")));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // The PDF pair, laid out in memory and saved like the text formats.
    QVERIFY(d.SaveTo(dir.filePath(QStringLiteral("sheet.pdf"))));
    for (const char* name : {"sheet.pdf", "sheet-memo.pdf"}) {
      QFile pdf(dir.filePath(QLatin1String(name)));
      QVERIFY(pdf.open(QIODevice::ReadOnly));
      const QByteArray bytes = pdf.readAll();
      QVERIFY2(bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF"), name);
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 4);
  }

  // The choices of one opening are there at the next, for as long as the
  // program runs.
  void keepsItsChoices() {
    {
      WorksheetDialog d;
      d.Seed()->setText(QStringLiteral("7"));
      d.Steps()->setChecked(true);
      d.Radians()->setChecked(true);
      d.Interval()->setCurrentIndex(2);
      d.CustomFrom()->setText(QStringLiteral("-π/2"));
      d.CustomTo()->setText(QStringLiteral("π/2"));
      d.Title()->setText(QStringLiteral("Test 3"));
      d.MixOf(1)->setValue(2);
      d.MixOf(3)->setValue(1);
      d.MarksOf(3)->setValue(6);
      d.Versions()->setChecked(true);
      d.WorkSpace()->setCurrentIndex(static_cast<int>(quelmar::WorkSpace::Box));
    }
    WorksheetDialog d;
    QCOMPARE(d.Seed()->text(), QStringLiteral("7"));
    QVERIFY(d.Steps()->isChecked() && d.Radians()->isChecked() && d.Versions()->isChecked());
    QCOMPARE(d.Interval()->currentIndex(), 2);
    QVERIFY(d.CustomFrom()->isEnabled());
    const quelmar::WorksheetSettings s = d.Settings();
    QCOMPARE(s.theta1, std::string("-π/2"));
    QCOMPARE(s.theta2, std::string("π/2"));
    QCOMPARE(s.title, std::string("Test 3"));
    QCOMPARE(s.count, 3);
    QCOMPARE(s.levelMix, (std::array<int, 4>{2, 0, 1, 0}));
    QCOMPARE(s.marks[2], 6);
    QCOMPARE(s.versions, 2);
    QVERIFY(s.workSpace == quelmar::WorkSpace::Box);
    QVERIFY(!d.Count()->isEnabled());  // the mix sets the number
    QVERIFY(d.Preview()->text().contains(QStringLiteral(u"for θ in [−π/2; π/2]")));
  }

  // A custom interval is the teacher's; a bound missing is said.
  void customInterval() {
    WorksheetDialog d;
    QVERIFY(!d.CustomFrom()->isEnabled());
    QCOMPARE(d.Interval()->itemText(2), QStringLiteral(u"Custom…"));
    d.Interval()->setCurrentIndex(2);
    QVERIFY(d.CustomFrom()->isEnabled() && d.CustomTo()->isEnabled());
    d.CustomFrom()->setText(QStringLiteral("-90"));
    QCOMPARE(d.Preview()->text(), QStringLiteral("No sheet: the interval needs both bounds."));
    d.CustomTo()->setText(QStringLiteral("90"));
    QVERIFY(d.Preview()->text().contains(QStringLiteral(u"for θ in [−90°; 90°]")));
  }

  // A name typed without an ending takes the chosen filter's.
  void nameTakesTheFilterEnding() {
    // clang-format off
    const struct { const char* path; const char* filter; const char* saved; const char* why; } cases[] = {
        {"/tmp/test", "PDF (*.pdf)", "/tmp/test.pdf", "no ending: the filter's"},
        {"/tmp/test", "Markdown (*.md)", "/tmp/test.md", "another filter"},
        {"/tmp/test.tex", "PDF (*.pdf)", "/tmp/test.tex", "an ending of the sheet's kept"},
        {"/tmp/test.txt", "PDF (*.pdf)", "/tmp/test.txt", "another ending: refused when saved"},
        {"", "PDF (*.pdf)", "", "cancelled"},
    };
    // clang-format on
    for (const auto& c : cases)
      QVERIFY2(WithFilterEnding(QString::fromUtf8(c.path), QLatin1String(c.filter)) ==
                   QString::fromUtf8(c.saved),
               c.why);
  }

  // Every control a screen reader reaches has a name; the preview's change
  // is announced once per change of a setting.
  void accessibility() {
    WorksheetDialog d;
    d.show();
    for (QWidget* w : d.findChildren<QWidget*>()) {
      if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(&d)) continue;
      if (w->parentWidget() != &d) continue;  // a spin box's own line edit
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
      QVERIFY(a);
      QVERIFY2(!a->text(QAccessible::Name).isEmpty(), qPrintable(w->metaObject()->className()));
    }
    // Every label's key (Alt and its underlined letter) reaches a control.
    for (QLabel* label : d.findChildren<QLabel*>())
      if (label->text().contains(QLatin1Char('&')))
        QVERIFY2(label->buddy(), qPrintable(label->text()));
    // Each new preview is announced, once; a setting that leaves it as it
    // was (the work space) announces nothing.
    const int before = d.PreviewAnnouncements();
    d.Seed()->setText(QStringLiteral("12"));
    QCOMPARE(d.PreviewAnnouncements(), before + 1);
    d.Radians()->setChecked(true);
    QCOMPARE(d.PreviewAnnouncements(), before + 2);
    d.WorkSpace()->setCurrentIndex(static_cast<int>(quelmar::WorkSpace::Lines));
    QCOMPARE(d.PreviewAnnouncements(), before + 2);
  }
};

QTEST_MAIN(WorksheetDialogTest)
#include "worksheet_dialog_test.moc"
