// SPDX-License-Identifier: GPL-3.0-or-later
// Exact values as text: multiples of pi, degrees, and the standard quotients
// num*sqrt(root)/den of the general solution.
#pragma once

#include <string>

#include "solver/exact_rational.h"
#include "solver/general_solution.h"

namespace quelmar {

// "π/6", "-5π/6", "2π", "0": a value in units of pi.
std::string PiText(Rational v);

// "30°", "100/3°": a value in units of pi as degrees.
std::string DegreeText(Rational v);

// Whether a value in units of pi is a whole number of degrees.
bool WholeDegrees(Rational v);

// "√3/2", "-1/2", "1", "0", and "∞" for cotan's infinite quotient.
std::string SurdText(Surd s);

}  // namespace quelmar
