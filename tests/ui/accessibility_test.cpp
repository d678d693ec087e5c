// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader and a keyboard-only user get from the two windows.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "check_window.h"
#include "field_edit.h"
#include "recording_dialogs.h"
#include "trigo.h"
#include "trigo_help.h"

namespace {

// Every focusable object below iface, with its role and name.
void Walk(QAccessibleInterface* iface, QStringList& unnamed, int& focusable, int depth = 0) {
  if (!iface || depth > 20) return;
  if (iface->state().focusable) {
    ++focusable;
    if (iface->text(QAccessible::Name).trimmed().isEmpty())
      unnamed << QStringLiteral("%1 (role %2)")
                     .arg(iface->object() ? iface->object()->objectName() : QStringLiteral("?"))
                     .arg(int(iface->role()));
  }
  for (int i = 0; i < iface->childCount(); ++i)
    Walk(iface->child(i), unnamed, focusable, depth + 1);
}

// Counts the times its widget is shown.
class ShowCounter : public QObject {
 public:
  explicit ShowCounter(QWidget* widget) { widget->installEventFilter(this); }
  int shown = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Show) ++shown;
    return false;
  }
};

QString Name(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}
QString Description(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  // Every window of this program but the graph's (graph_window_test) and
  // the worksheet's (worksheet_dialog_test); the check window after a check,
  // when its verdict and notes are stops too.
  void everyFocusableControlIsNamed_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("least");
    QTest::newRow("main window") << 0 << 17;
    QTest::newRow("help window") << 1 << 2;
    QTest::newRow("check window") << 2 << 5;
    QTest::newRow("equation dialog") << 3 << 3;
  }

  void everyFocusableControlIsNamed() {
    QFETCH(int, window);
    QFETCH(int, least);
    RecordingDialogs dialogs;
    TfTrigo w(&dialogs);
    TfHelp help;
    w.show();
    QWidget* target = window == 0 ? static_cast<QWidget*>(&w) : &help;
    if (window == 2) {
      w.edB->setText(QStringLiteral("0.5"));
      QTest::mouseClick(w.btSolve, Qt::LeftButton);
      w.mViewCheck->trigger();
      w.Check()->AnswerField()->setText(QStringLiteral(u"30\u00B0"));
      QTest::keyClick(w.Check()->AnswerField(), Qt::Key_Return);
      target = w.Check();
    } else if (window == 3) {
      w.mFileEquation->trigger();
      target = w.EquationEntry();
    }
    QVERIFY(target);
    target->show();
    QVERIFY(QTest::qWaitForWindowExposed(target));
    QStringList unnamed;
    int focusable = 0;
    Walk(QAccessible::queryAccessibleInterface(target), unnamed, focusable);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
    QVERIFY2(focusable >= least, qPrintable(QString::number(focusable)));
  }

  void fieldNamesForTheScreenReader() {
    RecordingDialogs dialogs;
    TfTrigo w(&dialogs);
    auto name = [](QWidget* widget) {
      return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    QCOMPARE(name(w.edA), QStringLiteral("Parameter a"));
    QCOMPARE(name(w.edThetaMax), QStringLiteral(u"Interval end \u03B8\u2082"));
    QCOMPARE(name(w.edPSolution), QStringLiteral("Principal solution"));
    QCOMPARE(name(w.btPi), QStringLiteral(u"Insert \u03C0"));
    QCOMPARE(name(w.rbCotan), QStringLiteral("Function cotan(x)"));
  }

  // Keyboard alone: Alt reaches the menu bar, the arrows open a menu.
  void menusOpenFromTheKeyboard() {
    RecordingDialogs dialogs;
    TfTrigo w(&dialogs);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyPress(w.edA, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(w.edA, Qt::Key_Alt);
    QCOMPARE(w.mMenu->activeAction(), w.mFile->menuAction());
    QTest::keyClick(w.mMenu, Qt::Key_Right);
    QCOMPARE(w.mMenu->activeAction(), w.mOptions->menuAction());
    QTest::keyClick(w.mMenu, Qt::Key_Down);
    QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(w.mOptions));
    // The menu opens on its first item; Enter switches to radians.
    QTRY_COMPARE(w.mOptions->activeAction(), w.mOptionsRad);
    QTest::keyClick(w.mOptions, Qt::Key_Return);
    QTRY_VERIFY(w.mOptionsRad->isChecked());
    QCOMPARE(w.edThetaMax->text(), QStringLiteral(u"2\u03C0"));
  }

  // Alt and a menu's underlined letter open that menu.
  void menuLetters_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("menu");
    QTest::newRow("Alt+F") << int(Qt::Key_F) << QStringLiteral("mFile");
    QTest::newRow("Alt+O") << int(Qt::Key_O) << QStringLiteral("mOptions");
    QTest::newRow("Alt+V") << int(Qt::Key_V) << QStringLiteral("mView");
    QTest::newRow("Alt+H") << int(Qt::Key_H) << QStringLiteral("mHelp");
  }
  void menuLetters() {
    QFETCH(int, key);
    QFETCH(QString, menu);
    RecordingDialogs dialogs;
    TfTrigo w(&dialogs);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(w.edA, Qt::Key(key), Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), menu);
  }

  // F1 opens the help window, Escape closes it, Ctrl+Q ends the program's
  // main window.
  void desktopKeys() {
    RecordingDialogs dialogs;
    TfTrigo w(&dialogs);
    TfHelp help;
    w.SetHelpWindow(&help);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(w.edB, Qt::Key_F1);
    QTRY_VERIFY(help.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&help));
    QTest::keyClick(help.btClose, Qt::Key_Escape);
    QTRY_VERIFY(!help.isVisible());
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(w.edB, Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(!w.isVisible());
  }

  // After each request a screen reader is told how it ended while the focus
  // stays on Solve: a notification named by the text appears (Orca reads it
  // out), and Solve is described by it. Never an empty one: an input error,
  // a fault and an equation without solution are told as what they are.
  void resultsAreAnnounced_data() {
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("told");
    QTest::newRow("solved") << QStringLiteral("1") << QStringLiteral("1")
                            << QStringLiteral(
                                   u"Principal solution: 30\u00B0\n"
                                   u"Interval solutions: 30\u00B0 ; 150\u00B0");
    // The box says it too; the emptied fields would say nothing.
    QTest::newRow("no solution") << QStringLiteral("3") << QStringLiteral("1")
                                 << QStringLiteral("This equation has no solution!");
    QTest::newRow("input error")
        << QStringLiteral("x") << QStringLiteral("1")
        << QStringLiteral(
               u"Invalid data: b: \"x\" is not a number. Write decimals with \".\" "
               u"or a form such as 1/2, \u221A3/2 or 2\u03C0/3.");
    // n typed 00 faults (the fault report says so).
    QTest::newRow("fault") << QStringLiteral("1") << QStringLiteral("00")
                           << QStringLiteral("Floating point division by zero");
  }
  void resultsAreAnnounced() {
    QFETCH(QString, b);
    QFETCH(QString, n);
    QFETCH(QString, told);
    RecordingDialogs dialogs;
    TfTrigo w(&dialogs);
    w.SetAbortAction([] {});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.edA->setText(QStringLiteral("2"));
    w.edB->setText(b);
    w.edN->setText(n);
    w.btSolve->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.btSolve, Qt::Key_Space);
    QCOMPARE(Description(w.btSolve), told);
    auto* status = w.findChild<QWidget*>(QStringLiteral("resultsStatus"));
    QVERIFY(status && status->isVisibleTo(&w));
    QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(status);
    QCOMPARE(notification->role(), QAccessible::Notification);
    QCOMPARE(notification->text(QAccessible::Name), told);
    // It appears anew at each request, also with the same results.
    ShowCounter counter(status);
    w.btSolve->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.btSolve, Qt::Key_Space);
    w.btSolve->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.btSolve, Qt::Key_Space);
    QCOMPARE(counter.shown, 2);
  }

  // The verdict of a check is told as the results are, while the focus
  // stays in the answer; the verdict and its notes are then Tab stops,
  // read by their text.
  void verdictIsAnnouncedAndReachable() {
    RecordingDialogs dialogs;
    TfTrigo w(&dialogs);
    w.show();
    w.edA->setText(QStringLiteral("2"));
    w.edB->setText(QStringLiteral("1"));
    QTest::mouseClick(w.btSolve, Qt::LeftButton);
    w.mViewCheck->trigger();
    CheckWindow* c = w.Check();
    QVERIFY(QTest::qWaitForWindowExposed(c));
    // Nothing to read yet: no empty stops.
    QCOMPARE(c->Verdict()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(c->Notes()->focusPolicy(), Qt::NoFocus);
    c->AnswerField()->setText(QStringLiteral(u"30\u00B0"));
    QTest::keyClick(c->AnswerField(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), c->AnswerField());
    QWidget* status = c->VerdictStatus();
    QVERIFY(status->isVisibleTo(c));
    QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(status);
    QCOMPARE(notification->role(), QAccessible::Notification);
    const QString told = notification->text(QAccessible::Name);
    QVERIFY2(told.startsWith(c->Verdict()->text() + u'\n') && told.endsWith(c->Notes()->text()),
             qPrintable(told));
    QVERIFY(!c->Notes()->text().isEmpty());
    // Tab from the answer: Check, the verdict, the notes.
    c->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(c));
    c->AnswerField()->setFocus(Qt::TabFocusReason);
    for (QWidget* next : {static_cast<QWidget*>(c->CheckButton()),
                          static_cast<QWidget*>(c->Verdict()), static_cast<QWidget*>(c->Notes())}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
      QCOMPARE(Name(next), next == c->CheckButton() ? QStringLiteral("Check")
                                                    : static_cast<QLabel*>(next)->text());
    }
    ShowCounter counter(status);
    QTest::keyClick(c->AnswerField(), Qt::Key_Return);
    QCOMPARE(counter.shown, 1);
  }

  // Tab from Solve reaches the two read-only results, whose whole text is
  // then selected: Ctrl+C copies it.
  void resultsAreReachedAndCopied() {
    RecordingDialogs dialogs;
    TfTrigo w(&dialogs);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.edA->setText(QStringLiteral("2"));
    w.edB->setText(QStringLiteral("1"));
    w.btSolve->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.btSolve, Qt::Key_Space);
    for (FieldEdit* result : {w.edPSolution, w.edISolutions}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), result);
      QVERIFY(result->isReadOnly());
      QApplication::clipboard()->clear();
      QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
      QCOMPARE(QApplication::clipboard()->text(), result->text());
      QVERIFY(!result->text().isEmpty());
    }
  }

  // The angle unit label is named by what it shows.
  void unitLabelSaysTheUnit() {
    RecordingDialogs dialogs;
    TfTrigo w(&dialogs);
    QCOMPARE(Name(w.laUnit), QStringLiteral("DEG"));
    QCOMPARE(Description(w.laUnit), QStringLiteral("Angle unit"));
    w.mOptionsRad->trigger();
    QCOMPARE(Name(w.laUnit), QStringLiteral("RAD"));
  }

  // The help and check windows are windows to a screen reader, named by
  // their titles (the graph window: graph_window_test).
  void windowsAreFrames_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("title");
    QTest::newRow("help") << 0 << QStringLiteral("\"Quelmar\" Help");
    QTest::newRow("check") << 1 << QStringLiteral("Check my answer");
  }
  void windowsAreFrames() {
    QFETCH(int, window);
    QFETCH(QString, title);
    RecordingDialogs dialogs;
    TfTrigo w(&dialogs);
    TfHelp help;
    QWidget* target = &help;
    if (window == 1) {
      w.mViewCheck->trigger();
      target = w.Check();
    }
    QVERIFY(target);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(target);
    QCOMPARE(iface->role(), QAccessible::Window);
    QCOMPARE(iface->text(QAccessible::Name), title);
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
