// SPDX-License-Identifier: GPL-3.0-or-later
// Interval solutions: worked examples in degrees, a randomized cross-check
// against the literal step-by-step walk near 0, and the far-out cases where
// the literal walk is wrong or never ends.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>

#include "literal_walk.h"
#include "solver/arith.h"
#include "solver/constants.h"
#include "solver/interval_solutions.h"
#include "solver/solve_core.h"
#include "solver/theta_mapping.h"
#include "state_from_values.h"

namespace quelmar {
namespace {

// A state as the parameter read leaves it, with the base solutions found, as
// before the interval step.
EquationState Solved(const char* f, double a, double b, double n, double k, double t1, double t2,
                     bool radians) {
  EquationState s = testing::StateFromValues(f, a, b, n, k, t1, t2, radians);
  EXPECT_TRUE(SolveCore(s, radians));
  return s;
}

// Degree values as shown at 3 decimals: compare after rounding to 1e-3.
std::vector<double> Rounded(const std::vector<double>& v) {
  std::vector<double> r;
  for (double x : v) r.push_back(std::nearbyint(x * 1000) / 1000);
  return r;
}

struct Example {
  const char* name;
  const char* f;
  double b, n, t1, t2;
  std::vector<double> degrees;
};

void PrintTo(const Example& c, std::ostream* os) { *os << c.name; }

class IntervalExamples : public ::testing::TestWithParam<Example> {};

TEST_P(IntervalExamples, DegreesAtThreeDecimals) {
  const Example& e = GetParam();
  EquationState s = Solved(e.f, 1, e.b, e.n, 0, e.t1, e.t2, false);
  IntervalSolutions r = FindIntervalSolutions(s, false);
  ASSERT_EQ(r.status, IntervalSolutions::Status::Listed);
  EXPECT_EQ(Rounded(r.values), e.degrees);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, IntervalExamples,
    ::testing::Values(
        // 0 is reached exactly by stepping down from 2*pi; both bounds inclusive.
        Example{"SinZero", "sin", 0, 1, 0, 360, {0, 180, 360}},
        Example{"SinHalf", "sin", 0.5, 1, 0, 360, {30, 150}},
        Example{"SinHalfN2", "sin", 0.5, 2, 0, 360, {15, 75, 195, 255}},
        Example{"SinHalfSecondTurn", "sin", 0.5, 1, 360, 720, {390, 510}},
        Example{"SinHalfBelowZero", "sin", 0.5, 1, -360, 0, {-330, -210}},
        Example{"SinHalfGap", "sin", 0.5, 1, 400, 500, {}},
        // Equal base solutions are listed once.
        Example{"SinOne", "sin", 1, 1, 0, 360, {90}},
        Example{"CosOne", "cos", 1, 1, 0, 360, {0, 360}},
        // Base solutions half a period apart cover the period of pi.
        Example{"TanOne", "tan", 1, 1, 0, 360, {45, 225}},
        // A negative n maps theta2 below theta1; the list still ascends in theta.
        Example{"SinHalfNegativeN", "sin", 0.5, -1, 0, 360, {210, 330}},
        Example{"SinHalfNegativeN2", "sin", 0.5, -2.5, -100, 1000, {-60, -12, 84, 132, 228, 276, 372, 420, 516, 564, 660, 708, 804, 852, 948, 996}},
        // Far out, with a single rounding per value, for a negative n too.
        Example{"SinHalfNegativeNFar", "sin", 0.5, -1, 36000000000, 36000000360, {36000000210, 36000000330}},
        Example{"SinHalfNegativeNFarBelow", "sin", 0.5, -3, -36000000360, -36000000000, {-36000000290, -36000000250, -36000000170, -36000000130, -36000000050, -36000000010}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Exact doubles, near 0 where every value comes from rounded steps of 2*pi:
// both signs of n, each function, a degenerate interval and bounds that are
// solutions themselves; and far out, where each value is s + m*2*pi rounded
// once, a lower bound that is itself a solution.
struct ExactCase {
  const char* name;
  const char* f;
  double a, b, n, k, t1, t2;
  bool radians;
  std::vector<double> values;
};

void PrintTo(const ExactCase& c, std::ostream* os) { *os << c.name; }

class IntervalExact : public ::testing::TestWithParam<ExactCase> {};

TEST_P(IntervalExact, Values) {
  const ExactCase& c = GetParam();
  EquationState s = Solved(c.f, c.a, c.b, c.n, c.k, c.t1, c.t2, c.radians);
  const IntervalSolutions r = FindIntervalSolutions(s, c.radians);
  ASSERT_EQ(r.status, IntervalSolutions::Status::Listed);
  EXPECT_EQ(r.values, c.values);
}

// pi/6 and 5*pi/6, the base solutions of 2*sin x = 1.
constexpr double kSinS1 = 0.5235987755982989, kSinS2 = 2.617993877991494;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, IntervalExact,
    ::testing::Values(
        ExactCase{"SinN1", "sin", 2, 1, 1, 0, 0, 360, false, {30.000000000000004, 149.99999999999997}},
        ExactCase{"SinNMinus1", "sin", 2, 1, -1, 0, 0, 360, false, {210, 330}},
        ExactCase{"SinNMinus2", "sin", 2, 1, -2, 0, 0, 360, false, {105, 165, 285, 345}},
        ExactCase{"CosNMinus1", "cos", 2, 1, -1, 0, 0, 360, false, {59.99999999999998, 300}},
        ExactCase{"TanNMinus1K90", "tan", 1, 1, -1, 90, 0, 360, false, {45, 225}},
        ExactCase{"CotanNMinus1", "cotan", 1, 1, -1, 0, 0, 360, false, {135, 315}},
        ExactCase{"SecNMinus1", "sec", 1, 2, -1, 0, 0, 360, false, {59.99999999999998, 300}},
        ExactCase{"CosecNMinus1", "cosec", 1, -2, -1, 0, 0, 360, false, {30.000000000000018, 149.99999999999997}},
        // a * cot x = 0: the roots of cot x, 90 and 270 degrees.
        ExactCase{"CotanZeroN1", "cotan", 1, 0, 1, 0, 0, 360, false, {90, 270}},
        ExactCase{"CotanZeroNMinus1", "cotan", -4, -0.0, -1, 0, 0, 360, false, {90, 270}},
        ExactCase{"CotanZeroNMinus3", "cotan", 1, 0, -3, 1, -2, 2, true, {-1.2374629934615633, -0.19026544226496553, 0.8569321089316322, 1.9041296601282298}},
        // theta1 = theta2 lists the point only when a walk value equals it exactly.
        ExactCase{"PointNMinus1", "sin", 2, 1, -1, 0, -kSinS1, -kSinS1, true, {-kSinS1}},
        ExactCase{"PointNMinus1Missed", "sin", 2, 1, -1, 0, std::nextafter(-kSinS1, 0.0), std::nextafter(-kSinS1, 0.0), true, {}},
        // Both bounds are solutions and inclusive: x runs from s1 - 2*pi to s2.
        ExactCase{"BoundsOnSolutionsNMinus1", "sin", 2, 1, -1, 0, -kSinS2, -(kSinS1 - kTwoPi), true, {-kSinS2, -kSinS1, 3.6651914291880923, 5.759586531581287}},
        // fma(20861, 2*pi, pi/6) = 131074.05229184896, yet the quotient
        // (131074.05229184896 - pi/6) / (2*pi) rounds above 20861: the far phase
        // must step back to turn 20861 to list the bound itself.
        ExactCase{"FarLowerBoundOnASolution", "sin", 2, 1, 1, 0, 131074.05229184896, 131075, true, {131074.05229184896}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(IntervalSolutions, WritesMappedBoundsBack) {
  EquationState s = Solved("sin", 1, 0.5, -1, 0, 0, 360, false);
  FindIntervalSolutions(s, false);
  EXPECT_EQ(s.rThetaMin, 0);
  EXPECT_EQ(s.rThetaMax, -6.283185307179586);
}

TEST(IntervalSolutions, DegenerateIntervalNeedsAnExactHit) {
  // pi/6 + 2*pi reached by one rounded step, in radians with n = 1, k = 0.
  const double hit = 0.5235987755982989 + kTwoPi;
  EquationState s = Solved("sin", 2, 1, 1, 0, hit, hit, true);
  EXPECT_EQ(FindIntervalSolutions(s, true).values, std::vector<double>{hit});
  const double miss = std::nextafter(hit, 10.0);
  EquationState m = Solved("sin", 2, 1, 1, 0, miss, miss, true);
  EXPECT_TRUE(FindIntervalSolutions(m, true).values.empty());
}

// Random equations whose intervals stay inside |x| < 65536 must give exactly
// the doubles of the literal walk.
TEST(IntervalSolutions, MatchesLiteralWalkNearZero) {
  std::mt19937_64 rng(20251001);
  std::uniform_real_distribution<double> unit(-1, 1);
  const char* fs[] = {"sin", "cos", "tan", "cotan", "sec", "cosec"};
  int compared = 0;
  for (int i = 0; i < 3000; ++i) {
    const char* f = fs[rng() % 6];
    const bool radians = rng() % 2;
    const double unitMax = radians ? 1.0 : 1 / kDegree;  // one radian in the mode's unit
    double a = std::ldexp(unit(rng), rng() % 4);
    double b = a * unit(rng);
    switch (rng() % 6) {
      case 0:
        b = a;
        break;  // q = 1: equal base solutions (sin) or 0 and 2*pi (cos)
      case 1:
        b = -a;
        break;
      case 2:
        b = 0;
        break;
      default:
        break;
    }
    if (std::string(f) == "sec" || std::string(f) == "cosec" || std::string(f) == "cotan")
      std::swap(a, b);
    if (b == 0 && std::string(f).size() > 3) b = 1;
    if (a == 0) a = 1;
    double n = (0.2 + 4 * std::fabs(unit(rng))) * (rng() % 4 == 0 ? -1 : 1);
    if (rng() % 5 == 0) n = rng() % 2 ? 1 : -1;
    const double k = unit(rng) * 100 * unitMax;
    // Centre anywhere up to 55,000 rad from 0, width up to 300 rad.
    const double centre = unit(rng) * 55000 / std::fabs(n) * unitMax;
    const double width = std::fabs(unit(rng)) * 300 / std::fabs(n) * unitMax;
    double t1 = centre - width / 2, t2 = centre + width / 2;
    if (rng() % 8 == 0) t2 = t1;
    EquationState s = testing::StateFromValues(f, a, b, n, k, t1, t2, radians);
    if (!SolveCore(s, radians)) continue;
    const auto expected = testing::LiteralIntervalSolutions(s, radians);
    const IntervalSolutions got = FindIntervalSolutions(s, radians);
    ASSERT_EQ(got.status, IntervalSolutions::Status::Listed) << i;
    ASSERT_EQ(got.values.size(), expected.size()) << "case " << i << " " << f;
    for (std::size_t j = 0; j < expected.size(); ++j)
      ASSERT_EQ(std::bit_cast<std::uint64_t>(got.values[j]),
                std::bit_cast<std::uint64_t>(expected[j]))
          << "case " << i << " value " << j;
    ++compared;
  }
  EXPECT_GT(compared, 2000);
}

// Random requests near 0 and far out, n of either sign and any size: every
// listed value is the checked mapping of its argument, bit for bit, as when
// each was mapped back on its own.
TEST(IntervalSolutions, ValuesAreTheCheckedMappingOfTheirArguments) {
  std::mt19937_64 rng(2701);
  std::uniform_real_distribution<double> unit(-1, 1);
  const char* fs[] = {"sin", "cos", "tan", "cotan", "sec", "cosec"};
  std::size_t values = 0;
  for (int i = 0; i < 2000; ++i) {
    const bool radians = rng() % 2;
    const double n = std::ldexp(unit(rng), int(rng() % 60) - 30);
    const double centre = std::ldexp(unit(rng), int(rng() % 50));
    const double width = std::fabs(unit(rng)) * 2000 * kTwoPi / std::fabs(n);
    EquationState s =
        testing::StateFromValues(fs[rng() % 6], 2, unit(rng) * 1.5, n, unit(rng) * 100,
                                 centre - width, centre + width, radians);
    if (!SolveCore(s, radians)) continue;
    const double k = s.rK;
    const IntervalSolutions got = FindIntervalSolutions(s, radians);
    ASSERT_EQ(got.values.size(), got.arguments.size()) << i;
    for (std::size_t j = 0; j < got.values.size(); ++j)
      ASSERT_EQ(std::bit_cast<std::uint64_t>(got.values[j]),
                std::bit_cast<std::uint64_t>(ThetaOfX(got.arguments[j], k, n, radians)))
          << "case " << i << " value " << j;
    values += got.values.size();
  }
  EXPECT_GT(values, 100000u);
}

// Bounds placed exactly on walk values, with n = 1 and k = 0 so that the
// mapping is exact: inclusive at both ends, like the literal walk.
TEST(IntervalSolutions, BoundsOnASolutionMatchLiteralWalk) {
  EquationState base = Solved("sin", 2, 1, 1, 0, 0, 0, true);
  double up = base.rSolution2, down = base.rSolution1;
  for (int i = 0; i < 40; ++i) up += kTwoPi;
  for (int i = 0; i < 25; ++i) down -= kTwoPi;
  EquationState s = base;
  s.rThetaMin = down;
  s.rThetaMax = up;
  const auto expected = testing::LiteralIntervalSolutions(s, true);
  const auto got = FindIntervalSolutions(s, true);
  EXPECT_EQ(got.values, expected);
  EXPECT_EQ(got.values.front(), down);
  EXPECT_EQ(got.values.back(), up);
}

// Far from 0 each value is rounded once, so it stays on the true solution:
// the literal walk shows 36000000060.4 and 36000000180.4 here.
TEST(IntervalSolutions, FarIntervalIsAccurate) {
  EquationState s = Solved("sin", 1, 0.5, 1, 0, 36000000000, 36000000360, false);
  const IntervalSolutions r = FindIntervalSolutions(s, false);
  ASSERT_EQ(r.status, IntervalSolutions::Status::Listed);
  EXPECT_EQ(Rounded(r.values), (std::vector<double>{36000000030, 36000000150}));
}

TEST(IntervalSolutions, FarIntervalBothSidesOfZero) {
  // [-720000; 720000] degrees: 2,000 turns each side, 2 solutions per turn.
  EquationState s = Solved("sin", 1, 0.5, 1, 0, -2e6 * 360 / 1000, 2e6 * 360 / 1000, false);
  const IntervalSolutions r = FindIntervalSolutions(s, false);
  ASSERT_EQ(r.status, IntervalSolutions::Status::Listed);
  EXPECT_EQ(r.values.size(), 8000u);
  for (std::size_t i = 1; i < r.values.size(); ++i) ASSERT_LT(r.values[i - 1], r.values[i]);
  EXPECT_EQ(Rounded(r.values).front(), -719970);  // 30 - 2000 turns
  EXPECT_EQ(Rounded(r.values).back(), 719790);    // 150 + 1999 turns
}

TEST(IntervalSolutions, LimitsOnTheList) {
  struct {
    const char* name;
    double b, t1, t2;
    IntervalSolutions::Status status;
    std::size_t count;
  } cases[] = {
      // clang-format off
      // 5000 turns give exactly 10,000 solutions: still listed.
      {"TenThousand", 0.5, 10, 10 + 5000 * 360.0, IntervalSolutions::Status::Listed, 10000},
      {"OneMore", 0.5, 10, 10 + 5000 * 360.0 + 30, IntervalSolutions::Status::TooMany, 0},
      // Two equal series of exactly 10,000 values each (90 + 360 m): each series is
      // within its cap, and one copy of each value is listed.
      {"TenThousandInEachSeries", 1, 0, 3599999, IntervalSolutions::Status::Listed, 10000},
      {"Huge", 0.5, -1e15, 1e15, IntervalSolutions::Status::TooMany, 0},
      {"InfiniteBound", 0.5, 0, HUGE_VAL, IntervalSolutions::Status::TooFar, 0},
      {"TwoTo53", 0.5, 0, 9007199254740992.0 / kDegree, IntervalSolutions::Status::TooFar, 0},
      // clang-format on
  };
  for (auto& c : cases) {
    EquationState s = Solved("sin", 1, c.b, 1, 0, c.t1, c.t2, false);
    const IntervalSolutions r = FindIntervalSolutions(s, false);
    EXPECT_EQ(r.status, c.status) << c.name;
    EXPECT_EQ(r.values.size(), c.count) << c.name;
  }
}

TEST(IntervalSolutions, FaultsOfTheMapping) {
  // 0 * inf in the bound mapping.
  EquationState s = Solved("sin", 1, 0.5, HUGE_VAL, 0, 0, 360, true);
  EXPECT_THROW(FindIntervalSolutions(s, true), ArithmeticFault);
  // theta * n overflows.
  EquationState o = Solved("sin", 1, 0.5, 1e300, 0, 0, 1e10, true);
  EXPECT_THROW(FindIntervalSolutions(o, true), ArithmeticFault);
}

}  // namespace
}  // namespace quelmar
