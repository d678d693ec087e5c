// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the pictures of the program's windows, as a user sees them after
// solving 2·sin θ = 1 in [0°; 360°]: the main window, the help window and the
// fault report. docs/main-window.png is the first of them.
// Usage: quelmar-screenshots DIR   (run offscreen: make screenshots)
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "app_icon.h"
#include "dialogs.h"
#include "field_edit.h"
#include "present/fault_report.h"
#include "trigo.h"
#include "trigo_help.h"

namespace {

bool Save(QWidget* widget, const QString& path) {
  const bool saved = widget->grab().save(path);
  std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: quelmar-screenshots DIR\n");
    return 2;
  }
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

  bool ok = Save(&window, dir + "/main-window.png");
  ok = Save(&help, dir + "/help-window.png") && ok;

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
