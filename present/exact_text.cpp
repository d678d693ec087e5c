// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/exact_text.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "present/format_result.h"
#include "present/messages.h"
#include "solver/exact_value.h"

namespace quelmar {

namespace {

// "p/r" of a fraction, or "p" for a whole number.
std::string FractionText(std::int64_t num, std::int64_t den) {
  std::string out = std::to_string(num);
  if (den != 1) out += "/" + std::to_string(den);
  return out;
}

}  // namespace

std::string PiText(Rational v) {
  if (v.num == 0) return "0";
  // The negation needs a numerator above the lowest 64-bit value, whose magnitude has no 64-bit
  // form.
  const std::int64_t p = v.num < 0 ? -v.num : v.num;
  std::string out = v.num < 0 ? "-" : "";
  if (p != 1) out += std::to_string(p);
  out += "π";
  if (v.den != 1) out += "/" + std::to_string(v.den);
  return out;
}

std::string DegreeText(Rational v) {
  if (const auto d = Times(v, Rational{180, 1}))
    return FractionText(d->num, d->den) + std::string(kDegreeMark);
  // 180·num beyond 64 bits (a student's 10^21 degrees): the fraction in 128
  // bits, 180 shared with the denominator first. |num| < 2^63, so 180·|num|
  // fits.
  __extension__ typedef __int128 Wide;
  // 180 is 2·2·3·3·5, so each prime is tried as often as 180 holds it. For 5/27 both threes
  // cancel: den becomes 3, factor 20, and the text is 100/3°.
  std::int64_t factor = 180, den = v.den;
  for (const std::int64_t p : {2, 2, 3, 3, 5})
    if (den % p == 0) den /= p, factor /= p;
  Wide num = Wide(v.num) * factor;
  const bool negative = num < 0;
  if (negative) num = -num;
  std::string digits;
  // Digits come out lowest first, hence the insertion at the front; the loop tests at its end so
  // that 0 would still give one digit.
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(num % 10)));
    num /= 10;
  } while (num != 0);
  return (negative ? "-" : "") + digits + (den != 1 ? "/" + std::to_string(den) : "") +
         std::string(kDegreeMark);
}

std::optional<std::string> EndingDecimalText(Rational v, char separator) {
  // num/den = num*scale/10^digits with den*scale = 10^digits, digits the
  // larger count of twos or fives in den.
  __extension__ typedef unsigned __int128 Wide;
  // The denominator must not be 0: halving it would never end the first loop below.
  std::int64_t den = v.den;
  int twos = 0, fives = 0;
  while (den % 2 == 0) den /= 2, ++twos;
  while (den % 5 == 0) den /= 5, ++fives;
  // What is left holds a prime other than 2 and 5, so the decimal would never end.
  if (den != 1) return std::nullopt;
  // 225/2 has one two and no five: one digit, 225·5 = 1125, written 112.5.
  const int digits = twos > fives ? twos : fives;
  Wide scaled = v.num < 0 ? Wide(0) - Wide(v.num) : Wide(v.num);  // |num| < 2^63
  // Up to this limit a multiplication by 5, and so by 2, cannot wrap around. The test has to come
  // before each multiplication.
  constexpr Wide kLimit = ~Wide(0) / 5;
  // At most one of these two loops runs, since digits equals the larger count.
  for (int i = 0; i < digits - twos; ++i) {
    if (scaled > kLimit) return std::nullopt;
    scaled *= 2;
  }
  for (int i = 0; i < digits - fives; ++i) {
    if (scaled > kLimit) return std::nullopt;
    scaled *= 5;
  }
  std::string text;
  do {
    text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(scaled % 10)));
    scaled /= 10;
  } while (scaled != 0);
  if (digits > 0) {
    // Zeros are added until one digit stands before the separator: 1/100 has the text 1 and two
    // digits, becomes 001, then 0.01. The sign goes on last so that it is not counted as a digit.
    if (text.size() <= static_cast<std::size_t>(digits))
      text.insert(0, static_cast<std::size_t>(digits) + 1 - text.size(), '0');
    text.insert(text.end() - digits, separator);
  }
  if (v.num < 0) text.insert(text.begin(), '-');
  return text;
}

// Degrees fall through to DegreeText in two cases: the product with 180 does not fit, or its
// decimal does not end. 5/8 gives 112.5°, 5/27 gives 100/3°.
std::string ExactAngleText(Rational piUnits, bool radians, char separator) {
  if (radians) return PiText(piUnits);
  if (const auto degrees = Times(piUnits, Rational{180, 1}))
    if (auto text = EndingDecimalText(*degrees, separator))
      return std::move(*text) + std::string(kDegreeMark);
  return DegreeText(piUnits);
}

std::string ExactListText(const std::vector<Rational>& piUnits, bool radians, char separator) {
  if (piUnits.empty()) return std::string(kEmptyListText);
  std::string out;
  for (const Rational& v : piUnits) {
    if (!out.empty()) out += kListSeparator;
    out += ExactAngleText(v, radians, separator);
  }
  return out;
}

// Unlike ExactAngleText, a decimal number of degrees goes through a double and is rounded to the
// precision. An ArithmeticFault raised by FormatResult is not caught here and reaches the caller.
std::string ExactFieldText(Rational piUnits, bool radians, std::int32_t precision,
                           const NumberFormat& format) {
  if (radians) return PiText(piUnits);
  const auto degrees = Times(piUnits, Rational{180, 1});
  if (!degrees) return DegreeText(piUnits);
  // A decimal fraction has a denominator of twos and fives only.
  std::int64_t rest = degrees->den;
  while (rest % 2 == 0) rest /= 2;
  while (rest % 5 == 0) rest /= 5;
  if (rest != 1) return DegreeText(piUnits);
  return FormatResult(NearestDouble(*degrees), precision, format) + std::string(kDegreeMark);
}

// Relies on the product being in lowest terms; one that does not fit counts as not whole.
bool WholeDegrees(Rational v) {
  const auto d = Times(v, Rational{180, 1});
  return d && d->den == 1;
}

std::string SurdText(Surd s) {
  if (s.num == 0) return "0";
  if (s.den == 0) return s.num < 0 ? "-∞" : "∞";
  const int p = s.num < 0 ? -s.num : s.num;
  std::string out = s.num < 0 ? "-" : "";
  // A coefficient of 1 is dropped only before a root: √3/2, but 1/2.
  if (s.root == 1 || p != 1) out += std::to_string(p);
  if (s.root != 1) out += "√" + std::to_string(s.root);
  if (s.den != 1) out += "/" + std::to_string(s.den);
  return out;
}

std::string FractionOf(const std::string& top, const std::string& bottom) {
  const bool bracketTop = top.find('/') != std::string::npos;
  // A product below the bar is bracketed too: 2/(2√3), since 2/2√3 reads as √3.
  const std::size_t symbol = std::min(bottom.find("π"), bottom.find("√"));
  // npos is the largest value, so the minimum is the first symbol present. Text before it means a
  // product: 2√3 is bracketed, √3 is not.
  const bool product = symbol != std::string::npos && symbol > 0;
  // The bottom text must not be empty, since its first character is read.
  const bool bracketBottom = bottom.find('/') != std::string::npos || bottom.front() == '-' ||
                             bottom.starts_with("−") || product;
  std::string out;
  out.reserve(top.size() + bottom.size() + 5);
  if (bracketTop) out += '(';
  out += top;
  out += bracketTop ? ")/" : "/";
  if (bracketBottom) out += '(';
  out += bottom;
  if (bracketBottom) out += ')';
  return out;
}

}  // namespace quelmar
