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
  std::string title, marks, versions, workSpace;
  std::vector<std::string> interval;  // two texts, or none
  bool steps = false;
  bool radians = false;
};

// Declares on the command line's parser the options of a sheet's form:
// title, marks, versions and work space, in the help's `group` (the
// parser's type is a template parameter so that this header needs no parser
// header).
template <class Parser>
void AddWorksheetFormOptions(Parser& app, WorksheetOptions& o, const char* group) {
  app.add_option("--title", o.title, "its title")->type_name("TEXT")->group(group);
  app.add_option("--marks", o.marks, "marks per exercise, or per level 1,2,3,4")
      ->type_name("M")
      ->group(group);
  app.add_option("--versions", o.versions, "2 for versions A and B")->type_name("V")->group(group);
  app.add_option("--work-space", o.workSpace, "none, blank, lines or box")
      ->type_name("W")
      ->group(group);
}

// Makes and writes the sheet: 0 on success, after a line that names both
// files and the seed; 2 with "quelmar-solve: reason" on standard error for
// a setting that cannot be used or a file that cannot be written, with no
// file left behind.
int RunWorksheet(const WorksheetOptions& options, Output& out);

}  // namespace quelmar::cli
