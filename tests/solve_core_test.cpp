// SPDX-License-Identifier: GPL-3.0-or-later
// The solve core: routine selection and the principal solution.
#include <gtest/gtest.h>

#include <cmath>

#include "solver/arith.h"
#include "solver/function_table.h"
#include "solver/solve_core.h"

namespace quelmar {
namespace {

EquationState State(const char* f, double a, double b, double n, double k) {
  EquationState s;
  s.sFunction = f;
  s.rA = a;
  s.rB = b;
  s.rN = n;
  s.rK = k;
  return s;
}

TEST(SolveCore, PrincipalSolutionInDegrees) {
  struct {
    const char* f;
    double a, b, n, k;
    bool radians;
    double theta0;
  } cases[] = {
      {"sin", 2, 1, 1, 0, false, 30.000000000000004},
      // Divided by pi/180: multiplying with 180/pi rounds to another last bit.
      {"sin", 4, 1, 1, 0, false, 14.477512185929923},
      {"cos", 1, -1, 1, 0, false, 180},
      // A negative n keeps its sign in theta0.
      {"sin", 2, 1, -1, 0, false, -30.000000000000004},
      // Radian mode divides by exactly 1.
      {"sin", 2, 1, 2, 0.5, true, (0.5235987755982989 - 0.5) / 2},
      {"cotan", 1, -1, 1, 0, false, -0.7853981633974483 / 0.017453292519943295},
  };
  for (auto& c : cases) {
    EquationState s = State(c.f, c.a, c.b, c.n, c.k);
    ASSERT_TRUE(SolveCore(s, c.radians)) << c.f;
    EXPECT_EQ(s.rPSolution, c.theta0) << c.f << " " << c.a << " " << c.b;
  }
}

// Each name selects its own routine: with these a and b, any two names
// exchanged give another x0 or no solution.
TEST(SolveCore, EverySolutionNameSelectsItsRoutine) {
  struct {
    const char* f;
    double a, b, x0;
  } cases[] = {
      // clang-format off
      {"sin", 2, 1, 0.5235987755982989},    // sin x = 1/2
      {"cos", 2, 1, 1.0471975511965976},    // cos x = 1/2
      {"tan", 2, 1, 0.4636476090008061},    // tan x = 1/2
      {"cotan", 2, 1, 1.1071487177940904},  // tan x = 2
      {"sec", 1, 2, 1.0471975511965976},    // cos x = 1/2
      {"cosec", 1, 2, 0.5235987755982989},  // sin x = 1/2
      // clang-format on
  };
  for (auto& c : cases) {
    EquationState s = State(c.f, c.a, c.b, 1, 0);
    ASSERT_TRUE(SolveCore(s, true)) << c.f;
    EXPECT_EQ(s.rPSolution, c.x0) << c.f;
  }
}

TEST(SolveCore, NoSolutionStopsBeforePrincipal) {
  EquationState s = State("sin", 1, 2, 1, 0);
  s.rPSolution = 77;
  EXPECT_FALSE(SolveCore(s, false));
  EXPECT_FALSE(s.bSolvable);
  EXPECT_EQ(s.rPSolution, 77);
  // sec with b = 0 and a zero n: no solution ends before the division by n.
  EquationState c = State("sec", 1, 0, 0, 0);
  EXPECT_FALSE(SolveCore(c, false));
}

TEST(SolveCore, FaultsOfThePrincipalSolution) {
  struct {
    const char* name;
    EquationState s;
    const char* message;
  } cases[] = {
      // n typed as "00" reaches the core as zero.
      {"ZeroN", State("sin", 2, 1, 0, 0), "Floating point division by zero"},
      {"ZeroNZeroX0", State("sin", 2, 0, 0, 0), "Invalid floating point operation"},
      {"TinyN", State("sin", 2, 1, 1e-308, 0), "Floating point overflow"},
      {"InfNInfK", State("sin", 2, 1, HUGE_VAL, HUGE_VAL), "Invalid floating point operation"},
      // a * cot x = 0 is solvable, so a zero n reaches the division.
      {"CotanZeroBZeroN", State("cotan", 1, 0, 0, 0), "Floating point division by zero"},
  };
  for (auto& c : cases) {
    try {
      SolveCore(c.s, false);
      ADD_FAILURE() << c.name << ": no fault";
    } catch (const ArithmeticFault& f) {
      EXPECT_STREQ(f.what(), c.message) << c.name;
    }
  }
}

TEST(SolveCore, DegreeConversionOverflows) {
  // Above about 3.1e306 radians the division by pi/180 overflows.
  EquationState s = State("sin", 2, 1, 1, -1e307);
  EXPECT_THROW(SolveCore(s, false), ArithmeticFault);
  EquationState r = State("sin", 2, 1, 1, -1e307);
  EXPECT_NO_THROW(SolveCore(r, true));
}

TEST(SolveCore, UnknownFunctionIsNotSolvable) {
  EquationState s = State("Sin", 1, 1, 1, 0);
  EXPECT_FALSE(SolveCore(s, false));
  EXPECT_EQ(FindFunction("cosec"), Function::Cosec);
  EXPECT_EQ(FindFunction(""), std::nullopt);
}

}  // namespace
}  // namespace quelmar
