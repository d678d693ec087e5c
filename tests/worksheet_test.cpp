// SPDX-License-Identifier: GPL-3.0-or-later
// Worksheets: what the generator promises (the same sheet from the same
// seed, distinct exercises with exact answers, the share without solution,
// the shape of each level) and what the writers make of a sheet.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <sstream>

#include "present/answer_check.h"
#include "present/worksheet.h"
#include "present/worksheet_save.h"
#include "present/worksheet_text.h"
#include "solver/general_solution.h"

namespace quelmar {
namespace {

WorksheetSettings Settings(std::uint64_t seed, int level, int count = 10) {
  WorksheetSettings s;
  s.seed = seed;
  s.level = level;
  s.count = count;
  return s;
}

// The first exercises of seed 7 at level 4, as every machine must make them:
// the generator's numbers come from its own fixed sequence.
TEST(Worksheet, SameSeedSameSheetOnEveryMachine) {
  const std::vector<Exercise> sheet = GenerateWorksheet(Settings(7, 4));
  ASSERT_EQ(sheet.size(), 10u);
  const Worksheet w = MakeWorksheet(Settings(7, 4), NumberFormat{});
  EXPECT_EQ(ExerciseLine(w, 0), "1. Solve 2·cotan(4θ − 45°) = 2 for θ in [0°; 360°]. (5 marks)");
  EXPECT_EQ(ExerciseLine(w, 1),
            "2. Solve −2·sec(2θ − 120°) = −4√3/3 for θ in [0°; 360°]. (5 marks)");
  EXPECT_EQ(GenerateWorksheet(Settings(7, 4))[9].texts, sheet[9].texts);
  EXPECT_NE(GenerateWorksheet(Settings(8, 4))[0].texts, sheet[0].texts);
}

// Over many seeds, levels and units: as many exercises as asked, no two the
// same, each with an exact general solution and a solution in its interval,
// or none at all when it is meant to have none, in the share asked for.
TEST(Worksheet, PromisesOverManySeeds) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    WorksheetSettings s = Settings(seed, 1 + static_cast<int>(seed % 4), 12);
    s.radians = seed % 3 == 0;
    s.withoutSolutionPercent = seed % 2 == 0 ? 25 : 0;
    const std::vector<Exercise> sheet = GenerateWorksheet(s);
    ASSERT_EQ(sheet.size(), 12u) << seed;
    std::set<std::pair<Function, std::array<std::string, 6>>> seen;
    int without = 0;
    for (const Exercise& e : sheet) {
      EXPECT_TRUE(seen.insert({e.function, e.texts}).second) << seed;
      const RequestRecord r = SolveExercise(e, NumberFormat{});
      if (e.withoutSolution) {
        ++without;
        EXPECT_EQ(r.outcome, RequestOutcome::NoSolution) << seed;
        continue;
      }
      ASSERT_EQ(r.outcome, RequestOutcome::Solved) << seed;
      EXPECT_TRUE(SolveGeneral(r.state, e.radians).exact) << seed;
      EXPECT_FALSE(r.interval.values.empty()) << seed;
    }
    EXPECT_EQ(without, s.withoutSolutionPercent * 12 / 100) << seed;
  }
}

// Each level's shape: which of a, n and k it varies.
TEST(Worksheet, LevelShapes) {
  for (int level = 1; level <= 4; ++level) {
    bool anyA = false, anyN = false, anyK = false, anyNegativeN = false;
    for (const Exercise& e : GenerateWorksheet(Settings(3, level, 40))) {
      anyA = anyA || e.texts[0] != "1";
      anyN = anyN || e.texts[2] != "1";
      anyK = anyK || e.texts[3] != "0";
      anyNegativeN = anyNegativeN || e.texts[2].front() == '-';
      if (level == 3) {
        EXPECT_TRUE(e.texts[2] == "1" || e.texts[3] == "0") << "one of n and k";
      }
    }
    EXPECT_EQ(anyA, level == 2 || level == 4) << level;
    EXPECT_EQ(anyN, level >= 3) << level;
    EXPECT_EQ(anyK, level >= 3) << level;
    EXPECT_EQ(anyNegativeN, level == 4) << level;
  }
}

