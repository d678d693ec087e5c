// SPDX-License-Identifier: GPL-3.0-or-later
// The number format settings: the decimal and thousands separators, one byte
// each, used to read parameter numbers and to write results.
#pragma once

#include <string_view>

namespace quelmar {

struct NumberFormat {
  char decimalSeparator = '.';
  char thousandsSeparator = ',';
};

// The separator byte for a locale's separator text (UTF-8): a one-character
// text is taken as it is; of a two- or three-character text the first
// character that is not a blank, or the last one; anything else, and any
// character without a one-byte equivalent, gives fallback.
char DeriveSeparator(std::string_view localeText, char fallback);

// Both settings from the locale's decimal and group separator texts.
NumberFormat NumberFormatFromLocale(std::string_view decimalText, std::string_view groupText);

}  // namespace quelmar
