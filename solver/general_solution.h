// SPDX-License-Identifier: GPL-3.0-or-later
// The general solution of a*f(n*theta + k) = b: every solution as one or two
// families base + period*m (m an integer), in the argument x = n*theta + k
// and in theta, and the same families in exact values where the quotient,
// k and n allow them.
//
// How many families there are is decided by the case, not by comparing the
// rounded base solutions: tan and cotan have one family of period pi; sin,
// cos, sec and cosec one of period 2*pi when |q| = 1; sin with q = 0 one,
// x = pi*m, cos with q = 0 one, x = pi/2 + pi*m; otherwise two of period
// 2*pi. A quotient within 2 ulp of 0 or +-1 counts as that value.
#pragma once

#include <optional>

#include "solver/arith.h"
#include "solver/equation_state.h"
#include "solver/exact_rational.h"
#include "solver/function_table.h"

namespace quelmar {

struct Family {
  double base = 0;  // in [0, period)
  double period = 0;
};

struct ExactPiFamily {  // in units of pi: 1/6 stands for pi/6
  Rational base;        // in [0, period)
  Rational period;
};

struct GeneralSolution {
  Function function = Function::Sin;  // set whenever sFunction names one
  bool solvable = false;
  double q = 0;                   // the routine's quotient: b/a, or a/b for cotan, sec and cosec
  bool cotanRoots = false;        // cotan with b = 0: q is infinite, x = pi/2 + pi*m
  double x0 = 0, s1 = 0, s2 = 0;  // principal value and base solutions, radians
  double c = 0;                   // the inverse function of |q|, radians
  int count = 0;                  // number of families, 1 or 2
  Family x[2];                    // in x, radians
  Family theta[2];                // theta[i] from x[i], in the display unit
  // The fault that mapping x to theta raised (a period beyond the largest
  // double); theta then holds nothing, and neither do the exact theta values.
  std::optional<ArithmeticFault::Kind> thetaFault;

  bool standardQ = false;  // q is a standard value: exactQ, exactX0, exactC hold
  Surd exactQ;
  Rational exactX0, exactC;  // units of pi
  // q standard: exactX holds (the families in x need neither k nor n).
  bool exactArgument = false;
  ExactPiFamily exactX[2];
  bool exact = false;  // also k and n rational: exactK, exactN, exactTheta hold
  Rational exactK;     // units of pi
  Rational exactN;
  ExactPiFamily exactTheta[2];
};

// From the state after a solve (rA, rB, rN, rK, sFunction). Unsolvable
// equations give solvable = false and nothing else. A fault of the theta
// families is kept in thetaFault; other faults propagate.
GeneralSolution SolveGeneral(const EquationState& state, bool radians);

// Whether the quotient of the state's equation is a standard value (or the
// infinite one of cotan with b = 0), as SolveGeneral decides it: what every
// exact form needs first, tested without the rest of SolveGeneral's work.
bool HasStandardQuotient(const EquationState& state);

// k in units of pi where it is exact as SolveGeneral takes it (a fraction of
// pi in radians, a fraction of a degree in degrees); none otherwise.
std::optional<Rational> ExactK(const EquationState& state, bool radians);

}  // namespace quelmar
