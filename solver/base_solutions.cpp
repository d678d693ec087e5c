// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/base_solutions.h"

#include <cmath>

#include "solver/arith.h"
#include "solver/constants.h"
#include "solver/function_table.h"
#include "solver/inverse_trig.h"

namespace quelmar {

namespace {

constexpr double kThreeHalfPi = 4.71238898038469;  // pi + pi/2 rounded, 0x4012D97C7F3321D2

// The direct routines: the quotient q = b/a, the principal value x0 = f^-1(q),
// the reference angle c = f^-1(|q|) and from it the two base solutions in
// [0, 2*pi] by the sign of q. The inputs for which that computation would
// fault (a zero a, |q| > 1 for sin and cos, an overflow) have no solution;
// they are tested for before it starts, so the computation never faults.
void SolveDirect(Function f, double a, double b, double& x0, double& s1, double& s2,
                 bool& solvable) {
  // b / a: a zero a (with a finite b), inf / inf and an overflow.
  if (DivFault(b, a)) {
    solvable = false;
    return;
  }
  const double q = Div(b, a);
  // A NaN quotient faults at its first comparison; for tan that comes after
  // x0 is written.
  if (std::isnan(q)) {
    if (f == Function::Tan) x0 = Arctan(q);
    solvable = false;
    return;
  }
  // Outside [-1, 1] (infinity included) and, for arccos, a tiny nonzero q.
  if ((f == Function::Sin && !ArcsinDefined(q)) || (f == Function::Cos && !ArccosDefined(q))) {
    solvable = false;
    return;
  }
  const FunctionRow& row = RowOf(f);
  x0 = row.inverse(q);
  const double c = row.inverse(std::fabs(q));
  BaseSolutionsFromC(row, c, Gt(q, 0), s1, s2);
  solvable = true;
}

// a * f(x) = b for f = 1/g is g(x) = a/b: the routine of g with a and b
// swapped. A zero b has no solution; its test lies outside g's guard, so a
// NaN b raises the invalid-operation fault.
void SolveReciprocal(SolveRoutine g, double a, double b, double& x0, double& s1, double& s2,
                     bool& solvable) {
  if (Eq(b, 0)) {
    solvable = false;
    return;
  }
  g(b, a, x0, s1, s2, solvable);
}

}  // namespace

void SolveSin(double a, double b, double& x0, double& s1, double& s2, bool& solvable) {
  SolveDirect(Function::Sin, a, b, x0, s1, s2, solvable);
}

void SolveCos(double a, double b, double& x0, double& s1, double& s2, bool& solvable) {
  SolveDirect(Function::Cos, a, b, x0, s1, s2, solvable);
}

void SolveTan(double a, double b, double& x0, double& s1, double& s2, bool& solvable) {
  SolveDirect(Function::Tan, a, b, x0, s1, s2, solvable);
}

// cot x = b/a is tan x = a/b. For b = 0 that quotient is a/0, yet
// a * cot x = 0 holds wherever cot x = 0, at pi/2 + pi*m, for every finite
// nonzero a: the results tan gives for an infinite quotient. A zero,
// infinite or NaN a has no such root.
void SolveCotan(double a, double b, double& x0, double& s1, double& s2, bool& solvable) {
  if (Eq(b, 0)) {
    solvable = std::isfinite(a) && !Eq(a, 0);
    if (solvable) {
      x0 = kHalfPi;
      s1 = kHalfPi;
      s2 = kThreeHalfPi;
    }
    return;
  }
  SolveReciprocal(SolveTan, a, b, x0, s1, s2, solvable);
}

void SolveSec(double a, double b, double& x0, double& s1, double& s2, bool& solvable) {
  SolveReciprocal(SolveCos, a, b, x0, s1, s2, solvable);
}

void SolveCosec(double a, double b, double& x0, double& s1, double& s2, bool& solvable) {
  SolveReciprocal(SolveSin, a, b, x0, s1, s2, solvable);
}

}  // namespace quelmar
