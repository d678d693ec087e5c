// SPDX-License-Identifier: GPL-3.0-or-later
// A soak of the real window: 2,000 seeded random solve requests, each of
// which must end in exactly one of the four outcomes, with the window ready
// for the next one; and 500 openings and closings of each secondary window,
// after which the process holds no more memory than after the first 20.
#include <malloc.h>
#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>
#include <random>

#include "check_window.h"
#include "equation_dialog.h"
#include "field_edit.h"
#include "graph_panel.h"
#include "recording_dialogs.h"
#include "trigo.h"
#include "trigo_help.h"

namespace {

// The process's resident memory in bytes (/proc/self/statm).
long long ResidentBytes() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return -1;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

// Bytes the allocator has handed out and not had back.
long long HeldBytes() { return static_cast<long long>(mallinfo2().uordblks); }

}  // namespace

class SoakTest : public QObject {
  Q_OBJECT

 private slots:
  // Each secondary window opened and closed 500 times, as a user does from
  // the menus (and F1 for the help): from the 20th cycle on, the process's
  // resident memory grows by less than 1 MB, and so do the allocator's
  // bytes in use. Not a timed test: it counts bytes.
  void secondaryWindowsKeepNoMemory_data() {
    QTest::addColumn<QString>("window");
    for (const char* name : {"check", "worksheet", "equation", "graph", "help"})
      QTest::newRow(name) << QString::fromLatin1(name);
  }
  void secondaryWindowsKeepNoMemory() {
    QFETCH(QString, window);
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer holds freed memory back; its leak check covers this build");
#endif
    RecordingDialogs dialogs;
    TfTrigo w(&dialogs);
    TfHelp help;
    w.SetHelpWindow(&help);
    w.SetWorksheetDialogHook([](QDialog* d) { QTimer::singleShot(0, d, &QDialog::reject); });
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.edA->setText(QStringLiteral("2"));
    w.edB->setText(QStringLiteral("1"));
    QTest::mouseClick(w.btSolve, Qt::LeftButton);
    auto cycle = [&] {
      if (window == "check") {
        w.mViewCheck->trigger();
        w.Check()->AnswerField()->setText(QStringLiteral(u"30\u00B0, 150\u00B0"));
        QTest::keyClick(w.Check()->AnswerField(), Qt::Key_Return);
        w.Check()->close();
      } else if (window == "worksheet") {
        w.mFileWorksheet->trigger();  // modal; the hook closes it
      } else if (window == "equation") {
        w.mFileEquation->trigger();
        w.EquationEntry()->reject();
      } else if (window == "graph") {
        w.mViewGraph->trigger();
        w.Graph()->Widget()->close();
      } else {
        w.mHelpHelp->trigger();
        help.close();
      }
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCoreApplication::processEvents();
    };
    constexpr int kCycles = 500, kSettle = 20;
    for (int i = 0; i < kSettle; ++i) cycle();
    const long long resident = ResidentBytes(), held = HeldBytes();
    QVERIFY(resident > 0);
    for (int i = kSettle; i < kCycles; ++i) cycle();
    const long long grownResident = ResidentBytes() - resident, grownHeld = HeldBytes() - held;
    qInfo("%s: resident %+lld bytes, allocated %+lld bytes over %d cycles", qPrintable(window),
          grownResident, grownHeld, kCycles - kSettle);
    constexpr long long kMegabyte = 1 << 20;
    QVERIFY2(grownResident < kMegabyte, qPrintable(QString::number(grownResident)));
    QVERIFY2(grownHeld < kMegabyte, qPrintable(QString::number(grownHeld)));
  }

