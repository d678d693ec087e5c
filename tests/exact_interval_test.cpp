// SPDX-License-Identifier: GPL-3.0-or-later
// The answer of exact requests: solutions on the interval's ends, 0 as 0,
// each value the double nearest to it; and every other request exactly as
// the walk of FindIntervalSolutions gives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "input/read_parameters.h"
#include "input/text_fields.h"
#include "present/exact_text.h"
#include "present/explain.h"
#include "present/recording_view.h"
#include "present/solve_request.h"
#include "present/text_request.h"
#include "solver/constants.h"
#include "solver/exact_interval.h"
#include "solver/exact_value.h"
#include "solver/interval_solutions.h"
#include "solver/solve_core.h"

namespace quelmar {
namespace {

struct KeyCase {
  const char* name;
  const char* function;
  std::array<std::string, 6> texts;  // a, b, n, k, theta1, theta2
  bool radians;
  const char* principal;
  const char* interval;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class AnswerKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(AnswerKey, ShowsTheExactAnswer) {
  const KeyCase& c = GetParam();
  const RequestRecord r = SolveTexts(c.function, c.texts, c.radians);
  EXPECT_EQ(r.principalText, c.principal);
  EXPECT_EQ(r.intervalText, c.interval);
  EXPECT_TRUE(r.intervalExact);
}

// Each row's why: the walk in doubles lands a last bit beside an end or
// beside 0; the exact path does not.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, AnswerKey, ::testing::Values(
    // 0 = 150 - 150 lies on theta1: the walk's 2*pi steps missed it.
    KeyCase{"ZeroOnTheta1", "sin", {"1", "0.5", "1", "150", "0", "360"}, false, "-120°", "0° ; 240° ; 360°"},
    // The walk gave 2.54E-14 for 0 and lost 360.
    KeyCase{"RootThreeBothEnds", "sin", {"1", "√3/2", "1", "120", "0", "360"}, false, "-60°", "0° ; 300° ; 360°"},
    // The principal solution is exactly 0, not -6.36E-15.
    KeyCase{"PrincipalZero", "sin", {"1", "-0.5", "1", "-30", "0", "360"}, false, "0°", "0° ; 240° ; 360°"},
    // Period 720: the only solution in [0; 360] is its end.
    KeyCase{"HalfNOnlyTheta2", "sin", {"1", "-0.5", "0.5", "30", "0", "360"}, false, "-120°", "360°"},
    KeyCase{"ThreeThetaZeroAndBothEnds", "sin", {"2", "1", "3", "30", "0", "360"}, false, "0°", "0° ; 40° ; 120° ; 160° ; 240° ; 280° ; 360°"},
    KeyCase{"RadiansBothEnds", "sin", {"1", "√3/2", "1", "2π/3", "0", "2π"}, true, "-1.047", "0 ; 5.236 ; 6.283"},
    // 1e15 degrees reduced exactly: 280 degrees, not 280.003.
    KeyCase{"LargeKInDegrees", "sin", {"1", "0.5", "1", "1e15", "0", "360"}, false, "-999999999999970°", "110° ; 230°"},
    // This k does not come back from radians as itself: the value as read counts.
    KeyCase{"LargeKNotKeptByRadians", "sin", {"1", "0.5", "1", "525054096457296", "0", "360"}, false, "-525054096457266°", "54° ; 294°"},
    // The ends for every function: on theta1, on theta2, on both, and 0.
    KeyCase{"CosBothEnds", "cos", {"1", "1", "1", "0", "0", "360"}, false, "0°", "0° ; 360°"},
    KeyCase{"CosRootThreeBothEnds", "cos", {"1", "√3/2", "1", "0", "30", "330"}, false, "30°", "30° ; 330°"},
    KeyCase{"CosMinusOneRadians", "cos", {"1", "-1", "1", "0", "π", "3π"}, true, "3.142", "3.142 ; 9.425"},
    KeyCase{"TanBothEnds", "tan", {"1", "1", "1", "0", "45", "225"}, false, "45°", "45° ; 225°"},
    KeyCase{"TanOnTheta2", "tan", {"1", "√3", "1", "0", "0", "60"}, false, "60°", "60°"},
    KeyCase{"TanZero", "tan", {"1", "0", "1", "0", "0", "180"}, false, "0°", "0° ; 180°"},
    KeyCase{"TanNegativeNRadians", "tan", {"1", "1", "-1", "π/4", "0", "π"}, true, "0", "0 ; 3.142"},
    KeyCase{"CotanOnTheta1", "cotan", {"1", "1", "1", "0", "45", "90"}, false, "45°", "45°"},
    KeyCase{"CotanRootsBothEnds", "cotan", {"1", "0", "1", "0", "-90", "90"}, false, "90°", "-90° ; 90°"},
    KeyCase{"SecBothEnds", "sec", {"1", "2", "1", "0", "-60", "60"}, false, "60°", "-60° ; 60°"},
    KeyCase{"SecOnePoint", "sec", {"1", "1", "1", "0", "0", "0"}, false, "0°", "0°"},
    KeyCase{"CosecBothEnds", "cosec", {"1", "2", "1", "0", "30", "150"}, false, "30°", "30° ; 150°"},
    KeyCase{"CosecOnTheta2", "cosec", {"1", "-1", "1", "0", "0", "270"}, false, "-90°", "270°"},
    KeyCase{"SinOnTheta2Radians", "sin", {"1", "1", "1", "0", "0", "π/2"}, true, "1.571", "1.571"},
    KeyCase{"SinZeroRadians", "sin", {"1", "0", "2", "0", "0", "π"}, true, "0", "0 ; 1.571 ; 3.142"},
    KeyCase{"NegativeNBothEnds", "sin", {"1", "0.5", "-1", "0", "-150", "-30"}, false, "-30°", "-150° ; -30°"},
    KeyCase{"FractionalBoundsOnSolutions", "sin", {"1", "0.5", "3", "0", "10", "50"}, false, "10°", "10° ; 50°"},
    // A bound that is a plain number in radians: 1 < pi/3 < 2 is decided
    // by the bits of pi.
    KeyCase{"RationalBoundRadians", "cos", {"1", "0.5", "1", "0", "1", "2"}, true, "1.047", "1.047"},
    // A decimal bound is the fraction it writes (3600001/10000): the
    // families decide, and 0 stays 0 (not 2.12E-15).
    KeyCase{"BoundOfManyDigits", "sin", {"2", "1", "3", "30", "0", "360.0001"}, false, "0°", "0° ; 40° ; 120° ; 160° ; 240° ; 280° ; 360°"},
    // 2π typed in degrees is 6.283°, compared with the solutions by the bits of pi.
    KeyCase{"PiBoundInDegrees", "sin", {"2", "1", "3", "30", "0", "2π"}, false, "0°", "0°"},
    // 13π° = 40.84°: the pi part of a bound in degrees counts.
    KeyCase{"PiBoundAboveASolutionInDegrees", "sin", {"2", "1", "3", "30", "0", "13π"}, false, "0°", "0° ; 40°"},
    // 59.99999999999999 is not 60: the solution 60° lies outside.
    KeyCase{"DecimalJustBelowASolution", "cos", {"1", "1/2", "1", "0", "59.99999999999999", "59.99999999999999"}, false, "60°", "No solution"},
    KeyCase{"SeventeenDigitsBelowASolution", "sin", {"1", "1/2", "1", "0", "0", "29.999999999999996"}, false, "30°", "No solution"},
    // 3/√3 is √3: b/a is exactly 1, though the doubles' quotient is above it.
    KeyCase{"RootOverRoot", "sin", {"√3", "3/√3", "1", "0", "0", "360"}, false, "90°", "90°"},
    KeyCase{"RootOverRootCos", "cos", {"2√3", "6/√3", "1", "0", "0", "360"}, false, "0°", "0° ; 360°"},
    // A large k with a fraction is exact at any size a double shows.
    KeyCase{"LargeKWithAFraction", "sin", {"1", "1/2", "1", "8796093022208.5", "0", "360"}, false, "-8796093022178.5°", "21.5° ; 261.5°"},
    KeyCase{"LargerKWithAFraction", "sin", {"1", "1/2", "1", "1125899906842624.5", "0", "360"}, false, "-1.12589990684259E15°", "205.5° ; 325.5°"},
    // Whole bounds as typed, beyond the integers that come back from radians as themselves.
    KeyCase{"LargeWholeBounds", "sin", {"2", "1", "1", "0", "2000000000002", "2000000000362"}, false, "30°", "2000000000190° ; 2000000000310°"}
));
// clang-format on

// Texts near an exact value are not that value: the request is answered by
// the double arithmetic, as every inexact one is (no exact principal
// solution, the walk's list).
struct NotExactCase {
  const char* name;
  const char* function;
  std::array<std::string, 6> texts;
  const char* interval;
};

void PrintTo(const NotExactCase& c, std::ostream* os) { *os << c.name; }

class NotExact : public ::testing::TestWithParam<NotExactCase> {};

TEST_P(NotExact, TakesTheDoubles) {
  const NotExactCase& c = GetParam();
  const RequestRecord r = SolveTexts(c.function, c.texts, false);
  EXPECT_FALSE(r.exact.has_value());
  EXPECT_FALSE(r.intervalExact);
  EXPECT_EQ(r.intervalText, c.interval);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, NotExact, ::testing::Values(
    // A quotient a last digit above 1/2: 30.000000000000014° is beyond 30.
    NotExactCase{"QuotientBesideAHalf", "sin", {"1", "0.5000000000000002", "1", "0", "0", "30"}, "No solution"},
    // n four units in the last place below 1 is no fraction of a small denominator.
    NotExactCase{"NBesideOne", "sin", {"1", "1/2", "0.9999999999999996", "0", "0", "30"}, "No solution"},
    // An ulp below 1 is not 1: two solutions beside 90°, written alike.
    NotExactCase{"QuotientBesideOne", "sin", {"1", "0.9999999999999998", "1", "0", "0", "180"}, "90° ; 90°"}
));
// clang-format on

// Exact values as the fields write degrees: the decimal where it ends, all
// its digits, with the format's separator; a fraction where it does not.
TEST(ExactText, DegreesAsTheFieldsWriteThem) {
  const RequestRecord r = SolveTexts("sin", {"1", "-√2/2", "2", "0", "0", "360"}, false);
  ASSERT_TRUE(r.intervalExact);
  EXPECT_EQ(ExactListText(r.exactInterval, false, '.'), "112.5° ; 157.5° ; 292.5° ; 337.5°");
  EXPECT_EQ(ExactListText(r.exactInterval, false, ','), "112,5° ; 157,5° ; 292,5° ; 337,5°");
  EXPECT_EQ(ExactAngleText({5, 27}, false, '.'), "100/3°");
  EXPECT_EQ(ExactAngleText({-1, 1440}, false, '.'), "-0.125°");
  EXPECT_EQ(ExactAngleText({1, 1000000000000000000}, false, '.'), "0.00000000000000018°");
  EXPECT_EQ(ExactAngleText({5, 6}, true, '.'), "5π/6");
}

// The doubles of exact values: the nearest one, also where a product or
// quotient of doubles would round the other way.
struct NearestCase {
  const char* name;
  Rational v;
  bool timesPi;
  double expected;  // from 50-digit decimal arithmetic
};

void PrintTo(const NearestCase& c, std::ostream* os) { *os << c.name; }

class Nearest : public ::testing::TestWithParam<NearestCase> {};

TEST_P(Nearest, IsTheDoubleNearestTheValue) {
  const NearestCase& c = GetParam();
  const double got = c.timesPi ? NearestDoubleTimesPi(c.v).value() : NearestDouble(c.v);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(c.expected));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, Nearest, ::testing::Values(
    NearestCase{"HalfPi", {1, 2}, true, 1.5707963267948966},
    NearestCase{"TwoPi", {2, 1}, true, 6.283185307179586},
    NearestCase{"MinusFivePiOverSix", {-5, 6}, true, -2.6179938779914944},
    NearestCase{"ThreePi", {3, 1}, true, 9.42477796076938},
    // 11*pi/6 in doubles is 5.759586531581287, a bit below the nearest.
    NearestCase{"ElevenPiOverSix", {11, 6}, true, 5.759586531581288},
    // And here the product in doubles is 1047197551196598.9.
    NearestCase{"LargeMultipleOfPi", {1000000000000001, 3}, true, 1047197551196598.8},
    NearestCase{"ZeroTimesPi", {0, 1}, true, 0.0},
    // Beyond 2^53 the numerator has no double: the 128-bit path, where the
    // doubles' product would end a unit lower.
    NearestCase{"NumeratorBeyondDoubles", {9007199254740993, 2}, true, 1.4148475504056882e+16},
    NearestCase{"BothBeyondDoubles", {-4611686018427387905, 9007199254740993}, true, -1608.4954386379738},
    NearestCase{"AThird", {100, 3}, false, 33.333333333333336},
    NearestCase{"LargeNumerator", {999999999999999999, 7}, false, 142857142857142857.0},
    NearestCase{"LargeDenominator", {1, 9007199254740993}, false, 1.1102230246251564e-16},
    NearestCase{"NegativeLarge", {-9007199254740993, 1}, false, -9007199254740992.0},
    // 1e-31 above the tie between 1.000000000002741 (even) and the next
    // double: the bits beyond the first 64 decide it.
    NearestCase{"JustAboveATie", {13533235706409046, 13533235706371951}, false, 1.0000000000027411}
));
// clang-format on

