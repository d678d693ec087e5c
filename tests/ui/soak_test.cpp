// SPDX-License-Identifier: GPL-3.0-or-later
// A soak of the real window: 2,000 seeded random solve requests, each of
// which must end in exactly one of the four outcomes, with the window ready
// for the next one.
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>
#include <random>

#include "field_edit.h"
#include "recording_dialogs.h"
#include "trigo.h"

// Drives one TfTrigo window through all the requests, so whatever state a request leaves behind is
// carried into the next. Each pass picks a function, unit, precision and six field texts at
// random, presses Solve, then sorts the outcome by the recorded box: none means solved, the fault
// flag means a fault, and the title separates the other two. The two result fields must agree with
// that outcome. After the loop the tallies and one equation with known solutions are checked.
class SoakTest : public QObject {
  Q_OBJECT

 private slots:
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
