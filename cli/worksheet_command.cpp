// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet_command.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <memory>
#include <random>

#include "input/equation_reader.h"
#include "present/worksheet_save.h"
#include "present/worksheet_text.h"
#include "regional/system_number_format.h"
#include "request.h"
#include "worksheet_pdf.h"

namespace quelmar::cli {

namespace {

// Turns the option texts of one --worksheet request into settings, has the sheet made from them
// and writes it with its memo. The small readers return an empty optional for a text they refuse,
// and RunWorksheet turns that into a message naming the option. Checks run option by option and
// stop at the first problem, and they all come before the exercises are made, so a refused setting
// writes nothing. A failed write ends the same way as a bad option, with a reason on standard
// error and exit code 2.
constexpr int kUsageError = 2;

// Hands back the exit code so that a check can report and leave in one statement, return
// Usage(...).
int Usage(const std::string& reason) {
  std::cerr << "quelmar-solve: " << reason << '\n';
  return kUsageError;
}

// Reads the whole text as one number or refuses it. from_chars skips no blanks and takes no plus
// sign, so " 5" and "+5" fail; "12x" stops before the end, and a number too large for T sets ec.
// With an unsigned T a minus sign is refused too.
template <class T>
std::optional<T> Whole(const std::string& text) {
  T v{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return v;
}

// A function as the equation line spells it (sin, cot, csc, tg, any case):
// the line "name(θ) = 0" read, so that the spellings are the reader's own.
std::optional<Function> FunctionNamed(const std::string& name) {
  // Letters only, because the name is pasted into an equation line: digits, signs or brackets in
  // it would become part of that equation.
  if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
      }))
    return std::nullopt;
  const EquationReading r = ReadEquation(name + "(θ) = 0", NumberFormat{});
  // The line is built without a coefficient, so a reading whose a is not "1" did not take the name
  // as a bare function.
  if (!r.ok || r.a != "1") return std::nullopt;
  return r.function;
}

// Comma-separated items of a list: "1:4,2:4" -> "1:4", "2:4".
std::vector<std::string> Items(const std::string& list) {
  std::vector<std::string> out;
  std::size_t start = 0;
  // The bound is inclusive so that an empty last item is kept: "1," gives "1" and "", and an empty
  // list gives one empty item. Whole then refuses these instead of their being dropped silently.
  // Without a further comma, start becomes size + 1 and the loop ends.
  while (start <= list.size()) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    out.push_back(list.substr(start, comma - start));
    start = comma + 1;
  }
  return out;
}

// --level: one level, or a mix LEVEL:COUNT,... with each level once.
std::optional<std::array<int, kWorksheetLevels>> LevelMix(const std::string& text, int& level) {
  if (text.find(':') == std::string::npos) {
    const auto one = Whole<int>(text);
    if (!one || *one < 1 || *one > kWorksheetLevels) return std::nullopt;
    level = *one;
    // A single level goes out through `level`, and the mix stays all zeros, which the caller takes
    // as no mix to add up.
    return std::array<int, kWorksheetLevels>{};
  }
  std::array<int, kWorksheetLevels> mix{};
  std::array<bool, kWorksheetLevels> given{};
  for (const std::string& item : Items(text)) {
    const std::size_t colon = item.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const auto l = Whole<int>(item.substr(0, colon));
    const auto n = Whole<int>(item.substr(colon + 1));
    // The range of the level is tested before it serves as an index. `given` is needed beside
    // `mix` because a count of 0 is allowed: in "1:0,1:4" the zero alone would not show that level
    // 1 was already named. A second colon, as in "1:2:3", leaves "2:3" as the count, which Whole
    // refuses.
    if (!l || *l < 1 || *l > kWorksheetLevels || !n || *n < 0 || *n > kMaxWorksheetExercises ||
        given[static_cast<std::size_t>(*l - 1)])
      return std::nullopt;
    given[static_cast<std::size_t>(*l - 1)] = true;
    mix[static_cast<std::size_t>(*l - 1)] = *n;
  }
  return mix;
}

// --marks: one number for every exercise, or four, by level.
std::optional<std::array<int, kWorksheetLevels>> Marks(const std::string& text) {
  const std::vector<std::string> items = Items(text);
  if (items.size() != 1 && items.size() != kWorksheetLevels) return std::nullopt;
  std::array<int, kWorksheetLevels> marks{};
  for (std::size_t l = 0; l < marks.size(); ++l) {
    // A lone item is read again for each level: "5" gives 5, 5, 5, 5, while "1,2,3,4" gives each
    // level its own.
    const auto m = Whole<int>(items[items.size() == 1 ? 0 : l]);
    if (!m || *m < 0 || *m > kMaxWorksheetMarks) return std::nullopt;
    marks[l] = *m;
  }
  return marks;
}

