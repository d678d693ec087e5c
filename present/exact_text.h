// SPDX-License-Identifier: GPL-3.0-or-later
// Exact values as text: multiples of pi, degrees, and the standard quotients
// num*sqrt(root)/den of the general solution.
#pragma once

#include <cstdint>
#include <optional>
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

// "112.5", "-0.125", "30": a rational whose denominator has no prime factor
// but 2 and 5, as the decimal it is exactly, with `separator`; none for
// 1/3, and where the digits would not fit 128 bits.
std::optional<std::string> EndingDecimalText(Rational v, char separator);

// An exact angle in the display unit as the fields write degrees: PiText in
// radians; in degrees the decimal where it ends ("112.5°", all its digits)
// and DegreeText where it does not ("100/3°").
std::string ExactAngleText(Rational piUnits, bool radians, char separator);

// Exact solutions one after the other, " ; " between them, as the interval
// field lists them: "π/6 ; 5π/6", "112.5° ; 100/3°"; "No solution" for none.
std::string ExactListText(const std::vector<Rational>& piUnits, bool radians, char separator);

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