// Only the functions asked for; in the interval asked for.
TEST(Worksheet, FunctionsAndInterval) {
  WorksheetSettings s = Settings(5, 4, 20);
  s.functions = {Function::Tan, Function::Cosec};
  s.radians = true;
  s.theta1 = "-π";
  s.theta2 = "π";
  for (const Exercise& e : GenerateWorksheet(s)) {
    EXPECT_TRUE(e.function == Function::Tan || e.function == Function::Cosec);
    EXPECT_EQ(e.texts[4], "-π");
    EXPECT_EQ(e.texts[5], "π");
    EXPECT_TRUE(e.radians);
  }
}

// A half-open interval, its end marked in the bound's text as the fields
// take it (--interval 0 "360)"): the memo leaves the solution on it out and
// writes the interval with its round bracket.
TEST(Worksheet, HalfOpenInterval) {
  const Exercise e{Function::Sin, {"1", "0", "1", "0", "0", "360)"}, false, false};
  const ExerciseAnswer a = AnswerExercise(e, false, NumberFormat{});
  EXPECT_EQ(a.interval, "[0°; 360°)");
  EXPECT_EQ(a.solutions, "0° ; 180°");
  // The foot of every page writes it so too (not "0 to 360)").
  WorksheetSettings s = Settings(3, 1, 2);
  s.theta1 = "0";
  s.theta2 = "360)";
  const std::string foot = WorksheetFooter(MakeWorksheet(s, {}));
  EXPECT_NE(foot.find(" · interval [0°; 360°)"), std::string::npos) << foot;
}

// Every memo answer is the solver's own: the judge of a student's answer
// finds the memo's general solution and its list right.
TEST(Worksheet, MemoAnswersAreRight) {
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    WorksheetSettings s = Settings(seed, 1 + static_cast<int>(seed % 4));
    s.radians = seed % 2 == 0;
    s.withoutSolutionPercent = 20;
    if (seed % 3 == 0) s.levelMix = {3, 3, 2, 2};  // and both versions of a mixed sheet
    s.versions = seed % 3 == 0 ? 2 : 1;
    const Worksheet w = MakeWorksheet(s, NumberFormat{});
    for (std::size_t i = 0; i < w.exercises.size(); ++i) {
      const RequestRecord r = SolveExercise(w.exercises[i], NumberFormat{});
      const ExerciseAnswer& a = w.answers[i];
      if (!a.solvable) {
        EXPECT_EQ(CheckAnswer(r, "no solution", 3, NumberFormat{}).verdict, Verdict::Correct);
        continue;
      }
      std::string general = a.general.substr(0, a.general.find(", m ∈ ℤ"));
      const Verdict g = CheckAnswer(r, general, 3, NumberFormat{}).verdict;
      EXPECT_TRUE(g == Verdict::Correct || g == Verdict::Equivalent) << a.general;
      EXPECT_EQ(CheckAnswer(r, a.solutions, 3, NumberFormat{}).verdict, Verdict::Correct)
          << a.solutions;
    }
  }
}

struct ProblemCase {
  const char* name;
  int count, level, percent;
  bool noFunctions;
  const char* problem;
};

void PrintTo(const ProblemCase& c, std::ostream* os) { *os << c.name; }

