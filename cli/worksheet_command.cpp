// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet_command.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <memory>
#include <random>

#include "present/worksheet_save.h"
#include "present/worksheet_text.h"
#include "regional/system_number_format.h"
#include "request.h"
#include "worksheet_pdf.h"

namespace quelmar::cli {

namespace {

// Turns the worksheet options, which arrive as text, into settings, has the exercises made from
// them, and writes the sheet and its memo. The options are checked one after another, and the
// first that cannot be used ends the run through Usage before any file is written. An option left
// empty keeps the setting's default, except that the count and the output are required and a
// missing seed is drawn at random.
constexpr int kUsageError = 2;

int Usage(const std::string& reason) {
  std::cerr << "quelmar-solve: " << reason << '\n';
  return kUsageError;
}

template <class T>
std::optional<T> Whole(const std::string& text) {
  T v{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be the number: "12a" stops at the "a" and gives nothing, as do an empty
  // text, a leading blank or plus sign, and a value too large for T.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return v;
}

std::optional<std::vector<Function>> Functions(const std::string& list, std::string& unknown) {
  std::vector<Function> out;
  std::size_t start = 0;
  // The bound is inclusive so that an empty name after a last comma is still looked up: "sin," has
  // size 4, and start reaches 4 for one more round. Without that comma, start ends at size + 1 and
  // the loop stops.
  while (start <= list.size()) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    const std::string name = list.substr(start, comma - start);
    const auto f = FindFunction(name);
    if (!f) {
      unknown = name;
      return std::nullopt;
    }
    // A function named twice is kept once, at its first place.
    if (std::find(out.begin(), out.end(), *f) == out.end()) out.push_back(*f);
    start = comma + 1;
  }
  return out;
}

}  // namespace

int RunWorksheet(const WorksheetOptions& o, Output& out) {
  WorksheetSettings s;
  s.radians = o.radians;
  s.steps = o.steps;
  const auto count = Whole<int>(o.count);
  if (!count || *count < 1 || *count > kMaxWorksheetExercises)
    return Usage("--worksheet must be a whole number from 1 to " +
                 std::to_string(kMaxWorksheetExercises));
  s.count = *count;
  if (!o.level.empty()) {
    const auto level = Whole<int>(o.level);
    if (!level || *level < 1 || *level > 4) return Usage("--level must be 1, 2, 3 or 4");
    s.level = *level;
  }
  if (!o.functions.empty()) {
    std::string unknown;
    const auto functions = Functions(o.functions, unknown);
    if (!functions)
      return Usage("--functions: unknown function \"" + unknown + "\" (" + FunctionList() +
                   ", separated by commas)");
    s.functions = *functions;
  }
  if (!o.withoutSolution.empty()) {
    const auto share = Whole<int>(o.withoutSolution);
    if (!share || *share < 0 || *share > 100)
      return Usage("--without-solution must be a whole percentage from 0 to 100");
    s.withoutSolutionPercent = *share;
  }
  if (!o.interval.empty()) {
    // Checked before the two bounds are indexed below.
    if (o.interval.size() != 2) return Usage("--interval takes two bounds");
    s.theta1 = o.interval[0];
    s.theta2 = o.interval[1];
  }
  if (!o.seed.empty()) {
    const auto seed = Whole<std::uint64_t>(o.seed);
    if (!seed) return Usage("--seed must be a whole number from 0 to 18446744073709551615");
    s.seed = *seed;
  } else {
    std::random_device device;
    // Two draws fill the high and the low 32 bits, so that a drawn seed can be any 64-bit value,
    // the same range --seed accepts.
    s.seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
  }
  if (o.output.empty()) return Usage("--worksheet needs --output FILE (.pdf, .tex, .md or .jsonl)");
  const auto format = WorksheetFormatOf(o.output);
  if (!format) return Usage("--output must end in .pdf, .tex, .md or .jsonl");
  if (const std::string problem = WorksheetSettingsProblem(s); !problem.empty())
    return Usage(problem);

  Worksheet w = MakeWorksheet(s, NumberFormat{});
  if (w.exercises.empty()) return Usage("no exercise fits these settings (is the interval valid?)");
  // Set before the writing below, since both the PDF and the text branch take the paper size from
  // w.
  w.letterPaper = LetterPaperForLocale();
  // Only PDF needs Qt, and so the module; the text formats are written here.
  const std::string problem =
      *format == WorksheetFormat::Pdf
          ? WriteWorksheetPdf(w, o.output)
          : SaveWorksheetPair(o.output, [&](bool memo, std::string& bytes) -> std::string {
              bytes = WorksheetText(w, memo, *format);
              return {};
            });
  if (!problem.empty()) return Usage(problem);
  // Fewer exercises than asked when the settings hold no more different
  // ones (level 1 has a few dozen): said, so the sheet is not taken as cut.
  const std::string fewer =
      static_cast<int>(w.exercises.size()) < s.count
          ? " (of " + std::to_string(s.count) + " asked: no more different ones fit these settings)"
          : "";
  // The seed is named even when it was drawn here, so that the same sheet can be asked for again
  // with --seed.
  out.Write("Wrote " + o.output + " and " + MemoPathOf(o.output) + ": " +
            std::to_string(w.exercises.size()) + " exercises" + fewer + ", seed " +
            std::to_string(s.seed) + "\n");
  return 0;
}

}  // namespace quelmar::cli
