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
// Plain decimals without blanks ("360", "-1.5", "31.415926535897931") take
// a quicker road to the same value.
std::optional<double> TextToReal(std::string_view text, const NumberFormat& format);

// The quick road alone: [+|-] digits [dec digits], at most 64 bytes, no
// blanks, no thousands separator, a separator that is no digit, sign or
// blank. A value exactly where TextToReal gives that value; nothing for any
// other text, which may still be a number. Up to 15 digits the integer of the
// digits over a power of ten (both exact doubles: one correctly rounded
// division), beyond that from_chars.
std::optional<double> QuickDecimal(std::string_view text, const NumberFormat& format);

namespace detail {
// The general reading alone, for the tests that compare the two roads.
std::optional<double> TextToRealGeneral(std::string_view text, const NumberFormat& format);
}  // namespace detail

}  // namespace quelmar
