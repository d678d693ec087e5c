// SPDX-License-Identifier: GPL-3.0-or-later
// Quelmar: a calculator for basic trigonometric equations a·f(n·θ+k) = b.
#include <QApplication>

#include "app_icon.h"
#include "trigo.h"
#include "trigo_help.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QIcon icon = AppIcon();
  QApplication::setWindowIcon(icon);

  TfTrigo fTrigo;
  TfHelp fHelp;
  fTrigo.setWindowIcon(icon);
  fHelp.setWindowIcon(icon);
  fTrigo.SetHelpWindow(&fHelp);

  fTrigo.show();
  fTrigo.raise();
  QApplication::exec();
  return 0;
}
