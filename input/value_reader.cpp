// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/value_reader.h"

#include <cmath>
#include <optional>

#include "input/text_to_real.h"
#include "solver/constants.h"
#include "solver/exact_value.h"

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

// ---- The exact value of a text ----

// Integers and powers of ten of an exact value stay below this: a rational
// holds 64-bit parts.
constexpr std::uint64_t kLargestPart = 9223372036854775807u;  // 2^63 - 1

// v*10 + add, false where that passes kLargestPart.
bool AppendDigit(std::uint64_t& v, unsigned add) {
  if (v > (kLargestPart - add) / 10) return false;
  v = v * 10 + add;
  return true;
}

// A run of digits as an integer; none when it is empty or does not fit.
std::optional<std::int64_t> DigitRun(std::string_view t, std::size_t& at) {
  const std::size_t from = at;
  std::uint64_t v = 0;
  while (at < t.size() && IsDigit(t[at]))
    if (!AppendDigit(v, static_cast<unsigned>(t[at++] - '0'))) return std::nullopt;
  if (at == from) return std::nullopt;
  return static_cast<std::int64_t>(v);
}

bool AcceptAt(std::string_view t, std::size_t& at, std::string_view s) {
  if (t.substr(at, s.size()) != s) return false;
  at += s.size();
  return true;
}

bool AcceptWordAt(std::string_view t, std::size_t& at, std::string_view word) {
  if (t.size() - at < word.size()) return false;
  for (std::size_t k = 0; k < word.size(); ++k)
    if (Lower(t[at + k]) != word[k]) return false;
  at += word.size();
  return true;
}

// A decimal with an optional exponent ("12.5", ".5", "1e15", "2.5E-3") as
// the fraction it writes, from `at`; none where it does not fit 64 bits.
std::optional<Rational> ExactDecimal(std::string_view t, std::size_t& at, char dec, bool exponent) {
  std::uint64_t digits = 0;
  int decimals = 0, zeros = 0;  // zeros after the point not yet counted
  bool point = false, any = false;
  for (; at < t.size(); ++at) {
    const char c = t[at];
    if (c == dec && !point) {
      point = true;
      continue;
    }
    if (!IsDigit(c)) break;
    any = true;
    // Zeros after the point count only when a digit follows them: 1.50 is 15/10.
    if (point && c == '0') {
      ++zeros;
      continue;
    }
    for (; zeros > 0; --zeros, ++decimals)
      if (!AppendDigit(digits, 0)) return std::nullopt;
    if (!AppendDigit(digits, static_cast<unsigned>(c - '0'))) return std::nullopt;
    if (point) ++decimals;
  }
  if (!any && !point) return std::nullopt;
  long long scale = -decimals;
  if (exponent && at < t.size() && (t[at] == 'e' || t[at] == 'E')) {
    ++at;
    bool negative = false;
    if (at < t.size() && (t[at] == '+' || t[at] == '-')) negative = t[at++] == '-';
    long long e = 0;
    while (at < t.size() && IsDigit(t[at])) {
      if (e < 1000000) e = e * 10 + (t[at] - '0');
      ++at;
    }
    scale += negative ? -e : e;
  }
  if (digits == 0) return Rational{0, 1};
  // digits * 10^scale in lowest terms: a power of ten below shares only its
  // twos and fives with the digits, so no gcd is needed.
  for (; scale > 0; --scale)
    if (!AppendDigit(digits, 0)) return std::nullopt;
  long long twos = -scale, fives = -scale;
  for (; twos > 0 && digits % 2 == 0; --twos) digits /= 2;
  for (; fives > 0 && digits % 5 == 0; --fives) digits /= 5;
  std::uint64_t den = 1;
  for (; twos > 0; --twos)
    if ((den *= 2) > kLargestPart) return std::nullopt;  // den <= 2^63: no wrap
  for (; fives > 0; --fives)
    if (den > kLargestPart / 5 || (den *= 5) > kLargestPart) return std::nullopt;
  return Rational{static_cast<std::int64_t>(digits), static_cast<std::int64_t>(den)};
}

// m without its square factors, and the root of what was taken out:
// m = out^2 * the result. Trial division: m has at most 18 digits, and
// only a root form's m (at most 9 digits) comes here.
std::int64_t SquareFree(std::int64_t m, std::int64_t& out) {
  out = 1;
  for (std::int64_t p = 2; p <= 31623 && p * p <= m; ++p)
    while (m % (p * p) == 0) {
      m /= p * p;
      out *= p;
    }
  return m;
}

