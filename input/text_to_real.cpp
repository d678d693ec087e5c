// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/text_to_real.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace quelmar {

namespace {

constexpr std::size_t kMaxNumberBytes = 255;
// The longest text the quick road takes.
constexpr std::size_t kMaxQuickBytes = 64;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= 32; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char c = a[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != b[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<double> QuickDecimal(std::string_view t, const NumberFormat& format) {
  const char dec = format.decimalSeparator;
  const char sep = format.thousandsSeparator;
  // Separators that are digits, signs or blanks, and a thousands separator in
  // the text, are the general reading's to judge.
  if (IsDigit(dec) || dec == '+' || dec == '-' || IsTrimmed(dec)) return std::nullopt;
  if (t.size() > kMaxQuickBytes) return std::nullopt;
  // Any other separator in the text stops the scan below by itself.
  if (sep != dec && (IsDigit(sep) || sep == '+' || sep == '-') &&
      t.find(sep) != std::string_view::npos)
    return std::nullopt;
  std::size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  const std::size_t first = i;
  std::int64_t digits = 0;
  int count = 0, fraction = 0;
  bool seenPoint = false, digitBeforePoint = false;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (IsDigit(c)) {
      if (++count <= 15) digits = digits * 10 + (c - '0');
      if (seenPoint)
        ++fraction;
      else
        digitBeforePoint = true;
    } else if (c == dec && !seenPoint && digitBeforePoint) {
      seenPoint = true;
    } else {
      return std::nullopt;
    }
  }
  if (count == 0 || (seenPoint && fraction == 0)) return std::nullopt;
  double value = 0;
  if (count <= 15) {
    static constexpr double kTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    value = static_cast<double>(digits) / kTen[fraction];
  } else {
    // More digits than a double holds exactly: from_chars rounds the decimal
    // correctly, as the general reading's from_chars does on the same value
    // written in another form. At most 64 digits and no exponent, so the
    // value is neither too large nor too small.
    char buffer[kMaxQuickBytes];
    const std::size_t length = t.size() - first;
    t.copy(buffer, length, first);
    if (seenPoint) *std::find(buffer, buffer + length, dec) = '.';
    const auto [ptr, ec] =
        std::from_chars(buffer, buffer + length, value, std::chars_format::fixed);
    if (ec != std::errc() || ptr != buffer + length) return std::nullopt;
  }
  return negative ? -value : value;
}

std::optional<double> TextToReal(std::string_view original, const NumberFormat& format) {
  if (const auto v = QuickDecimal(original, format)) return v;
  return detail::TextToRealGeneral(original, format);
}

std::optional<double> detail::TextToRealGeneral(std::string_view original,
                                                const NumberFormat& format) {
  const char dec = format.decimalSeparator;
  const char sep = format.thousandsSeparator;
  // Separators are judged on the untrimmed text.
  if (sep != dec && original.find(sep) != std::string_view::npos) return std::nullopt;
  if (dec != '.' && original.find('.') != std::string_view::npos) return std::nullopt;

  std::string text(original);
  if (const auto at = text.find(dec); at != std::string::npos) text[at] = '.';

  std::size_t begin = 0, end = text.size();
  while (begin < end && IsTrimmed(text[begin])) ++begin;
  while (end > begin && IsTrimmed(text[end - 1])) --end;
  const std::string_view t = std::string_view(text).substr(begin, end - begin);
  if (t.size() > kMaxNumberBytes) return std::nullopt;

  // The sign multiplies only finite values, infinities and zeros: no fault.
  std::size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  if (i == t.size()) return std::nullopt;
  const double sign = negative ? -1.0 : 1.0;

  const std::string_view word = t.substr(i);
  if (EqualsNoCase(word, "inf")) return sign * std::numeric_limits<double>::infinity();
  if (EqualsNoCase(word, "nan")) return std::numeric_limits<double>::quiet_NaN();

  // Mantissa: digits with at most one point.
  std::string digits;        // significant digits, leading zeros dropped
  long long pointShift = 0;  // decimal exponent contributed by the point
  bool seenPoint = false;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (IsDigit(c)) {
      if (seenPoint) --pointShift;
      if (c == '0' && digits.empty()) continue;
      digits.push_back(c);
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
  }
  long long exponent = 0;
  if (i < t.size()) {
    if (t[i] != 'e' && t[i] != 'E') return std::nullopt;
    ++i;
    if (i == t.size()) return std::nullopt;  // "1e"
    bool expNegative = false;
    if (t[i] == '+' || t[i] == '-') expNegative = t[i++] == '-';
    for (; i < t.size(); ++i) {
      if (!IsDigit(t[i])) return std::nullopt;
      // Saturate: with at most 255 digits, anything beyond 10^6 is out of range anyway.
      if (exponent < 1000000) exponent = exponent * 10 + (t[i] - '0');
    }
    if (expNegative) exponent = -exponent;
  }

  if (digits.empty()) return sign * 0.0;
  // Trailing zeros are dropped too, so that from_chars sees a short string;
  // a point shift of the digits before the point is folded into the exponent.
  long long integerShift = 0;
  while (!digits.empty() && digits.back() == '0') {
    digits.pop_back();
    ++integerShift;
  }
  const long long scale = exponent + pointShift + integerShift;
  // Position of the leading digit: value is about 10^(magnitude - 1).
  const long long magnitude = scale + static_cast<long long>(digits.size());
  if (magnitude > 400) return sign * std::numeric_limits<double>::infinity();
  if (magnitude < -400) return sign * 0.0;

  const std::string normal = digits + "e" + std::to_string(scale);
  double value = 0;
  const auto [ptr, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
  if (ec == std::errc::result_out_of_range) {
    return magnitude > 0 ? sign * std::numeric_limits<double>::infinity() : sign * 0.0;
  }
  if (ec != std::errc() || ptr != normal.data() + normal.size()) return std::nullopt;
  return sign * value;
}

}  // namespace quelmar