// The sign of c*pi - r, decided exactly, against the doubles where they
// are far from a tie, and where a fraction comes within 3e-10 of pi.
TEST(ExactValue, SignOfPiMinus) {
  EXPECT_EQ(SignOfPiMinus({1, 1}, {3, 1}), 1);
  EXPECT_EQ(SignOfPiMinus({1, 1}, {4, 1}), -1);
  EXPECT_EQ(SignOfPiMinus({1, 1}, {355, 113}), -1);  // 355/113 > pi by 2.7e-7
  EXPECT_EQ(SignOfPiMinus({113, 1}, {355, 1}), -1);
  EXPECT_EQ(SignOfPiMinus({-1, 1}, {-355, 113}), 1);
  EXPECT_EQ(SignOfPiMinus({1, 1}, {103993, 33102}), 1);   // below pi by 5.8e-10
  EXPECT_EQ(SignOfPiMinus({1, 1}, {104348, 33215}), -1);  // above pi by 3.3e-10
  EXPECT_EQ(SignOfPiMinus({0, 1}, {0, 1}), 0);
  EXPECT_EQ(SignOfPiMinus({0, 1}, {1, 7}), -1);
}

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// Requests that are not exact as typed (a decimal quotient, or one a last
// digit beside a standard value; k of 1 radian or a decimal of many digits;
// an irrational n, or one a last digit beside a fraction) take the walk:
// principal solution, list, arguments and mapped bounds bit for bit what
// FindIntervalSolutions gives. The bounds are any decimals: they never
// make a request inexact.
TEST(ExactPath, InexactRequestsAreTheWalkBitForBit) {
  std::mt19937_64 engine(20261225);
  auto uniform = [&](double lo, double hi) {
    return std::uniform_real_distribution<>(lo, hi)(engine);
  };
  auto index = [&](int count) { return std::uniform_int_distribution<>(0, count - 1)(engine); };
  auto digits = [](double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return std::string(text);
  };
  const char* standardB[] = {"0.5", "√3/2", "1", "0", "-0.5", "2", "√2"};
  const double standardValue[] = {0.5, std::sqrt(3.0) / 2, 1, 0, -0.5, 2, std::sqrt(2.0)};
  int compared = 0;
  for (int i = 0; i < 6000; ++i) {
    const bool radians = i % 2 == 0;
    const std::string f(FunctionNames[index(6)]);
    const int which = index(7);
    std::string b = standardB[which], n = std::to_string(1 + index(3)), k = radians ? "π/6" : "30";
    switch (index(6)) {  // one thing that makes the request inexact
      case 0:
        b = digits(uniform(-2.5, 2.5));
        break;
      case 1:
        b = digits(std::nextafter(standardValue[which], index(2) == 0 ? -INFINITY : INFINITY));
        break;
      case 2:
        k = digits(radians ? uniform(-7, 7) : uniform(-400, 400));
        break;
      case 3:
        n = digits(uniform(-4, 4));
        break;
      case 4:
        n = digits(std::nextafter(std::stod(n), index(2) == 0 ? -INFINITY : INFINITY));
        break;
      default:
        n = std::string("√") + "235"[index(3)];
        break;
    }
    if (index(3) == 0 && n.front() != '-') n = "-" + n;
    const double t1 = uniform(-800, 0), t2 = uniform(0, 800);
    const std::array<std::string, 6> texts = {
        "1", b, n, k, digits(radians ? t1 / 50 : t1), digits(radians ? t2 / 50 : t2)};
    EquationState walk;
    walk.sFunction = f;
    TextFields fields(texts, radians);
    std::string error;
    ReadParameters(fields, NumberFormat{}, walk, error);
    ASSERT_EQ(error, "") << b << " " << n << " " << k;
    if (!SolveCore(walk, radians)) continue;
    EquationState dispatch = walk;
    const std::optional<ExactRequest> exact = SolveExactly(dispatch, radians);
    ASSERT_FALSE(exact.has_value()) << f << " " << b << " " << n << " " << k;
    const ExactIntervalList got = ListIntervalSolutions(dispatch, radians, exact);
    const IntervalSolutions want = FindIntervalSolutions(walk, radians);
    ASSERT_FALSE(got.isExact);
    ASSERT_EQ(Bits(dispatch.rPSolution), Bits(walk.rPSolution));
    ASSERT_EQ(Bits(dispatch.rThetaMin), Bits(walk.rThetaMin));
    ASSERT_EQ(Bits(dispatch.rThetaMax), Bits(walk.rThetaMax));
    ASSERT_EQ(got.list.status, want.status);
    ASSERT_EQ(got.list.values.size(), want.values.size());
    for (std::size_t j = 0; j < want.values.size(); ++j) {
      ASSERT_EQ(Bits(got.list.values[j]), Bits(want.values[j]));
      ASSERT_EQ(Bits(got.list.arguments[j]), Bits(want.arguments[j]));
    }
    ++compared;
  }
  EXPECT_GT(compared, 3000);
}

