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
// 2*pi. The quotient is a standard value (0 and +-1 among them) only where
// the typed a and b make it exactly that value (ExactQuotient).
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

// The exact part of SolveGeneral alone, computed without its doubles: the
// families in theta, k, n and x0 exactly where SolveGeneral has them
// (exact is true), none where it has not.
struct ExactGeneralSolution {
  int count = 0;
  ExactPiFamily theta[2];
  Rational x0, k, n;  // units of pi, n a fraction
};
std::optional<ExactGeneralSolution> SolveGeneralExactly(const EquationState& state, bool radians);

// From the state after a solve (rA, rB, rN, rK, sFunction). Unsolvable
// equations give solvable = false and nothing else. A fault of the theta
// families is kept in thetaFault; other faults propagate.
GeneralSolution SolveGeneral(const EquationState& state, bool radians);

// Whether a request is exact is decided here, once, from the exact values
// of the typed texts (EquationState::exactA ..; ReadExactValue), never from
// the doubles: 0.5000000000000002 is not 1/2, and 3/√3 over √3 is 1.

// The standard value that the quotient (b/a, or a/b for cotan, sec and
// cosec) of the typed a and b is exactly, and its sign; none otherwise.
struct StandardQuotient {
  const StandardValue* standard;  // a row of the function's standards
  bool negative;
};
std::optional<StandardQuotient> ExactQuotient(const EquationState& state);

// Whether the quotient of the state's equation is a standard value (or the
// infinite one of cotan with a typed b of 0), as SolveGeneral decides it:
// what every exact form needs first, tested without the rest of its work.
bool HasStandardQuotient(const EquationState& state);

// The function's routine on a and b (x0 and the base solutions, radians),
// or, where the quotient is exactly standard, on that standard value: the
// one start of the principal solution and of the general solution.
void SolveBase(const EquationState& state, double& x0, double& s1, double& s2, bool& solvable);

// n, and k as a fraction of pi or of a degree, are exact up to this
// denominator: every fraction of a turn that a textbook writes, and n such
// as 1/3 or 5/4.
inline constexpr std::int64_t kMaxExactDenominator = 360;

// n as typed where it is a fraction with a denominator up to
// kMaxExactDenominator (not 0).
std::optional<Rational> ExactN(const EquationState& state);

// k in units of pi where it is exact as typed: a fraction of pi in radians
// (0 among them), a fraction of a degree in degrees, with a denominator up
// to kMaxExactDenominator; none otherwise.
std::optional<Rational> ExactK(const EquationState& state, bool radians);

}  // namespace quelmar
