// SPDX-License-Identifier: GPL-3.0-or-later
// One solution value to its display text.
#pragma once

#include <cstdint>
#include <string>

#include "input/number_format.h"

namespace quelmar {

// The value rounded to `precision` decimals (0..3), ties to even, written
// without trailing zeros in 15 significant digits (from 1E15 on with an
// exponent). A nonzero value that rounds below about one unit of the last
// digit is written from its unrounded value as d.dE-x with max(2, precision)
// digits instead (0.0004 at 3 decimals is 4.00E-4). Only the decimal
// separator of `format` is used.
//
// A NaN, an infinity, or a value whose scaled magnitude reaches 2^63 raises
// the invalid-operation fault; a scaling that overflows raises the overflow
// fault.
std::string FormatResult(double value, std::int32_t precision, const NumberFormat& format);
// The same text appended to out, which a fault leaves as it was.
void AppendFormattedResult(std::string& out, double value, std::int32_t precision,
                           const NumberFormat& format);

namespace detail {
// The general form of r (15 significant digits) from its exact expansion.
std::string GeneralForm(double r, char decimalSeparator);
}  // namespace detail

}  // namespace quelmar
