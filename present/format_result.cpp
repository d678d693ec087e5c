#include "present/format_result.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "solver/arith.h"

namespace quelmar {

namespace {

constexpr double kPowersOfTen[] = {1, 10, 100, 1000};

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
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 16);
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

std::string GeneralForm(double r, char sep) {
  const Digits g = RoundDigits(r, 15);
  std::string out;
  if (g.exponent <= 14) {
    if (g.exponent < 0) {
      out = "0";
      out.push_back(sep);
      out.append(-g.exponent - 1, '0');
      out += g.digits;
    } else {
      out = g.digits.substr(0, g.exponent + 1);
      out.push_back(sep);
      out += g.digits.substr(g.exponent + 1);
    }
    while (out.back() == '0') out.pop_back();
    if (out.back() == sep) out.pop_back();
  } else {
    out = g.digits.substr(0, 1);
    out.push_back(sep);
    out += g.digits.substr(1);
    while (out.back() == '0') out.pop_back();
    if (out.back() == sep) out.pop_back();
    out += "E" + std::to_string(g.exponent);
  }
  return std::signbit(r) ? "-" + out : out;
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

std::string FormatResult(double value, std::int32_t precision, const NumberFormat& format) {
  if (precision < 0 || precision > 3) throw std::out_of_range("precision must be 0 to 3");
  if (Eq(value, 0)) return "0";
  const double scaled = Mul(kPowersOfTen[precision], value);
  const std::int64_t q = RoundToInt64(scaled);
  const double r = static_cast<double>(q) / kPowersOfTen[precision];
  // 10^-d as (1/10)^d by repeated multiplication: 1, 0.1, 0.010000000000000002, ...
  double threshold = 1;
  for (int i = 0; i < precision; ++i) threshold = threshold * 0.1;
  if (std::fabs(r) < threshold) return ExponentForm(value, precision > 2 ? precision : 2, format.decimalSeparator);
  return GeneralForm(r, format.decimalSeparator);
}

}  // namespace quelmar