class SettingsProblems : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(SettingsProblems, Said) {
  const ProblemCase& c = GetParam();
  WorksheetSettings s = Settings(1, c.level, c.count);
  s.withoutSolutionPercent = c.percent;
  if (c.noFunctions) s.functions.clear();
  EXPECT_EQ(WorksheetSettingsProblem(s), c.problem);
  if (*c.problem) {
    EXPECT_TRUE(GenerateWorksheet(s).empty());
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, SettingsProblems, ::testing::Values(
    ProblemCase{"Fine", 10, 4, 0, false, ""},
    ProblemCase{"MostExercises", 200, 1, 0, false, ""},
    ProblemCase{"NoExercises", 0, 4, 0, false, "the number of exercises must be 1 to 200"},
    ProblemCase{"TooManyExercises", 201, 4, 0, false, "the number of exercises must be 1 to 200"},
    ProblemCase{"LevelFive", 10, 5, 0, false, "the level must be 1, 2, 3 or 4"},
    ProblemCase{"NoFunction", 10, 4, 0, true, "at least one function must be chosen"},
    ProblemCase{"ShareAbove100", 10, 4, 101, false, "the share without solution must be 0 to 100 percent"}
));
// clang-format on

// The places without solution are drawn, not laid out in a pattern: over
// 100 seeds of a 10-exercise sheet at 30%, each place is one of the three
// about 30 times, and none more than twice its fair share.
TEST(Worksheet, PlacesWithoutSolutionAreSpread) {
  std::array<int, 10> count{};
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    WorksheetSettings s = Settings(seed, 4);
    s.withoutSolutionPercent = 30;
    const std::vector<Exercise> sheet = GenerateWorksheet(s);
    ASSERT_EQ(sheet.size(), 10u) << seed;
    int without = 0;
    for (std::size_t i = 0; i < sheet.size(); ++i)
      if (sheet[i].withoutSolution) ++count[i], ++without;
    EXPECT_EQ(without, 3) << seed;
  }
  for (std::size_t i = 0; i < count.size(); ++i) EXPECT_LE(count[i], 60) << "place " << i + 1;
}

// Versions A and B of one seed: the same places (level, function, whether
// it has a solution, marks), never the same exercise; A is the sheet of one
// version.
TEST(Worksheet, VersionsMatchInMixAndDiffer) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    WorksheetSettings s = Settings(seed, 4, 10);
    s.levelMix = {4, 3, 2, 1};
    s.withoutSolutionPercent = 20;
    s.radians = seed % 2 == 0;
    s.versions = 2;
    const std::vector<Exercise> both = GenerateWorksheet(s);
    ASSERT_EQ(both.size(), 20u) << seed;
    s.versions = 1;
    const std::vector<Exercise> one = GenerateWorksheet(s);
    std::set<std::pair<Function, std::array<std::string, 6>>> inA;
    for (std::size_t i = 0; i < 10; ++i) {
      const Exercise &a = both[i], &b = both[i + 10];
      EXPECT_EQ(a.texts, one[i].texts) << seed;
      EXPECT_EQ(a.version, 1);
      EXPECT_EQ(b.version, 2);
      EXPECT_EQ(b.number, a.number);
      EXPECT_EQ(b.level, a.level) << seed;
      EXPECT_EQ(b.function, a.function) << seed;
      EXPECT_EQ(b.withoutSolution, a.withoutSolution) << seed;
      EXPECT_EQ(b.marks, a.marks) << seed;
      inA.insert({a.function, a.texts});
    }
    for (std::size_t i = 10; i < 20; ++i)
      EXPECT_FALSE(inA.count({both[i].function, both[i].texts})) << seed << " place " << i - 9;
  }
}

// A level mix: its counts, easy to hard, each exercise of its level's shape
// and marks.
TEST(Worksheet, LevelMixEasyToHard) {
  WorksheetSettings s = Settings(9, 4, 10);
  s.levelMix = {4, 4, 2, 0};
  s.marks = {1, 2, 3, 4};
  const std::vector<Exercise> sheet = GenerateWorksheet(s);
  ASSERT_EQ(sheet.size(), 10u);
  const int levels[] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3};
  for (std::size_t i = 0; i < sheet.size(); ++i) {
    EXPECT_EQ(sheet[i].level, levels[i]) << i;
    EXPECT_EQ(sheet[i].marks, levels[i]) << i;
    EXPECT_EQ(sheet[i].texts[0] != "1", levels[i] == 2) << "a only at level 2: " << i;
  }
}

