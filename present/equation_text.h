// SPDX-License-Identifier: GPL-3.0-or-later
// The equation a·f(nθ + k) = b as every view writes it: the explanation's
// title and steps, the graph's legend and line, the unit circle and the
// answer check all take a, b, n and k from here, so that they write one
// equation.
//
// A parameter typed in an exact form (π/3, pi/3, √3, sqrt(3), -1/2, 2/3) is
// written as typed, in the symbols of a printed page (π, √, the minus sign
// U+2212); any other is written as the decimal the fields read, with at
// least three decimals. When one of them is written as typed, every minus
// sign of the equation and of the texts written beside it is U+2212; an
// equation of decimals keeps the hyphen-minus it always had.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "input/number_format.h"
#include "solver/equation_state.h"

namespace quelmar {

// Values written beside the equation (the quotient, the arcs, the bounds)
// have at least this many decimals, whatever the precision of the results.
inline constexpr std::int32_t kWorkingPrecision = 3;

// A value at `precision` decimals as a result field writes it; one that no
// field can write (1E300, an infinity) in 15 significant digits or as ∞,
// since the request it describes already went through.
std::string ValueText(double v, std::int32_t precision, const NumberFormat& format);

// A parameter text in its exact typed form, in printed symbols: "pi/3" and
// "π/3" as "π/3", "sqrt(3)/2" as "√3/2", "-1/2" as "−1/2", "2/3" as "2/3".
// None for a text that is no such form: a decimal ("0.5", "-2", "1.5/2"),
// which the views write as the field's decimal. A degree sign closing the
// text is left off (the views add the unit).
std::optional<std::string> TypedExactText(std::string_view text, const NumberFormat& format);

// The parts of one equation as the views write them.
struct EquationWords {
  std::string a, b;      // "2", "√3", "−1/2", "0.707"
  std::string argument;  // "2θ + π/3", "θ/2", "-3θ/4", "θ - 30°"
  // Some parameter is written in its typed form: every minus sign of the
  // texts is then U+2212 (WithMinusSign).
  bool typed = false;
};

EquationWords WriteEquation(const EquationState& state, bool radians, std::int32_t precision,
                            const NumberFormat& format);

// "2·cos(2θ + π/3) = −1", a of 1 or -1 written as the sign alone.
std::string EquationText(const EquationState& state, bool radians, std::int32_t precision,
                         const NumberFormat& format);

// The same from words already written for the state.
std::string EquationText(const EquationState& state, const EquationWords& words);

// The function's argument as EquationText writes it, "3θ + 30°".
std::string ArgumentText(const EquationState& state, bool radians, std::int32_t precision,
                         const NumberFormat& format);

// `text` with each hyphen-minus made U+2212 when `typed`, else as it is:
// what is written beside an equation takes the equation's minus sign.
std::string WithMinusSign(std::string text, bool typed);

}  // namespace quelmar
