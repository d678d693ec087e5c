// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/format_result.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "solver/arith.h"

namespace quelmar {

namespace {

constexpr double kPowersOfTen[] = {1, 10, 100, 1000};
// 10^-d as (1/10)^d by repeated multiplication: 1, 0.1, 0.010000000000000002,
// 0.0010000000000000002; below it a value rounded to d decimals is written
// in the exponent form.
constexpr double kThresholds[] = {1, 0.1, 0.1 * 0.1, 0.1 * 0.1 * 0.1};
static_assert(kThresholds[2] == 0.010000000000000002 && kThresholds[3] == 0.0010000000000000002);

// |x| as `count` significant decimal digits and the decimal exponent of the
// first. The exact expansion is first rounded to 17 digits, ties to even
// (to_chars is exact), then that string to `count` digits by its first
// dropped digit, ties away from zero.
struct Digits {
  std::string digits;
  int exponent;
};

Digits RoundDigits(double x, int count) {
  char buf[64];
  const auto res =
      std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 16);
  const std::string_view s(buf, res.ptr - buf);  // d.dddddddddddddddde±x
  std::string d;
  d.push_back(s[0]);
  d.append(s.substr(2, 16));
  int exponent = std::atoi(std::string(s.substr(s.find('e') + 1)).c_str());
  const bool up = d[count] >= '5';
  d.resize(count);
  if (up) {
    int i = count - 1;
    while (i >= 0 && d[i] == '9') d[i--] = '0';
    if (i >= 0) {
      ++d[i];
    } else {
      d.insert(d.begin(), '1');
      d.pop_back();
      ++exponent;
    }
  }
  return {d, exponent};
}

// Appends the separator and the fraction digits without their trailing
// zeros; nothing when no digit is left.
void AppendFraction(std::string& out, std::string_view fraction, char sep) {
  while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
  if (fraction.empty()) return;
  out.push_back(sep);
  out += fraction;
}

}  // namespace

namespace detail {
std::string GeneralForm(double r, char sep) {
  const Digits g = RoundDigits(r, 15);
  const std::string_view digits = g.digits;
  std::string out;
  if (g.exponent < 0) {
    out = "0";
    AppendFraction(out, std::string(-g.exponent - 1, '0') + g.digits, sep);
  } else if (g.exponent <= 14) {
    out = digits.substr(0, g.exponent + 1);
    AppendFraction(out, digits.substr(g.exponent + 1), sep);
  } else {
    out = digits.substr(0, 1);
    AppendFraction(out, digits.substr(1), sep);
    out += "E" + std::to_string(g.exponent);
  }
  return std::signbit(r) ? "-" + out : out;
}
}  // namespace detail

namespace {

// The general form of r = q / 10^d when |q| < 10^15: q/10^d has at most 15
// significant digits and r lies within 2^-53 of it relatively, less than an
// eighth of a unit of the 15th digit, so both roundings land back on the
// digits of q. Writing q with the separator d places from the right is the
// same text, without the exact expansion. Appended to out.
void AppendGeneralFormOfScaled(std::string& out, std::int64_t q, int d, char sep) {
  // Written from the right: the d fraction digits without their trailing
  // zeros, the separator when a digit is left, then the whole part, at least
  // "0", two digits at a time. |q| < 10^15 and d <= 3: at most 15 digits, a
  // sign and a separator.
  char text[24];
  char* const end = text + sizeof text;
  char* p = end;
  const std::uint64_t m =
      q < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(q) : static_cast<std::uint64_t>(q);
  // The split by a constant divisor for each d, which the compiler turns
  // into a multiplication.
  std::uint64_t whole = m, fraction = 0;
  switch (d) {
    case 1:
      whole = m / 10, fraction = m % 10;
      break;
    case 2:
      whole = m / 100, fraction = m % 100;
      break;
    case 3:
      whole = m / 1000, fraction = m % 1000;
      break;
  }
  int places = d;
  while (places > 0 && fraction % 10 == 0) fraction /= 10, --places;
  if (places > 0) {
    for (int i = 0; i < places; ++i, fraction /= 10) *--p = static_cast<char>('0' + fraction % 10);
    *--p = sep;
  }
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  while (whole >= 100) {
    const std::size_t pair = std::size_t(whole % 100) * 2;
    whole /= 100;
    *--p = kPairs[pair + 1];
    *--p = kPairs[pair];
  }
  if (whole >= 10) {
    *--p = kPairs[whole * 2 + 1];
    *--p = kPairs[whole * 2];
  } else {
    *--p = static_cast<char>('0' + whole);
  }
  if (q < 0) *--p = '-';
  out.append(p, static_cast<std::size_t>(end - p));
}

std::string ExponentForm(double v, int n, char sep) {
  const Digits e = RoundDigits(v, n);
  std::string out = e.digits.substr(0, 1);
  out.push_back(sep);
  out += e.digits.substr(1);
  out += e.exponent < 0 ? "E-" : "E+";
  out += std::to_string(std::abs(e.exponent));
  return std::signbit(v) ? "-" + out : out;
}

}  // namespace

void AppendFormattedResult(std::string& out, double value, std::int32_t precision,
                           const NumberFormat& format) {
  if (precision < 0 || precision > 3) throw std::out_of_range("precision must be 0 to 3");
  if (Eq(value, 0)) {
    out.push_back('0');
    return;
  }
  const double scaled = Mul(kPowersOfTen[precision], value);
  const std::int64_t q = RoundToInt64(scaled);
  // |q| < 2^63 and a divisor of 1 to 1000: no fault.
  const double r = static_cast<double>(q) / kPowersOfTen[precision];
  if (std::fabs(r) < kThresholds[precision]) {
    out += ExponentForm(value, precision > 2 ? precision : 2, format.decimalSeparator);
    return;
  }
  constexpr std::int64_t kFifteenDigits = 1000000000000000;  // 10^15
  if (q > -kFifteenDigits && q < kFifteenDigits)
    AppendGeneralFormOfScaled(out, q, precision, format.decimalSeparator);
  else
    out += detail::GeneralForm(r, format.decimalSeparator);
}

std::string FormatResult(double value, std::int32_t precision, const NumberFormat& format) {
  std::string out;
  AppendFormattedResult(out, value, precision, format);
  return out;
}

}  // namespace quelmar