// ---- Random exact requests against the textbook, in whole degrees ----

// f(x) = v, v = b/a, holds in one turn at these x (degrees), and then
// every `period` degrees.
struct Arcs {
  const char* b;  // the text of v, with a = 1
  std::vector<int> x;
  int period;
};

const std::vector<Arcs>& ArcsOf(int function) {
  static const std::vector<Arcs> kTable[6] = {
      {{"0", {0, 180}, 360},
       {"0.5", {30, 150}, 360},
       {"-0.5", {210, 330}, 360},
       {"√2/2", {45, 135}, 360},
       {"-√2/2", {225, 315}, 360},
       {"√3/2", {60, 120}, 360},
       {"-√3/2", {240, 300}, 360},
       {"1", {90}, 360},
       {"-1", {270}, 360}},
      {{"0", {90, 270}, 360},
       {"0.5", {60, 300}, 360},
       {"-0.5", {120, 240}, 360},
       {"√2/2", {45, 315}, 360},
       {"-√2/2", {135, 225}, 360},
       {"√3/2", {30, 330}, 360},
       {"-√3/2", {150, 210}, 360},
       {"1", {0}, 360},
       {"-1", {180}, 360}},
      {{"0", {0}, 180},
       {"√3/3", {30}, 180},
       {"1", {45}, 180},
       {"√3", {60}, 180},
       {"-√3/3", {150}, 180},
       {"-1", {135}, 180},
       {"-√3", {120}, 180}},
      {{"√3", {30}, 180},
       {"1", {45}, 180},
       {"√3/3", {60}, 180},
       {"0", {90}, 180},
       {"-√3/3", {120}, 180},
       {"-1", {135}, 180},
       {"-√3", {150}, 180}},
      {{"1", {0}, 360},
       {"-1", {180}, 360},
       {"2", {60, 300}, 360},
       {"-2", {120, 240}, 360},
       {"√2", {45, 315}, 360},
       {"-√2", {135, 225}, 360}},
      {{"1", {90}, 360},
       {"-1", {270}, 360},
       {"2", {30, 150}, 360},
       {"-2", {210, 330}, 360},
       {"√2", {45, 135}, 360},
       {"-√2", {225, 315}, 360}},
  };
  return kTable[function];
}

