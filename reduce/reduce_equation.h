// SPDX-License-Identifier: GPL-3.0-or-later
// Equations that come down to basic ones by algebra: a polynomial in one
// function of one argument (2sin²x − sin x − 1 = 0), products equal to 0
// (sin x (2cos x − 1) = 0), a function turned into another by a Pythagorean
// identity or by its reciprocal (2cos²x + 3sin x = 3, tan x = 2 sin x).
//
// The line is read into an expression in which each function of the one
// argument u = n·θ + k is a symbol of its own; the algebra (expanding,
// collecting, substituting an identity, factoring over the rationals) is
// GiNaC's. GiNaC is the computer-algebra library Debian ships as a C++
// library (libginac-dev, on CLN's exact numbers): its polynomials, exact
// rationals and surds and its multivariate factoring are what the reduction
// needs, and it is linked only by the rooms that reduce, never by a basic
// request.
//
// Each factor gives equations f(u) = r, which the caller solves as basic
// equations 1·f(n·θ + k) = r, exactly where r is a field's exact form.
#pragma once

#include <optional>
#include <string_view>

#include "input/equation_reader.h"
#include "input/number_format.h"
#include "reduce/reduction.h"

namespace quelmar {

// The reduction of a line the basic reader refuses. The context is the
// basic reader's: the bounds beside the line and the unit that holds.
Reduction ReduceEquation(std::string_view line, const NumberFormat& format,
                         const EquationContext& context = {});

// How far θ (in the display unit) is from solving the line: L − R over the
// sum of the magnitudes of the terms of L − R (or of their coefficients,
// whichever is larger), both at θ in doubles, with its sign;
// none for a line ReduceEquation does not reduce or where a term is
// undefined. For tests and the fuzz target: the judge of a listed value.
std::optional<double> RelativeResidual(std::string_view line, const NumberFormat& format,
                                       double theta, bool radians);

}  // namespace quelmar
