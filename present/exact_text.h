// SPDX-License-Identifier: GPL-3.0-or-later
// Exact values as text: multiples of pi, degrees, and the standard quotients
// num*sqrt(root)/den of the general solution.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "input/number_format.h"
#include "solver/exact_rational.h"
#include "solver/general_solution.h"

namespace quelmar {

// "π/6", "-5π/6", "2π", "0": a value in units of pi.
std::string PiText(Rational v);

// "30°", "100/3°": a value in units of pi as degrees.
std::string DegreeText(Rational v);

// An exact angle in the display unit: PiText in radians, DegreeText in
// degrees.
std::string ExactAngleText(Rational piUnits, bool radians);

// Exact solutions one after the other, " ; " between them, as the interval
// field lists them: "π/6 ; 5π/6", "30° ; 100/3°"; "No solution" for none.
std::string ExactListText(const std::vector<Rational>& piUnits, bool radians);

// An exact angle as a result field writes it when it shows exact values:
// in radians the multiple of pi; in degrees a whole or decimal number of
// degrees as FormatResult writes it at the precision, any other fraction
// as "100/3°".
std::string ExactFieldText(Rational piUnits, bool radians, std::int32_t precision,
                           const NumberFormat& format);

// Whether a value in units of pi is a whole number of degrees.
bool WholeDegrees(Rational v);

// "√3/2", "-1/2", "1", "0", and "∞" for cotan's infinite quotient.
std::string SurdText(Surd s);

// The fraction top/bottom of two texts: a part that is a fraction itself is
// bracketed ("1/(2/√3)", "(√3/2)/2"), and so are a negative denominator
// ("1/(-2)", "1/(−2)") and a product ("2/(2√3)").
std::string FractionOf(const std::string& top, const std::string& bottom);

}  // namespace quelmar
