// SPDX-License-Identifier: GPL-3.0-or-later
// Programs the window test runs as child processes, for what only a whole
// run can show.
//   abort                 answers a fault report with Abort: the program must
//                         end right there with exit code 0 (reaching the end returns 3)
//   exit-with-help-shown  shows both windows and chooses File > Exit: the event
//                         loop must end although the help window is visible
//   separators            prints the decimal and thousands separators the window
//                         took from the locale, then solves 3·sin θ = 1 with "1,5"
//                         and "0,5" and prints the principal solution
//   hint                  prints the tooltip of field a
//   arguments             started with Qt's own options after the mode: prints
//                         the window's caption, the layout direction, the
//                         style and how many arguments the application kept
//   identity              prints the name of the desktop entry the program
//                         gives the desktop (Wayland's app id)
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstring>

#include "application.h"
#include "field_edit.h"
#include "trigo.h"
#include "trigo_help.h"

namespace {
class AbortingDialogs : public Dialogs {
 public:
  void ShowMessage(QWidget*, const QString&, const QString&, Icon) override {}
  FaultChoice ShowFaultReport(QWidget*, const QString&, const QString&) override {
    return FaultChoice::Abort;
  }
};
}  // namespace

int main(int argc, char** argv) {
  QuelmarApplication app(argv[0]);
  const char* mode = argc > 1 ? argv[1] : "";
  AbortingDialogs dialogs;
  TfTrigo window(&dialogs);
  TfHelp help;
  window.SetHelpWindow(&help);
  window.show();

  if (std::strcmp(mode, "abort") == 0) {
    window.edB->setText(QStringLiteral("1"));
    window.edN->setText(QStringLiteral("00"));  // division by zero in the principal solution
    std::puts("before");
    std::fflush(stdout);
    window.btSolve->click();
    std::puts("after");
    return 3;
  }
  if (std::strcmp(mode, "exit-with-help-shown") == 0) {
    QTimer::singleShot(0, &window, [&] {
      window.mHelpHelp->trigger();
      window.mFileExit->trigger();
    });
    QTimer::singleShot(10000, &app, [] { std::_Exit(4); });  // the loop did not end
    QApplication::exec();
    std::puts(help.isVisible() ? "loop ended, help visible" : "loop ended");
    return 0;
  }
  if (std::strcmp(mode, "close-graph-then-main") == 0) {
    // Closing the graph leaves the loop running; closing the main window
    // while the graph is shown ends it.
    QTimer::singleShot(0, &window, [&] {
      window.mViewGraph->trigger();
      window.Graph()->Widget()->close();
    });
    QTimer::singleShot(300, &window, [&] {
      std::puts("still running");
      window.mViewGraph->trigger();
      window.mFileExit->trigger();
    });
    QTimer::singleShot(10000, &app, [] { std::_Exit(4); });  // the loop did not end
    QApplication::exec();
    std::puts(window.Graph()->Widget()->isVisible() ? "loop ended, graph visible" : "loop ended");
    return 0;
  }
  if (std::strcmp(mode, "separators") == 0) {
    const quelmar::NumberFormat f = window.Format();
    std::printf("[%c][%c]\n", f.decimalSeparator, f.thousandsSeparator);
    window.edA->setText(QStringLiteral("1,5"));
    window.edB->setText(QStringLiteral("0,5"));
    window.btSolve->click();
    std::printf("%s\n", window.edPSolution->text().toUtf8().constData());
    return 0;
  }
  if (std::strcmp(mode, "hint") == 0) {
    std::printf("%s\n", window.edA->toolTip().toUtf8().constData());
    return 0;
  }
  if (std::strcmp(mode, "arguments") == 0) {
    if (!QTest::qWaitForWindowExposed(&window)) return 5;
    std::printf("%s\n%s\n%s\n%d argument\n", window.windowHandle()->title().toUtf8().constData(),
                window.layoutDirection() == Qt::LeftToRight ? "left to right" : "right to left",
                QApplication::style()->name().toUtf8().constData(),
                int(QCoreApplication::arguments().size()));
    return 0;
  }
  if (std::strcmp(mode, "identity") == 0) {
    std::printf("%s\n", QGuiApplication::desktopFileName().toUtf8().constData());
    return 0;
  }
  return 2;
}
