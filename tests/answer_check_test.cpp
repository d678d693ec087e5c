// SPDX-License-Identifier: GPL-3.0-or-later
// Judging a student's answer: the reader of hand-written notation, and the
// verdict with its notes for right, differently written, incomplete, wrong
// and wrongly periodic answers, as a marking guide gives them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include <random>

#include "input/answer_reader.h"
#include "present/answer_check.h"
#include "present/text_request.h"
#include "solver/function_table.h"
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
// sin θ = 0 on (0°; 360°): 180° alone, the ends left out.
constexpr Equation kSinZeroOpen{"sin", "1", "0", "1", "0", "(0", "360)", false};
// tan θ = 0.005: 0.286° + 180°·m, written 180°·m at 0 decimals.
constexpr Equation kTanSmall{"tan", "1", "0.005", "1", "0", "0", "360", false};
// 2cos 7θ = √3: π/42 + 2π/7·m and 11π/42 + 2π/7·m, a period below one radian.
constexpr Equation kCosSeven{"cos", "2", "√3", "7", "0", "0", "2π", true};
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
// 2·sin θ = 1 in degrees and in radians: 30° and 150°, π/6 and 5π/6.
constexpr Equation kTwoSinOne{"sin", "2", "1", "1", "0", "0", "360", false};
constexpr Equation kTwoSinOneRad{"sin", "2", "1", "1", "0", "0", "2pi", true};
// -sin(4θ) = -0.999 on [-π; π]: eight solutions in four close pairs
// (-2.757 and -2.741 ..., 0.382 and 0.398).
constexpr Equation kCloseSines{"sin", "-1", "-0.999", "4", "0", "-π", "π", true};
// cos(4θ + π/4) = -0.999 on [0; 2π]: eight solutions, pairs that one
// decimal cannot tell apart.
constexpr Equation kCloseCosines{"cos", "1", "-0.999", "4", "π/4", "0", "2π", true};
// tan(12θ + π/3)/2 = 1/2 on [5.5; 6.1]: 263π/144 = 5.738 and 275π/144 = 5.9996.
constexpr Equation kTanTwelve{"tan", "1/2", "1/2", "12", "π/3", "5.5", "6.1", true};
// tan θ = 5: 78.69° and 258.69°, no whole degrees.
constexpr Equation kTanFive{"tan", "1", "5", "1", "0", "0", "360", false};
// 3·sin θ = 2: 41.81° and 138.19°.
constexpr Equation kThreeSinTwo{"sin", "3", "2", "1", "0", "0", "360", false};
// 3·sin θ = 2 in radians: 0.73 and 2.412.
constexpr Equation kThreeSinTwoRad{"sin", "3", "2", "1", "0", "0", "2π", true};
// sin 2θ = -√2/2: 112.5°, 157.5°, 292.5°, 337.5°, exact and half way between degrees.
constexpr Equation kSinTwoTheta{"sin", "1", "-√2/2", "2", "0", "0", "360", false};
// sin θ = 0 on [0; 2π), the end 2π left out: 0 and π.
constexpr Equation kSinZeroHalfOpen{"sin", "1", "0", "1", "0", "0", "2π)", true};
// √3·tan 2θ = 1 on [0; 2π]: π/12 + kπ/2.
constexpr Equation kRootThreeTan{"tan", "√3", "1", "2", "0", "0", "2π", true};

