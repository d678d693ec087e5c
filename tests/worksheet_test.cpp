// SPDX-License-Identifier: GPL-3.0-or-later
// Worksheets: what the generator promises (the same sheet from the same
// seed, distinct exercises with exact answers, the share without solution,
// the shape of each level) and what the writers make of a sheet.
#include <gtest/gtest.h>

#include <set>

#include "present/answer_check.h"
#include "present/worksheet.h"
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

// Every memo answer is the solver's own: the judge of a student's answer
// finds the memo's general solution and its list right.
TEST(Worksheet, MemoAnswersAreRight) {
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    WorksheetSettings s = Settings(seed, 1 + static_cast<int>(seed % 4));
    s.radians = seed % 2 == 0;
    s.withoutSolutionPercent = 20;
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
  EXPECT_NE(tex.find("cotan(4$\\theta$ $-$ 45$^\\circ$) = 2"), std::string::npos) << tex;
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
  EXPECT_NE(html.find("2·cotan(4θ\u00A0−\u00A045°)\u00A0=\u00A02"), std::string::npos);
}

// sheet.pdf has its memo beside it as sheet-memo.pdf.
TEST(WorksheetText, MemoPathAndFormat) {
  EXPECT_EQ(MemoPathOf("sheet.pdf"), "sheet-memo.pdf");
  EXPECT_EQ(MemoPathOf("/tmp/a.b/sheet.tex"), "/tmp/a.b/sheet-memo.tex");
  EXPECT_EQ(MemoPathOf("/tmp/a.b/sheet"), "/tmp/a.b/sheet-memo");
  EXPECT_EQ(WorksheetFormatOf("s.jsonl"), WorksheetFormat::JsonLines);
  EXPECT_EQ(WorksheetFormatOf("s.md"), WorksheetFormat::Markdown);
  EXPECT_EQ(WorksheetFormatOf("s.txt"), std::nullopt);
}

}  // namespace
}  // namespace quelmar
