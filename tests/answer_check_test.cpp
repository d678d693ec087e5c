// SPDX-License-Identifier: GPL-3.0-or-later
// Judging a student's answer: the reader of hand-written notation, and the
// verdict with its notes for right, differently written, incomplete, wrong
// and wrongly periodic answers, as a marking guide gives them.
#include <gtest/gtest.h>

#include <cmath>

#include <random>

#include "input/answer_reader.h"
#include "present/answer_check.h"
#include "present/text_request.h"
#include "solver/general_solution.h"

namespace quelmar {
namespace {}  // namespace

void PrintTo(Verdict v, std::ostream* os) { *os << VerdictKey(v); }

namespace {

RequestRecord Request(const char* function, std::array<std::string, 6> texts, bool radians) {
  return SolveTexts(function, std::move(texts), radians);
}

struct Equation {
  const char* function;
  const char *a, *b, *n, *k, *t1, *t2;
  bool radians;
};

// 2·sin(3θ + 30°) = 1 on [0°; 360°]: θ = 120°·m or θ = 40° + 120°·m.
constexpr Equation kWorked{"sin", "2", "1", "3", "30", "0", "360", false};
// cos θ = -1/2 in radians: θ = ±2π/3 + 2π·m.
constexpr Equation kCosHalf{"cos", "1", "-0.5", "1", "0", "0", "2π", true};
// sin θ = 2: none.
constexpr Equation kSinTwo{"sin", "1", "2", "1", "0", "0", "360", false};
// sin θ = 0: θ = 180°·m, one family.
constexpr Equation kSinZero{"sin", "1", "0", "1", "0", "0", "360", false};
// sin θ = 1/2 in degrees: θ = 30° + 360°·m or θ = 150° + 360°·m.
constexpr Equation kSinHalf{"sin", "1", "0.5", "1", "0", "0", "360", false};
// sin θ = 1/2 in radians.
constexpr Equation kSinHalfRad{"sin", "1", "0.5", "1", "0", "0", "2π", true};
// 2·sin θ = -1 in degrees: θ = 210° + 360°·m or θ = 330° + 360°·m.
constexpr Equation kSinMinusHalf{"sin", "2", "-1", "1", "0", "0", "360", false};
// sin θ = 1/2 on [-π°; π°], bounds typed as π in degrees: none inside.
constexpr Equation kSinHalfPiDegrees{"sin", "1", "0.5", "1", "0", "-π", "π", false};
// √(3)·sin(3θ) = 1.5, a typed with brackets: θ = 20° + 120°·m or θ = 40° + 120°·m.
constexpr Equation kBracketedA{"sin", "√(3)", "1.5", "3", "0", "0", "360", false};
// cos θ = 0.3 in degrees: no standard value, θ = ±72.542° + 360°·m.
constexpr Equation kCosInexact{"cos", "1", "0.3", "1", "0", "0", "360", false};
// cotan θ = 1: θ = 45° + 180°·m, with poles at 180°·m.
constexpr Equation kCotanOne{"cotan", "1", "1", "1", "0", "0", "360", false};
// 1E300·tan θ = 1E300: θ = 45° + 180°·m, and a left side beyond the doubles
// near the poles.
constexpr Equation kTanHuge{"tan", "1e300", "1e300", "1", "0", "0", "360", false};

struct CheckCase {
  const char* name;
  Equation equation;
  const char* answer;
  Verdict verdict;
  const char* note;  // a text one of the notes holds, or ""
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class Verdicts : public ::testing::TestWithParam<CheckCase> {};

TEST_P(Verdicts, VerdictAndNote) {
  const CheckCase& c = GetParam();
  const Equation& q = c.equation;
  const RequestRecord r = Request(q.function, {q.a, q.b, q.n, q.k, q.t1, q.t2}, q.radians);
  const AnswerCheck check = CheckAnswer(r, c.answer, 3, NumberFormat{});
  std::string all = check.headline;
  for (const std::string& n : check.notes) all += "\n" + n;
  EXPECT_EQ(VerdictKey(check.verdict), VerdictKey(c.verdict)) << all;
  EXPECT_NE(all.find(c.note), std::string::npos) << all;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, Verdicts, ::testing::Values(
    // The worked example as a key writes it, and in another order and form.
    CheckCase{"WorkedBothFamilies", kWorked, "0° + 120°k or 40° + 120°k", Verdict::Correct, ""},
    CheckCase{"WorkedCommaAndBareK", kWorked, "120°k, 40° + 120°k", Verdict::Correct, ""},
    // One family left out: the note names it.
    CheckCase{"WorkedOneFamilyMissing", kWorked, "40° + 120°k", Verdict::Incomplete, "Missing θ = 120°·m"},
    // The period of the argument, not of θ: every third solution only.
    CheckCase{"WorkedPeriodOfTheArgument", kWorked, "0° + 360°k or 40° + 360°k", Verdict::WrongPeriod, "the right one is 120°"},
    // 10° is no solution: the left side there.
    CheckCase{"WorkedWrongBase", kWorked, "10° + 120°k or 40° + 120°k", Verdict::Wrong, "2·sin(3·10° + 30°) = 1.732, not 1"},
    // The interval's list, complete, with 0° and 360° on its ends.
    CheckCase{"WorkedList", kWorked, "0°, 40°, 120°, 160°, 240°, 280°, 360°", Verdict::Correct, ""},
    CheckCase{"WorkedListEndMissing", kWorked, "0°, 40°, 120°, 160°, 240°, 280°", Verdict::Incomplete, "360°"},
    CheckCase{"WorkedListOutside", kWorked, "40°, 120°, 160°, 240°, 280°, 360°, 400°", Verdict::Wrong, "400° solves the equation but lies outside [0°; 360°]"},
    // The interval is named as typed, with the degree mark after π.
    CheckCase{"NoneInASymbolicDegreeInterval", kSinHalfPiDegrees, "no solution", Verdict::Correct, "No solution lies in [-π°; π°]."},
    CheckCase{"WorkedListOutsideNamesMissing", kWorked, "40°, 120°, 160°, 240°, 280°, 360°, 400°", Verdict::Wrong, "Missing in [0°; 360°]: 0°"},
    CheckCase{"WorkedListWrongValue", kWorked, "0°, 50°", Verdict::Wrong, "2·sin(3·50° + 30°) = 0, not 1"},
    CheckCase{"WorkedListBracesAndEquals", kWorked, "{θ = 0°; θ = 40°; θ = 120°; θ = 160°; θ = 240°; θ = 280°; θ = 360°}", Verdict::Correct, ""},
    // cos θ = -1/2: ± makes two families; the same two written out.
    CheckCase{"CosPlusMinus", kCosHalf, "±2π/3 + 2kπ", Verdict::Correct, ""},
    CheckCase{"CosTwoFamilies", kCosHalf, "2π/3 + 2kπ, 4π/3 + 2kπ", Verdict::Correct, ""},
    // Half the period adds 5π/3, where cos is +1/2.
    CheckCase{"CosHalfPeriod", kCosHalf, "2π/3 + kπ", Verdict::WrongPeriod, "5π/3"},
    CheckCase{"CosDomainClause", kCosHalf, "x = ±2π/3 + 2πn, n ∈ ℤ", Verdict::Correct, ""},
        // A negative base written out is a shifted one: right, written differently.
    CheckCase{"CosPiWord", kCosHalf, "2pi/3 + 2k*pi or -2pi/3 + 2k*pi", Verdict::Equivalent, "written differently"},
    // The interval list in decimals, good to the digits written.
    CheckCase{"CosListDecimals", kCosHalf, "2.094, 4.189", Verdict::Correct, ""},
    CheckCase{"CosListRoundedWrongly", kCosHalf, "2.094, 4.18", Verdict::Wrong, "rounded"},
    // No solution.
    CheckCase{"SinTwoNoSolution", kSinTwo, "no solution", Verdict::Correct, ""},
    CheckCase{"SinTwoEmptySet", kSinTwo, "∅", Verdict::Correct, ""},
    CheckCase{"SinTwoGivenFamilies", kSinTwo, "90° + 360°k", Verdict::Wrong, "no solution"},
    CheckCase{"SolutionsExist", kSinHalf, "none", Verdict::Wrong, "The solutions are"},
    // Written differently: a negative base, one family for two, two for one.
    CheckCase{"SinHalfShiftedBase", kSinHalf, "-330° + 360°k or 150° + 360°k", Verdict::Equivalent, "written differently"},
    CheckCase{"SinZeroTwoFamilies", kSinZero, "0° + 360°k or 180° + 360°k", Verdict::Equivalent, "written differently"},
    CheckCase{"SinZeroOneFamily", kSinZero, "180°k", Verdict::Correct, ""},
    CheckCase{"SinZeroDoublePeriod", kSinZero, "360°k", Verdict::WrongPeriod, "180°"},
    CheckCase{"SinHalfAlternating", kSinHalfRad, "(-1)^k·π/6 + kπ", Verdict::Correct, ""},
    CheckCase{"SinHalfDegreesInRadians", kSinHalfRad, "30° + 360°k or 150° + 360°k", Verdict::Correct, ""},
    CheckCase{"SinHalfMissingSecond", kSinHalfRad, "π/6 + 2kπ", Verdict::Incomplete, "sin is also 1/2 at π − π/6 = 5π/6"},
    // Below the axis the forms are those of a negative sine: 180° + c and 360° − c.
    CheckCase{"SinMinusHalfMissingFirst", kSinMinusHalf, "330° + 360°k", Verdict::Incomplete, "sin is -1/2 at 180° + 30° = 210°"},
    CheckCase{"SinMinusHalfMissingSecond", kSinMinusHalf, "210° + 360°k", Verdict::Incomplete, "sin is also -1/2 at 360° − 30° = 330°"},
    // A quotient without a standard value: decimals to the digits written.
    // A whole number near an inexact solution is that solution rounded too far.
    CheckCase{"CosInexactWholeDegrees", kCosInexact, "73°, 287°", Verdict::Wrong, "73° is not a solution: 72.542° is; write the decimals it rounds to."},
    // The left side at a wrong value names the value, in the function's own brackets.
    CheckCase{"WrongValueInItsBrackets", kSinHalf, "-30°", Verdict::Wrong, "sin(-30°) = -0.5, not 0.5"},
    // At a pole the left side has no value: cotan(0°) is cos/sin with sin 0 exactly.
    CheckCase{"WrongValueAtAPole", kCotanOne, "0°", Verdict::Wrong, "cotan(0°) = ±∞, not 1"},
    // tan(90°) is 1.6E16 in doubles: times 1E300 it overflows, and is written as the pole it is.
    CheckCase{"WrongValueOverflows", kTanHuge, "90°", Verdict::Wrong, "1E300·tan(90°) = ±∞, not 1E300"},
    // The period notes name each family once, and what the whole answer misses in order.
    CheckCase{"WrongPeriodMissesInOrder", kWorked, "0° + 360°k or 40° + 360°k", Verdict::WrongPeriod, "So it misses 120°, 160°, 240°, 280°."},
    // Both families of "±" under one note, with what each adds: -2π/3 + π adds π/3.
    // The argument is the function's own, not cut from the equation at its first bracket.
    CheckCase{"ArgumentAfterABracketedFactor", kBracketedA, "20° + 120°k", Verdict::Incomplete, "at 180° − 60° = 120°, so 3θ = 120° + 360°·m."},
    CheckCase{"PlusMinusHalfPeriodAddsBoth", kCosHalf, "±2π/3 + kπ", Verdict::WrongPeriod, "It adds π/3, 5π/3, which do not solve it."},
    CheckCase{"CosInexactDecimals", kCosInexact, "±72.542° + 360°k", Verdict::Correct, ""},
    CheckCase{"CosInexactOneSide", kCosInexact, "72.54° + 360°k", Verdict::Incomplete, "Missing"},
    // Unreadable: where reading stopped.
    CheckCase{"Unreadable", kWorked, "0° + 120°k or @", Verdict::Unreadable, "character 15"},
    CheckCase{"UnreadableMixed", kWorked, "0° + 120°k, 40°", Verdict::Unreadable, "families only"}
));
// clang-format on

struct ReadCase {
  const char* name;
  const char* text;
  bool radians;
  Answer::Kind kind;
  int count;            // families or values
  double firstRadians;  // base of the first family, or the first value
  double period;        // of the first family; 0 for values
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

// Relative, so that a value written with an exponent is held to its digits.
double Near(double expected) { return expected == 0 ? 1e-12 : 1e-12 * std::fabs(expected); }

class Reading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(Reading, KindCountAndFirst) {
  const ReadCase& c = GetParam();
  const Answer a = ReadAnswer(c.text, c.radians);
  ASSERT_EQ(static_cast<int>(a.kind), static_cast<int>(c.kind))
      << a.problem << " at " << a.stoppedAt;
  if (c.kind == Answer::Kind::Families) {
    ASSERT_EQ(static_cast<int>(a.families.size()), c.count);
    EXPECT_NEAR(a.families[0].base.radians, c.firstRadians, Near(c.firstRadians));
    EXPECT_NEAR(a.families[0].period.radians, c.period, Near(c.period));
  } else if (c.kind == Answer::Kind::Values) {
    ASSERT_EQ(static_cast<int>(a.values.size()), c.count);
    EXPECT_NEAR(a.values[0].radians, c.firstRadians, Near(c.firstRadians));
  }
}

constexpr double kPi = 3.141592653589793;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, Reading, ::testing::Values(
    ReadCase{"DegreesPeriodAfter", "30° + 360°k", false, Answer::Kind::Families, 1, kPi / 6, 2 * kPi},
    ReadCase{"DegreesLetterFirst", "30° + k·360°", false, Answer::Kind::Families, 1, kPi / 6, 2 * kPi},
    ReadCase{"BracketedPeriod", "30 + k(360)", false, Answer::Kind::Families, 1, kPi / 6, 2 * kPi},
    ReadCase{"TwoKPi", "π/6 + 2kπ", true, Answer::Kind::Families, 1, kPi / 6, 2 * kPi},
    ReadCase{"TwoPiK", "π/6 + 2πk", true, Answer::Kind::Families, 1, kPi / 6, 2 * kPi},
    ReadCase{"KTwoPi", "-π/6 + k2π", true, Answer::Kind::Families, 1, -kPi / 6, 2 * kPi},
    ReadCase{"PlusMinusTwoFamilies", "±π/3 + 2kπ", true, Answer::Kind::Families, 2, kPi / 3, 2 * kPi},
    ReadCase{"AlternatingTwoFamilies", "(-1)^k·π/6 + kπ", true, Answer::Kind::Families, 2, kPi / 6, 2 * kPi},
    ReadCase{"BareKPi", "kπ", true, Answer::Kind::Families, 1, 0, kPi},
    ReadCase{"ThetaEquals", "θ = 120°k", false, Answer::Kind::Families, 1, 0, 2 * kPi / 3},
    ReadCase{"MinusSignU2212", "−π/6 + 2kπ", true, Answer::Kind::Families, 1, -kPi / 6, 2 * kPi},
    ReadCase{"IntegerClauseWords", "x = π/2 + kπ, k integer", true, Answer::Kind::Families, 1, kPi / 2, kPi},
    ReadCase{"IntegerClauseZ", "t = π/2 + 2πm, m ∈ Z", true, Answer::Kind::Families, 1, kPi / 2, 2 * kPi},
    ReadCase{"ValuesComma", "30°, 150°", false, Answer::Kind::Values, 2, kPi / 6, 0},
    ReadCase{"ValuesBraces", "{π/6; 5π/6}", true, Answer::Kind::Values, 2, kPi / 6, 0},
    ReadCase{"ValuesOr", "θ = 30° or θ = 150°", false, Answer::Kind::Values, 2, kPi / 6, 0},
    ReadCase{"ValuesDecimals", "0.524, 2.618", true, Answer::Kind::Values, 2, 0.524, 0},
    // The program's own results far below one come with an exponent.
    ReadCase{"ValuesExponent", "6.36E-15°, 180°", false, Answer::Kind::Values, 2, 6.36e-15 * kPi / 180, 0},
    // 636/10^18 over 180 does not fit a fraction of 64 bits: the value stays.
    ReadCase{"ValuesSmallExponent", "6.36E-16°", false, Answer::Kind::Values, 1, 6.36e-16 * kPi / 180, 0},
    ReadCase{"NoSolutionWords", "No solution", false, Answer::Kind::NoSolution, 0, 0, 0},
    ReadCase{"NoSolutionEmptyBraces", "{}", false, Answer::Kind::NoSolution, 0, 0, 0},
    ReadCase{"Empty", "", false, Answer::Kind::Unreadable, 0, 0, 0},
    ReadCase{"ZeroPeriod", "30° + 0k", false, Answer::Kind::Unreadable, 0, 0, 0},
    ReadCase{"TwoPis", "ππ", true, Answer::Kind::Unreadable, 0, 0, 0},
    ReadCase{"DanglingPlus", "30° +", false, Answer::Kind::Unreadable, 0, 0, 0},
    ReadCase{"LongNumber", "123456789012345678", false, Answer::Kind::Unreadable, 0, 0, 0}
));
// clang-format on

TEST(Reading, DecimalToleranceIsHalfTheLastDigit) {
  const Answer a = ReadAnswer("0.524", true);
  ASSERT_EQ(a.values.size(), 1u);
  EXPECT_DOUBLE_EQ(a.values[0].tolerance, 0.0005);
  EXPECT_FALSE(a.values[0].piUnits && a.values[0].tolerance == 0);
  const Answer b = ReadAnswer("30°", true);
  ASSERT_EQ(b.values.size(), 1u);
  EXPECT_EQ(b.values[0].tolerance, 0);
  ASSERT_TRUE(b.values[0].piUnits);
  EXPECT_EQ(*b.values[0].piUnits, (Rational{1, 6}));
}

// Answers made from the true families by the edits students make get the
// verdict each edit deserves; the true families themselves are never judged
// anything but right.
// The two families of a "±" answer share one note on their period, not one each.
TEST(Verdicts, PlusMinusFamiliesShareOnePeriodNote) {
  const Equation& q = kCosHalf;
  const RequestRecord r = Request(q.function, {q.a, q.b, q.n, q.k, q.t1, q.t2}, q.radians);
  const AnswerCheck check = CheckAnswer(r, "±2π/3 + kπ", 3, NumberFormat{});
  EXPECT_EQ(VerdictKey(check.verdict), VerdictKey(Verdict::WrongPeriod));
  EXPECT_EQ(check.notes.size(), 1u) << check.notes.front();
}

TEST(Verdicts, EditsOfTheTrueFamilies) {
  std::mt19937 rng(20261225);
  const char* functions[] = {"sin", "cos", "tan", "cotan", "sec", "cosec"};
  const char* quotients[] = {"0.5", "-0.5", "√2/2", "-√3/2", "1", "√3", "2", "-2"};
  const char* ns[] = {"1", "2", "3", "-1", "0.5"};
  const char* ks[] = {"0", "30", "-45", "90"};
  int judged = 0;
  for (int i = 0; i < 400; ++i) {
    const char* f = functions[rng() % 6];
    const char* b = quotients[rng() % 8];
    const char* n = ns[rng() % 5];
    const char* k = ks[rng() % 4];
    const RequestRecord r = Request(f, {"1", b, n, k, "0", "360"}, false);
    if (r.outcome != RequestOutcome::Solved) continue;
    const GeneralSolution g = SolveGeneral(r.state, false);
    if (!g.exact) continue;
    auto deg = [](Rational piUnits) {
      const Rational d = *Times(piUnits, Rational{180, 1});
      return std::to_string(d.num) + (d.den != 1 ? "/" + std::to_string(d.den) : "") + "°";
    };
    std::string truth, shifted, halved, dropped;
    for (int j = 0; j < g.count; ++j) {
      const ExactPiFamily& fam = g.exactTheta[j];
      const std::string sep = j ? " or " : "";
      truth += sep + deg(fam.base) + " + " + deg(fam.period) + "k";
      shifted += sep + deg(*Plus(fam.base, fam.period)) + " + " + deg(fam.period) + "k";
      halved += sep + deg(fam.base) + " + " + deg(*Over(fam.period, Rational{2, 1})) + "k";
      if (j == 0 && g.count == 2) dropped = deg(fam.base) + " + " + deg(fam.period) + "k";
    }
    const auto verdict = [&](const std::string& answer) {
      return CheckAnswer(r, answer, 3, NumberFormat{}).verdict;
    };
    EXPECT_EQ(verdict(truth), Verdict::Correct)
        << f << " " << b << " " << n << " " << k << ": " << truth;
    EXPECT_EQ(verdict(shifted), Verdict::Equivalent) << shifted;
    const Verdict h = verdict(halved);
    EXPECT_TRUE(h == Verdict::WrongPeriod || h == Verdict::Wrong) << halved;
    if (!dropped.empty()) {
      EXPECT_EQ(verdict(dropped), Verdict::Incomplete) << dropped;
    }
    ++judged;
  }
  EXPECT_GT(judged, 100);
}

}  // namespace
}  // namespace quelmar
