// SPDX-License-Identifier: GPL-3.0-or-later
// quelmar-solve --worksheet: a teacher's sheet of exercises and its memo,
// written to the file --output names and the memo beside it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "output.h"

namespace quelmar::cli {

// The options as given; checked when the sheet is made.
struct WorksheetOptions {
  bool asked = false;
  std::string count, seed, level, functions, withoutSolution, output;
  std::vector<std::string> interval;  // two texts, or none
  bool steps = false;
  bool radians = false;
};

// Makes and writes the sheet: 0 on success, after a line that names both
// files and the seed; 2 with "quelmar-solve: reason" on standard error for
// a setting that cannot be used or a file that cannot be written, with no
// file left behind.
int RunWorksheet(const WorksheetOptions& options, Output& out);

}  // namespace quelmar::cli
