// SPDX-License-Identifier: GPL-3.0-or-later
// Quelmar: a calculator for basic trigonometric equations a·f(n·θ+k) = b.
#include "after_first_frame.h"
#include "app_icon.h"
#include "application.h"
#include "deferred_style_icons.h"
#include "translations.h"
#include "trigo.h"
#include "trigo_help.h"

int main(int, char** argv) {
  QuelmarApplication app(argv[0]);
  InstallTranslations(app);
  QApplication::setStyle(new DeferredStyleIcons);
  // Until the first frame the windows offer the one icon size their frame
  // draws; the help window is built without its text.
  QApplication::setWindowIcon(AppIcon({WindowIconSize()}));

  TfTrigo fTrigo;
  TfHelp fHelp(nullptr, TfHelp::Text::Later);
  fTrigo.SetHelpWindow(&fHelp);
  AfterFirstFrame(&fTrigo, [&fHelp] {
    QApplication::setWindowIcon(AppIcon());
    fHelp.CompleteText();
  });

  fTrigo.show();
  fTrigo.raise();
  QApplication::exec();
  return 0;
}
