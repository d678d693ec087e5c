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
      // Constants beside the term, on either side, in any order: moved across.
      {"4sin(θ) + 3 = 1", "sin", "4", "-2", "1", "0", kKept},
      {"2cos x − √3 = 0", "cos", "2", "√3", "1", "0", kKept},             // a constant as typed when only moved
      {"3 + 2cos(2x) = 4", "cos", "2", "1", "2", "0", kKept},
      {"1 = 2sin x", "sin", "2", "1", "1", "0", kKept},
      {"2sin x + 1 = sin x + 1.5", "sin", "1", "1/2", "1", "0", kKept},    // the term on both sides, collected
      {"sin x = 0.1 + 0.2", "sin", "1", "3/10", "1", "0", kKept},          // decimals summed exactly
      {"sin(θ) = 1/3 + √2", "sin", "1", "1.7475468957064284", "1", "0", kKept},  // no form: the double's shortest text
      // Products and quotients of values as a.
      {"½ sin x = 1/4", "sin", "1/2", "1/4", "1", "0", kKept},
      {"sin(x)/2 = 1/4", "sin", "1/2", "1/4", "1", "0", kKept},
      {"−(1/2)cos x = 1/4", "cos", "-1/2", "1/4", "1", "0", kKept},
      {"√3 tan x = 1", "tan", "√3", "1", "1", "0", kKept},
      {"2·3 sin x = 3", "sin", "6", "3", "1", "0", kKept},
      {"sin(x)/√2 = 1/2", "sin", "1/√2", "1/2", "1", "0", kKept},         // a quotient of two typed values a field reads stays as typed
      {"sin(2πx/6) = 1", "sin", "1", "1", "2π/6", "0", kRad},               // (2π)/6 as the field rounds it, not π/3
      {"sin(x)·√2/2 = 1/2", "sin", "√2/2", "1/2", "1", "0", kKept},
      {"2/√2·sin(x) = 1", "sin", "2/√2", "1", "1", "0", kKept},
      {"sin(x)/(2√2) = 1", "sin", "√2/4", "1", "1", "0", kKept},            // a root in the divisor made whole
      {"√3 tan −x = 1", "tan", "√3", "1", "-1", "0", kKept},                // a sign before a bare argument
      {"sin x = 2/√3·3/4", "sin", "1", "√3/2", "1", "0", kKept},
      // Any one letter; a factored or divided argument to its exact n and k.
      {"3tan(2u) = 0", "tan", "3", "0", "2", "0", kKept},
      {"sin 2y = 1", "sin", "1", "1", "2", "0", kKept},
      {"cos(π(s − 1)) = 1/2", "cos", "1", "1/2", "π", "-π", kRad},
      {"sin(π/4·(t + 0.5)) = 0.3", "sin", "1", "0.3", "π/4", "π/8", kRad},
      {"sin(2(x − π/4)) = 1", "sin", "1", "1", "2", "-π/2", kRad},
      {"sin((x + 30°)/2) = 1/2", "sin", "1", "1/2", "1/2", "15", kDeg},
      {"sin(30° - x) = 1/2", "sin", "1", "1/2", "-1", "30", kDeg},          // the minus before the variable is n's
      {"cos(2πx) = -√2/2", "cos", "1", "-√2/2", "2π", "0", kRad},
      {"sin(θ+θ)=1", "sin", "1", "1", "2", "0", kKept},                     // the variable twice, collected
      {"sin(x+1+2)=1", "sin", "1", "1", "1", "3", kKept},
      // A function's value where a number stands: exact at the standard angles.
      {"sin x = sin 30°", "sin", "1", "1/2", "1", "0", kDeg},
      {"cos x = -cos(3π/4)", "cos", "1", "√2/2", "1", "0", kRad},
      {"cot x = sec 60°", "cotan", "1", "2", "1", "0", kDeg},               // a reciprocal's value
      {"cos θ + cos 40° = 0", "cos", "1", "-0.766044443118978", "1", "0", kDeg},
      {"sin x = sin(π/7)", "sin", "1", "0.4338837391175581", "1", "0", kRad},
      {"tan θ = tan 2", "tan", "1", "0.03492076949174773", "1", "0", kKept},  // 2° in the unit kept, degrees here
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
  // A fraction glyph is its fraction whatever the separators, also where a
  // locale makes a digit the decimal separator (found by fuzzing: the glyph
  // was read with the separator, and its empty reading dereferenced).
  const EquationReading glyph = ReadEquation("sin x = ⅕", NumberFormat{'1', ','});
  ASSERT_TRUE(glyph.ok);
  EXPECT_EQ(glyph.b, "1/5");
}

