// SPDX-License-Identifier: GPL-3.0-or-later
// A worksheet and its memo as documents: Markdown, LaTeX (a complete
// document that pdflatex builds with amsmath), JSON Lines (the batch's
// request lines, so that quelmar-solve can solve the sheet again) and HTML
// (what the PDF writer lays out). Both come from one set of exercises.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "present/worksheet.h"

namespace quelmar {

struct Worksheet {
  WorksheetSettings settings;
  std::vector<Exercise> exercises;
  std::vector<ExerciseAnswer> answers;  // one per exercise
  bool letterPaper = false;             // US Letter instead of A4
};

// Generates the exercises of the settings and answers them.
Worksheet MakeWorksheet(const WorksheetSettings& settings, const NumberFormat& format);

enum class WorksheetFormat { Pdf, Latex, Markdown, JsonLines };

// The format a file name's ending asks for: .pdf, .tex, .md, .jsonl; none
// for any other.
std::optional<WorksheetFormat> WorksheetFormatOf(const std::string& path);

// Why a file name cannot take a sheet ("the name must end in .pdf, .tex,
// .md or .jsonl", "the name needs a name before its ending" for ".md"), or
// empty.
std::string WorksheetPathProblem(const std::string& path);

// sheet.pdf -> sheet-memo.pdf; a name without ending gets "-memo" appended.
std::string MemoPathOf(const std::string& path);

// The versions a sheet holds: {0} for one, {1, 2} for A and B.
std::vector<int> WorksheetVersions(const Worksheet& w);

// "Trigonometric equations", "Memo: Trigonometric equations — Version B".
std::string WorksheetTitle(const Worksheet& w, bool memo, int version);

// "(1 mark)", "(3 marks)".
std::string MarksText(int marks);

// The marks of the version's exercises, and "Total: 30 marks".
int TotalMarks(const Worksheet& w, int version);
std::string TotalLine(const Worksheet& w, int version);

// "1. Solve 2·sin(3θ + 30°) = 1 for θ in [0°; 360°]. (5 marks)"
std::string ExerciseLine(const Worksheet& w, std::size_t i);

// The memo's lines for one exercise: the equation, the general solution,
// the solutions in the interval and, when asked for, the numbered steps.
std::vector<std::string> MemoLines(const Worksheet& w, std::size_t i);

// "Quelmar worksheet · seed 7 · level 4 · sin, cos, tan · degrees": enough to
// make the same sheet again, on every page's foot.
std::string WorksheetFooter(const Worksheet& w);

// One of the program's texts as LaTeX in text mode: specials escaped, the
// mathematical signs, fractions (\frac) and surds (\sqrt) in maths mode.
std::string LatexText(std::string_view text);

std::string WorksheetMarkdown(const Worksheet& w, bool memo);
std::string WorksheetLatex(const Worksheet& w, bool memo);
std::string WorksheetJsonLines(const Worksheet& w, bool memo);
std::string WorksheetHtml(const Worksheet& w, bool memo);

// The anchor name that opens each exercise's part of the HTML, followed by
// the exercise's index: "exercise3".
inline constexpr char kExerciseAnchor[] = "exercise";

}  // namespace quelmar