  void randomRequests() {
    RecordingDialogs dialogs;
    TfTrigo w(&dialogs);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));

    const QStringList pool = {
        // valid numbers
        "1", "-2.5", "0.5", "1e3", "360", "-720", "0", "00", "2", "-1", "0.25", "45", "1.5e2",
        // pi and root forms
        u"\u03C0"_qs, u"2\u03C0/3"_qs, u"-\u221A3/2"_qs, u"1/\u221A2"_qs, u"-3\u03C0/4"_qs,
        u"2\u03C0"_qs,
        // garbage, blanks, empty
        "abc", u"2\u03C03"_qs, "--1", "1,5", " ", "  1", "", u"\u03C0\u03C0"_qs, "1e", "+",
        // huge, tiny, infinite, not a number
        "1e308", "1e400", "-1e300", "9e15", "1e-320", "Inf", "-inf", "Nan"};
    QRadioButton* functions[] = {w.rbSin, w.rbCos, w.rbTan, w.rbCotan, w.rbSec, w.rbCosec};
    QAction* precisions[] = {w.mOptionsPrecision0, w.mOptionsPrecision1, w.mOptionsPrecision2,
                             w.mOptionsPrecision3};
    FieldEdit* fields[] = {w.edA, w.edB, w.edN, w.edK, w.edThetaMin, w.edThetaMax};
    // Needs a digit first, so an empty text, "inf" and "nan" fail, while "-2.5" and "1.5E-7" pass.
    const QRegularExpression value(QStringLiteral("^-?[0-9][0-9.]*(E-?[0-9]+)?$"));
    const QString title = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();

    // The engine's sequence is fixed by the standard and reduced with %, not by a library
    // distribution, so a failing request number can be replayed.
    std::mt19937_64 rng(20251001);
    int outcomes[4] = {0, 0, 0, 0};  // solved, input error, no solution, fault
    for (int i = 0; i < 2000; ++i) {
      QTest::mouseClick(functions[rng() % 6], Qt::LeftButton);
      // Triggering toggles the unit and also rewrites both interval fields, so it must come before
      // the fields are filled.
      if (rng() % 2) w.mOptionsRad->trigger();
      precisions[rng() % 4]->trigger();
      for (FieldEdit* f : fields) {
        // Mostly plausible equations, with every kind of text mixed in.
        const std::uint64_t r = rng() % 100;
        // 13 is the length of the valid numbers row at the head of the pool; a change to that row
        // must change it too. The other 40% draw from the whole pool, that row included.
        f->setText(r < 60 ? pool[rng() % 13] : pool[rng() % pool.size()]);
      }
      const bool degrees = !w.mOptionsRad->isChecked();
      // Cleared last, so that a box found below comes from this Solve.
      dialogs.boxes.clear();
      QTest::mouseClick(w.btSolve, Qt::LeftButton);

      const QString p = w.edPSolution->text(), list = w.edISolutions->text();
      const QString where = QStringLiteral("request %1: a=%2 b=%3 n=%4 k=%5 [%6; %7] -> %8 | %9")
                                .arg(i)
                                .arg(w.edA->text(), w.edB->text(), w.edN->text(), w.edK->text(),
                                     w.edThetaMin->text(), w.edThetaMax->text(), p, list);
      QVERIFY2(dialogs.boxes.size() <= 1, qPrintable(where));
      if (dialogs.boxes.isEmpty()) {
        ++outcomes[0];
        const QString unit = degrees ? QStringLiteral(u"\u00B0") : QString();
        QVERIFY2(value.match(p.chopped(unit.size())).hasMatch() && p.endsWith(unit),
                 qPrintable(where));
        // These texts replace the list only; the principal solution has already been checked.
        if (list != "No solution" && list != "Too many solutions to list" &&
            list != "Interval too far from 0") {
          // "30° ; 150°" is checked as "30" and "150". A trailing separator yields an empty item,
          // which fails, so a list cut short cannot pass as solved.
          for (const QString& item : list.split(QStringLiteral(" ; ")))
            QVERIFY2(item.endsWith(unit) && value.match(item.chopped(unit.size())).hasMatch(),
                     qPrintable(where));
        }
        continue;
      }
      const RecordingDialogs::Box& box = dialogs.boxes[0];
      if (box.fault) {
        ++outcomes[3];
        QCOMPARE(box.title, title);
        QVERIFY2(box.text.endsWith(QStringLiteral(
                     "\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Abort to kill "
                     "the program.")),
                 qPrintable(where));
        // Only a fault while listing leaves the principal solution.
        if (p.isEmpty()) QVERIFY2(list.isEmpty(), qPrintable(where));
      } else {
        ++outcomes[box.title == "Invalid data" ? 1 : 2];
        QVERIFY2(box.title == "Invalid data" || box.title == "Trigonometric equations",
                 qPrintable(where));
        QVERIFY2(p.isEmpty() && list.isEmpty(), qPrintable(where));
        if (box.title == "Invalid data")
          QVERIFY2(qobject_cast<FieldEdit*>(QApplication::focusWidget()), qPrintable(where));
      }
    }
    qInfo("solved %d, input error %d, no solution %d, fault %d", outcomes[0], outcomes[1],
          outcomes[2], outcomes[3]);
    for (int n : outcomes) QVERIFY(n > 50);  // every outcome was exercised

    // The window still answers normally.
    QTest::mouseClick(w.rbSin, Qt::LeftButton);
    // The last random request may have left either unit, and an unconditional trigger would switch
    // degrees to radians.
    if (w.mOptionsRad->isChecked()) w.mOptionsRad->trigger();
    w.mOptionsPrecision3->trigger();
    // In the order of fields: 2·sin(θ) = 1 on [0; 360], so sin(θ) = 0.5 at 30 and 150 degrees.
    const char* texts[] = {"2", "1", "1", "0", "0", "360"};
    for (int i = 0; i < 6; ++i) fields[i]->setText(texts[i]);
    dialogs.boxes.clear();
    QTest::mouseClick(w.btSolve, Qt::LeftButton);
    QVERIFY(dialogs.boxes.isEmpty());
    QCOMPARE(w.edISolutions->text(), QStringLiteral(u"30\u00B0 ; 150\u00B0"));
  }
};

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