// The interval printed after the equation, as the bound fields take it:
// an open end marked "(" before θ₁ or ")" after θ₂; its "°" or π is the
// unit of the whole exercise.
TEST(EquationReader, IntervalsOnTheLine) {
  struct {
    const char* line;
    const char *theta1, *theta2;
    std::optional<bool> radians;
  } cases[] = {
      // clang-format off
      {"sin x = 1/2, 0 ≤ x < 360°", "0", "360)", kDeg},
      {"sin x = 1/2, 0 <= x < 2pi", "0", "2pi)", kRad},
      {"sin x = 1/2; 0 < x < π", "(0", "π)", kRad},
      {"sin x = 1/2 [0, 2π)", "0", "2π)", kRad},                   // a bracket needs no comma before it
      {"sin x = 1/2, (−π; π]", "(−π", "π", kRad},
      {"sin x = 1/2 on [0°, 360°)", "0", "360)", kDeg},
      {"sin x = 1/2 for x ∈ ]0, 2π[", "(0", "2π)", kRad},          // the reversed brackets of some books
      {"sin x = 1/2, x in [0, 1]", "0", "1", kKept},
      {"2sin x = 1 (0° ≤ x < 360°)", "0", "360)", kDeg},            // in brackets, not a factor of 1
      {"sin x = 1/2, (0 < x ≤ 2π)", "(0", "2π", kRad},
      {"2sin x = 1, 0° ≤ x ≤ 360°.", "0", "360", kDeg},             // the full stop that ends the printed line
      {"sin x = 1/2", nullptr, nullptr, kKept},
      // clang-format on
  };
  for (auto& c : cases) {
    const EquationReading e = ReadEquation(c.line, NumberFormat{});
    ASSERT_TRUE(e.ok) << c.line << ": refused at " << e.at << ", " << e.expected;
    EXPECT_EQ(e.theta1.value_or("none"), c.theta1 ? c.theta1 : "none") << c.line;
    EXPECT_EQ(e.theta2.value_or("none"), c.theta2 ? c.theta2 : "none") << c.line;
    EXPECT_EQ(e.radians, c.radians) << c.line;
  }
  // The bounds given beside the line count for its unit; the line's words
  // are alone on the command line's interval text.
  EXPECT_EQ(ReadEquation("sin(x) = 1/2", {}, {"0", "2π", false}).radians, kRad);
  EXPECT_EQ(ReadEquation("tan x = tan 45°", {}, {"0", "2π", false}).expected,
            "one unit: a \"°\" sets degrees and a π radians, not both");
  const EquationReading alone = ReadIntervalText("[0, 2π)", {});
  ASSERT_TRUE(alone.ok);
  EXPECT_EQ(*alone.theta1 + " " + *alone.theta2, "0 2π)");
  EXPECT_EQ(alone.radians, kRad);
}