// Angles of the generator: multiples of 15 degrees, typed in radians as
// the pi forms with one-digit integers.
struct Angle {
  int degrees;
  std::string text;  // in the unit of the request
};

Angle RandomAngle(std::mt19937_64& engine, bool radians, int lo, int hi) {
  // In radians only the multiples of 15 degrees that a one-digit form writes.
  static const std::vector<std::pair<int, std::string>> kPiForms = [] {
    std::vector<std::pair<int, std::string>> forms = {{0, "0"}};
    for (int i = 1; i <= 9; ++i)
      for (int j = 1; j <= 9; ++j)
        if (180 * i % j == 0 && std::gcd(i, j) == 1) {
          const std::string text =
              (i == 1 ? "" : std::to_string(i)) + "π" + (j == 1 ? "" : "/" + std::to_string(j));
          forms.push_back({180 * i / j, text});
          forms.push_back({-180 * i / j, "-" + text});
        }
    return forms;
  }();
  if (!radians) {
    const int d = 15 * std::uniform_int_distribution<>(lo / 15, hi / 15)(engine);
    return {d, std::to_string(d)};
  }
  for (;;) {
    const auto& f =
        kPiForms[std::uniform_int_distribution<std::size_t>(0, kPiForms.size() - 1)(engine)];
    if (f.first >= lo && f.first <= hi && f.first % 15 == 0) return {f.first, f.second};
  }
}

struct Fraction {
  long long num, den;  // den > 0
};

// theta = (x - k)*den/num in degrees, as a fraction in lowest terms.
Fraction ThetaOf(long long x, long long k, long long nNum, long long nDen) {
  long long num = (x - k) * nDen, den = nNum;
  if (den < 0) {
    num = -num;
    den = -den;
  }
  const long long g = std::gcd(num < 0 ? -num : num, den);
  return {num / g, den / g};
}

bool Less(Fraction a, Fraction b) { return a.num * b.den < b.num * a.den; }

