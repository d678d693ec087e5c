// SPDX-License-Identifier: GPL-3.0-or-later
// Conversion of a plain parameter number to a double.
#pragma once

#include <optional>
#include <string_view>

#include "input/number_format.h"

namespace quelmar {

// Grammar, after the separators are checked and blanks and control
// characters trimmed from both ends (at most 255 bytes remain):
//   [+|-] ( Inf | Nan )                         any case
//   [+|-] digits [. digits] [(E|e) [+|-] digits]
// where every digit run may be empty (a mantissa without digits is 0, an
// exponent sign without digits is exponent 0) but "E" must be followed by
// something. Too large gives +-inf, too small +-0; neither is an error.
// Nothing for a text that is not a number.
// Short plain decimals ("360", "-1.5") take a quicker road to the same value.
std::optional<double> TextToReal(std::string_view text, const NumberFormat& format);

namespace detail {
// The general reading alone, for the tests that compare the two roads.
std::optional<double> TextToRealGeneral(std::string_view text, const NumberFormat& format);
}  // namespace detail

}  // namespace quelmar
