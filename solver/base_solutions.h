// SPDX-License-Identifier: GPL-3.0-or-later
// The six base-solution routines: each solves a * f(x) = b for x in radians.
//
// On success a routine writes, in this order, the principal value x0 (the
// inverse function of the quotient), the two base solutions s1 and s2 in
// [0, 2*pi], and solvable = true; every solution is s1 + 2*pi*m or
// s2 + 2*pi*m. Otherwise it sets solvable = false.
//
// sin, cos and tan work directly on q = b / a; every case in which that
// computation would fault (a zero a, an overflowing or NaN quotient, |q| > 1
// for sin and cos, a tiny q for cos) is tested for first and reported as not
// solvable, so they raise nothing. cotan, sec and cosec swap a and b and call
// tan, cos and sin; their own test of b = 0 is a checked comparison, so a NaN
// b raises the invalid-operation fault to the caller. With b = 0, sec and
// cosec have no solution; cotan has the roots of cot x, pi/2 + pi*m.
#pragma once

namespace quelmar {

void SolveSin(double a, double b, double& x0, double& s1, double& s2, bool& solvable);
void SolveCos(double a, double b, double& x0, double& s1, double& s2, bool& solvable);
void SolveTan(double a, double b, double& x0, double& s1, double& s2, bool& solvable);
void SolveCotan(double a, double b, double& x0, double& s1, double& s2, bool& solvable);
void SolveSec(double a, double b, double& x0, double& s1, double& s2, bool& solvable);
void SolveCosec(double a, double b, double& x0, double& s1, double& s2, bool& solvable);

// The routine of one function; kFunctions (solver/function_table.h) holds
// each function's.
using SolveRoutine = void (*)(double, double, double&, double&, double&, bool&);

}  // namespace quelmar
