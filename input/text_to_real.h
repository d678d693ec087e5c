// SPDX-License-Identifier: GPL-3.0-or-later
// Conversion of a plain parameter number to a double.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "input/number_format.h"

namespace quelmar {

// The conversion error's message for a text: "\"%s\" is an invalid float".
std::string ConversionMessage(std::string_view text);

// Raised for a text that is not a number; the message quotes the whole text.
// message() holds it whole; what() stops at a NUL byte the text may hold.
class ConversionError : public std::runtime_error {
 public:
  explicit ConversionError(std::string_view text);
  const std::string& message() const noexcept { return message_; }
  const std::string& text() const noexcept { return text_; }  // as quoted

 private:
  explicit ConversionError(std::string message);
  std::string message_;
  std::string text_;
};

// Grammar, after the separators are checked and blanks and control
// characters trimmed from both ends (at most 255 bytes remain):
//   [+|-] ( Inf | Nan )                         any case
//   [+|-] digits [. digits] [(E|e) [+|-] digits]
// where every digit run may be empty (a mantissa without digits is 0, an
// exponent sign without digits is exponent 0) but "E" must be followed by
// something. Too large gives +-inf, too small +-0; neither is an error.
// Short plain decimals ("360", "-1.5") take a quicker road to the same value.
double TextToReal(std::string_view text, const NumberFormat& format);

namespace detail {
// The general reading alone, for the tests that compare the two roads.
double TextToRealGeneral(std::string_view text, const NumberFormat& format);
}  // namespace detail

}  // namespace quelmar
