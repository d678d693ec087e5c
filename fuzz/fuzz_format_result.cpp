// SPDX-License-Identifier: GPL-3.0-or-later
// FormatResult on any double at precision 0 to 3 with any separator.
// Input: 8 bytes of the double, a precision byte, a separator byte.
// Properties: the text holds only digits, "-", "E" and the separator, starts
// with a digit or "-", and the only failure is an arithmetic fault.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "present/format_result.h"
#include "solver/arith.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 10) return 0;
  double value;
  std::memcpy(&value, data, sizeof value);
  const int precision = data[8] % 4;
  const char sep = static_cast<char>(data[9]);
  quelmar::NumberFormat format;
  format.decimalSeparator = sep;
  std::string text;
  try {
    text = quelmar::FormatResult(value, precision, format);
  } catch (const quelmar::ArithmeticFault&) {
    // Only values that cannot be formatted: not finite, or too large scaled.
    if (std::isfinite(value) && std::fabs(value) * 1000 < 9.2e15) std::abort();
    return 0;
  }
  if (text.empty()) std::abort();
  for (char c : text)
    if (!((c >= '0' && c <= '9') || c == '-' || c == 'E' || c == sep)) std::abort();
  if (!((text[0] >= '0' && text[0] <= '9') || text[0] == '-')) std::abort();
  if ((text[0] == '-') != (value < 0)) std::abort();
  return 0;
}