TEST(ExactPath, RandomExactRequestsListTheTextbookSet) {
  std::mt19937_64 engine(18);
  struct N {
    const char* text;
    long long num, den;
  };
  const N ns[] = {{"1", 1, 1},   {"2", 2, 1},   {"3", 3, 1},      {"-1", -1, 1},   {"-2", -2, 1},
                  {"0.5", 1, 2}, {"1.5", 3, 2}, {"-0.75", -3, 4}, {"-2.5", -5, 2}, {"0.25", 1, 4}};
  int requests = 0, onAnEnd = 0;
  for (int i = 0; i < 3000; ++i) {
    const bool radians = i % 2 == 1;
    const int f = std::uniform_int_distribution<>(0, 5)(engine);
    const auto& table = ArcsOf(f);
    const Arcs& arcs =
        table[std::uniform_int_distribution<std::size_t>(0, table.size() - 1)(engine)];
    const N& n = ns[std::uniform_int_distribution<>(0, 9)(engine)];
    const Angle k = RandomAngle(engine, radians, -360, 360);
    Angle t1 = RandomAngle(engine, radians, -720, 720),
          t2 = RandomAngle(engine, radians, -720, 720);
    if (t1.degrees > t2.degrees) std::swap(t1, t2);
    const RequestRecord shown =
        SolveTexts(FunctionNames[f], {"1", arcs.b, n.text, k.text, t1.text, t2.text}, radians);
    ASSERT_TRUE(shown.intervalExact) << FunctionNames[f] << " " << arcs.b << " " << n.text << " "
                                     << k.text << " [" << t1.text << "; " << t2.text << "]";
    ++requests;

    // Every x = arc + period*m whose theta lies in [t1; t2], ends included.
    std::vector<Fraction> expected;
    const Fraction lo{t1.degrees, 1}, hi{t2.degrees, 1};
    for (int arc : arcs.x)
      for (long long m = -60; m <= 60; ++m) {
        const Fraction t = ThetaOf(arc + arcs.period * m, k.degrees, n.num, n.den);
        if (!Less(t, lo) && !Less(hi, t)) expected.push_back(t);
      }
    std::sort(expected.begin(), expected.end(), Less);
    const auto& values = shown.interval.values;
    ASSERT_EQ(values.size(), expected.size())
        << FunctionNames[f] << " " << arcs.b << " " << n.text << " " << k.text << " [" << t1.text
        << "; " << t2.text << "]";
    for (std::size_t j = 0; j < expected.size(); ++j) {
      const Fraction& t = expected[j];
      if (t.num * hi.den == hi.num * t.den || t.num * lo.den == lo.num * t.den) ++onAnEnd;
      if (!radians) {
        EXPECT_EQ(values[j], double(t.num) / double(t.den));
      } else {
        // Within half a unit in the last place of t*pi/180 (long double
        // keeps 11 more bits than the double).
        const long double exact = (long double)t.num / t.den * 3.14159265358979323846264338L / 180;
        const double ulp = std::nextafter(std::fabs(values[j]), INFINITY) - std::fabs(values[j]);
        EXPECT_LE(std::fabs((long double)values[j] - exact), 0.5L * ulp * (1 + 1.0L / 512));
        if (t.num == 0) {
          EXPECT_EQ(Bits(values[j]), Bits(0.0));
        }
      }
    }
  }
  EXPECT_EQ(requests, 3000);
  EXPECT_GT(onAnEnd, 300);  // the ends, where the walk used to miss, are met often
}

// A decimal text of num/10^digits.
std::string DecimalText(long long num, int digits) {
  std::string t = std::to_string(num < 0 ? -num : num);
  if (digits > 0) {
    if (static_cast<int>(t.size()) <= digits) t.insert(0, digits + 1 - t.size(), '0');
    t.insert(t.end() - digits, '.');
  }
  return (num < 0 ? "-" : "") + t;
}

long long FloorOf(long double v) { return static_cast<long long>(std::floor(v)); }

// For random exact requests, a bound typed beside one solution t (the
// decimals of d digits just below and above it, t itself where it has d
// digits, and the doubles beside t's double written with 17 digits), the
// other bound far away: t is listed exactly when it lies in the interval
// typed. In degrees t and the decimals compare as integers; in radians
// t*pi against a decimal in long double, which keeps 11 bits beyond the
// gaps met here.
TEST(ExactPath, BoundsBesideASolutionListItExactlyWhenInside) {
  std::mt19937_64 engine(31);
  auto index = [&](int count) { return std::uniform_int_distribution<>(0, count - 1)(engine); };
  struct N {
    const char* text;
    long long num, den;
  };
  const N ns[] = {{"1", 1, 1},   {"2", 2, 1},      {"-3", -3, 1},
                  {"0.5", 1, 2}, {"-0.75", -3, 4}, {"5/3", 5, 3}};
  constexpr long double kPiLong = 3.14159265358979323846264338327950288L;
  int listed = 0, left = 0;
  for (int i = 0; i < 1500; ++i) {
    const bool radians = i % 2 == 1;
    const int f = index(6);
    const auto& table = ArcsOf(f);
    const Arcs& arcs = table[static_cast<std::size_t>(index(static_cast<int>(table.size())))];
    const N& n = ns[index(6)];
    const Angle k = RandomAngle(engine, radians, -360, 360);
    const int arc = arcs.x[static_cast<std::size_t>(index(static_cast<int>(arcs.x.size())))];
    const Fraction t = ThetaOf(arc + arcs.period * (index(5) - 2), k.degrees, n.num, n.den);
    const Rational piUnits = *MakeRational(t.num, t.den * 180);
    // t in the display unit, and the bound texts beside it with the sign
    // of t - bound.
    const long double shown =
        radians ? (long double)t.num / t.den * kPiLong / 180 : (long double)t.num / t.den;
    std::vector<std::pair<std::string, int>> beside;
    const int digits = index(radians ? 10 : 13);
    long long scale = 1;
    for (int d = 0; d < digits; ++d) scale *= 10;
    if (!radians) {
      // floor(t*scale) and whether t*scale is whole, in integers.
      const long long p = t.num * scale;
      const long long floor = p / t.den - (p % t.den != 0 && p < 0 ? 1 : 0);
      const bool on = p % t.den == 0;
      if (on) beside.push_back({DecimalText(floor, digits), 0});
      beside.push_back({DecimalText(on ? floor - 1 : floor, digits), 1});
      beside.push_back({DecimalText(floor + 1, digits), -1});
    } else if (t.num == 0) {
      beside.push_back({"0", 0});
    } else {
      const long double scaled = shown * scale;
      const long double fraction = scaled - std::floor(scaled);
      if (fraction > 1e-4L && fraction < 1 - 1e-4L) {
        beside.push_back({DecimalText(FloorOf(scaled), digits), 1});
        beside.push_back({DecimalText(FloorOf(scaled) + 1, digits), -1});
      }
    }
    // The doubles beside t's nearest double and that double, in 17 digits.
    const double nearest = static_cast<double>(shown);
    for (const double v :
         {std::nextafter(nearest, -INFINITY), nearest, std::nextafter(nearest, INFINITY)}) {
      char text[40];
      std::snprintf(text, sizeof text, "%.17g", v);
      const long double typed = std::strtold(text, nullptr);
      if (typed == shown && (!radians || t.num == 0))
        beside.push_back({text, 0});
      else if (std::fabs(typed - shown) > 1e-18L * (1 + std::fabs(shown)))
        beside.push_back({text, shown < typed ? -1 : 1});
    }
    const std::string farBelow = std::to_string(FloorOf(shown) - (radians ? 7 : 400));
    const std::string farAbove = std::to_string(FloorOf(shown) + (radians ? 8 : 401));
    for (const auto& [bound, sign] : beside) {
      for (const bool upper : {true, false}) {
        const std::string& t1 = upper ? farBelow : bound;
        const std::string& t2 = upper ? bound : farAbove;
        const RequestRecord r =
            SolveTexts(FunctionNames[f], {"1", arcs.b, n.text, k.text, t1, t2}, radians);
        const std::string what = std::string(FunctionNames[f]) + " " + arcs.b + " " + n.text + " " +
                                 k.text + " [" + t1 + "; " + t2 + "]";
        ASSERT_EQ(r.outcome, RequestOutcome::Solved) << what;
        ASSERT_TRUE(r.intervalExact) << what;
        const bool found = std::find(r.exactInterval.begin(), r.exactInterval.end(), piUnits) !=
                           r.exactInterval.end();
        EXPECT_EQ(found, upper ? sign <= 0 : sign >= 0) << what;
        (found ? listed : left) += 1;
      }
    }
  }
  EXPECT_GT(listed, 3000);
  EXPECT_GT(left, 1500);
}

