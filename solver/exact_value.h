// SPDX-License-Identifier: GPL-3.0-or-later
// Exact angles and what a double makes of them.
//
// An exact angle is r1 + r2*pi with r1 and r2 rational, in the display
// unit: in radians the solutions of an exact equation are rational
// multiples of pi and a bound may be a plain rational (1, 6.28) or a
// rational multiple of pi (2*pi/3); in degrees the solutions are rational
// numbers of degrees, and so is a bound, unless it was typed as a pi form
// (2*pi degrees, 6.283 degrees).
//
// Comparing r1 + r2*pi with another such value comes down to the sign of
// c*pi - r with c and r rational. Because pi is irrational that sign is
// never 0 unless c = 0, and 128 bits of pi decide it for every c and r met
// here; where they would not, the comparison says so instead of guessing.
#pragma once

#include <cstdint>
#include <optional>

#include "solver/exact_rational.h"

namespace quelmar {

struct ExactAngle {
  Rational rational;  // r1: radians, or degrees in degree mode
  Rational pi;        // r2: units of pi, radians only
};

// The sign of c*pi - r: -1, 0 or 1; none where the bits of pi kept here
// cannot decide it (never for the values of a solve request in practice).
std::optional<int> SignOfPiMinus(Rational c, Rational r);

// The sign of a - b, exactly; none where the difference does not fit.
std::optional<int> Compare(Rational a, Rational b);

// The double nearest to v (ties to even); 0 is +0.
double NearestDouble(Rational v);

// The double nearest to v*pi; none where 128 bits of pi leave the last bit
// open (a value within about 2^-120 of a tie between two doubles).
std::optional<double> NearestDoubleTimesPi(Rational v);

}  // namespace quelmar