struct CheckCase {
  const char* name;
  Equation equation;
  const char* answer;
  Verdict verdict;
  const char* note;   // a text the verdict's sentence or one of the notes holds, or ""
  int precision = 3;  // of the fields, which the notes never round to
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class Verdicts : public ::testing::TestWithParam<CheckCase> {};

TEST_P(Verdicts, VerdictAndNote) {
  const CheckCase& c = GetParam();
  const Equation& q = c.equation;
  const RequestRecord r = Request(q.function, {q.a, q.b, q.n, q.k, q.t1, q.t2}, q.radians);
  const AnswerCheck check = CheckAnswer(r, c.answer, c.precision, NumberFormat{});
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
    // An open end is named open: a solution on it lies outside the interval.
    CheckCase{"OpenEndsNamedOpen", kSinZeroOpen, "0°, 180°, 360°", Verdict::Wrong, "0° solves the equation but lies outside (0°; 360°)."},
    CheckCase{"OpenEndsInTheList", kSinZeroOpen, "no solution", Verdict::Wrong, "In (0°; 360°): 180°."},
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
    CheckCase{"SinHalfDegreesInRadians", kSinHalfRad, "30° + 360°k or 150° + 360°k", Verdict::Correct, "Correct, but the exercise asks for radians."},
    // An answer in the other unit is judged as written and noted; plain numbers in the other unit get the hint.
    CheckCase{"DegreeValuesInRadians", kTwoSinOneRad, "30°, 150°", Verdict::Correct, "Correct, but the exercise asks for radians."},
    CheckCase{"LooksLikeRadians", kThreeSinTwo, "0.73, 2.41", Verdict::Wrong, "These look like radians: the exercise asks for degrees."},
    CheckCase{"LooksLikeDegrees", kTwoSinOneRad, "30, 150", Verdict::Wrong, "These look like degrees: the exercise asks for radians."},
    CheckCase{"SinHalfMissingSecond", kSinHalfRad, "π/6 + 2kπ", Verdict::Incomplete, "sin is also 1/2 at π − π/6 = 5π/6"},
    // Below the axis the forms are those of a negative sine: 180° + c and 360° − c.
    CheckCase{"SinMinusHalfMissingFirst", kSinMinusHalf, "330° + 360°k", Verdict::Incomplete, "sin is -1/2 at 180° + 30° = 210°"},
    CheckCase{"SinMinusHalfMissingSecond", kSinMinusHalf, "210° + 360°k", Verdict::Incomplete, "sin is also -1/2 at 360° − 30° = 330°"},
    // A quotient without a standard value: decimals to the digits written.
    // A whole number near a solution that is not whole is that solution to the nearest degree.
    CheckCase{"CosInexactWholeDegrees", kCosInexact, "73°, 287°", Verdict::Correct, "Correct to the nearest degree."},
    // The left side at a wrong value names the value, in the function's own brackets.
    CheckCase{"WrongValueInItsBrackets", kSinHalf, "-30°", Verdict::Wrong, "sin(-30°) = -0.5, not 0.5"},
    // At a pole the left side has no value: cotan(0°) is cos/sin with sin 0 exactly.
    CheckCase{"WrongValueAtAPole", kCotanOne, "0°", Verdict::Wrong, "cotan(0°) = ±∞, not 1"},
    // tan(90°) is 1.6E16 in doubles: times 1E300 it overflows, and is written as the pole it is.
    CheckCase{"WrongValueOverflows", kTanHuge, "90°", Verdict::Wrong, "1E300·tan(90°) = ±∞, not 1E300"},
    // The period notes name each family once, and what the whole answer misses in order.
    CheckCase{"WrongPeriodMissesInOrder", kWorked, "0° + 360°k or 40° + 360°k", Verdict::WrongPeriod, "So in [0°; 360°] it misses 120°, 160°, 240°, 280°."},
    // Every value it misses in the interval, not those of one turn of the period ("So it misses 7π/12.").
    // A family missing altogether has its own note; the period's names only what the period misses.
    CheckCase{"WrongPeriodAndMissingFamily", kWorked, "0° + 360°k", Verdict::WrongPeriod, "So in [0°; 360°] it misses 120°, 240°."},
    CheckCase{"WrongPeriodMissesInTheInterval", kRootThreeTan, "π/12 + kπ", Verdict::WrongPeriod, "So in [0; 2π] it misses 7π/12, 19π/12."},
    // Both families of "±" under one note, with what each adds: -2π/3 + π adds π/3.
    // The argument is the function's own, not cut from the equation at its first bracket.
    CheckCase{"ArgumentAfterABracketedFactor", kBracketedA, "20° + 120°k", Verdict::Incomplete, "at 180° − 60° = 120°, so 3θ = 120° + 360°·m."},
    CheckCase{"PlusMinusHalfPeriodAddsBoth", kCosHalf, "±2π/3 + kπ", Verdict::WrongPeriod, "It adds π/3, 5π/3, which do not solve it."},
    CheckCase{"CosInexactDecimals", kCosInexact, "±72.542° + 360°k", Verdict::Correct, ""},
    CheckCase{"CosInexactOneSide", kCosInexact, "72.54° + 360°k", Verdict::Incomplete, "Missing"},
    // Unreadable: where reading stopped.
    CheckCase{"Unreadable", kWorked, "0° + 120°k or @", Verdict::Unreadable, "character 15"},
    CheckCase{"UnreadableMixed", kWorked, "0° + 120°k, 40°", Verdict::Unreadable, "families only"},
    // Brackets nest a bounded depth: the 101st "(" is where reading stops (kMaxDepth 100 → 100000 crashes or reads on).
    CheckCase{"DeepBrackets", kTwoSinOne, "((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((30", Verdict::Unreadable, "character 101, where a number, π or an integer letter (brackets go at most 100 deep)"},
    // Each written value stands for one solution: 7 for 8 is a count short (a match that marks every solution in reach passed).
    CheckCase{"SevenValuesForEight", kCloseSines, "-2.76, -2.74, -1.19, -1.17, 0.4, 1.95, 1.97", Verdict::Incomplete, "Missing in [-π; π]: 0.382.", 2},
    CheckCase{"FiveValuesForEight", kCloseCosines, "0.6, 2.1, 2.2, 3.7, 5.3", Verdict::Incomplete, "Missing in [0; 2π]: ", 1},
    CheckCase{"EightValuesForEight", kCloseCosines, "0.6, 0.6, 2.1, 2.2, 3.7, 3.7, 5.3, 5.3", Verdict::Correct, "Correct.", 1},
    // A value written twice stands for one solution; the other is missing.
    CheckCase{"WrittenTwice", kTwoSinOne, "30°, 30°", Verdict::Incomplete, "30° is written twice."},
    // The fields' own list at 3 decimals writes 275π/144 as 6: that is it rounded.
    CheckCase{"FieldsWholeNumber", kTanTwelve, "5.738 ; 6", Verdict::Correct, ""},
    // A note names the solution nearest the wrong value, not the first in reach (the first-found loop named 263π/144).
    CheckCase{"NearestSolutionNamed", kTanTwelve, "7", Verdict::Wrong, "7 is not 275π/144 rounded to the digits written."},
    // ... and one that no other value stands for before a nearer one that another does.
    CheckCase{"FreeSolutionNamed", kTanTwelve, "5.738 ; 5", Verdict::Wrong, "5 is not 275π/144 rounded to the digits written."},
    // Rounded to the nearest degree, said in the verdict (HalfUnit 0.5 → 0 made it wrong).
    CheckCase{"NearestDegree", kTanFive, "79°, 259°", Verdict::Correct, "Correct to the nearest degree."},
    CheckCase{"NearestDegreeAtPrecisionZero", kTanFive, "79°, 259°", Verdict::Correct, "Correct to the nearest degree.", 0},
    // Whole numbers rounded the wrong way, the solution named at 3 decimals (HalfUnit's 0.5 → 0 made them "does not solve it").
    CheckCase{"WholeRoundedWrongly", kTanFive, "78°, 259°", Verdict::Wrong, "78° is not 78.69° rounded to the digits written."},
    CheckCase{"WholeRoundedWronglyBelow", kThreeSinTwo, "41°, 138°", Verdict::Wrong, "41° is not 41.81° rounded to the digits written."},
    // A whole number never stands for a whole solution it differs from (WholeIn always false made 31° stand for 30°).
    CheckCase{"WholeSolutionIsExact", kTwoSinOne, "31°, 150°", Verdict::Wrong, "31° does not solve it: 2·sin(31°) = 1.03, not 1."},
    // One rule for every value: each of 112.5° ... 337.5° to the nearest degree, half up (338° was "does not solve it").
    CheckCase{"HalfUpEveryValue", kSinTwoTheta, "113°, 158°, 293°, 338°", Verdict::Correct, "Correct to the nearest degree."},
    // The notes at every precision are true: 3 decimals at least, never E-notation (precision 0 gave "3·sin(42°) = 2, not 2";
    // places 2 for decimals_ failed these, kNotePrecision 0 the working's row).
    CheckCase{"NotesAtPrecisionZero", kThreeSinTwo, "41° + 360°k or 138° + 360°k", Verdict::Wrong, "3·sin(41°) = 1.968, not 2.", 0},
    // A family's whole base is its true base rounded, as the general solution reads at 0 decimals (bases never
    // rounded made "θ = 79° + 180°·m" wrong); never a whole solution it differs from, nor rounded the wrong way.
    CheckCase{"WholeBaseOfAFamily", kTanFive, "θ = 79° + 180°·m, m ∈ ℤ", Verdict::Correct, "Correct to the nearest degree.", 0},
    CheckCase{"WholeBasesOfTwoFamilies", kThreeSinTwo, "42° + 360°k or 138° + 360°k", Verdict::Correct, "Correct to the nearest degree.", 0},
    CheckCase{"WholeBaseInRadians", kThreeSinTwoRad, "1 + 2kπ or 2 + 2kπ", Verdict::Correct, "Correct to the nearest whole number."},
    // No base is the whole number 0 (a base needed a term to be a rounding); where a whole base rounds members of
    // both families, it stands for the one no other base stands for (the nearest member alone took the first twice).
    CheckCase{"NoBaseIsAWholeZero", kTanSmall, "θ = 180°·m, m ∈ ℤ", Verdict::Correct, "Correct to the nearest degree.", 0},
    CheckCase{"WholeBaseTakesTheFreeFamily", kCosSeven, "θ = 7.5E-2 + 2π/7·m or θ = 1 + 2π/7·m, m ∈ ℤ", Verdict::Correct, "Correct to the nearest whole number.", 0},
    CheckCase{"WholeBaseNotForAWholeSolution", kTwoSinOne, "31° + 360°k or 150° + 360°k", Verdict::Wrong, "2·sin(31°) = 1.03, not 1."},
    CheckCase{"WholeBaseRoundedWrongly", kTanFive, "78° + 180°k", Verdict::Wrong, "tan(78°) = 4.705, not 5."},
    CheckCase{"FamilyAtPrecisionZero", kThreeSinTwoRad, "0.73 + 2kπ", Verdict::Incomplete, "Missing θ = 2.412 + 6.283·m: sin is also 0.667 at π − 0.73 = 2.412.", 0},
    CheckCase{"WorkingAtPrecisionZero", kCosInexact, "none", Verdict::Wrong, "The solutions are θ = 72.542° + 360°·m or θ = 287.458°", 0},
    CheckCase{"NotesAtPrecisionOne", kThreeSinTwo, "41.8°, 138.3°", Verdict::Wrong, "138.3° is not 138.19° rounded to the digits written.", 1},
    CheckCase{"NotesAtPrecisionTwo", kThreeSinTwo, "41.81° + 360°k", Verdict::Incomplete, "sin is also 0.667 at 180° − 41.81° = 138.19°", 2},
    CheckCase{"NotesAtPrecisionThree", kThreeSinTwo, "0.73, 2.41", Verdict::Wrong, "3·sin(0.73) = 0.038, not 2."},
    // As many decimals as the student wrote: 287.4576° is not shortened to 287.458° (max(3, precision) alone did).
    CheckCase{"NotesKeepTheStudentsDigits", kCosInexact, "72.5424°, 287.4577°", Verdict::Wrong, "287.4577° is not 287.4576° rounded to the digits written."},
    // 17 digits read (kMaxDigits 17 → 16 made it unreadable).
    CheckCase{"SeventeenDigits", kTwoSinOne, "30.000000000000000, 150", Verdict::Correct, ""},
    // U+2212 before an exponent's digits (dropping U'−' there made it unreadable).
    CheckCase{"MinusSignInExponent", kTwoSinOneRad, "5.236E−1, 2.618", Verdict::Correct, ""},
    // An exponent moves the last digit: 5.25E-1 is good to 0.0005 (decimals + exponent read it to 0.05 and said "Correct").
    CheckCase{"ExponentDigits", kTwoSinOneRad, "5.25E-1, 2.618", Verdict::Wrong, "5.25E-1 is not π/6 rounded to the digits written."},
    // π without ° is radians in a degree exercise too (dropping !term.pi read π/6 as 0.52°).
    CheckCase{"PiInDegrees", kTwoSinOne, "π/6, 5π/6", Verdict::Correct, "Correct."},
    // A period written with a minus is the same period (not negating its π units gave "written differently").
    CheckCase{"NegativePeriod", kTwoSinOne, "30° − 360°k or 150° − 360°k", Verdict::Correct, "Correct."},
    // A closing clause on the letter, bare (dropping the letter z as ℤ refused it) and in brackets (the bracket read as a
    // factor refused it at "∈").
    CheckCase{"DomainClause", kTwoSinOne, "30° + 360°k or 150° + 360°k k ∈ Z", Verdict::Correct, "Correct."},
    CheckCase{"DomainClauseInBrackets", kTwoSinOne, "30° + 360°k or 150° + 360°k (k ∈ ℤ)", Verdict::Correct, "Correct."},
    // The largest period denominator, 24 (kMaxPeriodDenominator 24 → 23 lost the note's list).
    CheckCase{"LargestPeriodDenominator", kTwoSinOne, "30° + 15°k", Verdict::WrongPeriod, "It adds 45°, 60°, 75°, 90°, …"},
    // Four values listed, then … (kMaxListed 4 → 5 listed a fifth).
    CheckCase{"ListedValuesLimit", kTwoSinOne, "30° + 30°k", Verdict::WrongPeriod, "It adds 60°, 90°, 120°, 180°, …, which"},
    // A family written twice is the same set written differently (dropping the count from sameForm said "Correct").
    // A base 10^24 degrees out: the doubles cannot tell its class, so it is
    // never taken for a true family (it was judged "written differently",
    // and its turns overflowed a 64-bit integer; found by fuzzing).
    CheckCase{"BaseTooFarToTell", kTwoSinOne, "909π9999393999999939 + 690°k", Verdict::Wrong, "does not solve it"},
    // The notes write the interval as it was typed, its open end too (they
    // wrote "[0; 2π]" for [0; 2π)).
    CheckCase{"OpenEndInTheNote", kSinZeroHalfOpen, "0", Verdict::Incomplete, "Missing in [0; 2π): π."},
    CheckCase{"FamilyWrittenTwice", kTwoSinOne, "30° + 360°k or 150° + 360°k or 30° + 360°k", Verdict::Equivalent, "Correct, written differently"},
    // Rounded wrongly, named as such (4·half → 3·half made it "does not solve it").
    CheckCase{"RoundedWrongly", kTwoSinOneRad, "0.54, 2.618", Verdict::Wrong, "0.54 is not π/6 rounded to the digits written."},
    // The key's own words: each read to the values or families it means.
    CheckCase{"KeyAnd", kThreeSinTwo, "41.8° and 138.2°", Verdict::Correct, "Correct."},
    CheckCase{"KeyApprox", kThreeSinTwo, "θ ≈ 41.81° or θ ≈ 138.19°", Verdict::Correct, "Correct."},
    CheckCase{"KeyWhereInteger", kTwoSinOneRad, "x = π/6 + 2kπ or x = 5π/6 + 2kπ, where k is an integer", Verdict::Correct, "Correct."},
    CheckCase{"KeyForAnyInteger", kTwoSinOneRad, "π/6 + 2kπ, 5π/6 + 2kπ for any integer k.", Verdict::Correct, "Correct."},
    CheckCase{"KeyNInZ", kTwoSinOneRad, "π/6 + 2nπ, 5π/6 + 2nπ, where n ∈ ℤ", Verdict::Correct, "Correct."},
    CheckCase{"KeyInI", kTwoSinOneRad, "π/6 + 2nπ, 5π/6 + 2nπ, n ∈ I", Verdict::Correct, "Correct."},
    CheckCase{"KeyAlternatingPlusOne", kSinMinusHalf, "x = 180°k + (−1)^(k+1)·30°", Verdict::Equivalent, "written differently"},
    CheckCase{"KeyAlternatingMinusOne", kSinMinusHalf, "x = 180°n + (−1)^(n−1)·30°", Verdict::Equivalent, "written differently"},
    CheckCase{"KeyNoSolutionFullStop", kSinTwo, "No solution.", Verdict::Correct, ""},
    CheckCase{"KeyThereIsNoSolution", kSinTwo, "there is no solution", Verdict::Correct, ""},
    CheckCase{"KeyNoRealSolutions", kSinTwo, "There are no real solutions.", Verdict::Correct, ""},
    CheckCase{"KeyClosingFullStop", kTwoSinOne, "30°, 150°.", Verdict::Correct, "Correct."},
    // Reading stops where it stops, not at a full stop further on (the lexer's "." error came first).
    CheckCase{"StopsWhereItStops", kTwoSinOne, "30° + , @", Verdict::Unreadable, "character 7, where a number, π or an integer letter was expected"},
    // Where the lexer stops, its own reason (the reader's "a number, π or an integer letter" lost it).
    CheckCase{"LexerReason", kTwoSinOne, "30°, @ 150°.", Verdict::Unreadable, "character 6, where a number, π, °, a letter, a sign or a separator was expected"}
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
    ReadCase{"LongNumber", "123456789012345678", false, Answer::Kind::Unreadable, 0, 0, 0},
    // A clause on the letter with nothing before it is no answer (it read as an empty list).
    ReadCase{"ClauseAlone", "k ∈ ℤ", false, Answer::Kind::Unreadable, 0, 0, 0}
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

// The notes' values, read back, and the fields' own list as an answer, over
// random requests at each precision of the fields.
class NoteTruth {
 public:
  explicit NoteTruth(const RequestRecord& r) : r_(r) {
    const double factor = r.radians ? 1.0 : kPi / 180;
    for (double v : r.interval.values) listed_.push_back(v * factor);
  }

  // A text a note gives as a solution: within its digits of a listed one.
  bool IsListed(const std::string& text) const {
    const Answer a = ReadAnswer(text, r_.radians);
    if (a.kind != Answer::Kind::Values || a.values.size() != 1) return false;
    const AnswerValue& v = a.values[0];
    for (double l : listed_)
      if (std::fabs(v.radians - l) <= v.tolerance + 1e-9 * (1 + std::fabs(l))) return true;
    return false;
  }

  // "X does not solve it: a·f(...) = W, not B": W is the left side at X to its digits.
  bool LeftSideTrue(const std::string& x, const std::string& w) const {
    if (w == "±∞" || w == "undefined") return true;
    const Answer at = ReadAnswer(x, r_.radians);
    const double theta = at.values.at(0).radians;  // the state's n and k act on radians
    double f = 0;
    if (!RowOf(r_.function).value(r_.state.rN * theta + r_.state.rK, f)) return true;
    const double left = r_.state.rA * f;
    const std::size_t point = w.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(w.size() - point - 1);
    return std::fabs(std::stod(w) - left) <=
           0.5 * std::pow(10.0, -decimals) + 1e-9 * (1 + std::fabs(left));
  }

 private:
  const RequestRecord& r_;
  std::vector<double> listed_;
};

// The values after "prefix" up to the closing full stop, split at ", ".
std::vector<std::string> ListAfter(const std::string& note, const std::string& prefix) {
  std::vector<std::string> out;
  const std::size_t from = note.find(prefix);
  if (from == std::string::npos) return out;
  std::string rest = note.substr(from + prefix.size());
  if (!rest.empty() && rest.back() == '.') rest.pop_back();
  for (std::size_t i = 0; i <= rest.size();) {
    const std::size_t comma = std::min(rest.find(", ", i), rest.size());
    out.push_back(rest.substr(i, comma - i));
    i = comma + 2;
  }
  return out;
}

TEST(Verdicts, FieldsTextIsRightAndNotesAreTrueAtEveryPrecision) {
  std::mt19937 rng(20270104);
  const char* functions[] = {"sin", "cos", "tan", "cotan", "sec", "cosec"};
  const char* as[] = {"1", "2", "3", "-2", "0.5"};
  const char* bs[] = {"0.3", "0.5", "-0.7", "2", "1", "√3", "-1.25", "0.999"};
  const char* ns[] = {"1", "2", "3", "0.5", "-1", "4"};
  const char* ks[] = {"0", "30", "-45", "17.5"};
  int judged = 0, notesRead = 0;
  for (int i = 0; i < 600; ++i) {
    const bool radians = rng() % 2;
    const int precision = static_cast<int>(rng() % 4);
    const std::string k = radians ? std::string(ks[rng() % 4]) + "/60" : ks[rng() % 4];
    const RequestRecord r =
        SolveTexts(functions[rng() % 6],
                   {as[rng() % 5], bs[rng() % 8], ns[rng() % 6], k, "0", radians ? "2π" : "360"},
                   radians, NumberFormat{}, precision);
    if (r.outcome != RequestOutcome::Solved ||
        r.interval.status != IntervalSolutions::Status::Listed || r.interval.values.empty())
      continue;
    const std::string what =
        std::string(RowOf(r.function).name) + " a=" + std::to_string(r.state.rA) +
        " b=" + std::to_string(r.state.rB) + " n=" + std::to_string(r.state.rN) +
        " k=" + std::to_string(r.state.rK) + " at precision " + std::to_string(precision);
    // The fields' own list is right.
    const AnswerCheck own = CheckAnswer(r, r.intervalText, precision, NumberFormat{});
    EXPECT_EQ(own.verdict, Verdict::Correct) << what << ": " << r.intervalText;
    // The list with its first value moved and its last dropped: every value
    // in every note is true of the request.
    std::string list = r.intervalText;
    std::vector<std::string> parts;
    for (std::size_t at = 0; at <= list.size();) {
      const std::size_t semi = std::min(list.find(" ; ", at), list.size());
      parts.push_back(list.substr(at, semi - at));
      at = semi + 3;
    }
    const double shift = radians ? 0.37 : 21.0;
    const double first = r.interval.values.front() + shift;
    char moved[64];
    std::snprintf(moved, sizeof moved, "%.*f%s", precision, first, radians ? "" : "°");
    std::string changed = moved;
    for (std::size_t j = 1; j + 1 < parts.size(); ++j) changed += ", " + parts[j];
    const AnswerCheck check = CheckAnswer(r, changed, precision, NumberFormat{});
    const NoteTruth truth(r);
    for (const std::string& note : check.notes) {
      EXPECT_EQ(note.find("E-"), std::string::npos) << what << ": " << note;
      for (const std::string& v : ListAfter(note, "]: ")) {
        EXPECT_TRUE(truth.IsListed(v)) << what << ": " << note;
        ++notesRead;
      }
      if (const std::size_t is = note.find(" is not "); is != std::string::npos) {
        const std::size_t end = note.find(" rounded to the digits written.");
        ASSERT_NE(end, std::string::npos) << note;
        EXPECT_TRUE(truth.IsListed(note.substr(is + 8, end - is - 8))) << what << ": " << note;
        ++notesRead;
      }
      if (const std::size_t does = note.find(" does not solve it: "); does != std::string::npos) {
        const std::size_t eq = note.rfind(" = "), comma = note.rfind(", not ");
        ASSERT_TRUE(eq != std::string::npos && comma != std::string::npos && eq < comma) << note;
        EXPECT_TRUE(truth.LeftSideTrue(note.substr(0, does), note.substr(eq + 3, comma - eq - 3)))
            << what << ": " << note;
        ++notesRead;
      }
    }
    ++judged;
  }
  EXPECT_GT(judged, 200);
  EXPECT_GT(notesRead, 200);
}

}  // namespace
}  // namespace quelmar