// The list on integer progressions is the list found member by member,
// byte for byte: values, arguments, exact values and status, for random
// exact requests (fractions n and k with large denominators, bounds of many
// digits, up to thousands of solutions) and for the edges (a large k, large
// bounds, one family, a tiny interval, too many).
TEST(ExactPath, ProgressionListsAsTheMembersDo) {
  std::mt19937_64 engine(39);
  auto index = [&](int count) { return std::uniform_int_distribution<>(0, count - 1)(engine); };
  auto digits = [](double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return std::string(text);
  };
  const char* ns[] = {"1", "2", "-3", "0.5", "-0.75", "5/3", "7/360", "-11/12", "360", "1/7"};
  const char* degreeK[] = {"0", "30", "-45", "7.5", "100/7", "-1/360", "8796093022208.5", "1e15"};
  const char* radianK[] = {"0", "π/6", "-5π/7", "11π/360", "123456789π", "-π"};
  struct Texts {
    std::string function;
    std::array<std::string, 6> texts;
    bool radians;
  };
  std::vector<Texts> requests = {
      {"sin", {"2", "1", "1", "0", "2000000000002", "2000000000362"}, false},
      {"sin", {"1", "1/2", "1", "1125899906842624.5", "0", "360"}, false},
      {"cos", {"1", "1", "1", "0", "-7200", "7200"}, false},
      {"sin", {"1", "0", "3", "0", "0", "0"}, false},
      {"tan", {"1", "1", "1", "0", "0", "1e9"}, false},
      {"sin", {"1", "√3/2", "19/10", "0", "4518000000000014", "4518000000000214"}, true},
      {"cotan", {"1", "0", "-2", "π/3", "-100", "100"}, true},
      // A huge n: the steps of x pass the integers' margin.
      {"sin", {"1", "1/2", "9000000000000001", "0", "0", "0.00000000001"}, false},
      {"cos", {"1", "-1/2", "-4000000000000000/3", "π/7", "-0.00000000001", "0.00000000002"}, true},
  };
  for (int i = 0; i < 3000; ++i) {
    const bool radians = i % 2 == 1;
    const int f = index(6);
    const auto& table = ArcsOf(f);
    const char* b = table[static_cast<std::size_t>(index(static_cast<int>(table.size())))].b;
    const double centre = std::uniform_real_distribution<>(-1e6, 1e6)(engine) /
                          (index(4) == 0 ? 1 : 1000) * (radians ? kPi / 180 : 1);
    const double width = std::uniform_real_distribution<>(0, radians ? 60 : 3600)(engine);
    requests.push_back({std::string(FunctionNames[f]),
                        {"1", b, ns[index(10)], radians ? radianK[index(6)] : degreeK[index(8)],
                         digits(centre - width), digits(centre + width)},
                        radians});
  }
  int listed = 0;
  for (const Texts& t : requests) {
    EquationState read;
    read.sFunction = t.function;
    TextFields fields(t.texts, t.radians);
    std::string error;
    ReadParameters(fields, NumberFormat{}, read, error);
    ASSERT_EQ(error, "");
    if (!SolveCore(read, t.radians)) continue;
    const std::optional<ExactRequest> exact = SolveExactly(read, t.radians);
    ASSERT_TRUE(exact.has_value()) << t.function << " " << t.texts[1] << " " << t.texts[2];
    EquationState byProgression = read, byMembers = read;
    ExactIntervalList got, want;
    const bool decided = FindExactIntervalSolutions(byProgression, t.radians, *exact, got);
    ASSERT_EQ(decided,
              detail::FindExactIntervalSolutionsByMembers(byMembers, t.radians, *exact, want));
    if (!decided) continue;
    const std::string what = t.function + " " + t.texts[1] + " " + t.texts[2] + " " + t.texts[3] +
                             " [" + t.texts[4] + "; " + t.texts[5] + "]";
    ASSERT_EQ(got.list.status, want.list.status) << what;
    ASSERT_EQ(got.list.values.size(), want.list.values.size()) << what;
    for (std::size_t j = 0; j < want.list.values.size(); ++j) {
      ASSERT_EQ(Bits(got.list.values[j]), Bits(want.list.values[j])) << what << " " << j;
      ASSERT_EQ(Bits(got.list.arguments[j]), Bits(want.list.arguments[j])) << what << " " << j;
    }
    ASSERT_EQ(got.exact, want.exact) << what;
    ASSERT_EQ(Bits(byProgression.rThetaMin), Bits(byMembers.rThetaMin));
    ASSERT_EQ(Bits(byProgression.rThetaMax), Bits(byMembers.rThetaMax));
    listed += static_cast<int>(want.list.values.size());
  }
  EXPECT_GT(listed, 100000);
}

