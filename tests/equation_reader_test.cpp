// SPDX-License-Identifier: GPL-3.0-or-later
// The equation typed as one line: what each spelling gives the fields, and
// where a line that makes no sense is refused.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "input/equation_reader.h"
#include "input/parse_parameter.h"
#include "solver/function_table.h"

namespace quelmar {
namespace {

constexpr std::optional<bool> kDeg = false, kRad = true, kKept = std::nullopt;

// The function's name and the four field texts.
TEST(EquationReader, LinesAndTheFieldsTheyGive) {
  struct {
    const char* line;
    const char* function;
    const char *a, *b, *n, *k;
    std::optional<bool> radians;
  } cases[] = {
      // clang-format off
      {"2sin(3θ+30°)=1", "sin", "2", "1", "3", "30", kDeg},                // as the book prints it
      {"  2 sin ( 3θ + 30° )  =  1 ", "sin", "2", "1", "3", "30", kDeg},    // blanks between the pieces
      {"sin(θ/2 - π/4) = 1/2", "sin", "1", "1/2", "1/2", "-π/4", kRad},     // a π without ° sets radians
      {"cos(-2x + 1) = 0", "cos", "1", "0", "-2", "1", kKept},              // no unit in the line
      {"tan(½x) = √3", "tan", "1", "√3", "1/2", "0", kKept},
      {"sin(x - 30°) = -1/2", "sin", "1", "-1/2", "1", "-30", kDeg},
      {"sin(30° + x) = 1", "sin", "1", "1", "1", "30", kDeg},               // k before n·θ
      {"sin 2x = 1", "sin", "1", "1", "2", "0", kKept},                     // a bare argument
      {"-sin x = 0.5", "sin", "-1", "0.5", "1", "0", kKept},
      {"\u2212sin(-x) = 1", "sin", "-1", "1", "-1", "0", kKept},
      {"√3·tan(t) = 1", "tan", "√3", "1", "1", "0", kKept},
      {"2*cos(α)=1", "cos", "2", "1", "1", "0", kKept},
      {"1 = 2cos(2β)", "cos", "2", "1", "2", "0", kKept},                   // the function on the right
      {"sin(3θ/2 + pi/6) = 1", "sin", "1", "1", "3/2", "pi/6", kRad},
      {"sin(2πφ) = 0", "sin", "1", "0", "2π", "0", kRad},
      {"sin(x - -30) = 1", "sin", "1", "1", "1", "30", kKept},
      {"\u22122sin(x \u2212 \u03C0/6) = \u2212\u221A3/2", "sin", "\u22122", "\u2212\u221A3/2", "1", "-\u03C0/6", kRad},
      {"1/2 sin(x) = 1/4", "sin", "1/2", "1/4", "1", "0", kKept},
      // Every spelling of the six functions, in any case.
      {"cotan(x)=1", "cotan", "1", "1", "1", "0", kKept},
      {"cot(x)=1", "cotan", "1", "1", "1", "0", kKept},
      {"ctg x=1", "cotan", "1", "1", "1", "0", kKept},
      {"tg(x)=1", "tan", "1", "1", "1", "0", kKept},
      {"csc(x)=2", "cosec", "1", "2", "1", "0", kKept},
      {"cosec(x)=2", "cosec", "1", "2", "1", "0", kKept},
      {"sec(x)=2", "sec", "1", "2", "1", "0", kKept},
      {"Sin(x)=1", "sin", "1", "1", "1", "0", kKept},
      {"COS(x)=1", "cos", "1", "1", "1", "0", kKept},
      // clang-format on
  };
  for (auto& c : cases) {
    const EquationReading e = ReadEquation(c.line, NumberFormat{});
    ASSERT_TRUE(e.ok) << c.line << ": refused at " << e.at << ", " << e.expected;
    EXPECT_EQ(RowOf(e.function).name, c.function) << c.line;
    EXPECT_EQ(e.a, c.a) << c.line;
    EXPECT_EQ(e.b, c.b) << c.line;
    EXPECT_EQ(e.n, c.n) << c.line;
    EXPECT_EQ(e.k, c.k) << c.line;
    EXPECT_EQ(e.radians, c.radians) << c.line;
  }
}

// The field texts a line gives read to the values the line means.
TEST(EquationReader, TextsReadToTheLinesValues) {
  const EquationReading e = ReadEquation("-√3/2·sin(11θ/6 - 2π/3) = ⅔", NumberFormat{});
  ASSERT_TRUE(e.ok);
  double a = 0, b = 0, n = 0, k = 0;
  EXPECT_EQ(ReadParameterText(e.a, {}, AngleUse::kNotAnAngle, a), ParameterProblem::kNone);
  EXPECT_EQ(ReadParameterText(e.b, {}, AngleUse::kNotAnAngle, b), ParameterProblem::kNone);
  EXPECT_EQ(ReadParameterText(e.n, {}, AngleUse::kNotAnAngle, n), ParameterProblem::kNone);
  EXPECT_EQ(ReadParameterText(e.k, {}, AngleUse::kRadians, k), ParameterProblem::kNone);
  EXPECT_EQ(a, -0.8660254037844386);  // (−√3) ÷ 2
  EXPECT_EQ(b, 0.6666666666666666);
  EXPECT_EQ(n, 11.0 / 6);
  EXPECT_EQ(k, -2.0943951023931953);  // −((2 × π) ÷ 3)
  EXPECT_EQ(e.radians, true);
  // The line's decimals are the regional ones.
  const EquationReading comma = ReadEquation("1,5sin(x)=0,5", NumberFormat{',', '.'});
  ASSERT_TRUE(comma.ok);
  EXPECT_EQ(comma.a, "1,5");
  EXPECT_EQ(comma.b, "0,5");
}

// Where a line is refused, in characters from its start, and what was
// expected there.
TEST(EquationReader, RefusedLinesAndThePlace) {
  struct {
    const char* line;
    std::size_t at;
    const char* expected;
  } cases[] = {
      // clang-format off
      {"", 0, "a function (sin, cos, tan, cot, sec or csc)"},
      {"2sn(x)=1", 1, "a function (sin, cos, tan, cot, sec or csc)"},
      {"2 = 1", 5, "a function (sin, cos, tan, cot, sec or csc)"},
      {"sin(x+30°)", 10, "\"=\""},
      {"sin(x)=", 7, "a number or a form such as 1/2, √3/2 or 2π/3"},
      {"sin(x)=abc", 7, "a number or a form such as 1/2, √3/2 or 2π/3"},
      {"sin(30°)=1", 7, "the variable, as in 2x or θ/2"},
      {"sin(θ+θ)=1", 6, "the variable only once"},
      {"sin(x+1+2)=1", 8, "one angle k only"},
      {"sin(x=1", 5, "\"+\", \"-\" or \")\""},
      {"sin(x)=1°", 7, "a number without \"°\": only the angle k takes one"},
      {"2°sin(x)=1", 0, "a number without \"°\": only the angle k takes one"},
      {"sin(x)=1/0", 7, "a fraction without a zero below"},
      {"sin(y)=1", 4, "the variable or a number"},
      {"sin(2y)=1", 5, "the variable, as in 2x or θ/2"},
      {"sin 2y = 1", 5, "the variable after the factor n"},
      {"sin(x/0)=1", 5, "a factor n such as 3θ/2 or θ/6"},
      {"sin(x/)=1", 6, "a number after \"/\""},
      {"sin(30°x)=1", 4, "a factor n without \"°\""},
      {"sin(x)=1 2", 9, "the end of the equation"},
      {"sin x + 1 = 1", 6, "\"=\""},
      {"sin = 1", 4, "\"(\" or the variable, as in sin(2x) or sin 2x"},
      // clang-format on
  };
  for (auto& c : cases) {
    const EquationReading e = ReadEquation(c.line, NumberFormat{});
    EXPECT_FALSE(e.ok) << c.line;
    EXPECT_EQ(e.at, c.at) << c.line;
    EXPECT_EQ(e.expected, c.expected) << c.line;
  }
}

}  // namespace
}  // namespace quelmar
