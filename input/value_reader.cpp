// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/value_reader.h"

#include <cmath>
#include <optional>

#include "input/text_to_real.h"
#include "solver/constants.h"

namespace quelmar {

namespace {

// 128-bit integers for the exact division of two 64-bit ones (a GCC and
// Clang extension, hence the marker that keeps -pedantic quiet).
__extension__ typedef unsigned __int128 U128;

constexpr std::string_view kPiUtf8 = "\u03C0";
constexpr std::string_view kRootUtf8 = "\u221A";
constexpr std::string_view kMinusUtf8 = "\u2212";  // the minus sign of typeset texts
constexpr std::string_view kDegreeUtf8 = "\u00B0";
constexpr int kMaxIntegerDigits = 9;  // below 2^53: every such integer is an exact double

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A cursor over the bytes of the text; each Accept moves past what it matched.
class Cursor {
 public:
  Cursor(std::string_view text, std::size_t pos) : t_(text), pos_(pos) {}

  std::size_t pos() const { return pos_; }
  void Reset(std::size_t pos) { pos_ = pos; }
  bool AtDigit() const { return pos_ < t_.size() && IsDigit(t_[pos_]); }

  bool Accept(std::string_view s) {
    if (t_.substr(pos_, s.size()) != s) return false;
    pos_ += s.size();
    return true;
  }
  bool Accept(char c) {
    if (pos_ >= t_.size() || t_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  // An ASCII word in any case.
  bool AcceptWord(std::string_view word) {
    if (t_.size() - pos_ < word.size()) return false;
    for (std::size_t k = 0; k < word.size(); ++k)
      if (Lower(t_[pos_ + k]) != word[k]) return false;
    pos_ += word.size();
    return true;
  }
  bool AcceptPi() { return Accept(kPiUtf8) || AcceptWord("pi"); }
  bool AcceptRoot() { return Accept(kRootUtf8) || AcceptWord("sqrt"); }

  // 1 to 9 digits without a leading zero and not followed by another digit.
  std::optional<double> Integer() {
    std::size_t k = pos_;
    if (k >= t_.size() || t_[k] < '1' || t_[k] > '9') return std::nullopt;
    std::int64_t v = 0;
    while (k < t_.size() && IsDigit(t_[k])) {
      if (k - pos_ == kMaxIntegerDigits) return std::nullopt;
      v = v * 10 + (t_[k++] - '0');
    }
    pos_ = k;
    return static_cast<double>(v);
  }

  // The number under a root: m or (m).
  std::optional<double> Radicand() {
    const std::size_t at = pos_;
    if (Accept('(')) {
      const auto m = Integer();
      if (m && Accept(')')) return m;
      Reset(at);
      return std::nullopt;
    }
    return Integer();
  }

  // "/j" when it follows; the cursor stays before a "/" without its j.
  std::optional<double> Divisor() {
    const std::size_t at = pos_;
    if (!Accept('/')) return std::nullopt;
    if (const auto j = Integer()) return j;
    Reset(at);
    return std::nullopt;
  }

  // Digits with at most one decimal separator, at least one digit: the span.
  std::string_view Decimal(char dec) {
    const std::size_t at = pos_;
    bool digit = false, point = false;
    while (pos_ < t_.size()) {
      if (IsDigit(t_[pos_])) {
        digit = true;
      } else if (t_[pos_] == dec && !point) {
        point = true;
      } else {
        break;
      }
      ++pos_;
    }
    if (!digit) {
      Reset(at);
      return {};
    }
    return t_.substr(at, pos_ - at);
  }

 private:
  std::string_view t_;
  std::size_t pos_;
};

// A decimal span as an integer and its count of digits after the separator,
// trailing zeros after the separator dropped; nothing past 64 bits.
struct Scaled {
  U128 digits = 0;
  int decimals = 0;
};

std::optional<Scaled> ScaleDecimal(std::string_view d, char dec) {
  std::size_t end = d.size();
  const std::size_t point = d.find(dec);
  if (point != std::string_view::npos)
    while (end > point + 1 && d[end - 1] == '0') --end;
  Scaled s;
  bool afterPoint = false;
  for (std::size_t k = 0; k < end; ++k) {
    if (d[k] == dec) {
      afterPoint = true;
      continue;
    }
    s.digits = s.digits * 10 + static_cast<unsigned>(d[k] - '0');
    if (s.digits > UINT64_MAX) return std::nullopt;
    if (afterPoint) ++s.decimals;
  }
  return s;
}

// p/q for two decimal spans: both brought to integers with the same number
// of decimals, so that their quotient is exactly p/q, then rounded once.
ValueRead Fraction(std::string_view p, std::string_view q, bool negative, char dec) {
  ValueRead r;
  auto sp = ScaleDecimal(p, dec);
  auto sq = ScaleDecimal(q, dec);
  if (!sp || !sq) {
    r.problem = ValueProblem::kTooManyDigits;
    return r;
  }
  if (sq->digits == 0) {
    r.problem = ValueProblem::kZeroDivisor;
    return r;
  }
  while (sp->decimals < sq->decimals || sq->decimals < sp->decimals) {
    Scaled& shorter = sp->decimals < sq->decimals ? *sp : *sq;
    shorter.digits *= 10;
    ++shorter.decimals;
    if (shorter.digits > UINT64_MAX) {
      r.problem = ValueProblem::kTooManyDigits;
      return r;
    }
  }
  // The sign applies to the rounded magnitude: rounding is symmetric.
  const double magnitude = RoundedQuotient(static_cast<std::uint64_t>(sp->digits),
                                           static_cast<std::uint64_t>(sq->digits));
  r.value = negative ? -magnitude : magnitude;
  return r;
}

int BitLength(U128 v) {
  int n = 0;
  while (v) {
    v >>= 1;
    ++n;
  }
  return n;
}

}  // namespace

// Method: scale so that the integer quotient q = floor(num * 2^s / den) has
// 55 or 56 bits, keep its top 53 and round on the bits below them, with the
// remainder of the division as a sticky bit; the result is q' * 2^(drop-s),
// exact in ldexp since num/den lies within 2^-64 .. 2^64.
double RoundedQuotient(std::uint64_t num, std::uint64_t den) {
  if (num == 0) return 0.0;
  const int s = 55 - (BitLength(num) - BitLength(den));
  U128 n = num, d = den;
  if (s >= 0)
    n <<= s;  // num * 2^s < 2^(55 + bits of den) <= 2^119
  else
    d <<= -s;  // den * 2^-s < 2^(bits of num - 55) <= 2^9
  const U128 q = n / d;
  const bool sticky = n % d != 0;
  const int drop = BitLength(q) - 53;  // 2 or 3
  std::uint64_t mantissa = static_cast<std::uint64_t>(q >> drop);
  const std::uint64_t rest = static_cast<std::uint64_t>(q) & ((std::uint64_t{1} << drop) - 1);
  const std::uint64_t half = std::uint64_t{1} << (drop - 1);
  if (rest > half || (rest == half && (sticky || (mantissa & 1)))) ++mantissa;
  return std::ldexp(static_cast<double>(mantissa), drop - s);
}

ValueRead ReadValue(std::string_view text, std::size_t start, const NumberFormat& format) {
  Cursor c(text, start);
  const bool negative = c.Accept('-') || c.Accept(kMinusUtf8);
  const std::size_t bodyStart = c.pos();
  ValueRead r;
  r.end = start;  // nothing read until a body is

  // Plain operators in the symbolic forms: i, j and m are 1 to 999999999, so
  // every product, root and quotient is finite and no divisor is zero.
  bool read = false;
  const std::optional<double> i = c.Integer();
  const double signedI = i ? (negative ? -*i : *i) : 0;
  if (c.AcceptPi()) {
    r.value = i ? signedI * kPi : (negative ? -kPi : kPi);
    read = true;
  } else if (c.AcceptRoot()) {
    if (const auto m = c.Radicand()) {
      const double root = std::sqrt(*m);
      r.value = i ? signedI * root : (negative ? -root : root);
      read = true;
    }
  } else if (i) {
    const std::size_t afterI = c.pos();
    if (c.Accept('/') && c.AcceptRoot()) {
      if (const auto m = c.Radicand()) {
        r.value = signedI / std::sqrt(*m);
        read = true;
      }
    }
    if (!read) c.Reset(afterI);
  }
  if (read) {
    if (const auto j = c.Divisor()) r.value = r.value / *j;
  } else {
    // A decimal, or a fraction of two.
    c.Reset(bodyStart);
    const char dec = format.decimalSeparator;
    const std::string_view p = c.Decimal(dec);
    if (p.empty()) return r;
    const std::size_t afterP = c.pos();
    std::string_view q;
    if (c.Accept('/')) q = c.Decimal(dec);
    if (q.empty()) {
      c.Reset(afterP);
      // Digits with one separator, read as a plain number is; past its
      // length limit it is none.
      const std::optional<double> magnitude = TextToReal(p, format);
      if (!magnitude) return r;
      r.value = negative ? -*magnitude : *magnitude;
    } else {
      const ValueRead f = Fraction(p, q, negative, dec);
      r.value = f.value;
      r.problem = f.problem;
    }
  }
  r.degrees = c.Accept(kDegreeUtf8);
  r.end = c.pos();
  return r;
}

}  // namespace quelmar