// The equations as a textbook writes them: no decimal point where an exact
// form exists, U+2212 as the minus sign, fractions and surds as typed.
TEST(Worksheet, ValuesWrittenExactly) {
  bool half = false, surd = false, minus = false;
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    const Worksheet w = MakeWorksheet(Settings(seed, 1 + static_cast<int>(seed % 4)), {});
    for (std::size_t i = 0; i < w.exercises.size(); ++i) {
      const std::string line = ExerciseLine(w, i);
      EXPECT_EQ(w.answers[i].equation.find('.'), std::string::npos) << line;
      EXPECT_EQ(line.find('-'), std::string::npos) << line;
      half = half || line.find("= 1/2 ") != std::string::npos ||
             line.find("= −1/2 ") != std::string::npos;
      surd = surd || line.find("√3/2 ") != std::string::npos;
      minus = minus || line.find("= −") != std::string::npos;
    }
  }
  EXPECT_TRUE(half && surd && minus);
}

// clang-format off
struct EquationCase { Function f; const char *a, *b, *n, *k; bool radians; const char* written; const char* why; };
const EquationCase kEquationCases[] = {
    {Function::Sin, "1", "1/2", "1", "0", false, "sin(θ) = 1/2", "a fraction as typed, never 0.5"},
    {Function::Cos, "-1", "-√3/2", "2", "-30", false, "−cos(2θ − 30°) = −√3/2", "a of −1 as its sign; U+2212 throughout"},
    {Function::Tan, "3", "-3/2", "1/2", "15", false, "3·tan(θ/2 + 15°) = −3/2", "n = 1/2 as θ/2; −3/2, not −1.5"},
    {Function::Sec, "2", "2", "-1", "60", false, "2·sec(60° − θ) = 2", "a negative n after a positive k"},
    {Function::Sin, "√2", "1", "-2", "105", false, "√2·sin(105° − 2θ) = 1", "so with n = −2"},
    {Function::Cosec, "1", "2", "-1", "-45", false, "cosec(−θ − 45°) = 2", "both negative: θ first"},
    {Function::Cotan, "1", "1", "1/3", "-5π/6", true, "cotan(θ/3 − 5π/6) = 1", "radians: k without a unit"},
};
// clang-format on

TEST(Worksheet, EquationAsATextbookWritesIt) {
  for (const EquationCase& c : kEquationCases) {
    Exercise e;
    e.function = c.f;
    e.texts = {c.a, c.b, c.n, c.k, "0", "360"};
    e.radians = c.radians;
    EXPECT_EQ(ExerciseEquation(e), c.written) << c.why;
  }
}

// clang-format off
struct MinusCase { const char* text; const char* written; const char* why; };
constexpr MinusCase kMinusCases[] = {
    {"4θ - 45°", "4θ − 45°", "a binary minus"},
    {"-√3/2", "−√3/2", "a leading sign"},
    {"[-π; π]", "[−π; π]", "after a bracket"},
    {"1E-5", "1E−5", "in an exponent"},
    {"one-to-one", "one-to-one", "a hyphen between letters stays"},
    {"−2", "−2", "U+2212 already"},
};
// clang-format on

TEST(WorksheetText, MinusSigns) {
  for (const MinusCase& c : kMinusCases) EXPECT_EQ(WithMinusSigns(c.text), c.written) << c.why;
}

// clang-format off
struct LatexCase { const char* text; const char* latex; const char* why; };
constexpr LatexCase kLatexCases[] = {
    {"θ = 5π/6", "$\\theta$~=~$\\frac{5\\pi}{6}$", "a fraction of π as \\frac"},
    {"−4√3/3", "$-\\frac{4\\sqrt{3}}{3}$", "a minus joined to its fraction, a surd as \\sqrt"},
    {"1/√2", "$\\frac{1}{\\sqrt{2}}$", "a surd below"},
    {"100/3°", "$\\frac{100}{3}^\\circ$", "degrees after a fraction"},
    {"m ∈ ℤ", "m~$\\in$~$\\mathbb{Z}$", "ℤ from amssymb"},
    {"cos⁻¹(√2/2)", "cos$^{-1}$($\\frac{\\sqrt{2}}{2}$)", "an inverse, one superscript"},
    {"θ₀ = 30°", "$\\theta_0$~=~30$^\\circ$", "a subscript joined to its letter"},
    {"one-to-one & 50%", "one-to-one \\& 50\\%", "text escapes; a hyphen stays text"},
    {"30° ; 150°", "30$^\\circ$~; 150$^\\circ$", "no line break before a list's \";\""},
    {"m = 0 for 300° + 360°·m", "m~=~0 for 300$^\\circ$~+~360$^\\circ\\cdot$m", "ties beside an operator: no line break inside a formula"},
    {"gives −π/4 ≤ x: m = −2, −1", "gives $-\\frac{\\pi}{4}$~$\\le$~x: m~=~$-$2, $-$1", "no tie before a value's own sign: a line may break there"},
};
// clang-format on