// The body of a text after its sign: a pi or root form or a plain number.
std::optional<TypedExact> ExactBody(std::string_view t, const NumberFormat& format) {
  // The common texts first: a decimal, with an exponent, or a fraction of
  // two decimals ("1/2", but not "1/√2").
  const char dec = format.decimalSeparator;
  std::size_t at = 0;
  if (const auto p = ExactDecimal(t, at, dec, true)) {
    if (at == t.size()) return TypedExact{*p, 1, false};
    if (t[at] == '/' && at + 1 < t.size() && (IsDigit(t[at + 1]) || t[at + 1] == dec)) {
      ++at;
      const auto q = ExactDecimal(t, at, dec, false);
      if (!q || at != t.size() || q->num == 0) return std::nullopt;
      const auto r = Over(*p, *q);
      if (!r) return std::nullopt;
      return TypedExact{*r, 1, false};
    }
  }
  // A pi or root form: [i]π[/j], [i]√m[/j], i/√m[/j].
  at = 0;
  const auto i = DigitRun(t, at);
  auto divisor = [&](Rational v) -> std::optional<Rational> {
    if (at < t.size() && t[at] == '/') {
      ++at;
      const auto j = DigitRun(t, at);
      if (!j || *j == 0) return std::nullopt;
      return Over(v, Rational{*j, 1});
    }
    return v;
  };
  const Rational factor{i.value_or(1), 1};
  if (AcceptAt(t, at, kPiUtf8) || AcceptWordAt(t, at, "pi")) {
    const auto r = divisor(factor);
    if (!r || at != t.size()) return std::nullopt;
    return TypedExact{*r, 1, true};
  }
  auto radicand = [&]() -> std::optional<std::int64_t> {
    const bool bracket = at < t.size() && t[at] == '(';
    if (bracket) ++at;
    const auto m = DigitRun(t, at);
    if (bracket && !AcceptAt(t, at, ")")) return std::nullopt;
    if (!m || *m == 0 || *m > 999999999) return std::nullopt;
    return m;
  };
  auto rooted = [&](Rational times, std::int64_t m, bool inverse) -> std::optional<TypedExact> {
    std::int64_t out = 1;
    const std::int64_t root = SquareFree(m, out);
    // i/√m = i*√m/m; √(out^2*root) = out*√root.
    auto r = inverse ? Over(times, Rational{out * root, 1}) : Times(times, Rational{out, 1});
    if (r) r = divisor(*r);
    if (!r || at != t.size()) return std::nullopt;
    return TypedExact{*r, root, false};
  };
  if (AcceptAt(t, at, kRootUtf8) || AcceptWordAt(t, at, "sqrt")) {
    const auto m = radicand();
    if (!m) return std::nullopt;
    return rooted(factor, *m, false);
  }
  if (i && at < t.size() && t[at] == '/') {
    std::size_t root = at + 1;
    if (AcceptAt(t, root, kRootUtf8) || AcceptWordAt(t, root, "sqrt")) {
      at = root;
      const auto m = radicand();
      if (!m) return std::nullopt;
      return rooted(factor, *m, true);
    }
  }
  return std::nullopt;
}

std::string_view TrimBlanks(std::string_view t) {
  while (!t.empty() && static_cast<unsigned char>(t.front()) <= 32) t.remove_prefix(1);
  while (!t.empty() && static_cast<unsigned char>(t.back()) <= 32) t.remove_suffix(1);
  return t;
}

}  // namespace

std::optional<TypedExact> ReadExactValue(std::string_view text, const NumberFormat& format,
                                         double value) {
  // Plain comparison: an infinite or NaN value has no exact form.
  if (!std::isfinite(value)) return std::nullopt;
  // The most common texts, a whole number ("1", "360", "-30"): no form to try.
  if (!text.empty() && text.size() <= 18) {
    std::size_t at = text[0] == '-' ? 1 : 0;
    std::uint64_t whole = 0;
    while (at < text.size() && IsDigit(text[at])) whole = whole * 10 + (text[at++] - '0');
    if (at == text.size() && at > (text[0] == '-' ? 1u : 0u)) {
      const auto n = static_cast<std::int64_t>(whole);  // at most 18 digits: fits
      const Rational r{text[0] == '-' ? -n : n, 1};
      // Plain comparison of finite doubles (-0 equals 0).
      if (NearestDouble(r) != value) return std::nullopt;
      return TypedExact{r, 1, false};
    }
  }
  std::string_view t = TrimBlanks(text);
  if (t.size() >= kDegreeUtf8.size() && t.substr(t.size() - kDegreeUtf8.size()) == kDegreeUtf8)
    t = TrimBlanks(t.substr(0, t.size() - kDegreeUtf8.size()));
  bool negative = false;
  std::size_t at = 0;
  if (AcceptAt(t, at, "-") || AcceptAt(t, at, kMinusUtf8))
    negative = true;
  else
    AcceptAt(t, at, "+");
  auto body = ExactBody(t.substr(at), format);
  if (!body) return std::nullopt;
  if (negative) body->rational = Negated(body->rational);
  // The reading must agree with the one that gave `value`: a rational to
  // the bit (both are correctly rounded), a pi or root form to within the
  // few roundings of its double.
  if (body->root == 1 && !body->pi) {
    // Plain comparison of two finite doubles (-0 equals 0).
    if (NearestDouble(body->rational) != value) return std::nullopt;
  } else {
    const double factor = body->pi ? kPi : std::sqrt(static_cast<double>(body->root));
    // Plain operations on finite values of a few digits: they cannot fault.
    const double approx = NearestDouble(body->rational) * factor;
    if (!(std::fabs(approx - value) <= 1e-12 * std::fabs(value))) return std::nullopt;
  }
  return body;
}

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