// SolveExactly, which works without the double general solution, is exact
// exactly where SolveGeneral says the families are, with its families, n,
// k and principal solution: random requests of every kind, standard and
// not, cotan with b = 0 and a zero or huge a among them.
TEST(ExactPath, SolveExactlyAgreesWithTheGeneralSolution) {
  std::mt19937_64 engine(40);
  auto pick = [&](const std::vector<std::string>& v) {
    return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(engine)];
  };
  const std::vector<std::string> as = {"1",   "2",      "-3",    "0.5", "√3",
                                       "2√2", "1e-400", "1e300", "0.0"};
  const std::vector<std::string> bs = {
      "0",    "1", "-1", "1/2", "-√3/2", "√2", "3/√3", "2√3/3", "0.7", "-2", "0.5000000000000002",
      "1e300"};
  const std::vector<std::string> ns = {"1", "-2", "0.5", "5/3", "7/360", "1/361", "√2", "0.3"};
  const std::vector<std::string> degreeK = {"0", "30", "-45", "7.5", "1/7", "0.001", "1e15", "2π"};
  const std::vector<std::string> radianK = {"0", "π/6", "-5π/7", "1", "π/361", "0.5"};
  int exact = 0, compared = 0;
  for (int i = 0; i < 6000; ++i) {
    const bool radians = i % 2 == 1;
    EquationState s;
    s.sFunction = std::string(FunctionNames[i / 2 % 6]);
    TextFields fields({pick(as), pick(bs), pick(ns), pick(radians ? radianK : degreeK), "0",
                       radians ? "2π" : "360"},
                      radians);
    std::string error;
    ReadParameters(fields, NumberFormat{}, s, error);
    if (!error.empty() || !SolveCore(s, radians)) continue;
    ++compared;
    const GeneralSolution g = SolveGeneral(s, radians);
    EquationState shown = s;
    const std::optional<ExactRequest> r = SolveExactly(shown, radians);
    const std::string what = s.sFunction + " " + s.sA + " " + s.sB + " " + s.sN + " " + s.sK;
    ASSERT_EQ(r.has_value(), g.solvable && g.exact) << what;
    if (!r) {
      EXPECT_EQ(Bits(shown.rPSolution), Bits(s.rPSolution)) << what;
      continue;
    }
    ++exact;
    ASSERT_EQ(r->count, g.count) << what;
    for (int f = 0; f < g.count; ++f) {
      EXPECT_EQ(r->families[f].base, g.exactTheta[f].base) << what;
      EXPECT_EQ(r->families[f].period, g.exactTheta[f].period) << what;
    }
    EXPECT_EQ(r->n, g.exactN) << what;
    EXPECT_EQ(r->k, g.exactK) << what;
    EXPECT_EQ(r->principal, *Over(*Minus(g.exactX0, g.exactK), g.exactN)) << what;
  }
  EXPECT_GT(compared, 3000);
  EXPECT_GT(exact, 300);
}

// The explained families and the list are one: for random requests of
// both kinds, the members of the families the explanation gives (exact
// values for exact requests, doubles otherwise) that lie in [theta1;
// theta2] are the listed solutions.
TEST(ExactPath, ExplainedFamiliesGiveTheList) {
  std::mt19937_64 engine(22);
  auto index = [&](int count) { return std::uniform_int_distribution<>(0, count - 1)(engine); };
  const char* bs[] = {"0.5", "-√3/2", "1", "0", "√2", "2", "0.3", "-1.7", "0.766"};
  const char* ns[] = {"1", "2", "-1", "0.5", "-1.5", "3", "-0.25"};
  const char* degreeK[] = {"0", "30", "-45", "150", "7.5", "1.2345678"};
  const char* radianK[] = {"0", "π/6", "-π/4", "5π/6", "1", "0.3"};
  const char* degreeBounds[] = {"-360", "-90", "0", "30", "180", "360", "720", "12.3456789"};
  const char* radianBounds[] = {"-2π", "-π/2", "0", "π/6", "π", "2π", "4π", "1", "5.5"};
  int exact = 0, inexact = 0;
  for (int i = 0; i < 3000; ++i) {
    const bool radians = i % 2 == 0;
    const std::string f(FunctionNames[index(6)]);
    std::string t1 = radians ? radianBounds[index(9)] : degreeBounds[index(8)];
    std::string t2 = radians ? radianBounds[index(9)] : degreeBounds[index(8)];
    const RequestRecord r = SolveTexts(
        f,
        {"1", bs[index(9)], ns[index(7)], radians ? radianK[index(6)] : degreeK[index(6)], t1, t2},
        radians);
    if (!r.complete || r.outcome != RequestOutcome::Solved) continue;
    ASSERT_EQ(r.interval.status, IntervalSolutions::Status::Listed);
    const double lo = r.thetaMin / AngleFactor(radians), hi = r.thetaMax / AngleFactor(radians);
    const GeneralSolution g = SolveGeneral(r.state, radians);
    ASSERT_TRUE(g.solvable);
    if (r.intervalExact) {
      ASSERT_TRUE(g.exact);
      ++exact;
      std::set<std::pair<long long, long long>> expected;  // units of pi
      for (int fam = 0; fam < g.count; ++fam) {
        const ExactPiFamily& e = g.exactTheta[fam];
        for (long long m = -200; m <= 200; ++m) {
          const Rational t = *Plus(e.base, *Times(e.period, Rational{m, 1}));
          const long double v =
              (long double)t.num / t.den * (radians ? 3.14159265358979323846264338L : 180.0L);
          // The bounds are whole degrees or pi forms, or values no
          // solution comes near: long double decides them.
          const long double loV = radians ? (long double)r.state.rThetaMinAsRead : lo;
          const long double hiV = radians ? (long double)r.state.rThetaMaxAsRead : hi;
          const bool onLo = std::fabs(v - loV) < 1e-12L, onHi = std::fabs(v - hiV) < 1e-12L;
          if ((v > loV || onLo) && (v < hiV || onHi)) expected.insert({t.num, t.den});
        }
      }
      ASSERT_EQ(r.exactInterval.size(), expected.size()) << f << " [" << t1 << "; " << t2 << "]";
      std::size_t j = 0;
      for (const auto& t : r.exactInterval) {
        EXPECT_TRUE(expected.count({t.num, t.den})) << t.num << "/" << t.den;
        EXPECT_EQ(r.interval.values[j++], NearestInUnit(t, radians).value());
      }
    } else {
      ++inexact;
      const Explanation e = Explain(r.state, radians, 3, NumberFormat{});
      std::vector<double> expected;
      bool ambiguous = false;
      const double tolerance = 1e-9 * (1 + std::fabs(lo) + std::fabs(hi));
      for (const SolutionFamily& fam : e.general) {
        ASSERT_GT(fam.period, 0);
        for (double m = std::floor((lo - fam.base) / fam.period) - 1;
             fam.base + m * fam.period <= hi + fam.period; m += 1) {
          const double v = fam.base + m * fam.period;
          if (std::fabs(v - lo) < tolerance || std::fabs(v - hi) < tolerance) ambiguous = true;
          if (v >= lo && v <= hi) expected.push_back(v);
        }
      }
      if (ambiguous) continue;
      std::sort(expected.begin(), expected.end());
      ASSERT_EQ(r.interval.values.size(), expected.size()) << f << " [" << t1 << "; " << t2 << "]";
      for (std::size_t j = 0; j < expected.size(); ++j)
        EXPECT_NEAR(r.interval.values[j], expected[j], 1e-9 * (1 + std::fabs(expected[j])));
    }
  }
  EXPECT_GT(exact, 250);
  EXPECT_GT(inexact, 500);
}