TEST(WorksheetText, LatexMaths) {
  for (const LatexCase& c : kLatexCases) EXPECT_EQ(LatexText(c.text), c.latex) << c.why;
}

// Behaviours of the generator that hold whole sheets: each row one sheet's
// exercise as its writer prints it.
// clang-format off
struct SheetRow { std::uint64_t seed; int level, count; WorksheetFormat format; std::size_t exercise; const char* text; const char* why; };
const SheetRow kSheetRows[] = {
    {7, 3, 10, WorksheetFormat::Markdown, 5, "5. Solve cos(θ + 75°) = −1 for θ in [0°; 360°]. (4 marks)", "k at level 3 is never 0"},
    {7, 3, 10, WorksheetFormat::Markdown, 10, "10. Solve tan(θ + 120°) = −√3/3 for θ in [0°; 360°]. (4 marks)", "k at level 3 is never 0"},
    {3, 3, 10, WorksheetFormat::Markdown, 1, "1. Solve cotan(θ + 180°) = 1 for θ in [0°; 360°]. (4 marks)", "half a turn is a k of level 3"},
    {1, 2, 20, WorksheetFormat::JsonLines, 8, "{\"function\":\"sin\",\"a\":\"4\",\"b\":\"-2√3\",", "a·q = 4·(−√3/2) reduced"},
    {1, 2, 20, WorksheetFormat::JsonLines, 15, "{\"function\":\"sin\",\"a\":\"-2\",\"b\":\"1\",", "a·q = −2·(−1/2) = 2/2 reduced to 1"},
};
// clang-format on

TEST(WorksheetText, SheetRows) {
  for (const SheetRow& row : kSheetRows) {
    const Worksheet w = MakeWorksheet(Settings(row.seed, row.level, row.count), {});
    const std::string text = WorksheetText(w, false, row.format);
    std::istringstream lines(text);
    std::string line;
    std::vector<std::string> found;
    while (std::getline(lines, line))
      if (row.format == WorksheetFormat::JsonLines ||
          std::isdigit(static_cast<unsigned char>(line[0])))
        found.push_back(line);
    ASSERT_GE(found.size(), row.exercise) << row.why;
    EXPECT_EQ(found[row.exercise - 1].rfind(row.text, 0), 0u)
        << row.why << ": " << found[row.exercise - 1];
  }
}

// The title, marks and total, both versions and exact values in every text
// format of one mixed sheet.
// clang-format off
struct FormatRow { WorksheetFormat format; bool memo; const char* needle; const char* why; };
const FormatRow kFormatRows[] = {
    {WorksheetFormat::Markdown, false, "# Test 3 & more — Version A\n\nTotal: 8 marks\n", "title and total"},
    {WorksheetFormat::Markdown, false, "# Test 3 & more — Version B\n", "version B"},
    {WorksheetFormat::Markdown, false, "1. Solve tan(θ) = √3 for θ in [0°; 360°]. (1 mark)\n\n&nbsp;\n", "marks, and room in Markdown"},
    {WorksheetFormat::Markdown, false, "4. Solve −2·cotan(−2θ − 135°) = 2√3 for θ in [0°; 360°]. (4 marks)", "a level-4 exercise last"},
    {WorksheetFormat::Markdown, true, "# Memo: Test 3 & more — Version B\n\nTotal: 8 marks\n", "the memo's title"},
    {WorksheetFormat::Markdown, true, "3. √2·cos(θ) = √2, θ in [0°; 360°] (2 marks)\n", "the memo's marks"},
    {WorksheetFormat::Latex, false, "\\section*{Test 3 \\& more — Version A}\n\\noindent Total: 8 marks\n", "title and total"},
    {WorksheetFormat::Latex, false, "\\clearpage\n\\section*{Test 3 \\& more — Version B}", "version B on a page of its own"},
    {WorksheetFormat::Latex, false, "2. Solve cosec($\\theta$)~=~$-\\sqrt{2}$ for $\\theta$ in [0$^\\circ$; 360$^\\circ$]. (1 mark)", "marks; maths minus"},
    {WorksheetFormat::Latex, false, "\\usepackage{lmodern}\n", "outline fonts"},
    {WorksheetFormat::Latex, true, "\\textbf{4. $\\sqrt{2}\\cdot$cotan($\\frac{\\theta}{2}$~$-$~45$^\\circ$)~=~0", "a fraction of θ"},
    {WorksheetFormat::JsonLines, true, "{\"exercise\":2,\"version\":\"B\",\"marks\":1,\"title\":\"Test 3 & more — Version B\",\"totalMarks\":8,\"equation\":\"cosec(θ) = −2√3/3\",", "marks, title and total on each exercise's line"},
    {WorksheetFormat::JsonLines, false, "{\"function\":\"cosec\",\"a\":\"1\",\"b\":\"-2√3/3\",", "the sheet is batch requests, ASCII minus"},
};
// clang-format on

