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
//   fit POINTS            with the desktop font at POINTS and the catalogues of
//                         the languages the environment asks for:
//                         prints the layout's scale, the window's and the
//                         screen's rectangles in device pixels (the window
//                         from its frame's corner, without the frame) and the
//                         help window's, the window's
//                         minimum size, and a line for each control that
//                         leaves its parent, whose caption is cut or that
//                         overlaps another; and Solve's caption
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "application.h"
#include "field_edit.h"
#include "translations.h"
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
// The window as a desktop with this font and language shows it.
int Fit(QApplication& app, double points) {
  QFont desktop = QApplication::font();
  desktop.setPointSizeF(points);
  QApplication::setFont(desktop);
  InstallTranslations(app);
  AbortingDialogs dialogs;
  TfTrigo window(&dialogs);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 5;
  const qreal ratio = window.devicePixelRatioF();
  auto device = [ratio](QRect r) {
    return QString::asprintf("%dx%d at %d,%d", int(std::lround(r.width() * ratio)),
                             int(std::lround(r.height() * ratio)), int(std::lround(r.x() * ratio)),
                             int(std::lround(r.y() * ratio)));
  };
  std::printf("scale %.3f\n", window.LayoutScale());
  std::printf("window %s\n",
              qPrintable(device(QRect(window.frameGeometry().topLeft(), window.size()))));
  std::printf("screen %s\n", qPrintable(device(window.screen()->availableGeometry())));
  TfHelp help;
  help.show();
  if (!QTest::qWaitForWindowExposed(&help)) return 5;
  std::printf("help %s\n", qPrintable(device(QRect(help.frameGeometry().topLeft(), help.size()))));
  std::printf("help font %d\n", help.edHelp->font().pixelSize());
  std::printf("minimum %dx%d\n", window.minimumSizeHint().width(),
              window.minimumSizeHint().height());
  std::printf("sin at %d\n", window.rbSin->x());
  std::printf("solve %s\n", qPrintable(window.btSolve->text()));
  for (QWidget* child : window.findChildren<QWidget*>()) {
    if (!child->isVisibleTo(&window) || child->isWindow()) continue;
    if (!child->parentWidget()->rect().contains(child->geometry()))
      std::printf("outside %s\n", qPrintable(child->objectName()));
    if (auto* l = qobject_cast<QLabel*>(child);
        l && QFontMetrics(l->font()).horizontalAdvance(l->text()) > l->width())
      std::printf("cut %s\n", qPrintable(l->objectName()));
    // A radio button's caption from where the style puts it beside the
    // indicator to the button's edge, which clips it.
    if (auto* r = qobject_cast<QRadioButton*>(child)) {
      QStyleOptionButton option;
      option.initFrom(r);
      option.text = r->text();
      const QRect room = r->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, r);
      // Its faint last column may go (the layout's own " sec(x)" loses it);
      // right to left the indicator is on the right, and the text, aligned
      // to it, runs its whole advance leftwards.
      const QFontMetrics metrics(r->font());
      const int needed = r->isRightToLeft()
                             ? r->width() - 1 - room.right() + metrics.horizontalAdvance(r->text())
                             : room.left() + metrics.tightBoundingRect(r->text()).right();
      if (needed > r->width()) std::printf("cut %s\n", qPrintable(r->objectName()));
    }
    for (QWidget* other : child->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (other != child && other->isVisibleTo(&window) &&
          other->objectName() < child->objectName() &&
          other->geometry().intersects(child->geometry()))
        std::printf("overlap %s %s\n", qPrintable(other->objectName()),
                    qPrintable(child->objectName()));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QuelmarApplication app(argv[0]);
  const char* mode = argc > 1 ? argv[1] : "";
  if (std::strcmp(mode, "fit") == 0 && argc > 2) return Fit(app, std::atof(argv[2]));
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