// Where a line is refused, in characters from its start, and what was
// expected there.
TEST(EquationReader, RefusedLinesAndThePlace) {
  const std::string deep = "sin(x)=" + std::string(70, '(') + "1" + std::string(70, ')');
  const std::string deepest = "sin(x)=" + std::string(100000, '(');
  std::string functions = "sin(x)=";
  for (int i = 0; i < 100000; ++i) functions += "cos(";
  // A sum, a product and a row of signs only so long: a line of a million
  // terms is refused after 64 instead of read for seconds.
  std::string terms = "sin(x) = ", factors = "sin(x) = ";
  for (int i = 0; i < 100000; ++i) terms += "1+", factors += "2*";
  const std::string signs = "sin(x) = " + std::string(100000, '-') + "1";
  struct {
    std::string line;
    std::size_t at;
    const char* expected;
  } cases[] = {
      // clang-format off
      {"", 0, "a function (sin, cos, tan, cot, sec or csc)"},
      {"2sn(x)=1", 1, "a function (sin, cos, tan, cot, sec or csc)"},
      {"2 = 1", 5, "a function (sin, cos, tan, cot, sec or csc)"},
      {"sin(x+30°)", 10, "\"=\""},
      {"sin(x)=", 7, "a number or a form such as 1/2, √3/2 or 2π/3"},
      {"sin(x)=abc", 7, "a function (sin, cos, tan, cot, sec or csc)"},
      {"sin(30°)=1", 10, "a function (sin, cos, tan, cot, sec or csc)"},  // sin 30° is a number
      {"sin(x=1", 5, "\"+\", \"-\" or \")\""},
      {"sin(x)=1°", 7, "a number without \"°\": only the angle k takes one"},
      {"2°sin(x)=1", 0, "a number without \"°\": only the angle k takes one"},
      {"sin(x)=1/0", 7, "a fraction without a zero below"},
      {"sin(x/0)=1", 6, "a divisor other than 0"},
      {"sin(x/)=1", 6, "the variable or a number"},
      {"sin(30°x)=1", 4, "a factor n without \"°\""},
      {"sin(x)=1 2", 9, "the end of the equation"},
      {"sin = 1", 4, "\"(\" or the variable, as in sin(2x) or sin 2x"},
      {"1 = 2sin", 8, "\"(\" or the variable, as in sin(2x) or sin 2x"},  // a function at the end
      {"2sin²x = 1", 4, "\"(\" or the variable, as in sin(2x) or sin 2x"},
      // Two letters, two functions, the variable outside the function, two units.
      {"sin(x + y) = 1", 8, "the one variable of the equation, not a second letter"},
      {"sin x = 1/2, 0 ≤ θ < 2π", 17, "the one variable of the equation, not a second letter"},
      {"2 sin x cos x = 1", 8, "one function only, the same on both sides"},
      {"sin(2x) = sin x", 10, "the same argument as the term before"},
      {"sin x + x = 1", 8, "the variable inside the function's argument, as in sin(2x)"},
      {"sin x · sin x = 1", 8, "one term, not a product of two"},
      {"2sin(x) + 1 = 2sin(x)", 15, "a term that does not cancel"},
      {"sin(x + 30°) = π/4", 15, "one unit: a \"°\" sets degrees and a π radians, not both"},
      {"tan x = tan 90°", 12, "an argument where the function has a value"},
      // The interval after the equation.
      {"sin(x) = 1, 0 ≤ x", 17, "\"<\" or \"≤\""},
      {"sin x = 1/2, [0, 2π", 19, "\"]\" or \")\""},
      {"tan(x) = 1, 0 ≤ x ≤ 360°, ", 24, "the end of the equation"},
      {"sin x = 1/2 (0 ≤ x < 2π", 23, "\")\""},
      {"sin x = 1/2, 0 ≤ x < 2π. 1", 23, "the end of the equation"},  // a full stop only at the end
      // Brackets nest only so deep: no reading runs out of stack.
      {deep, 71, "fewer brackets inside one another"},
      {deepest, 71, "fewer brackets inside one another"},
      {functions, 263, "fewer brackets inside one another"},
      {terms, 136, "fewer terms in one sum"},  // the 64th "+"
      {factors, 137, "fewer factors in one product"},  // the factor after the 64th "*"
      {signs, 73, "fewer signs in a row"},  // the 65th "-"
      // clang-format on
  };
  for (auto& c : cases) {
    const EquationReading e = ReadEquation(c.line, NumberFormat{});
    EXPECT_FALSE(e.ok) << c.line.substr(0, 80);
    EXPECT_EQ(e.at, c.at) << c.line.substr(0, 80);
    EXPECT_EQ(e.expected, c.expected) << c.line.substr(0, 80);
  }
}

}  // namespace
}  // namespace quelmar