TEST(WorksheetText, TitleMarksVersionsInEveryFormat) {
  WorksheetSettings s = Settings(5, 4, 4);
  s.levelMix = {2, 1, 0, 1};
  s.marks = {1, 2, 3, 4};
  s.versions = 2;
  s.title = "Test 3 & more";
  const Worksheet w = MakeWorksheet(s, {});
  for (const FormatRow& row : kFormatRows) {
    const std::string text = WorksheetText(w, row.memo, row.format);
    EXPECT_NE(text.find(row.needle), std::string::npos) << row.why << "\n" << text;
  }
  const std::string html = WorksheetHtml(w, false);
  EXPECT_NE(html.find("<h2 style=\"page-break-before: always\">Test 3 &amp; more — Version B</h2>"),
            std::string::npos);
}

// The work space below each exercise, by format.
// clang-format off
struct SpaceRow { WorkSpace space; WorksheetFormat format; const char* needle; const char* why; };
const SpaceRow kSpaceRows[] = {
    {WorkSpace::None, WorksheetFormat::Markdown, "(5 marks)\n\n2. Solve", "no room"},
    {WorkSpace::Blank, WorksheetFormat::Markdown, "(5 marks)\n\n&nbsp;\n\n&nbsp;\n\n&nbsp;\n\n2. Solve", "blank paragraphs that do not collapse"},
    {WorkSpace::Lines, WorksheetFormat::Markdown, "(5 marks)\n\n\\_\\_\\_", "ruled lines"},
    {WorkSpace::Box, WorksheetFormat::Markdown, "(5 marks)\n\n```\n┌─", "a drawn box"},
    {WorkSpace::Lines, WorksheetFormat::Latex, "\\rule{\\linewidth}{0.4pt}", "ruled lines"},
    {WorkSpace::Box, WorksheetFormat::Latex, "\\fbox{\\parbox[t][3cm]", "a framed box"},
    {WorkSpace::Blank, WorksheetFormat::Latex, "\\vspace{3cm}", "blank room"},
};
// clang-format on

TEST(WorksheetText, WorkSpace) {
  for (const SpaceRow& row : kSpaceRows) {
    WorksheetSettings s = Settings(7, 4, 2);
    s.workSpace = row.space;
    const std::string text = WorksheetText(MakeWorksheet(s, {}), false, row.format);
    EXPECT_NE(text.find(row.needle), std::string::npos) << row.why << "\n" << text;
  }
}

