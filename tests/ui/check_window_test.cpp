// SPDX-License-Identifier: GPL-3.0-or-later
// View › Check my answer… driven as a student would: solve, open the check
// window, type an answer, press Enter or Check, read the verdict.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "check_window.h"
#include "field_edit.h"
#include "recording_dialogs.h"
#include "trigo.h"

class CheckWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<RecordingDialogs> dialogs;
  std::unique_ptr<TfTrigo> w;

  void Fill(const QString& a, const QString& b, const QString& n, const QString& k) {
    w->edA->setText(a);
    w->edB->setText(b);
    w->edN->setText(n);
    w->edK->setText(k);
    QTest::mouseClick(w->btSolve, Qt::LeftButton);
  }
  CheckWindow* Open() {
    w->mViewCheck->trigger();
    return w->Check();
  }
  void Answer(CheckWindow* c, const QString& text) {
    c->AnswerField()->setText(text);
    QTest::keyClick(c->AnswerField(), Qt::Key_Return);
  }

 private slots:
  void init() {
    dialogs = std::make_unique<RecordingDialogs>();
    w = std::make_unique<TfTrigo>(dialogs.get());
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
  }
  void cleanup() { w.reset(); }

  // Before any request there is nothing to check against.
  void beforeAnyRequest() {
    CheckWindow* c = Open();
    QVERIFY(c && c->isVisible() && c->isWindow());
    QCOMPARE(c->windowTitle(), QStringLiteral("Check my answer"));
    QVERIFY(!c->CheckButton()->isEnabled());
    QVERIFY(c->Equation()->text().contains(QStringLiteral("Solve an equation first")));
  }

  // The worked example: the equation on top, Enter checks, Check checks.
  void verdictsOfTheWorkedExample() {
    Fill("2", "1", "3", "30");
    CheckWindow* c = Open();
    QCOMPARE(c->Equation()->text(), QStringLiteral(u"2·sin(3θ + 30°) = 1 on [0°; 360°]"));
    Answer(c, QStringLiteral(u"0° + 120°k or 40° + 120°k"));
    QCOMPARE(c->Verdict()->text(), QStringLiteral("Correct."));
    c->AnswerField()->setText(QStringLiteral(u"40° + 120°k"));
    QTest::mouseClick(c->CheckButton(), Qt::LeftButton);
    QCOMPARE(c->Verdict()->text(), QStringLiteral("Incomplete."));
    QVERIFY(c->Notes()->text().contains(QStringLiteral(u"Missing θ = 120°·m")));
    QVERIFY(dialogs->boxes.isEmpty());
  }

  // A new request replaces the equation and clears the old verdict.
  void followsEachRequest() {
    Fill("2", "1", "3", "30");
    CheckWindow* c = Open();
    Answer(c, QStringLiteral(u"120°k, 40° + 120°k"));
    QCOMPARE(c->Verdict()->text(), QStringLiteral("Correct."));
    Fill("1", "0.5", "1", "0");
    QCOMPARE(c->Equation()->text(), QStringLiteral(u"sin(θ) = 0.5 on [0°; 360°]"));
    QVERIFY(c->Verdict()->text().isEmpty());
    Answer(c, QStringLiteral(u"30°, 150°"));
    QCOMPARE(c->Verdict()->text(), QStringLiteral("Correct."));
  }

  // After a request that went wrong (b = 1,5) the window says it checks
  // against the request before it, as the graph says it draws it; the next
  // good request clears that. Opened after the wrong request, it says so
  // too.
  void saysWhenOutOfDate() {
    Fill("1", "0.5", "1", "0");
    CheckWindow* c = Open();
    QVERIFY(!c->Status()->isVisibleTo(c));
    Fill("1", "1,5", "1", "0");
    QCOMPARE(dialogs->boxes.size(), 1);  // the input error
    QVERIFY(c->Status()->isVisibleTo(c));
    QVERIFY2(c->Status()->text().startsWith(QStringLiteral(
                 "Out of date: the last request in the main window was not solved.")),
             qPrintable(c->Status()->text()));
    QCOMPARE(c->Equation()->text(), QStringLiteral(u"sin(θ) = 0.5 on [0°; 360°]"));
    Answer(c, QStringLiteral(u"30°, 150°"));
    QCOMPARE(c->Verdict()->text(), QStringLiteral("Correct."));
    QVERIFY(c->Status()->isVisibleTo(c));
    Fill("1", "0.5", "1", "0");
    QVERIFY(!c->Status()->isVisibleTo(c));
    c->close();
    Fill("1", "", "1", "0");
    QVERIFY(Open()->Status()->isVisibleTo(c));
  }

  // An answer that cannot be read says where, and is no fault.
  void unreadableAnswer() {
    Fill("2", "1", "3", "30");
    CheckWindow* c = Open();
    Answer(c, QStringLiteral(u"30° + #"));
    QVERIFY(c->Verdict()->text().startsWith(
        QStringLiteral("Unreadable: reading stopped at character 7")));
    QVERIFY(dialogs->boxes.isEmpty());
  }

  // Escape closes it; the menu brings the same window back.
  void escapeClosesAndReopens() {
    CheckWindow* c = Open();
    QTest::keyClick(c, Qt::Key_Escape);
    QVERIFY(!c->isVisible());
    QCOMPARE(Open(), c);
    QVERIFY(c->isVisible());
  }
};

QTEST_MAIN(CheckWindowTest)
#include "check_window_test.moc"
