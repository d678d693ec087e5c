// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation of whole requests: the general solution and its exact
// values for every kind of case, the steps of a worked example, the reasons
// for no solution and the equation text.
#include <gtest/gtest.h>

#include "input/text_fields.h"
#include "present/explain.h"
#include "present/recording_view.h"
#include "present/solve_request.h"

namespace quelmar {
namespace {

// Runs the request as the window does and explains what it left.
Explanation ExplainRequest(const char* function, std::array<std::string, 6> texts, bool radians,
                           int precision = 3) {
  EquationState s;
  s.sFunction = function;
  s.iPrecision = precision;
  TextFields fields(std::move(texts), radians);
  RecordingView view;
  RunSolveRequest(s, fields, view, NumberFormat{});
  return Explain(s, radians, precision, NumberFormat{}, view.interval);
}

struct FamilyCase {
  const char* name;
  const char* function;
  const char *a, *b, *n, *k;
  bool radians;
  const char* general;
  const char* exact;  // "" without an exact line
};

void PrintTo(const FamilyCase& c, std::ostream* os) { *os << c.name; }

class Families : public ::testing::TestWithParam<FamilyCase> {};

TEST_P(Families, GeneralAndExactLines) {
  const FamilyCase& c = GetParam();
  const Explanation e =
      ExplainRequest(c.function, {c.a, c.b, c.n, c.k, "0", c.radians ? "2π" : "360"}, c.radians);
  ASSERT_TRUE(e.solvable);
  EXPECT_EQ(e.generalLine, c.general);
  EXPECT_EQ(e.exactLine, c.exact);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, Families, ::testing::Values(
    FamilyCase{"WorkedExampleDegrees", "sin", "2", "1", "3", "30", false, "θ = 0° + 120°·m or θ = 40° + 120°·m, m ∈ ℤ", ""},
    FamilyCase{"SinHalfRadians", "sin", "2", "1", "1", "0", true, "θ = 0.524 + 6.283·m or θ = 2.618 + 6.283·m, m ∈ ℤ", "θ = π/6 + 2π·m or θ = 5π/6 + 2π·m, m ∈ ℤ"},
    FamilyCase{"SinZeroOneFamily", "sin", "1", "0", "1", "0", true, "θ = 0 + 3.142·m, m ∈ ℤ", "θ = 0 + π·m, m ∈ ℤ"},
    FamilyCase{"CosZeroOneFamily", "cos", "1", "0", "1", "0", true, "θ = 1.571 + 3.142·m, m ∈ ℤ", "θ = π/2 + π·m, m ∈ ℤ"},
    FamilyCase{"SinOne", "sin", "1", "1", "1", "0", true, "θ = 1.571 + 6.283·m, m ∈ ℤ", "θ = π/2 + 2π·m, m ∈ ℤ"},
    FamilyCase{"SinMinusOneDoubleN", "sin", "1", "-1", "2", "0", true, "θ = 2.356 + 3.142·m, m ∈ ℤ", "θ = 3π/4 + π·m, m ∈ ℤ"},
    FamilyCase{"CosMinusOne", "cos", "1", "-1", "1", "0", true, "θ = 3.142 + 6.283·m, m ∈ ℤ", "θ = π + 2π·m, m ∈ ℤ"},
    FamilyCase{"CosOneBaseZero", "cos", "1", "1", "1", "0", false, "θ = 0° + 360°·m, m ∈ ℤ", ""},
    FamilyCase{"CosKInPi", "cos", "2", "-1", "1", "π/3", true, "θ = 1.047 + 6.283·m or θ = 3.142 + 6.283·m, m ∈ ℤ", "θ = π/3 + 2π·m or θ = π + 2π·m, m ∈ ℤ"},
    FamilyCase{"TanRootThree", "tan", "1", "√3", "1", "0", true, "θ = 1.047 + 3.142·m, m ∈ ℤ", "θ = π/3 + π·m, m ∈ ℤ"},
    FamilyCase{"TanNegativeN", "tan", "3", "-√3", "-2", "0", true, "θ = 0.262 + 1.571·m, m ∈ ℤ", "θ = π/12 + π/2·m, m ∈ ℤ"},
    FamilyCase{"TanNotStandard", "tan", "1", "0.5", "1", "0", true, "θ = 0.464 + 3.142·m, m ∈ ℤ", ""},
    FamilyCase{"TanHalfPeriodDegrees", "tan", "1", "1", "1.5", "0", false, "θ = 30° + 120°·m, m ∈ ℤ", ""},
    FamilyCase{"CotanSwap", "cotan", "1", "-1", "1", "0", true, "θ = 2.356 + 3.142·m, m ∈ ℤ", "θ = 3π/4 + π·m, m ∈ ℤ"},
    FamilyCase{"CotanRoots", "cotan", "2", "0", "1", "0", true, "θ = 1.571 + 3.142·m, m ∈ ℤ", "θ = π/2 + π·m, m ∈ ℤ"},
    FamilyCase{"SecNegativeK", "sec", "1", "2", "1", "-π/4", true, "θ = 1.833 + 6.283·m or θ = 6.021 + 6.283·m, m ∈ ℤ", "θ = 7π/12 + 2π·m or θ = 23π/12 + 2π·m, m ∈ ℤ"},
    FamilyCase{"CosecFractionalN", "cosec", "1", "-2", "0.5", "0", true, "θ = 7.33 + 12.566·m or θ = 11.519 + 12.566·m, m ∈ ℤ", "θ = 7π/3 + 4π·m or θ = 11π/3 + 4π·m, m ∈ ℤ"},
    FamilyCase{"NegativeNWholeDegrees", "sin", "2", "√3", "-1", "0", false, "θ = 240° + 360°·m or θ = 300° + 360°·m, m ∈ ℤ", ""},
    FamilyCase{"FractionalDegrees", "cos", "2", "√2", "3", "10", false, "θ = 11.667° + 120°·m or θ = 101.667° + 120°·m, m ∈ ℤ", "θ = 35/3° + 120°·m or θ = 305/3° + 120°·m, m ∈ ℤ"},
    FamilyCase{"HalfDegreeK", "sin", "1", "0.5", "1", "0.5", false, "θ = 29.5° + 360°·m or θ = 149.5° + 360°·m, m ∈ ℤ", "θ = 59/2° + 360°·m or θ = 299/2° + 360°·m, m ∈ ℤ"},
    FamilyCase{"QOneUlpFromTheStandard", "sin", "1", "1/√2", "1", "0", true, "θ = 0.785 + 6.283·m or θ = 2.356 + 6.283·m, m ∈ ℤ", "θ = π/4 + 2π·m or θ = 3π/4 + 2π·m, m ∈ ℤ"},
    FamilyCase{"TanOneOverRootThree", "tan", "1", "1/√3", "1", "0", true, "θ = 0.524 + 3.142·m, m ∈ ℤ", "θ = π/6 + π·m, m ∈ ℤ"},
    FamilyCase{"SinOneUpToRoundingIsOneFamily", "sin", "√2/2", "1/√2", "1", "0", true, "θ = 1.571 + 6.283·m, m ∈ ℤ", "θ = π/2 + 2π·m, m ∈ ℤ"},
    FamilyCase{"BaseWrittenLikeThePeriodIsZero", "sin", "1", "0", "1", "0.0004", false, "θ = 0° + 180°·m, m ∈ ℤ", ""},
    FamilyCase{"SmallBaseKept", "sin", "1", "0", "1", "-0.0004", false, "θ = 4.00E-4° + 180°·m, m ∈ ℤ", ""},
    FamilyCase{"QNotStandard", "cos", "1", "0.3", "1", "0", false, "θ = 72.542° + 360°·m or θ = 287.458° + 360°·m, m ∈ ℤ", ""},
    FamilyCase{"KNotMultipleOfPi", "sin", "1", "0.5", "1", "1", true, "θ = 1.618 + 6.283·m or θ = 5.807 + 6.283·m, m ∈ ℤ", ""},
    FamilyCase{"NIrrational", "sin", "1", "0.5", "π", "0", true, "θ = 0.167 + 2·m or θ = 0.833 + 2·m, m ∈ ℤ", ""}
));
// clang-format on

struct LeftOutCase {
  const char* name;
  const char* function;
  std::array<std::string, 6> texts;
  const char* general;  // "" when the families are left out
  const char* note;
  std::size_t steps;
};

void PrintTo(const LeftOutCase& c, std::ostream* os) { *os << c.name; }

class LeftOut : public ::testing::TestWithParam<LeftOutCase> {};

// What a double cannot hold is left out with a note; the rest is written,
// and nothing faults, since the request itself was solved.
TEST_P(LeftOut, WithANote) {
  const LeftOutCase& c = GetParam();
  const Explanation e = ExplainRequest(c.function, c.texts, false);
  EXPECT_TRUE(e.solvable);
  EXPECT_EQ(e.generalLine, c.general);
  EXPECT_EQ(e.note, c.note);
  EXPECT_EQ(e.steps.size(), c.steps);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, LeftOut, ::testing::Values(
    // The period 180°/1E-307 is beyond the largest double: no families in θ, no step back to θ.
    LeftOutCase{"PeriodOverflows", "tan", {"1", "1", "1e-307", "45", "0", "360"}, "", "The families in θ are left out: Floating point overflow in their period.", 5},
    // An infinite n has a period of 0.
    LeftOutCase{"InfiniteN", "sin", {"2", "1", "inf", "0", "1", "2"}, "", "The families in θ are left out: Invalid floating point operation in their period.", 5},
    // x - k of 3.6E24° keeps nothing of x: the two families in x are one in θ, written once.
    LeftOutCase{"KSwallowsTheSolutions", "sin", {"5", "1", "1e10", "3.6e24", "0", "1"}, "θ = 3.43E-8° + 3.60E-8°·m, m ∈ ℤ", "k is so large that its double keeps no digit of the solutions in x: both families in x give the same values of θ.", 6}
));
// clang-format on

struct LowPrecisionCase {
  const char* name;
  const char* function;
  std::array<std::string, 6> texts;
  int precision;
  const char* general;
};

void PrintTo(const LowPrecisionCase& c, std::ostream* os) { *os << c.name; }

class LowPrecision : public ::testing::TestWithParam<LowPrecisionCase> {};

TEST_P(LowPrecision, FamiliesTellTheirBasesApart) {
  const LowPrecisionCase& c = GetParam();
  EXPECT_EQ(ExplainRequest(c.function, c.texts, true, c.precision).generalLine, c.general);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, LowPrecision, ::testing::Values(
    // A base of π/6 and a period of π/3 are both "1"; the base is not the start of the next period.
    LowPrecisionCase{"BaseRoundedLikeThePeriodIsNotZero", "cos", {"4", "0", "3", "0", "0", "2π"}, 0, "θ = 1 + 1·m, m ∈ ℤ"},
    // Bases 1.627 and 2.038 of a period of 2.094 are both "0" at 0 decimals: three decimals then.
    LowPrecisionCase{"TwoFamiliesWrittenAlike", "sin", {"√3/2", "-√2/2", "3", "-π/4", "0", "2π"}, 0, "θ = 1.627 + 2.094·m or θ = 2.038 + 2.094·m, m ∈ ℤ"},
    LowPrecisionCase{"TwoFamiliesApartAtTheirPrecision", "sin", {"√3/2", "-√2/2", "3", "-π/4", "0", "2π"}, 1, "θ = 1.6 + 2.1·m or θ = 2 + 2.1·m, m ∈ ℤ"}
));
// clang-format on

TEST(Explain, WorkedExampleSteps) {
  const Explanation e = ExplainRequest("sin", {"2", "1", "3", "30", "0", "360"}, false);
  EXPECT_EQ(e.equation, "2·sin(3θ + 30°) = 1");
  const std::vector<std::string> steps = {
      "Divide by a: sin(x) = 1/2 = 0.5, with x = 3θ + 30°.",
      "Principal value: x₀ = arcsin(1/2) = 30°.",
      "In one turn sin(x) = 1/2 holds at x = 30° and x = 180° - 30° = 150°, so x = 30° + 360°·m "
      "or x = 150° + 360°·m.",
      "Back to θ = (x - 30°)/3: θ = 0° + 120°·m or θ = 40° + 120°·m, m ∈ ℤ.",
      "Principal solution: θ₀ = (x₀ - 30°)/3 = 0°.",
      "In [0°; 360°]: 0° ; 40° ; 120° ; 160° ; 240° ; 280° ; 360°."};
  EXPECT_EQ(e.steps, steps);
  EXPECT_TRUE(e.reason.empty());
}

struct StepCase {
  const char* name;
  const char* function;
  const char *a, *b;
  int step;  // from 0
  const char* text;
  bool radians = false;
  int precision = 3;
  const char* k = "0";
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class Steps : public ::testing::TestWithParam<StepCase> {};

TEST_P(Steps, Text) {
  const StepCase& c = GetParam();
  const Explanation e =
      ExplainRequest(c.function, {c.a, c.b, "1", c.k, "0", "360"}, c.radians, c.precision);
  ASSERT_GT(e.steps.size(), static_cast<std::size_t>(c.step));
  EXPECT_EQ(e.steps[c.step], c.text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, Steps, ::testing::Values(
    StepCase{"SecSwap", "sec", "-1", "2", 0, "Divide by a: sec(x) = 2/(-1), so cos(x) = -1/2 = -0.5, with x = θ."},
    StepCase{"SymbolicQuotient", "cos", "2", "-√3", 0, "Divide by a: cos(x) = -√3/2 = -0.866, with x = θ."},
    StepCase{"ExactBesideTheQuotient", "sin", "1", "0.5", 0, "Divide by a: sin(x) = 0.5 = 1/2, with x = θ."},
    StepCase{"SinNegative", "sin", "2", "-1", 2, "In one turn sin(x) = -1/2 holds at x = 180° + 30° = 210° and x = 360° - 30° = 330°, so x = 210° + 360°·m or x = 330° + 360°·m."},
    StepCase{"CosPositive", "cos", "2", "1", 2, "In one turn cos(x) = 1/2 holds at x = 60° and x = 360° - 60° = 300°, so x = 60° + 360°·m or x = 300° + 360°·m."},
    StepCase{"CosNegative", "cos", "2", "-1", 2, "In one turn cos(x) = -1/2 holds at x = 180° - 60° = 120° and x = 180° + 60° = 240°, so x = 120° + 360°·m or x = 240° + 360°·m."},
    StepCase{"TanPositive", "tan", "1", "1", 2, "In one turn tan(x) = 1 holds at x = 45° and x = 180° + 45° = 225°, half a turn apart, so x = 45° + 180°·m."},
    StepCase{"TanNegative", "tan", "1", "-1", 2, "In one turn tan(x) = -1 holds at x = 180° - 45° = 135° and x = 360° - 45° = 315°, half a turn apart, so x = 135° + 180°·m."},
    StepCase{"CosZero", "cos", "1", "0", 2, "In one turn cos(x) = 0 holds at x = 90° and x = 270°, half a turn apart, so x = 90° + 180°·m."},
    StepCase{"SinMinusOne", "sin", "1", "-1", 2, "In one turn sin(x) = -1 holds only at x = 270°, so x = 270° + 360°·m."},
    StepCase{"CotanRoots", "cotan", "2", "0", 1, "Principal value: cotan(x) = 0 where cos(x) = 0, first at x₀ = 90°."},
    // The exact families in x need only the quotient, not a k that is a fraction of π.
    StepCase{"ExactInXWithKNotAFractionOfPi", "sin", "2", "1", 2, "In one turn sin(x) = 1/2 holds at x = 0.524 and x = π - 0.524 = 2.618, so x = 0.524 + 6.283·m or x = 2.618 + 6.283·m (exactly x = π/6 + 2π·m or x = 5π/6 + 2π·m).", true, 3, "0.1"},
    // At 0 decimals the working keeps three: arcsin(0.5) is not "1" beside π/6.
    StepCase{"ZeroDecimalsKeepTheWorkingDigits", "sin", "2", "1", 1, "Principal value: x₀ = arcsin(1/2) = 0.524 = π/6.", true, 0},
    StepCase{"ZeroDecimalsNotStandard", "sin", "1", "0.3", 1, "Principal value: x₀ = arcsin(0.3) = 17.458°.", false, 0}
));
// clang-format on

// b/a = 0.9999999999999999 of two forms of sqrt(2)/2 is 1: one family, at
// pi/2 itself rather than at the arcsine of the rounded quotient.
TEST(Explain, QuotientOneUpToRoundingStartsAtTheExactArc) {
  const Explanation e = ExplainRequest("sin", {"√2/2", "1/√2", "1", "0", "0", "2π"}, true);
  ASSERT_EQ(e.general.size(), 1u);
  EXPECT_EQ(e.general[0].base, 1.5707963267948966);
  EXPECT_EQ(e.general[0].period, 6.283185307179586);
}

struct ReasonCase {
  const char* name;
  const char* function;
  const char *a, *b;
  const char* reason;
};

void PrintTo(const ReasonCase& c, std::ostream* os) { *os << c.name; }

class Reasons : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(Reasons, OneLineSaysWhy) {
  const ReasonCase& c = GetParam();
  const Explanation e = ExplainRequest(c.function, {c.a, c.b, "1", "0", "0", "360"}, false);
  EXPECT_FALSE(e.solvable);
  EXPECT_EQ(e.reason, c.reason);
  EXPECT_TRUE(e.general.empty());
  EXPECT_TRUE(e.steps.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, Reasons, ::testing::Values(
    ReasonCase{"SinAboveOne", "sin", "1", "2", "|b/a| = 2 > 1, but |sin(x)| ≤ 1 for every x."},
    ReasonCase{"CosBelowMinusOne", "cos", "-2", "5", "|b/a| = 2.5 > 1, but |cos(x)| ≤ 1 for every x."},
    ReasonCase{"SecInsideUnit", "sec", "2", "1", "sec(x) = b/a = 0.5, but sec(x) is never between -1 and 1, since |cos(x)| ≤ 1."},
    ReasonCase{"CosecZero", "cosec", "1", "0", "cosec(x) is never 0, so a·cosec(x) = 0 has no solution."},
    ReasonCase{"CotanBothZero", "cotan", "00", "0", "a = 0 and b = 0: a/b = 0/0 is not defined."},
    ReasonCase{"AZero", "tan", "00", "1", "a = 0: a·tan(x) is 0 for every x, never 1."},
    ReasonCase{"AAndBZero", "sin", "00", "0", "a = 0 and b = 0: b/a = 0/0 is not defined."},
    ReasonCase{"QuotientOverflows", "tan", "1e-300", "1e300", "b/a is too large for a double."},
    ReasonCase{"BothInfinite", "sin", "inf", "-inf", "b/a = ∞/∞ is not defined."},
    ReasonCase{"ArccosOfSubnormal", "cos", "1e10", "1e-300", "cos(x) = b/a is so close to 0 (below about 5.6E-309) that arccos of it cannot be computed."}
));
// clang-format on

struct EquationCase {
  const char* name;
  const char* function;
  const char *a, *b, *n, *k;
  bool radians;
  const char* text;
};

void PrintTo(const EquationCase& c, std::ostream* os) { *os << c.name; }

class Equation : public ::testing::TestWithParam<EquationCase> {};

TEST_P(Equation, Text) {
  const EquationCase& c = GetParam();
  EXPECT_EQ(ExplainRequest(c.function, {c.a, c.b, c.n, c.k, "0", "1"}, c.radians).equation, c.text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, Equation, ::testing::Values(
    EquationCase{"FactorOneAndTermZeroLeftOut", "cos", "1", "0.5", "1", "0", false, "cos(θ) = 0.5"},
    EquationCase{"MinusOneAndNegativeK", "tan", "-1", "2", "-1", "-45", false, "-tan(-θ - 45°) = 2"},
    EquationCase{"SymbolicAsTyped", "sin", "2", "-√3", "2", "π/6", true, "2·sin(2θ + π/6) = -√3"},
    EquationCase{"NegativeSymbolicK", "cosec", "0.25", "1", "1.5", "-2π/3", true, "0.25·cosec(1.5θ - 2π/3) = 1"}
));
// clang-format on

}  // namespace
}  // namespace quelmar