// On failure `unknown` holds the first name that could not be read, for the caller's message; it
// is empty for a list such as "sin,,cos".
std::optional<std::vector<Function>> Functions(const std::string& list, std::string& unknown) {
  std::vector<Function> out;
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    const std::string name = list.substr(start, comma - start);
    const auto f = FunctionNamed(name);
    if (!f) {
      unknown = name;
      return std::nullopt;
    }
    // Compared as functions, not as spellings, so "tan,tg" gives one entry. The order of first
    // mention is kept.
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
  // The count has no default: an empty text is refused here, whereas the options below leave their
  // setting untouched when empty.
  const auto count = Whole<int>(o.count);
  if (!count || *count < 1 || *count > kMaxWorksheetExercises)
    return Usage("--worksheet must be a whole number from 1 to " +
                 std::to_string(kMaxWorksheetExercises));
  s.count = *count;
  if (!o.level.empty()) {
    const auto mix = LevelMix(o.level, s.level);
    if (!mix) return Usage("--level must be 1, 2, 3 or 4, or a mix such as 1:4,2:4,3:2");
    s.levelMix = *mix;
    int mixed = 0;
    for (int n : s.levelMix) mixed += n;  // four counts of at most 200: no overflow
    // A sum of 0 is what a single level yields, so it is not held against the count. With 10
    // exercises asked, 1:4,2:4,3:2 adds up to 10 and passes.
    if (mixed > 0 && mixed != s.count)
      return Usage("--level: the mix adds up to " + std::to_string(mixed) + ", not to the " +
                   std::to_string(s.count) + " exercises of --worksheet");
  }
  if (!o.marks.empty()) {
    const auto marks = Marks(o.marks);
    if (!marks)
      return Usage("--marks must be one whole number from 0 to " +
                   std::to_string(kMaxWorksheetMarks) + ", or four separated by commas");
    s.marks = *marks;
  }
  if (!o.versions.empty()) {
    const auto versions = Whole<int>(o.versions);
    if (!versions || (*versions != 1 && *versions != 2)) return Usage("--versions must be 1 or 2");
    s.versions = *versions;
  }
  if (!o.workSpace.empty()) {
    const auto* name = std::find_if(std::begin(kWorkSpaceNames), std::end(kWorkSpaceNames),
                                    [&](const WorkSpaceName& n) { return o.workSpace == n.name; });
    if (name == std::end(kWorkSpaceNames))
      return Usage("--work-space must be none, blank, lines or box");
    s.workSpace = name->space;
  }
  if (!o.title.empty()) s.title = o.title;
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
    // Just the number of bounds is checked here; their texts go into the settings as typed.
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
    // Two draws fill the upper and lower 32 bits. The cast must come before the shift, since
    // shifting a 32-bit value by 32 is undefined.
    s.seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
  }
  if (o.output.empty()) return Usage("--worksheet needs --output FILE (.pdf, .tex, .md or .jsonl)");
  const auto format = WorksheetFormatOf(o.output);
  if (!format) return Usage("--output must end in .pdf, .tex, .md or .jsonl");
  if (!WorksheetPathProblem(o.output).empty())
    return Usage("--output needs a file name before its ending, such as sheet.md");
  if (const std::string problem = WorksheetSettingsProblem(s); !problem.empty())
    return Usage(problem);

  Worksheet w = MakeWorksheet(s, NumberFormat{});
  if (w.exercises.empty()) return Usage("no exercise fits these settings (is the interval valid?)");
  w.letterPaper = LetterPaperForLocale();
  // Only PDF needs Qt, and so the module; the text formats are written here.
  const std::string problem =
      *format == WorksheetFormat::Pdf
          ? WriteWorksheetPdf(w, o.output)
          : SaveWorksheetPair(o.output, [&](bool memo, std::string& bytes) -> std::string {
              // `memo` selects which of the two texts is produced, and the empty string returned
              // reports no problem.
              bytes = WorksheetText(w, memo, *format);
              return {};
            });
  if (!problem.empty()) return Usage(problem);
  // Fewer exercises than asked when the settings hold no more different
  // ones (level 1 has a few dozen, fewer still for B, which repeats none of
  // A's): said, so the sheet is not taken as cut.
  int inA = 0, inB = 0;
  // With one version inB stays 0, which is why the test for a shortfall below looks at it only
  // when two versions were asked.
  for (const Exercise& e : w.exercises) (e.version == 2 ? inB : inA) += 1;
  const std::string made = s.versions == 1 ? std::to_string(inA) + " exercises"
                           : inA == inB
                               ? std::to_string(inA) + " exercises in each of versions A and B"
                               : std::to_string(inA) + " exercises in version A and " +
                                     std::to_string(inB) + " in version B";
  // The count asked applies to each version, not to their sum: with 40 asked, 40 in A and 31 in B
  // is still reported as fewer.
  const std::string fewer =
      inA < s.count || (s.versions == 2 && inB < s.count)
          ? " (of " + std::to_string(s.count) + " asked: no more different ones fit these settings)"
          : "";
  // Said once the files are written. The seed is included even when it was drawn at random, so
  // that it can be given back with --seed.
  out.Write("Wrote " + o.output + " and " + MemoPathOf(o.output) + ": " + made + fewer + ", seed " +
            std::to_string(s.seed) + "\n");
  return 0;
}

}  // namespace quelmar::cli
