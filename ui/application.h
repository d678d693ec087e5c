// SPDX-License-Identifier: GPL-3.0-or-later
// The application object of the window. The program's own arguments are
// Qt's standard options (-reverse, -platform, -style, ...): main gives them
// through, or the program's name alone. Qt's environment variables, such as
// QT_QPA_PLATFORM and QT_SCALE_FACTOR, apply either way.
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
    Identify();
  }
  // main's own arguments, which Qt reads its options from; both must live
  // for the whole run.
  QuelmarApplication(int& mainArgc, char** mainArgv)
      : ProgramNameOnly(nullptr), QApplication(mainArgc, mainArgv) {
    Identify();
  }

 private:
  // The desktop entry's name: Wayland shells take it as the app id and
  // match the window to the entry's name and icon by it.
  void Identify() { setDesktopFileName(QStringLiteral("org.quelmar.Quelmar")); }
};
