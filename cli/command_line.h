// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of quelmar-solve, read once from one option table: the
// options, and the equation's texts or nothing (a batch on standard input),
// checked in one pass.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "input/number_format.h"
#include "output.h"
#include "request.h"
#include "worksheet_command.h"

namespace quelmar::cli {

struct CommandLine {
  Request defaults;         // --radians, --precision, --explain and --check
  std::string checkAnswer;  // as given to --check
  std::string precisionText, decimalText, thousandsText;  // as given
  WorksheetOptions worksheet;                             // --worksheet and its settings
  // The separators as given; the mode decides what stands in for a missing one.
  std::optional<char> decimalSeparator, thousandsSeparator;
  // Every argument that is not an option or its value, in order and as
  // given: the function name and the six parameter texts, or the equation
  // and the bounds. Empty, or the one text "-", for a batch on standard input.
  std::vector<std::string> texts;

  bool Batch() const { return texts.empty() || (texts.size() == 1 && texts[0] == "-"); }
  // The separators for this mode: a batch reads and writes "." and ","
  // wherever it runs, so that one file gives one set of answers; the one
  // equation follows the user's locale, as the window does, read by
  // `readLocale` only then. A given separator wins.
  NumberFormat Format(NumberFormat (*readLocale)()) const;
};

// The command line, or the exit code after --help or --version (0, written
// to `out`) or after wrong usage (2, the reason on standard error as
// "quelmar-solve: reason", for a misspelt command line followed by the line
// "Try 'quelmar-solve --help' for more information."). A command line it
// gives has a function name of the table or an equation and two bounds, or
// is a batch or a worksheet.
std::variant<CommandLine, int> ParseCommandLine(int argc, char** argv, Output& out,
                                                std::ostream& err);

// Every name of every option, from the option table: "-h", "--help", ...
std::vector<std::string> OptionNames();

}  // namespace quelmar::cli
