// SPDX-License-Identifier: GPL-3.0-or-later
// The application object of the window, which takes no command-line
// arguments: Qt is given the program's name alone, so that its own options
// (-qwindowtitle, -reverse, -style, -platform, ...) change nothing. Qt's
// environment variables, such as QT_QPA_PLATFORM and QT_SCALE_FACTOR, still
// apply.
#pragma once

#include <QApplication>

// The argument vector handed to QApplication, which keeps a reference to its
// count for the whole run; as the first base class it is built before
// QApplication and outlives it.
struct ProgramNameOnly {
  explicit ProgramNameOnly(char* programName)
      : argv{programName ? programName : fallback, nullptr} {}
  int argc = 1;
  char* argv[2];
  static inline char fallback[] = "quelmar";  // for a start with an empty argv
};

class QuelmarApplication : private ProgramNameOnly, public QApplication {
 public:
  // programName: argv[0] of main; the other arguments are not looked at.
  explicit QuelmarApplication(char* programName)
      : ProgramNameOnly(programName), QApplication(argc, argv) {
    // The desktop entry's name: Wayland shells take it as the app id and
    // match the window to the entry's name and icon by it.
    setDesktopFileName(QStringLiteral("org.quelmar.Quelmar"));
  }
};
