// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/number_format.h"

#include <optional>

#include "input/utf8.h"

namespace quelmar {

namespace {

// No-break, en, em, thin and narrow no-break spaces, and the plain blank.
bool IsBlankLike(char32_t c) {
  return c == 0x20 || c == 0xA0 || c == 0x2002 || c == 0x2003 || c == 0x2009 || c == 0x202F;
}

// One byte for the character taken, or nothing when it has none.
std::optional<char> ToByte(char32_t c) {
  if (c <= 0x7F) return static_cast<char>(c);
  switch (c) {
    case 0xA0:
    case 0x2002:
    case 0x2003:
    case 0x2009:
    case 0x202F:
      return ' ';
    case 0xB7:  // middle dot
      return '.';
    case 0x66B:  // Arabic decimal separator
      return ',';
    case 0x2D9:
    case 0x66C:
    case 0x2396:
      return '\'';
    case 0x2014:  // em dash
      return '-';
    default:
      return std::nullopt;
  }
}

}  // namespace

char DeriveSeparator(std::string_view localeText, char fallback) {
  const auto cps = DecodeUtf8(localeText);
  if (!cps || cps->empty() || cps->size() > 3) return fallback;
  char32_t taken = cps->back();
  for (std::size_t i = 0; i + 1 < cps->size(); ++i) {
    if (!IsBlankLike((*cps)[i])) {
      taken = (*cps)[i];
      break;
    }
  }
  return ToByte(taken).value_or(fallback);
}

NumberFormat NumberFormatFromLocale(std::string_view decimalText, std::string_view groupText) {
  NumberFormat f;
  f.decimalSeparator = DeriveSeparator(decimalText, '.');
  f.thousandsSeparator = DeriveSeparator(groupText, ',');
  return f;
}

}  // namespace quelmar