// One record kept from request to request, as the batch solver keeps it,
// holds after each request what a new record holds: nothing of the lists,
// exact values or text of the request before survives. The order matters:
// each row follows one whose lists are longer or of the other kind.
// Far from 0 two exact solutions can round to one double: it is listed once,
// and the list still ascends strictly.
TEST(ExactPath, TwoSolutionsOfOneDoubleAreListedOnce) {
  const RequestRecord r = SolveTexts(
      "sin", {"1", "\u221A3/2", "19/10", "0", "4518000000000014", "4518000000000214"}, true);
  ASSERT_EQ(r.outcome, RequestOutcome::Solved);
  ASSERT_TRUE(r.intervalExact);
  ASSERT_GT(r.interval.values.size(), 1u);
  for (std::size_t i = 1; i < r.interval.values.size(); ++i)
    EXPECT_LT(r.interval.values[i - 1], r.interval.values[i]) << i;
}

TEST(ExactPath, ReusedRecordListsAsANewOne) {
  struct Step {
    const char* why;
    const char* function;
    std::array<std::string, 6> texts;
    bool radians;
  };
  const Step steps[] = {
      {"exact, twenty solutions", "sin", {"1", "0.5", "1", "0", "0", "3600"}, false},
      {"walk after exact: the exact values go", "sin", {"1", "0.3", "1", "0", "0", "720"}, false},
      {"exact with fewer values than the walk", "cos", {"2", "1", "1", "0", "0", "360"}, false},
      {"too many: no values at all", "tan", {"1", "1", "1", "0", "0", "1e9"}, false},
      {"exact in radians", "sin", {"1", "\u221A3/2", "2", "\u03C0/6", "0", "2\u03C0"}, true},
      {"input error: nothing listed", "sin", {"1", "x", "1", "0", "0", "360"}, false},
      {"no solution", "sin", {"1", "2", "1", "0", "0", "360"}, false},
      {"walk, one value", "sin", {"1", "0.3", "1", "0", "0", "90"}, false},
  };
  RequestRecord kept;
  ExactIntervalList keptList;
  for (const Step& step : steps) {
    // The list alone, kept across requests, against the by-value form.
    EquationState read;
    read.sFunction = step.function;
    TextFields source(step.texts, step.radians);
    std::string error;
    ReadParameters(source, NumberFormat{}, read, error);
    if (error.empty() && SolveCore(read, step.radians)) {
      EquationState byValue = read;
      const std::optional<ExactRequest> exact = SolveExactly(byValue, step.radians);
      EquationState reused = byValue;
      const ExactIntervalList want = ListIntervalSolutions(byValue, step.radians, exact);
      ListIntervalSolutions(reused, step.radians, exact, keptList);
      EXPECT_EQ(keptList.list.status, want.list.status) << step.why;
      EXPECT_EQ(keptList.isExact, want.isExact) << step.why;
      EXPECT_EQ(keptList.exact, want.exact) << step.why;
      EXPECT_EQ(keptList.list.values, want.list.values) << step.why;
      EXPECT_EQ(keptList.list.arguments, want.list.arguments) << step.why;
    }

    const RequestRecord want = SolveTexts(step.function, step.texts, step.radians);
    EquationState s;
    s.sFunction = step.function;
    s.iPrecision = 3;
    TextFields fields(step.texts, step.radians);
    RecordingView view;
    RunSolveRequest(s, fields, view, NumberFormat{}, &kept);
    EXPECT_EQ(view.interval, want.intervalText) << step.why;
    EXPECT_EQ(kept.intervalText, want.intervalText) << step.why;
    EXPECT_EQ(kept.interval.status, want.interval.status) << step.why;
    EXPECT_EQ(kept.intervalExact, want.intervalExact) << step.why;
    EXPECT_EQ(kept.exactInterval, want.exactInterval) << step.why;
    ASSERT_EQ(kept.interval.values.size(), want.interval.values.size()) << step.why;
    for (std::size_t j = 0; j < want.interval.values.size(); ++j) {
      EXPECT_EQ(Bits(kept.interval.values[j]), Bits(want.interval.values[j])) << step.why;
      EXPECT_EQ(Bits(kept.interval.arguments[j]), Bits(want.interval.arguments[j])) << step.why;
    }
  }
}

}  // namespace
}  // namespace quelmar