// The writers: the sheet has room and no answers, the memo the answers; the
// LaTeX is a whole document; the JSON lines are the batch's requests.
TEST(WorksheetText, Formats) {
  WorksheetSettings s = Settings(7, 4, 3);
  s.steps = true;
  const Worksheet w = MakeWorksheet(s, NumberFormat{});
  const std::string sheet = WorksheetMarkdown(w, false), memo = WorksheetMarkdown(w, true);
  EXPECT_NE(sheet.find("Name: "), std::string::npos);
  EXPECT_NE(sheet.find("1. Solve 2·cotan(4θ − 45°) = 2 for θ in [0°; 360°]."), std::string::npos);
  EXPECT_EQ(sheet.find("General solution"), std::string::npos);
  EXPECT_NE(memo.find("General solution: " + w.answers[0].general), std::string::npos);
  EXPECT_NE(memo.find("Step 1: "), std::string::npos);
  // Degrees as a key writes them: 22.5°, not 45/2°.
  EXPECT_NE(memo.find("General solution: θ = 22.5° + 45°·m"), std::string::npos) << memo;
  EXPECT_NE(memo.find("Solutions in [0°; 360°]: 22.5° ; 67.5° ;"), std::string::npos) << memo;
  EXPECT_NE(memo.find("seed 7"), std::string::npos);

  const std::string tex = WorksheetLatex(w, true);
  EXPECT_EQ(tex.rfind("\\documentclass[a4paper,11pt]{article}", 0), 0u);
  EXPECT_NE(tex.find("\\usepackage{amsmath}"), std::string::npos);
  EXPECT_NE(tex.find("cotan(4$\\theta$~$-$~45$^\\circ$)~=~2"), std::string::npos) << tex;
  EXPECT_EQ(tex.substr(tex.size() - 15), "\\end{document}\n");
  EXPECT_EQ(tex.find("θ"), std::string::npos);
  EXPECT_NE(tex.find("$-\\frac{4\\sqrt{3}}{3}$"), std::string::npos)
      << tex;  // no √ left for pdflatex
  EXPECT_EQ(tex.find("√"), std::string::npos);

  const std::string lines = WorksheetJsonLines(w, false);
  EXPECT_EQ(lines.substr(0, lines.find('\n')),
            "{\"function\":\"cotan\",\"a\":\"2\",\"b\":\"2\",\"n\":\"4\",\"k\":\"-45\","
            "\"theta1\":\"0\",\"theta2\":\"360\",\"radians\":false}");
  const std::string html = WorksheetHtml(w, false);
  // The PDF's lines never break inside a formula: no-break spaces beside
  // its signs, before a list's ";", and a word joiner after a "/".
  EXPECT_NE(html.find("2·cotan(4θ\u00A0−\u00A045°)\u00A0=\u00A02"), std::string::npos);
  const std::string memoHtml = WorksheetHtml(w, true);
  EXPECT_NE(memoHtml.find("45°·m, m\u00A0∈\u00A0ℤ"), std::string::npos) << memoHtml;
  EXPECT_NE(memoHtml.find("22.5°\u00A0; 67.5°"), std::string::npos);
  EXPECT_NE(memoHtml.find("√3/\u20603"), std::string::npos);
}

// sheet.pdf has its memo beside it as sheet-memo.pdf.
TEST(WorksheetText, MemoPathAndFormat) {
  EXPECT_EQ(WorksheetPathProblem("s.md"), "");
  EXPECT_EQ(WorksheetPathProblem(".md"), "the name needs a name before its ending");
  EXPECT_EQ(WorksheetPathProblem("/tmp/.pdf"), "the name needs a name before its ending");
  EXPECT_EQ(WorksheetPathProblem("s.txt"), "the name must end in .pdf, .tex, .md or .jsonl");
  EXPECT_EQ(MemoPathOf("sheet.pdf"), "sheet-memo.pdf");
  EXPECT_EQ(MemoPathOf("/tmp/a.b/sheet.tex"), "/tmp/a.b/sheet-memo.tex");
  EXPECT_EQ(MemoPathOf("/tmp/a.b/sheet"), "/tmp/a.b/sheet-memo");
  EXPECT_EQ(WorksheetFormatOf("s.jsonl"), WorksheetFormat::JsonLines);
  EXPECT_EQ(WorksheetFormatOf("s.md"), WorksheetFormat::Markdown);
  EXPECT_EQ(WorksheetFormatOf("s.txt"), std::nullopt);
}

}  // namespace
}  // namespace quelmar
