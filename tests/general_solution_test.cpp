// SPDX-License-Identifier: GPL-3.0-or-later
// The general solution against the equation itself and against the interval
// list: random equations of every function, both units, both signs of n.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "solver/constants.h"
#include "solver/exact_rational.h"
#include "solver/function_table.h"
#include "solver/general_solution.h"
#include "solver/interval_solutions.h"
#include "solver/solve_core.h"

namespace quelmar {
namespace {

double F(Function function, double x) {
  switch (function) {
    case Function::Sin:
      return std::sin(x);
    case Function::Cos:
      return std::cos(x);
    case Function::Tan:
      return std::tan(x);
    case Function::Cotan:
      return 1 / std::tan(x);
    case Function::Sec:
      return 1 / std::cos(x);
    case Function::Cosec:
      return 1 / std::sin(x);
  }
  return 0;
}

struct Random {
  std::mt19937_64 engine{20261222};
  double Uniform(double lo, double hi) { return std::uniform_real_distribution<>(lo, hi)(engine); }
  int Index(int count) { return std::uniform_int_distribution<>(0, count - 1)(engine); }
  template <typename T, std::size_t N>
  T Pick(const T (&values)[N]) {
    return values[Index(N)];
  }
};

// An equation whose values are often the standard ones (b/a a standard
// value typed as a pi/sqrt form, k a multiple of pi/12 or of 15 degrees, n
// a small fraction), otherwise anything in range. The state holds the
// typed exact values as the parameter read leaves them; a random value
// stands for a text without one.
EquationState RandomEquation(Random& r, bool radians) {
  struct Standard {
    double value;
    TypedExact exact;  // of the value
  };
  static const Standard kStandardB[] = {{0, {{0, 1}, 1, false}},
                                        {0.5, {{1, 2}, 1, false}},
                                        {-0.5, {{-1, 2}, 1, false}},
                                        {std::sqrt(2.0) / 2, {{1, 2}, 2, false}},
                                        {-std::sqrt(2.0) / 2, {{-1, 2}, 2, false}},
                                        {std::sqrt(3.0) / 2, {{1, 2}, 3, false}},
                                        {-std::sqrt(3.0) / 2, {{-1, 2}, 3, false}},
                                        {1, {{1, 1}, 1, false}},
                                        {-1, {{-1, 1}, 1, false}},
                                        {std::sqrt(3.0), {{1, 1}, 3, false}},
                                        {-std::sqrt(3.0) / 3, {{-1, 3}, 3, false}},
                                        {2, {{2, 1}, 1, false}},
                                        {-2, {{-2, 1}, 1, false}}};
  static const Rational kA[] = {{1, 1}, {2, 1}, {-3, 1}, {1, 2}};
  static const Rational kN[] = {{1, 1}, {2, 1},  {3, 1}, {-1, 1}, {-2, 1}, {1, 2},
                                {3, 2}, {-3, 4}, {1, 3}, {-5, 2}, {4, 1}};
  auto value = [](Rational q) { return double(q.num) / double(q.den); };
  EquationState s;
  s.sFunction = std::string(FunctionNames[r.Index(kFunctionCount)]);
  const Rational a = r.Pick(kA);
  s.rA = value(a);
  s.exactA = TypedExact{a, 1, false};
  if (r.Index(3) == 0) {
    s.rB = r.Uniform(-3, 3) * s.rA;
  } else {
    const Standard& b = r.Pick(kStandardB);
    s.rB = b.value * s.rA;
    s.exactB = TypedExact{*Times(b.exact.rational, a), b.exact.root, false};
  }
  if (r.Index(4) == 0) {
    s.rN = r.Uniform(-5, 5);
  } else {
    const Rational n = r.Pick(kN);
    s.rN = value(n);
    s.exactN = TypedExact{n, 1, false};
  }
  const double step = radians ? kPi / 12 : 15;
  if (r.Index(3) == 0) {
    s.rKAsRead = r.Uniform(-400, 400) * step / 15;
  } else {
    const int steps = r.Index(49) - 24;
    s.rKAsRead = steps * step;
    s.exactK = radians ? TypedExact{*MakeRational(steps, 12), 1, true}
                       : TypedExact{{15 * steps, 1}, 1, false};
  }
  s.rK = s.rKAsRead * AngleFactor(radians);  // as the parameter read converts it
  return s;
}

// |a*f(n*theta + k) - b| against what the roundings of theta and x allow:
// an error e in x moves a*f(x) by about |a*f'(x)|*e, and |f'| <= 1 + f^2
// for all six functions.
void ExpectSolves(const EquationState& s, Function function, double theta, bool radians) {
  const double x = s.rN * (theta * AngleFactor(radians)) + s.rK;
  const double fx = F(function, x);
  const double slack = 1e-12 * (1 + std::fabs(x)) * (1 + std::fabs(s.rN)) *
                       (std::fabs(s.rA) * (1 + fx * fx) + std::fabs(s.rB) + 1);
  EXPECT_LE(std::fabs(s.rA * fx - s.rB), slack)
      << s.sFunction << " a=" << s.rA << " b=" << s.rB << " n=" << s.rN << " k=" << s.rK
      << " theta=" << theta;
}

TEST(GeneralSolution, EveryFamilyValueSolvesTheEquation) {
  Random r;
  int solved = 0;
  for (int i = 0; i < 4000; ++i) {
    const bool radians = i % 2 == 0;
    EquationState s = RandomEquation(r, radians);
    const GeneralSolution g = SolveGeneral(s, radians);
    if (!g.solvable) continue;
    ++solved;
    ASSERT_TRUE(g.count == 1 || g.count == 2);
    for (int f = 0; f < g.count; ++f) {
      ASSERT_GT(g.theta[f].period, 0);
      ASSERT_GE(g.theta[f].base, 0);
      ASSERT_LT(g.theta[f].base, g.theta[f].period);
      for (int m = -3; m <= 3; ++m)
        ExpectSolves(s, g.function, g.theta[f].base + g.theta[f].period * m, radians);
    }
  }
  EXPECT_GT(solved, 2000);
}

// The exact families, turned back into doubles, are the double families.
TEST(GeneralSolution, ExactFamiliesAgreeWithTheDoubles) {
  Random r;
  int exact = 0;
  for (int i = 0; i < 4000; ++i) {
    const bool radians = i % 2 == 0;
    const EquationState s = RandomEquation(r, radians);
    const GeneralSolution g = SolveGeneral(s, radians);
    if (!g.exact) continue;
    ++exact;
    const double unit = radians ? kPi : 180;  // the display value of pi
    for (int f = 0; f < g.count; ++f) {
      // In lowest terms with a positive denominator, 0 <= base < period: a
      // negative n must not leave "π/-1" or a base outside the period.
      const Rational b = g.exactTheta[f].base, p = g.exactTheta[f].period;
      ASSERT_GT(b.den, 0);
      ASSERT_GT(p.den, 0);
      ASSERT_GT(p.num, 0);
      ASSERT_GE(b.num, 0);
      ASSERT_LT(static_cast<double>(b.num) * p.den, static_cast<double>(p.num) * b.den);
      const double period = double(g.exactTheta[f].period.num) / g.exactTheta[f].period.den * unit;
      const double base = double(g.exactTheta[f].base.num) / g.exactTheta[f].base.den * unit;
      EXPECT_NEAR(period, g.theta[f].period, 1e-9 * period);
      // The double base may sit at the other end of the period.
      const double gap = std::fabs(base - g.theta[f].base);
      EXPECT_LT(std::min(gap, period - gap), 1e-9 * period)
          << s.sFunction << " a=" << s.rA << " b=" << s.rB << " n=" << s.rN << " k=" << s.rK;
    }
  }
  EXPECT_GT(exact, 500);
}

// The exact families in x exist for every standard quotient, whatever k and
// n are (k = 0.3 rad has no exact form, the angles of one turn still do),
// and agree with the double families in x.
TEST(GeneralSolution, ExactArgumentFamiliesNeedOnlyTheQuotient) {
  Random r;
  int irregularK = 0;
  for (int i = 0; i < 4000; ++i) {
    const bool radians = i % 2 == 0;
    const EquationState s = RandomEquation(r, radians);
    const GeneralSolution g = SolveGeneral(s, radians);
    if (!g.solvable) continue;
    ASSERT_EQ(g.exactArgument, g.standardQ);
    if (!g.standardQ) continue;
    if (!g.exact) ++irregularK;
    for (int f = 0; f < g.count; ++f) {
      const double period = double(g.exactX[f].period.num) / g.exactX[f].period.den * kPi;
      const double base = double(g.exactX[f].base.num) / g.exactX[f].base.den * kPi;
      EXPECT_DOUBLE_EQ(period, g.x[f].period);
      const double gap = std::fabs(base - g.x[f].base);
      EXPECT_LT(std::min(gap, period - gap), 1e-12)
          << s.sFunction << " a=" << s.rA << " b=" << s.rB << " n=" << s.rN << " k=" << s.rK;
    }
  }
  EXPECT_GT(irregularK, 100);
}

// For intervals whose mapped bounds stay within |x| < 65536, the families
// give exactly the listed solutions.
TEST(GeneralSolution, FamiliesGiveTheIntervalList) {
  Random r;
  int compared = 0;
  for (int i = 0; i < 3000; ++i) {
    const bool radians = i % 2 == 0;
    EquationState s = RandomEquation(r, radians);
    const GeneralSolution g = SolveGeneral(s, radians);
    if (!g.solvable) continue;
    // An interval of up to 12 turns of x, placed anywhere in |x| < 65536.
    const double x1 = r.Uniform(-65000, 65000), x2 = x1 + r.Uniform(0, 12 * kTwoPi);
    const double factor = AngleFactor(radians);
    double t1 = (x1 - s.rK) / s.rN / factor, t2 = (x2 - s.rK) / s.rN / factor;
    if (t1 > t2) std::swap(t1, t2);

    std::vector<double> expected;
    bool ambiguous = false;
    for (int f = 0; f < g.count; ++f) {
      const Family& fam = g.theta[f];
      // The walk below steps by the period: a period of 0 or less would never end.
      ASSERT_GT(fam.period, 0);
      const double tolerance = 1e-9 * (1 + std::fabs(t1) + std::fabs(t2));
      for (double m = std::floor((t1 - fam.base) / fam.period) - 1;
           fam.base + m * fam.period <= t2 + fam.period; m += 1) {
        const double v = fam.base + m * fam.period;
        // A solution on a bound may be listed or not, by a last bit.
        if (std::fabs(v - t1) < tolerance || std::fabs(v - t2) < tolerance) ambiguous = true;
        if (v >= t1 && v <= t2) expected.push_back(v);
      }
    }
    if (ambiguous) continue;
    std::sort(expected.begin(), expected.end());

    EquationState listing = s;
    ASSERT_TRUE(SolveCore(listing, radians));
    listing.rThetaMin = t1 * factor;
    listing.rThetaMax = t2 * factor;
    const IntervalSolutions listed = FindIntervalSolutions(listing, radians);
    ASSERT_EQ(listed.status, IntervalSolutions::Status::Listed);
    ASSERT_EQ(listed.values.size(), expected.size())
        << s.sFunction << " a=" << s.rA << " b=" << s.rB << " n=" << s.rN << " k=" << s.rK << " ["
        << t1 << "; " << t2 << "]";
    for (std::size_t j = 0; j < expected.size(); ++j)
      EXPECT_NEAR(listed.values[j], expected[j], 1e-9 * (1 + std::fabs(expected[j])));
    ++compared;
  }
  EXPECT_GT(compared, 1500);
}

// The period in theta is (2*pi/|n|)/(pi/180) in degrees, two roundings in
// that order: for n = 7, 51.42857142857143 (also the double nearest 360/7),
// where 2*pi/(7*pi/180) would round to 51.42857142857142. The graph and the
// interval list take the same period.
TEST(GeneralSolution, PeriodInThetaToTheBit) {
  const struct {
    const char* function;
    double n;
    double period;
  } cases[] = {
      {"sin", 7, 51.42857142857143},
      {"tan", -3.5, 51.42857142857143},
  };
  for (const auto& c : cases) {
    EquationState s;
    s.sFunction = c.function;
    s.rA = 2;
    s.rB = 1;
    s.rN = c.n;
    const GeneralSolution g = SolveGeneral(s, false);
    ASSERT_TRUE(g.solvable) << c.function;
    EXPECT_EQ(g.theta[0].period, c.period) << c.function;
  }
}

TEST(Rational, ModuloIntoThePeriod) {
  EXPECT_EQ(Modulo({-1, 6}, {2, 1}), (Rational{11, 6}));
  EXPECT_EQ(Modulo({13, 3}, {2, 1}), (Rational{1, 3}));
  EXPECT_EQ(Modulo({-2, 1}, {2, 3}), (Rational{0, 1}));
  EXPECT_FALSE(Modulo({1, 2}, {-1, 1}).has_value());
  // A zero period has no remainder (the floor of a/0 would divide by zero).
  EXPECT_FALSE(Modulo({1, 2}, {0, 1}).has_value());
  // Parts that would not fit in 64 bits give no value, not a wrong one.
  EXPECT_FALSE(Times({INT64_MAX, 1}, {2, 1}).has_value());
}

}  // namespace
}  // namespace quelmar
