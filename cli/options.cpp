// SPDX-License-Identifier: GPL-3.0-or-later
#include "options.h"

#include "input/number_format.h"
#include "input/shortened_quote.h"
#include "input/utf8.h"

namespace quelmar::cli {

std::string OneLine(std::string_view text) { return ControlsEscaped(text); }

std::optional<int> PrecisionFromArgument(std::string_view text) {
  if (text.size() != 1 || text[0] < '0' || text[0] > '3') return std::nullopt;
  return text[0] - '0';
}

std::variant<char, std::string> SeparatorFromArgument(std::string_view option,
                                                      std::string_view text) {
  const std::string name(option);
  const auto cps = DecodeUtf8(text);
  if (!cps || cps->size() != 1) return name + " takes exactly one character";
  const char32_t c = (*cps)[0];
  const std::string quoted = "\"" + std::string(text) + "\"";
  // Characters that would make numbers or results ambiguous: the digits, the
  // sign and exponent letters of a number, the symbols of the π/√ forms,
  // the interval list's separator and the degree sign.
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return name + " cannot be a control character";
  if (c >= '0' && c <= '9') return name + " cannot be a digit";
  if (c == '+' || c == '-' || c == 'e' || c == 'E')
    return name + " cannot be " + quoted + ": it is part of a number";
  if (c == U'\u03C0' || c == U'\u221A')
    return name + " cannot be " + quoted + ": it is a symbol of the parameter forms";
  if (c == ';') return name + " cannot be " + quoted + ": it separates the interval solutions";
  if (c == U'\u00B0') return name + " cannot be " + quoted + ": it is the degree sign";
  // The same reduction to one byte as a locale's separator; '\0' marks a
  // character that has none.
  const char byte = DeriveSeparator(text, '\0');
  if (byte == '\0') return name + " cannot be " + quoted + ": it has no one-byte form";
  return byte;
}

}  // namespace quelmar::cli
