// SPDX-License-Identifier: GPL-3.0-or-later
// File › New worksheet… driven as a teacher would: settings, the preview of
// the first exercises, Save… writing the sheet and its memo.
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
};

QTEST_MAIN(WorksheetDialogTest)
#include "worksheet_dialog_test.moc"
