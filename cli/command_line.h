// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of quelmar-solve, read by one option parser: the options,
// then the equation's texts or nothing (a batch on standard input).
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
  Request defaults;            // --radians, --precision, --explain and --check
  std::string checkAnswer;     // as given to --check
  WorksheetOptions worksheet;  // --worksheet and its settings
  // The separators as given; the mode decides what stands in for a missing one.
  std::optional<char> decimalSeparator, thousandsSeparator;
  // From the first argument that is not an option on (or after "--"), every
  // argument as given: the function name and the six parameter texts.
  // Empty, or the one text "-", for a batch on standard input.
  std::vector<std::string> texts;

  bool Batch() const { return texts.empty() || (texts.size() == 1 && texts[0] == "-"); }
  // The separators for this mode: a batch reads and writes "." and ","
  // wherever it runs, so that one file gives one set of answers; the one
  // equation follows the user's locale, as the window does, read by
  // `readLocale` only then. A given separator wins.
  NumberFormat Format(NumberFormat (*readLocale)()) const;
};

// The command line, or the exit code after --help or --version (0, written
// to `out`) or after wrong usage (2, the one-line reason on standard error
// as "quelmar-solve: reason").
std::variant<CommandLine, int> ParseCommandLine(int argc, char** argv, Output& out,
                                                std::ostream& err);

}  // namespace quelmar::cli
