// SPDX-License-Identifier: GPL-3.0-or-later
// Quelmar: a calculator for basic trigonometric equations a·f(n·θ+k) = b.
#include <cstdio>
#include <string>
#include <string_view>

#include "after_first_frame.h"
#include "app_icon.h"
#include "application.h"
#include "deferred_style_icons.h"
#include "translations.h"
#include "trigo.h"
#include "trigo_help.h"
#include "version.h"

namespace {

constexpr const char* kHelp =
    "Usage: quelmar [OPTION]...\n"
    "Opens the Quelmar window, a calculator for basic trigonometric equations\n"
    "a·f(n·θ + k) = b; quelmar-solve solves them from the command line.\n"
    "\n"
    "  -h, --help       display this help and exit\n"
    "      --version    output version information and exit\n"
    "Qt's own options are read as well, such as -reverse (right to left),\n"
    "-platform NAME and -style NAME.\n"
    "\n"
    "Report bugs to: <https://quelmar.org/bugs/>\n"
    "Quelmar home page: <https://quelmar.org/>\n";

// --help and --version, answered before any window or display is opened:
// the exit code after writing, or -1 to go on.
int InformationOption(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    std::string text;
    if (a == "--help" || a == "-h") text = kHelp;
    if (a == "--version")
      text = "quelmar (Quelmar) " + std::string(quelmar::kVersion) + "\n" +
             std::string(quelmar::kCopyrightText);
    if (text.empty()) continue;
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    return std::fflush(stdout) == 0 && written ? 0 : 1;
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (const int code = InformationOption(argc, argv); code >= 0) return code;
  QuelmarApplication app(argc, argv);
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
