// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the pictures of the program's windows, as a user sees them after
// solving 2·sin θ = 1 in [0°; 360°]: the main window, the help window and the
// fault report; then the solution graph of 2·sin(3θ + 30°) = 1, its curve
// and its unit circle (also under a dark palette), and the check of an answer
// to it. docs/main-window.png, docs/solution-graph.png, docs/unit-circle.png
// and docs/check-answer.png are copies of four of them. With a NAME, only the
// main window, as DIR/NAME.png, in the language and at the scale the
// environment sets (docs/main-window-de-2x.png: German at 2x).
// Usage: quelmar-screenshots DIR [NAME]   (run offscreen: make screenshots)
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "app_icon.h"
#include "check_window.h"
#include "dialogs.h"
#include "field_edit.h"
#include "present/fault_report.h"
#include "translations.h"
#include "trigo.h"
#include "trigo_help.h"

namespace {

bool Save(QWidget* widget, const QString& path) {
  const bool saved = widget->grab().save(path);
  std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
  return saved;
}

// A dark desktop theme's colours, as a dark Fusion palette has them.
QPalette DarkPalette() {
  QPalette p;
  const QColor window(0x35, 0x35, 0x35), base(0x2a, 0x2a, 0x2a), text(0xe6, 0xe6, 0xe6);
  p.setColor(QPalette::Window, window);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Base, base);
  p.setColor(QPalette::AlternateBase, window);
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::Button, window);
  p.setColor(QPalette::ButtonText, text);
  p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
  p.setColor(QPalette::HighlightedText, Qt::black);
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: quelmar-screenshots DIR [NAME]\n");
    return 2;
  }
  InstallTranslations(app);
  const QString dir = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(dir);
  QApplication::setWindowIcon(AppIcon());

  TfTrigo window;
  TfHelp help;
  window.SetHelpWindow(&help);
  window.show();
  window.edA->setText(QStringLiteral("2"));
  window.edB->setText(QStringLiteral("1"));
  window.btSolve->click();
  help.show();

  if (argc == 3)
    return Save(&window, dir + u'/' + QString::fromLocal8Bit(argv[2]) + ".png") ? 0 : 1;
  bool ok = Save(&window, dir + "/main-window.png");
  ok = Save(&help, dir + "/help-window.png") && ok;

  // View › Solution graph after 2·sin(3θ + 30°) = 1, from the graph module.
  window.edN->setText(QStringLiteral("3"));
  window.edK->setText(QStringLiteral("30"));
  window.btSolve->click();
  window.mViewGraph->trigger();
  if (GraphPanel* graph = window.Graph()) {
    // The size it opens at on a screen with room for it (the offscreen
    // screen is narrower).
    graph->Widget()->resize(900, 640);
    QApplication::processEvents();
    ok = Save(graph->Widget(), dir + "/solution-graph.png") && ok;
    // The unit circle is the second of the graph's views.
    auto* views = graph->Widget()->findChild<QTabWidget*>(QStringLiteral("graphViews"));
    if (views) {
      views->setCurrentIndex(1);
      QApplication::processEvents();
      ok = Save(graph->Widget(), dir + "/unit-circle.png") && ok;
      // Both again under a dark desktop palette.
      const QPalette light = QApplication::palette();
      QApplication::setPalette(DarkPalette());
      QApplication::processEvents();
      ok = Save(graph->Widget(), dir + "/unit-circle-dark.png") && ok;
      views->setCurrentIndex(0);
      QApplication::processEvents();
      ok = Save(graph->Widget(), dir + "/solution-graph-dark.png") && ok;
      QApplication::setPalette(light);
    } else {
      std::printf("the solution graph has no unit circle\n");
      ok = false;
    }
    graph->Widget()->close();
  } else {
    std::printf("could not open the solution graph\n");
    ok = false;
  }

  // View › Check my answer… with an answer that misses a family.
  window.mViewCheck->trigger();
  if (CheckWindow* check = window.Check()) {
    check->AnswerField()->setText(QStringLiteral(u"40° + 120°k"));
    check->CheckButton()->click();
    QApplication::processEvents();
    ok = Save(check, dir + "/check-answer.png") && ok;
    check->close();
  } else {
    std::printf("could not open the answer check\n");
    ok = false;
  }

  // The real fault report, grabbed once it is shown, then answered with OK.
  QtDialogs dialogs;
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    ok = box && Save(box, dir + "/fault-report.png") && ok;
    if (box) box->close();
  });
  dialogs.ShowFaultReport(
      &window, ApplicationTitle(),
      QString::fromStdString(quelmar::FaultReportText("Floating point division by zero")));
  return ok ? 0 : 1;
}
