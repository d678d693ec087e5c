// SPDX-License-Identifier: GPL-3.0-or-later
// The argument x = n*theta + k of the equation and the way back,
// theta = (x - k)/n, with the period of a family in theta. Every room maps
// through these, so a value of theta is rounded in the same order wherever
// it is computed: the solver's principal solution, the interval list, the
// general solution and the graph agree to the bit.
#pragma once

#include <cmath>
#include <cstddef>

#include "solver/arith.h"
#include "solver/constants.h"

namespace quelmar {

// x = theta * n + k, theta in radians.
inline double XOfTheta(double theta, double n, double k) { return Add(Mul(theta, n), k); }

// theta = ((x - k) / n) / AngleFactor(radians), in the display unit.
inline double ThetaOfX(double x, double k, double n, bool radians) {
  return Div(Div(Sub(x, k), n), AngleFactor(radians));
}

// ThetaOfX of each of count values x into theta (count may be 0; the two
// ranges do not overlap), with the same values and the same fault, at the
// same value, as calling it for each in turn.
void ThetasOfX(const double* x, std::size_t count, double k, double n, bool radians, double* theta);

// A period p in x as a period in theta: (p / |n|) / AngleFactor(radians).
inline double ThetaPeriod(double p, double n, bool radians) {
  return Div(Div(p, std::fabs(n)), AngleFactor(radians));
}

}  // namespace quelmar
