// SPDX-License-Identifier: GPL-3.0-or-later
// The six base-solution routines, to the last bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "solver/arith.h"
#include "solver/base_solutions.h"
#include "solver/constants.h"
#include "solver/inverse_trig.h"

namespace quelmar {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kSentinel = -12345.0;  // shows an output left untouched

struct SolveCase {
  const char* name;
  SolveRoutine routine;
  double a, b;
  bool solvable;
  double x0, s1, s2;  // compared exactly; kSentinel when untouched
};

void PrintTo(const SolveCase& c, std::ostream* os) { *os << c.name; }

class BaseSolutions : public ::testing::TestWithParam<SolveCase> {};

TEST_P(BaseSolutions, ExactValues) {
  const SolveCase& c = GetParam();
  double x0 = kSentinel, s1 = kSentinel, s2 = kSentinel;
  bool solvable = !c.solvable;
  c.routine(c.a, c.b, x0, s1, s2, solvable);
  ASSERT_EQ(solvable, c.solvable);
  // Every output, also of a routine that found nothing: what it wrote before
  // the fault stays written, the rest stays untouched. NaN matches NaN.
  const double got[] = {x0, s1, s2}, want[] = {c.x0, c.s1, c.s2};
  for (int i = 0; i < 3; ++i) {
    if (std::isnan(want[i]))
      EXPECT_TRUE(std::isnan(got[i])) << "output " << i;
    else
      EXPECT_EQ(got[i], want[i]) << "output " << i;
  }
}

constexpr double P = 3.141592653589793, P2 = 6.283185307179586, H = 1.5707963267948966;
constexpr double H3 = 4.71238898038469, S = kSentinel;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, BaseSolutions,
    ::testing::Values(
        SolveCase{"Sin_2_1", SolveSin, 2, 1, true, 0.5235987755982989, 0.5235987755982989, 2.617993877991494},
        // Both base solutions coincide at the top of the sine.
        SolveCase{"Sin_1_1", SolveSin, 1, 1, true, H, H, H},
        SolveCase{"Sin_1_m1", SolveSin, 1, -1, true, -H, H3, H3},
        // A zero quotient counts as not positive: pi and 2*pi, not 0 and pi.
        SolveCase{"Sin_3_0", SolveSin, 3, 0, true, 0, P, P2},
        SolveCase{"Sin_m3_0", SolveSin, -3, 0, true, -0.0, P, P2},
        SolveCase{"Sin_2_m1", SolveSin, 2, -1, true, -0.5235987755982989, 3.6651914291880923, 5.759586531581287},
        SolveCase{"Sin_1_2_OutOfRange", SolveSin, 1, 2, false, S, S, S},
        SolveCase{"Sin_0_1_DivByZero", SolveSin, 0, 1, false, S, S, S},
        SolveCase{"Sin_0_0_ZeroOverZero", SolveSin, 0, 0, false, S, S, S},
        SolveCase{"Cos_1_1", SolveCos, 1, 1, true, 0, 0, P2},
        SolveCase{"Cos_1_m1", SolveCos, 1, -1, true, P, P, P},
        SolveCase{"Cos_5_0", SolveCos, 5, 0, true, H, H, H3},
        SolveCase{"Cos_2_1", SolveCos, 2, 1, true, 1.0471975511965976, 1.0471975511965976, 5.235987755982989},
        SolveCase{"Cos_2_m1", SolveCos, 2, -1, true, 2.0943951023931957, 2.0943951023931957, 4.1887902047863905},
        SolveCase{"Tan_1_1", SolveTan, 1, 1, true, 0.7853981633974483, 0.7853981633974483, 3.9269908169872414},
        SolveCase{"Tan_1_m1", SolveTan, 1, -1, true, -0.7853981633974483, 2.356194490192345, 5.497787143782138},
        SolveCase{"Tan_7_0", SolveTan, 7, 0, true, 0, P, P2},
        // The principal value of cotan is arctan(a/b), not an arccotangent in (0, pi).
        SolveCase{"Cotan_1_m1", SolveCotan, 1, -1, true, -0.7853981633974483, 2.356194490192345, 5.497787143782138},
        // a * cot x = 0 at the roots of cot x, whatever the sign of a or of the zero b;
        // a zero, infinite or NaN a leaves it without solution.
        SolveCase{"Cotan_1_0", SolveCotan, 1, 0, true, H, H, H3},
        SolveCase{"Cotan_m3_m0", SolveCotan, -3, -0.0, true, H, H, H3},
        SolveCase{"Cotan_tiny_0", SolveCotan, 5e-324, 0, true, H, H, H3},
        SolveCase{"Cotan_0_0", SolveCotan, 0, 0, false, S, S, S},
        SolveCase{"Cotan_m0_0", SolveCotan, -0.0, 0, false, S, S, S},
        SolveCase{"Cotan_Inf_0", SolveCotan, kInf, 0, false, S, S, S},
        SolveCase{"Cotan_NaN_0", SolveCotan, kNaN, 0, false, S, S, S},
        SolveCase{"Cotan_0_1", SolveCotan, 0, 1, true, 0, P, P2},
        SolveCase{"Sec_1_0", SolveSec, 1, 0, false, S, S, S},
        SolveCase{"Sec_1_2", SolveSec, 1, 2, true, 1.0471975511965976, 1.0471975511965976, 5.235987755982989},
        SolveCase{"Sec_2_1", SolveSec, 2, 1, false, S, S, S},
        SolveCase{"Sec_1_m0", SolveSec, 1, -0.0, false, S, S, S},
        SolveCase{"Cosec_1_0", SolveCosec, 1, 0, false, S, S, S},
        SolveCase{"Cosec_1_m2", SolveCosec, 1, -2, true, -0.5235987755982989, 3.6651914291880923, 5.759586531581287},
        SolveCase{"Cosec_1_half", SolveCosec, 1, 0.5, false, S, S, S},
        SolveCase{"Tan_QuotientOverflow", SolveTan, 1e-10, 1e300, false, S, S, S},
        // q about 1e-310 is subnormal: the division inside arctan2 overflows.
        SolveCase{"Cos_SubnormalQuotient", SolveCos, 1e10, 1e-300, false, S, S, S},
        SolveCase{"Sec_SubnormalQuotient", SolveSec, 1e-300, 1e10, false, S, S, S},
        SolveCase{"Tan_1_Inf", SolveTan, 1, kInf, true, H, H, H3},
        SolveCase{"Tan_1_mInf", SolveTan, 1, -kInf, true, -H, H, H3},
        SolveCase{"Cotan_Inf_1", SolveCotan, kInf, 1, true, H, H, H3},
        SolveCase{"Sin_1_Inf", SolveSin, 1, kInf, false, S, S, S},
        SolveCase{"Sin_Inf_1", SolveSin, kInf, 1, true, 0, P, P2},
        SolveCase{"Sin_Inf_Inf", SolveSin, kInf, kInf, false, S, S, S},
        SolveCase{"Cos_1_NaN", SolveCos, 1, kNaN, false, S, S, S},
        // arctan(NaN) is NaN without a fault: x0 is written before the sign
        // test of the quotient faults.
        SolveCase{"Tan_NaN_1", SolveTan, kNaN, 1, false, kNaN, S, S},
        SolveCase{"Sec_NaN_1", SolveSec, kNaN, 1, false, S, S, S}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The test of b = 0 of the reduced routines lies outside the guard.
TEST(BaseSolutions, ReducedRoutinesFaultOnNaNb) {
  for (SolveRoutine r : {SolveCotan, SolveSec, SolveCosec}) {
    double x0, s1, s2;
    bool solvable;
    try {
      r(1, kNaN, x0, s1, s2, solvable);
      ADD_FAILURE() << "no fault";
    } catch (const ArithmeticFault& f) {
      EXPECT_STREQ(f.what(), "Invalid floating point operation");
    }
  }
}

// The routines as a guard around the computation: every fault caught and
// turned into "not solvable". The routines test for those cases instead;
// both must agree on every input, outputs included.
void GuardedReference(int f, double a, double b, double& x0, double& s1, double& s2,
                      bool& solvable) {
  double (*const inverse[])(double) = {Arcsin, Arccos, Arctan};
  try {
    const double q = Div(b, a);
    x0 = inverse[f](q);
    const double c = inverse[f](std::fabs(q));
    const bool positive = Gt(q, 0);
    // clang-format off
    switch (f) {
      case 0: s1 = positive ? c : Add(kPi, c); s2 = positive ? Sub(kPi, c) : Sub(kTwoPi, c); break;
      case 1: s1 = positive ? c : Sub(kPi, c); s2 = positive ? Sub(kTwoPi, c) : Add(kPi, c); break;
      default: s1 = positive ? c : Sub(kPi, c); s2 = positive ? Add(kPi, c) : Sub(kTwoPi, c); break;
    }
    // clang-format on
    solvable = true;
  } catch (const ArithmeticFault&) {
    solvable = false;
  }
}

bool SameBits(double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; }

void ExpectAsGuarded(int f, double a, double b) {
  static const SolveRoutine kDirect[] = {SolveSin, SolveCos, SolveTan};
  double x0 = kSentinel, s1 = kSentinel, s2 = kSentinel, r0 = kSentinel, r1 = kSentinel,
         r2 = kSentinel;
  bool solvable = false, expected = false;
  GuardedReference(f, a, b, r0, r1, r2, expected);
  ASSERT_NO_THROW(kDirect[f](a, b, x0, s1, s2, solvable)) << f << " " << a << " " << b;
  ASSERT_EQ(solvable, expected) << f << " " << a << " " << b;
  EXPECT_TRUE(SameBits(x0, r0) && SameBits(s1, r1) && SameBits(s2, r2))
      << f << " " << a << " " << b << ": " << x0 << " " << s1 << " " << s2;
}

TEST(BaseSolutions, NoSolutionDecidedAsByAGuard) {
  constexpr double kMax = std::numeric_limits<double>::max();
  constexpr double kTiny = std::numeric_limits<double>::denorm_min();
  // 2^-1024: below it 1 / q overflows, which arccos meets inside arctan2.
  const double edge = std::ldexp(1.0, -1024);
  const double specials[] = {0,
                             1,
                             0.5,
                             2,
                             1e-10,
                             1e10,
                             1e300,
                             1e-300,
                             kMax,
                             kTiny,
                             edge,
                             std::nextafter(edge, 0),
                             std::nextafter(edge, 1),
                             1 / kMax,
                             std::nextafter(1.0, 2),
                             std::nextafter(1.0, 0),
                             kInf,
                             kNaN};
  for (int f = 0; f < 3; ++f)
    for (double a : specials)
      for (double b : specials)
        for (double sa : {1.0, -1.0})
          for (double sb : {1.0, -1.0}) ExpectAsGuarded(f, sa * a, sb * b);
  // Random bit patterns: every exponent, NaNs and infinities included.
  std::mt19937_64 rng(14);
  auto any = [&rng] {
    const std::uint64_t bits = rng();
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
  };
  for (int i = 0; i < 30000; ++i) {
    const double a = any(), b = i % 2 ? any() : a * std::ldexp(1.0, int(rng() % 8) - 4);
    for (int f = 0; f < 3; ++f) ExpectAsGuarded(f, a, b);
  }
}

TEST(InverseTrig, ExactPoints) {
  EXPECT_EQ(Arcsin(1), 1.5707963267948966);
  EXPECT_EQ(Arcsin(-1), -1.5707963267948966);
  EXPECT_TRUE(std::signbit(Arcsin(-0.0)));
  EXPECT_EQ(Arccos(1), 0);
  EXPECT_EQ(Arccos(-1), 3.141592653589793);
  EXPECT_EQ(Arccos(0), 1.5707963267948966);
  EXPECT_EQ(Arccos(-0.0), 1.5707963267948966);
  EXPECT_THROW(Arcsin(1.0000000000000002), ArithmeticFault);
  EXPECT_THROW(Arccos(-1.0000000000000002), ArithmeticFault);
  EXPECT_THROW(Arccos(5e-324), ArithmeticFault);
  EXPECT_EQ(Arctan2(0, -1), 3.141592653589793);
  EXPECT_EQ(Arctan2(-1, 0), -1.5707963267948966);
}

}  // namespace
}  // namespace quelmar
