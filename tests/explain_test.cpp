// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation of whole requests: the general solution and its exact
// values for every kind of case, the steps of a worked example, the reasons
// for no solution and the equation text.
#include <gtest/gtest.h>

#include "input/text_fields.h"
#include "present/explain.h"
#include "present/recording_view.h"
#include "present/solve_request.h"
#include "present/text_request.h"

namespace quelmar {
namespace {

// Runs the request as the window does and explains what it left.
Explanation ExplainRequest(const char* function, std::array<std::string, 6> texts, bool radians,
                           int precision = 3) {
  return Explain(SolveTexts(function, std::move(texts), radians, NumberFormat{}, precision),
                 NumberFormat{});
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
    FamilyCase{"WorkedExampleDegrees", "sin", "2", "1", "3", "30", false, "θ = 120°·m or θ = 40° + 120°·m, m ∈ ℤ", ""},
    FamilyCase{"SinHalfRadians", "sin", "2", "1", "1", "0", true, "θ = 0.524 + 2π·m or θ = 2.618 + 2π·m, m ∈ ℤ", "θ = π/6 + 2π·m or θ = 5π/6 + 2π·m, m ∈ ℤ"},
    FamilyCase{"SinZeroOneFamily", "sin", "1", "0", "1", "0", true, "θ = π·m, m ∈ ℤ", ""},
    FamilyCase{"CosZeroOneFamily", "cos", "1", "0", "1", "0", true, "θ = 1.571 + π·m, m ∈ ℤ", "θ = π/2 + π·m, m ∈ ℤ"},
    FamilyCase{"SinOne", "sin", "1", "1", "1", "0", true, "θ = 1.571 + 2π·m, m ∈ ℤ", "θ = π/2 + 2π·m, m ∈ ℤ"},
    FamilyCase{"SinMinusOneDoubleN", "sin", "1", "-1", "2", "0", true, "θ = 2.356 + π·m, m ∈ ℤ", "θ = 3π/4 + π·m, m ∈ ℤ"},
    FamilyCase{"CosMinusOne", "cos", "1", "-1", "1", "0", true, "θ = 3.142 + 2π·m, m ∈ ℤ", "θ = π + 2π·m, m ∈ ℤ"},
    FamilyCase{"CosOneBaseZero", "cos", "1", "1", "1", "0", false, "θ = 360°·m, m ∈ ℤ", ""},
    FamilyCase{"CosKInPi", "cos", "2", "-1", "1", "π/3", true, "θ = 1.047 + 2π·m or θ = 3.142 + 2π·m, m ∈ ℤ", "θ = π/3 + 2π·m or θ = π + 2π·m, m ∈ ℤ"},
    FamilyCase{"TanRootThree", "tan", "1", "√3", "1", "0", true, "θ = 1.047 + π·m, m ∈ ℤ", "θ = π/3 + π·m, m ∈ ℤ"},
    FamilyCase{"TanNegativeN", "tan", "3", "-√3", "-2", "0", true, "θ = 0.262 + π/2·m, m ∈ ℤ", "θ = π/12 + π/2·m, m ∈ ℤ"},
    FamilyCase{"TanNotStandard", "tan", "1", "0.5", "1", "0", true, "θ = 0.464 + π·m, m ∈ ℤ", ""},
    FamilyCase{"TanHalfPeriodDegrees", "tan", "1", "1", "1.5", "0", false, "θ = 30° + 120°·m, m ∈ ℤ", ""},
    FamilyCase{"CotanSwap", "cotan", "1", "-1", "1", "0", true, "θ = 2.356 + π·m, m ∈ ℤ", "θ = 3π/4 + π·m, m ∈ ℤ"},
    FamilyCase{"CotanRoots", "cotan", "2", "0", "1", "0", true, "θ = 1.571 + π·m, m ∈ ℤ", "θ = π/2 + π·m, m ∈ ℤ"},
    FamilyCase{"SecNegativeK", "sec", "1", "2", "1", "-π/4", true, "θ = 1.833 + 2π·m or θ = 6.021 + 2π·m, m ∈ ℤ", "θ = 7π/12 + 2π·m or θ = 23π/12 + 2π·m, m ∈ ℤ"},
    FamilyCase{"CosecFractionalN", "cosec", "1", "-2", "0.5", "0", true, "θ = 7.33 + 4π·m or θ = 11.519 + 4π·m, m ∈ ℤ", "θ = 7π/3 + 4π·m or θ = 11π/3 + 4π·m, m ∈ ℤ"},
    FamilyCase{"NegativeNWholeDegrees", "sin", "2", "√3", "-1", "0", false, "θ = 240° + 360°·m or θ = 300° + 360°·m, m ∈ ℤ", ""},
    FamilyCase{"FractionalDegrees", "cos", "2", "√2", "3", "10", false, "θ = 11.667° + 120°·m or θ = 101.667° + 120°·m, m ∈ ℤ", "θ = 35/3° + 120°·m or θ = 305/3° + 120°·m, m ∈ ℤ"},
    // A period of 360/7 degrees has no decimals: written exactly; one of 22.5 degrees is written as the digits show it.
    FamilyCase{"SeventhOfATurn", "cos", "1", "0.5", "7", "0", false, "θ = 8.571° + 360/7°·m or θ = 42.857° + 360/7°·m, m ∈ ℤ", "θ = 60/7° + 360/7°·m or θ = 300/7° + 360/7°·m, m ∈ ℤ"},
    // Degrees that end as decimals are written so; the exact line would repeat the general one.
    FamilyCase{"DecimalPeriod", "sin", "1", "0.5", "16", "0", false, "θ = 1.875° + 22.5°·m or θ = 9.375° + 22.5°·m, m ∈ ℤ", ""},
    FamilyCase{"HalfDegreeK", "sin", "1", "0.5", "1", "0.5", false, "θ = 29.5° + 360°·m or θ = 149.5° + 360°·m, m ∈ ℤ", ""},
    FamilyCase{"EndingDegreesBesideRounded", "sin", "1", "0.5", "1", "0.0625", false, "θ = 29.938° + 360°·m or θ = 149.937° + 360°·m, m ∈ ℤ", "θ = 29.9375° + 360°·m or θ = 149.9375° + 360°·m, m ∈ ℤ"},
    FamilyCase{"QOneUlpFromTheStandard", "sin", "1", "1/√2", "1", "0", true, "θ = 0.785 + 2π·m or θ = 2.356 + 2π·m, m ∈ ℤ", "θ = π/4 + 2π·m or θ = 3π/4 + 2π·m, m ∈ ℤ"},
    FamilyCase{"TanOneOverRootThree", "tan", "1", "1/√3", "1", "0", true, "θ = 0.524 + π·m, m ∈ ℤ", "θ = π/6 + π·m, m ∈ ℤ"},
    FamilyCase{"SinOneUpToRoundingIsOneFamily", "sin", "√2/2", "1/√2", "1", "0", true, "θ = 1.571 + 2π·m, m ∈ ℤ", "θ = π/2 + 2π·m, m ∈ ℤ"},
    FamilyCase{"BaseWrittenLikeThePeriodIsZero", "sin", "1", "0", "1", "0.0004", false, "θ = 180°·m, m ∈ ℤ", ""},
    FamilyCase{"SmallBaseKept", "sin", "1", "0", "1", "-0.0004", false, "θ = 4.00E-4° + 180°·m, m ∈ ℤ", ""},
    FamilyCase{"QNotStandard", "cos", "1", "0.3", "1", "0", false, "θ = 72.542° + 360°·m or θ = 287.458° + 360°·m, m ∈ ℤ", ""},
    FamilyCase{"KNotMultipleOfPi", "sin", "1", "0.5", "1", "1", true, "θ = 1.618 + 2π·m or θ = 5.807 + 2π·m, m ∈ ℤ", ""},
    FamilyCase{"NIrrational", "sin", "1", "0.5", "π", "0", true, "θ = 0.167 + 2·m or θ = 0.833 + 2·m, m ∈ ℤ", ""},
    // (7/√7)/√7 is two doubles below 1: still 1, one family, exact.
    FamilyCase{"QTwoUlpBelowOne", "sin", "√7", "7/√7", "1", "0", true, "θ = 1.571 + 2π·m, m ∈ ℤ", "θ = π/2 + 2π·m, m ∈ ℤ"},
    // 3√2/√6 is two doubles above √3: still √3, π/3.
    FamilyCase{"QTwoUlpAboveRootThree", "tan", "√6", "3√2", "1", "0", true, "θ = 1.047 + π·m, m ∈ ℤ", "θ = π/3 + π·m, m ∈ ℤ"},
    // cos x = 1 through rounding: one family from 0 of a whole turn, not the half turn of cos x = 0.
    FamilyCase{"CosOneUpToRounding", "cos", "√2/2", "1/√2", "1", "0", true, "θ = 2π·m, m ∈ ℤ", ""},
    // The same with n = 1E-9, which has no exact form: the double base is 0 itself, not arccos(b/a)/n = 14.9.
    FamilyCase{"CosOneUpToRoundingTinyN", "cos", "√2/2", "1/√2", "1e-9", "0", true, "θ = 6283185307.18·m, m ∈ ℤ", ""},
    // cos(-θ) = -1: the exact base is π, the denominator of n's -1 kept out of it.
    FamilyCase{"CosMinusOneNegativeN", "cos", "1", "-1", "-1", "0", true, "θ = 3.142 + 2π·m, m ∈ ℤ", "θ = π + 2π·m, m ∈ ℤ"}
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
    LeftOutCase{"InfiniteN", "sin", {"2", "1", "inf", "0", "1", "2"}, "", "The families in θ are left out: Invalid floating point operation in their period.", 4},
    // x - k of 3.6E24° keeps nothing of x: the two families in x are one in θ, written once.
    LeftOutCase{"KSwallowsTheSolutions", "sin", {"5", "1", "1e10", "3.6e24", "0", "1"}, "θ = 3.43E-8° + 0.000000036°·m, m ∈ ℤ", "k is so large that its double keeps no digit of the solutions in x: both families in x give the same values of θ.", 5}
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
    // A base of π/6 and a period of π/3 are both "1"; the base is not the start of the next
    // period, and the exact period is written exactly.
    LowPrecisionCase{"BaseRoundedLikeThePeriodIsNotZero", "cos", {"4", "0", "3", "0", "0", "2π"}, 0, "θ = 1 + π/3·m, m ∈ ℤ"},
    // 0.547 and π/3 both round to 1 at 0 decimals; the period is written π/3, so the
    // base is no rounding of the period's start: θ = π/3·m would claim 0 solves it.
    LowPrecisionCase{"InexactBaseBelowAnExactPeriod", "tan", {"√3/2", "1", "3", "-π/4", "0", "2π"}, 0, "θ = 1 + π/3·m, m ∈ ℤ"},
    // A quotient of -1/2 has no exact base, but n = -1 gives the exact period π; the base 3.1 is no multiple of it.
    LowPrecisionCase{"ExactPeriodOfAnInexactFamily", "tan", {"4", "-2", "-1", "5π/6", "0", "2π"}, 1, "θ = 3.1 + π·m, m ∈ ℤ"},
    // 359π/360 is 3.1 at 1 decimal, like the period π, yet no multiple of π: the exact base decides.
    LowPrecisionCase{"ExactBaseJustBelowThePeriod", "sin", {"1", "0", "1", "π/360", "0", "2π"}, 1, "θ = 3.1 + π·m, m ∈ ℤ"},
    // Bases 1.627 and 2.038 of a period of 2.094 are both "0" at 0 decimals: three decimals then.
    LowPrecisionCase{"TwoFamiliesWrittenAlike", "sin", {"√3/2", "-√2/2", "3", "-π/4", "0", "2π"}, 0, "θ = 1.627 + 2π/3·m or θ = 2.038 + 2π/3·m, m ∈ ℤ"},
    LowPrecisionCase{"TwoFamiliesApartAtTheirPrecision", "sin", {"√3/2", "-√2/2", "3", "-π/4", "0", "2π"}, 1, "θ = 1.6 + 2π/3·m or θ = 2 + 2π/3·m, m ∈ ℤ"}
));
// clang-format on

struct WorkingCase {
  const char* name;
  const char* function;
  std::array<std::string, 6> texts;  // a, b, n, k, theta1, theta2
  bool radians;
  const char* working;  // the steps, one a line
  int precision = 3;
};

void PrintTo(const WorkingCase& c, std::ostream* os) { *os << c.name; }

class Working : public ::testing::TestWithParam<WorkingCase> {};

TEST_P(Working, AsATextbookWritesIt) {
  const WorkingCase& c = GetParam();
  const Explanation e = ExplainRequest(c.function, c.texts, c.radians, c.precision);
  std::string working;
  for (const std::string& step : e.steps) working += (working.empty() ? "" : "\n") + step;
  EXPECT_EQ(working, c.working);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, Working, ::testing::Values(
    // The worked example: 0 is listed as 0°, the double walk's 2.12E-15° being the same solution.
    WorkingCase{"WorkedExampleDegrees", "sin", {"2", "1", "3", "30", "0", "360"}, false, "sin(3θ + 30°) = 1/2\nReference angle: sin⁻¹(1/2) = 30°\nsin is positive in quadrants I and II: 3θ + 30° = 30° + 360°·m or 3θ + 30° = 150° + 360°·m\nθ = 120°·m or θ = 40° + 120°·m, m ∈ ℤ\n0° ≤ θ ≤ 360° gives 30° ≤ 3θ + 30° ≤ 1110°: m = 0, 1, 2, 3 for 30° + 360°·m and m = 0, 1, 2 for 150° + 360°·m\nθ = 0°, 40°, 120°, 160°, 240°, 280°, 360°"},
    // The argument θ itself has no interval of its own; the principal solution -π/6 is outside.
    WorkingCase{"SinNegativeRadians", "sin", {"2", "-1", "1", "0", "0", "2π"}, true, "sin(θ) = -1/2\nReference angle: sin⁻¹(1/2) = π/6\nsin is negative in quadrants III and IV: θ = 7π/6 + 2π·m or θ = 11π/6 + 2π·m\nθ = 7π/6 + 2π·m or θ = 11π/6 + 2π·m, m ∈ ℤ\n0 ≤ θ ≤ 2π: m = 0 for 7π/6 + 2π·m and m = 0 for 11π/6 + 2π·m\nθ = 7π/6, 11π/6\nThe principal solution θ₀ = -π/6 lies outside [0; 2π], so it is not among these solutions."},
    // cos as ±: the m of the second family count from -60°.
    WorkingCase{"CosPositiveDegrees", "cos", {"2", "1", "1", "0", "0", "360"}, false, "cos(θ) = 1/2\nReference angle: cos⁻¹(1/2) = 60°\ncos is positive in quadrants I and IV: θ = ±60° + 360°·m\nθ = 60° + 360°·m or θ = 300° + 360°·m, m ∈ ℤ\n0° ≤ θ ≤ 360°: m = 0 for 60° + 360°·m and m = 1 for -60° + 360°·m\nθ = 60°, 300°"},
    WorkingCase{"CosNegativeKInPi", "cos", {"2", "-√3", "2", "π/3", "0", "2π"}, true, "cos(2θ + π/3) = −√3/2\nReference angle: cos⁻¹(√3/2) = π/6\ncos is negative in quadrants II and III: 2θ + π/3 = ±5π/6 + 2π·m\nθ = π/4 + π·m or θ = 5π/12 + π·m, m ∈ ℤ\n0 ≤ θ ≤ 2π gives π/3 ≤ 2θ + π/3 ≤ 13π/3: m = 0, 1 for 5π/6 + 2π·m and m = 1, 2 for −5π/6 + 2π·m\nθ = π/4, 5π/12, 5π/4, 17π/12"},
    // n of 0.5 is written θ/2; a of 1 divides nothing.
    WorkingCase{"TanHalfN", "tan", {"1", "1", "0.5", "0", "-π", "π"}, true, "tan(θ/2) = 1\nReference angle: tan⁻¹(1) = π/4\ntan is positive in quadrants I and III: θ/2 = π/4 + π·m\nθ = π/2 + 2π·m, m ∈ ℤ\n-π ≤ θ ≤ π gives -π/2 ≤ θ/2 ≤ π/2: m = 0\nθ = π/2"},
    // A negative n turns the argument's interval round.
    WorkingCase{"TanNegativeN", "tan", {"3", "-√3", "-2", "0", "0", "180"}, false, "tan(−2θ) = −√3/3\nReference angle: tan⁻¹(√3/3) = 30°\ntan is negative in quadrants II and IV: −2θ = 150° + 180°·m\nθ = 15° + 90°·m, m ∈ ℤ\n0° ≤ θ ≤ 180° gives −360° ≤ −2θ ≤ 0°: m = −2, −1\nθ = 15°, 105°"},
    WorkingCase{"CotanNegativeRadians", "cotan", {"2", "-2", "1", "π/4", "0", "2π"}, true, "cotan(θ + π/4) = −2/2, so tan(θ + π/4) = 2/(−2) = −1\nReference angle: tan⁻¹(1) = π/4\ntan is negative in quadrants II and IV: θ + π/4 = 3π/4 + π·m\nθ = π/2 + π·m, m ∈ ℤ\n0 ≤ θ ≤ 2π gives π/4 ≤ θ + π/4 ≤ 9π/4: m = 0, 1\nθ = π/2, 3π/2\nThe principal solution θ₀ = −π/2 lies outside [0; 2π], so it is not among these solutions."},
    WorkingCase{"SecNegativeA", "sec", {"-1", "2", "1", "0", "0", "2π"}, true, "sec(θ) = 2/(-1), so cos(θ) = -1/2\nReference angle: cos⁻¹(1/2) = π/3\ncos is negative in quadrants II and III: θ = ±2π/3 + 2π·m\nθ = 2π/3 + 2π·m or θ = 4π/3 + 2π·m, m ∈ ℤ\n0 ≤ θ ≤ 2π: m = 0 for 2π/3 + 2π·m and m = 1 for -2π/3 + 2π·m\nθ = 2π/3, 4π/3"},
    // A fraction inside a fraction is bracketed.
    WorkingCase{"CosecOfAFraction", "cosec", {"1", "2/√3", "1", "0", "0", "360"}, false, "cosec(θ) = 2/√3, so sin(θ) = 1/(2/√3) = √3/2\nReference angle: sin⁻¹(√3/2) = 60°\nsin is positive in quadrants I and II: θ = 60° + 360°·m or θ = 120° + 360°·m\nθ = 60° + 360°·m or θ = 120° + 360°·m, m ∈ ℤ\n0° ≤ θ ≤ 360°: m = 0 for 60° + 360°·m and m = 0 for 120° + 360°·m\nθ = 60°, 120°"},
    WorkingCase{"CosecFractionalNegativeN", "cosec", {"1", "-2", "-1.5", "π/6", "0", "2π"}, true, "cosec(−3θ/2 + π/6) = −2, so sin(−3θ/2 + π/6) = 1/(−2) = −1/2\nReference angle: sin⁻¹(1/2) = π/6\nsin is negative in quadrants III and IV: −3θ/2 + π/6 = 7π/6 + 2π·m or −3θ/2 + π/6 = 11π/6 + 2π·m\nθ = 2π/9 + 4π/3·m or θ = 2π/3 + 4π/3·m, m ∈ ℤ\n0 ≤ θ ≤ 2π gives −17π/6 ≤ −3θ/2 + π/6 ≤ π/6: m = −2, −1 for 7π/6 + 2π·m and m = −2, −1 for 11π/6 + 2π·m\nθ = 2π/9, 2π/3, 14π/9, 2π"},
    // No exact value but the periods: decimals with three digits, 2π as it is.
    WorkingCase{"NotStandardRadians", "sin", {"2π/3", "1", "1", "0", "0", "2π"}, true, "sin(θ) = 1/(2π/3) = 0.477\nReference angle: sin⁻¹(0.477) = 0.498\nsin is positive in quadrants I and II: θ = 0.498 + 2π·m or θ = 2.644 + 2π·m\nθ = 0.498 + 2π·m or θ = 2.644 + 2π·m, m ∈ ℤ\n0 ≤ θ ≤ 2π: m = 0 for 0.498 + 2π·m and m = 0 for 2.644 + 2π·m\nθ = 0.498, 2.644"},
    // The period 2π/n is exact with a rational n also where the base is not.
    WorkingCase{"NotStandardHalfN", "sin", {"1", "0.3", "0.5", "0", "0", "4π"}, true, "sin(θ/2) = 0.3\nReference angle: sin⁻¹(0.3) = 0.305\nsin is positive in quadrants I and II: θ/2 = 0.305 + 2π·m or θ/2 = 2.837 + 2π·m\nθ = 0.609 + 4π·m or θ = 5.674 + 4π·m, m ∈ ℤ\n0 ≤ θ ≤ 4π gives 0 ≤ θ/2 ≤ 2π: m = 0 for 0.305 + 2π·m and m = 0 for 2.837 + 2π·m\nθ = 0.609, 5.674"},
    // At 0 decimals the working keeps three (the answer fields round).
    WorkingCase{"ZeroDecimalsKeepTheWorkingDigits", "sin", {"2", "1", "1", "0.1", "0", "2π"}, true, "sin(θ + 0.1) = 1/2\nReference angle: sin⁻¹(1/2) = π/6\nsin is positive in quadrants I and II: θ + 0.1 = π/6 + 2π·m or θ + 0.1 = 5π/6 + 2π·m\nθ = 0.424 + 2π·m or θ = 2.518 + 2π·m, m ∈ ℤ\n0 ≤ θ ≤ 2π gives 0.1 ≤ θ + 0.1 ≤ 6.383: m = 0 for π/6 + 2π·m and m = 0 for 5π/6 + 2π·m\nθ = 0.424, 2.518", 0},
    // Degrees as decimals, never 45/2°.
    WorkingCase{"HalfDegrees", "tan", {"1", "1", "2", "0", "0", "180"}, false, "tan(2θ) = 1\nReference angle: tan⁻¹(1) = 45°\ntan is positive in quadrants I and III: 2θ = 45° + 180°·m\nθ = 22.5° + 90°·m, m ∈ ℤ\n0° ≤ θ ≤ 180° gives 0° ≤ 2θ ≤ 360°: m = 0, 1\nθ = 22.5°, 112.5°"},
    // Open ends are "<" in θ and, turned round by the negative n, in the argument; the principal solution on one lies outside.
    WorkingCase{"OpenEnds", "sin", {"1", "0", "-2", "0", "(0", "180]"}, false, "sin(-2θ) = 0\nReference angle: sin⁻¹(0) = 0°\nsin is 0 at 0° and 180°: -2θ = 180°·m\nθ = 90°·m, m ∈ ℤ\n0° < θ ≤ 180° gives -360° ≤ -2θ < 0°: m = -2, -1\nθ = 90°, 180°\nThe principal solution θ₀ = 0° lies outside (0°; 180°], so it is not among these solutions."},
    WorkingCase{"OpenUpperEnd", "sin", {"2", "1", "2", "0", "0", "180)"}, false, "sin(2θ) = 1/2\nReference angle: sin⁻¹(1/2) = 30°\nsin is positive in quadrants I and II: 2θ = 30° + 360°·m or 2θ = 150° + 360°·m\nθ = 15° + 180°·m or θ = 75° + 180°·m, m ∈ ℤ\n0° ≤ θ < 180° gives 0° ≤ 2θ < 360°: m = 0 for 30° + 360°·m and m = 0 for 150° + 360°·m\nθ = 15°, 75°"},
    WorkingCase{"NoneInTheInterval", "sin", {"2", "1", "1", "0", "200", "300"}, false, "sin(θ) = 1/2\nReference angle: sin⁻¹(1/2) = 30°\nsin is positive in quadrants I and II: θ = 30° + 360°·m or θ = 150° + 360°·m\nθ = 30° + 360°·m or θ = 150° + 360°·m, m ∈ ℤ\n200° ≤ θ ≤ 300°: no m falls inside, so there is no solution in the interval\nThe principal solution θ₀ = 30° lies outside [200°; 300°], so it is not among these solutions."},
    // A lower bound with no exact form keeps its unit (dropping "°" from the decimal bound passed before).
    WorkingCase{"DecimalLowerBound", "sin", {"2", "1", "1", "0", "10.123456789", "360"}, false, "sin(θ) = 1/2\nReference angle: sin⁻¹(1/2) = 30°\nsin is positive in quadrants I and II: θ = 30° + 360°·m or θ = 150° + 360°·m\nθ = 30° + 360°·m or θ = 150° + 360°·m, m ∈ ℤ\n10.123° ≤ θ ≤ 360°: m = 0 for 30° + 360°·m and m = 0 for 150° + 360°·m\nθ = 30°, 150°"},
    // A period below one degree keeps its leading 0 (".5°·m" when the zero padding was one short).
    WorkingCase{"PeriodBelowOneDegree", "sin", {"1", "0", "360", "0", "0", "1"}, false, "sin(360θ) = 0\nReference angle: sin⁻¹(0) = 0°\nsin is 0 at 0° and 180°: 360θ = 180°·m\nθ = 0.5°·m, m ∈ ℤ\n0° ≤ θ ≤ 1° gives 0° ≤ 360θ ≤ 360°: m = 0, 1, 2\nθ = 0°, 0.5°, 1°"},
    // The principal solution above the upper bound is said to lie outside (only the lower bound was compared before).
    WorkingCase{"PrincipalAboveTheInterval", "sin", {"2", "1", "1", "0", "0", "20"}, false, "sin(θ) = 1/2\nReference angle: sin⁻¹(1/2) = 30°\nsin is positive in quadrants I and II: θ = 30° + 360°·m or θ = 150° + 360°·m\nθ = 30° + 360°·m or θ = 150° + 360°·m, m ∈ ℤ\n0° ≤ θ ≤ 20°: no m falls inside, so there is no solution in the interval\nThe principal solution θ₀ = 30° lies outside [0°; 20°], so it is not among these solutions."},
    WorkingCase{"TooManyToList", "sin", {"1", "0.5", "1", "0", "0", "7200000"}, false, "sin(θ) = 0.5 = 1/2\nReference angle: sin⁻¹(1/2) = 30°\nsin is positive in quadrants I and II: θ = 30° + 360°·m or θ = 150° + 360°·m\nθ = 30° + 360°·m or θ = 150° + 360°·m, m ∈ ℤ\n0° ≤ θ ≤ 7200000°: Too many solutions to list"}
));
// clang-format on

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
    // The quadrant rule of each direct function and sign, and the values on an axis.
    StepCase{"SinNegative", "sin", "2", "-1", 2, "sin is negative in quadrants III and IV: θ = 210° + 360°·m or θ = 330° + 360°·m"},
    StepCase{"CosNegative", "cos", "2", "-1", 2, "cos is negative in quadrants II and III: θ = ±120° + 360°·m"},
    StepCase{"TanPositive", "tan", "1", "1", 2, "tan is positive in quadrants I and III: θ = 45° + 180°·m"},
    StepCase{"TanNegative", "tan", "1", "-1", 2, "tan is negative in quadrants II and IV: θ = 135° + 180°·m"},
    StepCase{"CotanPositive", "cotan", "1", "√3", 2, "tan is positive in quadrants I and III: θ = 30° + 180°·m"},
    StepCase{"SecPositive", "sec", "1", "2", 2, "cos is positive in quadrants I and IV: θ = ±60° + 360°·m"},
    StepCase{"SinZero", "sin", "1", "0", 2, "sin is 0 at 0° and 180°: θ = 180°·m"},
    StepCase{"CosZero", "cos", "1", "0", 2, "cos is 0 at 90° and 270°: θ = 90° + 180°·m"},
    StepCase{"TanZero", "tan", "1", "0", 2, "tan is 0 at 0° and 180°: θ = 180°·m"},
    StepCase{"SinMinusOne", "sin", "1", "-1", 2, "sin is -1 only at 270°: θ = 270° + 360°·m"},
    StepCase{"CosOne", "cos", "1", "1", 2, "cos is 1 only at 0°: θ = 360°·m"},
    StepCase{"CotanRoots", "cotan", "2", "0", 1, "Reference angle: cotan⁻¹(0) = 90°"},
    StepCase{"CotanRootsFamily", "cotan", "2", "0", 2, "cotan is 0 at 90° and 270°: θ = 90° + 180°·m"},
    // The quotient as a fraction, and beside it its exact value or decimal.
    StepCase{"CotanTurnedOver", "cotan", "1", "√3", 0, "cotan(θ) = √3, so tan(θ) = 1/√3 = √3/3"},
    StepCase{"SymbolicQuotient", "cos", "2", "-√3", 0, "cos(θ) = −√3/2"},
    StepCase{"ExactBesideTheQuotient", "sin", "1", "0.5", 0, "sin(θ) = 0.5 = 1/2"},
    StepCase{"FractionOverA", "sin", "2", "√3/2", 0, "sin(θ) = (√3/2)/2 = 0.433"},
    // A product below the bar is bracketed: 2/2√3 reads as √3.
    StepCase{"ProductBelowTheBar", "cotan", "2", "2√3", 0, "cotan(θ) = 2√3/2, so tan(θ) = 2/(2√3) = √3/3"},
    // One minus sign: the typed −√2 over 2 is the exact value, not written twice ("−√2/2 = -√2/2").
    StepCase{"OneMinusSign", "sin", "2", "−√2", 0, "sin(θ) = −√2/2"},
    // The exact families in x need only the quotient, not a k that is a fraction of π.
    StepCase{"ExactInXWithKNotAFractionOfPi", "sin", "2", "1", 2, "sin is positive in quadrants I and II: θ + 0.1 = π/6 + 2π·m or θ + 0.1 = 5π/6 + 2π·m", true, 3, "0.1"},
    // At 0 decimals the working is exact, or keeps three decimals.
    StepCase{"ZeroDecimalsExact", "sin", "2", "1", 1, "Reference angle: sin⁻¹(1/2) = π/6", true, 0},
    // b = -1E400 reads as -∞: tan x takes it at the pole, and the sign stays.
    StepCase{"MinusInfiniteQuotient", "tan", "1", "-1e400", 0, "tan(θ) = -∞"},
    StepCase{"ZeroDecimalsNotStandard", "sin", "1", "0.3", 1, "Reference angle: sin⁻¹(0.3) = 17.458°", false, 0}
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
    // A quotient one unit in the last place above 1 is not written "1 > 1".
    ReasonCase{"SinOneUlpAboveOne", "sin", "3", "3.0000000000000004", "|b/a| = 1.0000000000000002 > 1, but |sin(x)| ≤ 1 for every x."},
    ReasonCase{"CosBelowMinusOne", "cos", "-2", "5", "|b/a| = 2.5 > 1, but |cos(x)| ≤ 1 for every x."},
    ReasonCase{"SecInsideUnit", "sec", "2", "1", "sec(x) = b/a = 0.5, but sec(x) is never between -1 and 1, since |cos(x)| ≤ 1."},
    // A typed form gives the reason the equation's minus sign too.
    ReasonCase{"TypedFormMinusSign", "sec", "2", "1/2", "sec(x) = b/a = 0.25, but sec(x) is never between −1 and 1, since |cos(x)| ≤ 1."},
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
    EquationCase{"SymbolicAsTyped", "sin", "2", "-√3", "2", "π/6", true, "2·sin(2θ + π/6) = −√3"},
    EquationCase{"NegativeSymbolicK", "cosec", "0.25", "1", "1.5", "-2π/3", true, "0.25·cosec(3θ/2 − 2π/3) = 1"},
    // n as the fraction a textbook writes, up to twelfths; beyond, the decimal.
    EquationCase{"HalfN", "tan", "1", "1", "0.5", "0", false, "tan(θ/2) = 1"},
    EquationCase{"NegativeFractionN", "sin", "1", "0.5", "-0.75", "0", false, "sin(-3θ/4) = 0.5"},
    EquationCase{"DecimalN", "sin", "1", "0.5", "0.7", "0", false, "sin(0.7θ) = 0.5"}
));
// clang-format on

}  // namespace
}  // namespace quelmar
