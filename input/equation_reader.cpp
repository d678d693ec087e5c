// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/equation_reader.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <variant>

#include "input/parse_parameter.h"
#include "input/shortened_quote.h"
#include "input/utf8.h"
#include "input/value_reader.h"
#include "solver/arith.h"
#include "solver/constants.h"
#include "solver/exact_rational.h"

namespace quelmar {

namespace {

// ReadFunction lowers the input but not this text, so the spellings must stay in lower-case ASCII
// to match at all.
struct Spelling {
  std::string_view text;
  Function function;
};

// Longest first where one name starts another: cosec before cos, cotan before cot.
constexpr std::array<Spelling, 10> kFunctionSpellings = {{
    {"cosec", Function::Cosec},
    {"cotan", Function::Cotan},
    {"cos", Function::Cos},
    {"cot", Function::Cotan},
    {"ctg", Function::Cotan},
    {"csc", Function::Cosec},
    {"sin", Function::Sin},
    {"sec", Function::Sec},
    {"tan", Function::Tan},
    {"tg", Function::Tan},
}};

// The one-character fractions, as the texts the fields take.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kVulgarFractions = {{
    {"\u00BD", "1/2"},
    {"\u2153", "1/3"},
    {"\u2154", "2/3"},
    {"\u00BC", "1/4"},
    {"\u00BE", "3/4"},
    {"\u2155", "1/5"},
    {"\u2159", "1/6"},
    {"\u215B", "1/8"},
}};

// The words that open the interval after the equation: "on [0, 2π)".
constexpr std::array<std::string_view, 5> kClauseWords = {"on", "for", "in", "over", "where"};

constexpr std::string_view kMinusUtf8 = "\u2212";
constexpr std::string_view kDegreeUtf8 = "\u00B0";
constexpr std::string_view kDotUtf8 = "\u00B7";
constexpr std::string_view kPiUtf8 = "\u03C0";
constexpr std::string_view kRootUtf8 = "\u221A";
constexpr std::string_view kFunctionsExpected = "a function (sin, cos, tan, cot, sec or csc)";
constexpr std::string_view kNumberExpected = "a number or a form such as 1/2, √3/2 or 2π/3";
constexpr std::int64_t kMaxFormInteger = 999999999;  // the 9 digits of i, j and m in a form

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A letter that can name the variable: Latin, or Greek but π.
bool IsLetter(char32_t c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  if (c == 0x03C0) return false;  // π
  return (c >= 0x0391 && c <= 0x03A9) || (c >= 0x03B1 && c <= 0x03C9) || c == 0x03D1 || c == 0x03D5;
}

// The text of -value for the text of value: the sign dropped or put in front.
// Rounding is symmetric, so both read to exact negatives.
std::string NegatedText(std::string_view text) {
  if (text.substr(0, 1) == "-") return std::string(text.substr(1));
  if (text.substr(0, kMinusUtf8.size()) == kMinusUtf8)
    return std::string(text.substr(kMinusUtf8.size()));
  return "-" + std::string(text);
}

// A refusal: where (a byte offset), and what was expected there.
struct Refusal {
  // A byte offset into the line; ReadEquation turns it into a count of characters.
  std::size_t at;
  // A view, not a copy: give it only literals or constants, because the refusal outlives the
  // parser that made it.
  std::string_view expected;
};

// A value of the line: exactly q·√root·π^pi (root square-free, pi 0 or 1)
// while `exact`, and its double in `value` always. `text` keeps the value as
// typed until arithmetic changes it; the fields then get the text the
// value is written in.
struct Num {
  bool exact = true;
  Rational q{0, 1};
  std::int64_t root = 1;
  int pi = 0;
  double value = 0;
  std::string text;
  bool degrees = false;  // a "°" closed it
  std::size_t at = 0;    // where it was typed
};

// A comparison that only chooses a path or a refusal: a NaN is no zero.
bool IsZero(const Num& v) { return v.exact ? v.q.num == 0 : v.value == 0; }
bool IsOne(const Num& v) { return v.exact && v.q == Rational{1, 1} && v.root == 1 && v.pi == 0; }

Num Whole(std::int64_t i, std::string text = "") {
  Num v;
  v.q = Rational{i, 1};
  v.value = static_cast<double>(i);  // |i| is 0 or 1 here: exact
  v.text = std::move(text);
  return v;
}

// The double of q·√root·π^pi, through the checked operations.
double ValueOf(Rational q, std::int64_t root, int pi) {
  double v = Div(static_cast<double>(q.num), static_cast<double>(q.den));
  if (root != 1) v = Mul(v, Sqrt(static_cast<double>(root)));
  if (pi == 1) v = Mul(v, kPi);
  return v;
}

Num Inexact(double value) {
  Num v;
  v.exact = false;
  v.value = value;
  return v;
}

Num ExactNum(Rational q, std::int64_t root, int pi) {
  Num v;
  v.q = q;
  v.root = q.num == 0 ? 1 : root;
  v.pi = q.num == 0 ? 0 : pi;
  v.value = ValueOf(v.q, v.root, v.pi);
  return v;
}

Num Negate(const Num& a) {
  Num r = a;
  if (IsZero(a)) return r;
  if (a.exact) r.q = Negated(a.q);
  r.value = -a.value;  // a sign change cannot fault
  if (!a.text.empty()) r.text = NegatedText(a.text);
  return r;
}

Num AddNum(const Num& a, const Num& b) {
  if (IsZero(b) && b.exact) return a;
  if (IsZero(a) && a.exact) return b;
  const double value = Add(a.value, b.value);
  if (a.exact && b.exact && a.root == b.root && a.pi == b.pi)
    if (const auto q = Plus(a.q, b.q)) {
      Num r = ExactNum(*q, a.root, a.pi);
      r.degrees = a.degrees || b.degrees;
      return r;
    }
  Num r = Inexact(value);
  r.degrees = a.degrees || b.degrees;
  return r;
}

std::int64_t Gcd(std::int64_t a, std::int64_t b) {
  while (b != 0) {
    const std::int64_t t = a % b;
    a = b;
    b = t;
  }
  return a;
}

// √r·√s = g·√(r/g · s/g) for square-free r and s, g their common divisor;
// none where the root left would not fit a form.
std::optional<std::pair<std::int64_t, std::int64_t>> RootProduct(std::int64_t r, std::int64_t s) {
  const std::int64_t g = Gcd(r, s);
  const std::int64_t left = (r / g) * (s / g);  // both at most 9 digits: no overflow
  if (left > kMaxFormInteger) return std::nullopt;
  return std::pair{g, left};
}

Num MulNum(const Num& a, const Num& b) {
  if (IsOne(b)) {
    Num r = a;
    r.degrees = a.degrees || b.degrees;
    return r;
  }
  if (IsOne(a)) {
    Num r = b;
    r.degrees = a.degrees || b.degrees;
    return r;
  }
  const double value = Mul(a.value, b.value);
  Num r = Inexact(value);
  if (a.exact && b.exact && a.pi + b.pi <= 1) {
    if (const auto roots = RootProduct(a.root, b.root))
      if (const auto q1 = Times(a.q, b.q))
        if (const auto q = Times(*q1, Rational{roots->first, 1}))
          r = ExactNum(*q, roots->second, a.pi + b.pi);
  }
  r.degrees = a.degrees || b.degrees;
  return r;
}

// a/b for b not zero: q1√r/(q2√s) = q1/(q2·s)·√(r·s). Two values as
// typed keep their text "a/b" where a field reads it (3θ/2 gives n = "3/2",
// 2πx/6 n = "2π/6", rounded as the field rounds that form).
Num DivNum(const Num& a, const Num& b, const NumberFormat& format) {
  if (IsOne(b)) {
    Num r = a;
    r.degrees = a.degrees || b.degrees;
    return r;
  }
  std::string typed;
  double typedValue = 0;
  if (!a.text.empty() && !b.text.empty() && !a.degrees && !b.degrees) {
    typed = a.text + "/" + b.text;
    if (ReadParameterText(typed, format, AngleUse::kNotAnAngle, typedValue) !=
        ParameterProblem::kNone)
      typed.clear();
  }
  const double value = Div(a.value, b.value);
  Num r = Inexact(value);
  if (a.exact && b.exact && a.pi - b.pi >= 0) {
    if (const auto roots = RootProduct(a.root, b.root))
      if (const auto d = Times(b.q, Rational{b.root, 1}))
        if (const auto q1 = Over(a.q, *d))
          if (const auto q = Times(*q1, Rational{roots->first, 1}))
            r = ExactNum(*q, roots->second, a.pi - b.pi);
  }
  if (!typed.empty()) {
    r.text = std::move(typed);
    r.value = typedValue;
  }
  r.degrees = a.degrees || b.degrees;
  return r;
}

bool SameValue(const Num& a, const Num& b) {
  if (a.exact && b.exact) return a.q == b.q && a.root == b.root && a.pi == b.pi;
  return a.value == b.value;  // a comparison that only decides a refusal
}

// The square-free m' and the factor s of m = s²·m', for m of at most 9 digits.
std::pair<std::int64_t, std::int64_t> SquareFree(std::int64_t m) {
  std::int64_t outside = 1;
  for (std::int64_t p = 2; p * p <= m; ++p)
    while (m % (p * p) == 0) {
      m /= p * p;
      outside *= p;
    }
  return {outside, m};
}

std::optional<std::int64_t> Digits(std::string_view s) {
  if (s.empty() || s.size() > 18) return std::nullopt;
  std::int64_t v = 0;
  for (char c : s) {
    if (!IsDigit(c)) return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

// A plain decimal in the regional format as a fraction, if it fits.
std::optional<Rational> DecimalRational(std::string_view s, char separator) {
  const std::size_t dot = s.find(separator);
  std::string digits(s.substr(0, dot));
  std::int64_t den = 1;
  if (dot != std::string_view::npos) {
    const std::string_view frac = s.substr(dot + 1);
    if (frac.size() > 17) return std::nullopt;
    digits += frac;
    for (std::size_t i = 0; i < frac.size(); ++i) den *= 10;
  }
  if (digits.empty()) return std::nullopt;
  const auto num = Digits(digits);
  if (!num) return std::nullopt;
  return MakeRational(*num, den);
}

// Finds π or "pi" in any case.
std::size_t FindPi(std::string_view s) {
  const std::size_t sign = s.find(kPiUtf8);
  for (std::size_t k = 0; k + 1 < s.size() && k < sign; ++k)
    if (Lower(s[k]) == 'p' && Lower(s[k + 1]) == 'i') return k;
  return sign;
}

std::size_t FindRoot(std::string_view s) {
  const std::size_t sign = s.find(kRootUtf8);
  for (std::size_t k = 0; k + 3 < s.size() && k < sign; ++k)
    if (Lower(s[k]) == 's' && Lower(s[k + 1]) == 'q' && Lower(s[k + 2]) == 'r' &&
        Lower(s[k + 3]) == 't')
      return k;
  return sign;
}

// The exact value of a text ReadValue read (sign, body, no "°"): the
// forms [i]π[/j], [i]√m[/j], i/√m[/j] and d[/d]; none where it does not fit.
std::optional<Num> ExactOfLiteral(std::string_view s, char separator) {
  bool negative = false;
  if (s.substr(0, 1) == "-") {
    negative = true;
    s.remove_prefix(1);
  } else if (s.substr(0, kMinusUtf8.size()) == kMinusUtf8) {
    negative = true;
    s.remove_prefix(kMinusUtf8.size());
  }
  auto over = [](std::string_view den) -> std::optional<std::int64_t> {
    if (den.empty()) return 1;
    if (den[0] != '/') return std::nullopt;
    return Digits(den.substr(1));
  };
  std::optional<Num> v;
  if (const std::size_t p = FindPi(s); p != std::string_view::npos) {
    const std::size_t after = p + (s.substr(p, kPiUtf8.size()) == kPiUtf8 ? kPiUtf8.size() : 2);
    const auto i = p == 0 ? std::optional<std::int64_t>(1) : Digits(s.substr(0, p));
    const auto j = over(s.substr(after));
    if (!i || !j || *j == 0) return std::nullopt;
    if (const auto q = MakeRational(*i, *j)) v = ExactNum(*q, 1, 1);
  } else if (const std::size_t r = FindRoot(s); r != std::string_view::npos) {
    std::size_t after = r + (s.substr(r, kRootUtf8.size()) == kRootUtf8 ? kRootUtf8.size() : 4);
    std::string_view rest = s.substr(after);
    std::string_view m;
    if (rest.substr(0, 1) == "(") {
      const std::size_t close = rest.find(')');
      if (close == std::string_view::npos) return std::nullopt;
      m = rest.substr(1, close - 1);
      rest = rest.substr(close + 1);
    } else {
      std::size_t k = 0;
      while (k < rest.size() && IsDigit(rest[k])) ++k;
      m = rest.substr(0, k);
      rest = rest.substr(k);
    }
    const auto radicand = Digits(m);
    const auto j = over(rest);
    if (!radicand || !j || *j == 0 || *radicand == 0) return std::nullopt;
    const auto [outside, free] = SquareFree(*radicand);
    std::string_view before = s.substr(0, r);
    if (!before.empty() && before.back() == '/') {  // i/√m: i√m/m
      const auto i = Digits(before.substr(0, before.size() - 1));
      if (!i) return std::nullopt;
      if (const auto q = MakeRational(*i, *j * outside * free)) v = ExactNum(*q, free, 0);
    } else {
      const auto i = before.empty() ? std::optional<std::int64_t>(1) : Digits(before);
      if (!i) return std::nullopt;
      if (const auto q = MakeRational(*i * outside, *j)) v = ExactNum(*q, free, 0);
    }
  } else {
    const std::size_t slash = s.find('/');
    const auto num = DecimalRational(s.substr(0, slash), separator);
    if (!num) return std::nullopt;
    Rational q = *num;
    if (slash != std::string_view::npos) {
      const auto den = DecimalRational(s.substr(slash + 1), separator);
      if (!den || den->num == 0) return std::nullopt;
      const auto quotient = Over(q, *den);
      if (!quotient) return std::nullopt;
      q = *quotient;
    }
    v = ExactNum(q, 1, 0);
  }
  if (v && negative) *v = Negate(*v);
  return v;
}

// The exact value of sin at d degrees (d whole), where it is one of the
// standard values 0, 1/2, √2/2, √3/2, 1 and their negatives: the multiples
// of 30° and of 45°.
std::optional<Num> ExactSinDegrees(std::int64_t d) {
  d %= 360;
  if (d < 0) d += 360;
  const bool negative = d >= 180;
  std::int64_t r = d % 180;
  if (r > 90) r = 180 - r;
  Num v;
  switch (r) {
    case 0:
      v = ExactNum({0, 1}, 1, 0);
      break;
    case 30:
      v = ExactNum({1, 2}, 1, 0);
      break;
    case 45:
      v = ExactNum({1, 2}, 2, 0);
      break;
    case 60:
      v = ExactNum({1, 2}, 3, 0);
      break;
    case 90:
      v = ExactNum({1, 1}, 1, 0);
      break;
    default:
      return std::nullopt;
  }
  return negative ? Negate(v) : v;
}

// f(argument) for an argument without the variable: exactly at the
// standard angles, else the double the function's value routine gives
// (the graph's). Nothing at a pole.
std::optional<Num> FunctionValue(Function f, const Num& argument, bool radians) {
  const FunctionRow& row = RowOf(f);
  std::optional<std::int64_t> degrees;
  if (argument.exact && argument.root == 1) {
    Rational d = argument.q;
    if (radians && argument.pi == 1) {
      if (const auto t = Times(d, Rational{180, 1}))
        d = *t;
      else
        d = Rational{1, 2};  // not whole: no standard angle
    } else if (radians && d.num != 0) {
      d = Rational{1, 2};
    } else if (!radians && argument.pi == 1) {
      d = Rational{1, 2};
    }
    if (d.den == 1) degrees = d.num;
  }
  if (degrees) {
    const std::int64_t d = *degrees % 360;
    const auto sin = ExactSinDegrees(d), cos = ExactSinDegrees(d + 90);
    if (sin && cos) {
      Num direct;
      if (row.direct == Function::Sin)
        direct = *sin;
      else if (row.direct == Function::Cos)
        direct = *cos;
      else if (IsZero(*cos))
        return std::nullopt;
      else
        direct = DivNum(*sin, *cos, NumberFormat{});
      if (!row.reciprocal) return direct;
      if (IsZero(direct)) return std::nullopt;
      return DivNum(Whole(1), direct, NumberFormat{});
    }
  }
  const double x = Mul(argument.value, AngleFactor(radians));
  double value = 0;
  if (!row.value(x, value) || !std::isfinite(value)) return std::nullopt;
  return Inexact(value);
}

std::string IntegerText(std::int64_t v) { return std::to_string(v); }

// The text a field reads to v: as typed while unchanged, then the forms of
// the fields while exact, else the shortest decimal of the double. None
// for a value no field holds.
std::optional<std::string> FieldText(const Num& v, const NumberFormat& format) {
  if (!v.text.empty()) return v.text;
  if (v.exact && v.q.num == 0) return std::string("0");
  if (v.exact && v.q.num > INT64_MIN) {
    const bool negative = v.q.num < 0;
    const std::int64_t num = negative ? -v.q.num : v.q.num, den = v.q.den;
    const std::string sign = negative ? "-" : "";
    if (v.pi == 0 && v.root == 1)
      return sign + IntegerText(num) + (den == 1 ? "" : "/" + IntegerText(den));
    if (num <= kMaxFormInteger && den <= kMaxFormInteger) {
      const std::string i = num == 1 ? "" : IntegerText(num);
      const std::string j = den == 1 ? "" : "/" + IntegerText(den);
      if (v.pi == 1 && v.root == 1) return sign + i + std::string(kPiUtf8) + j;
      if (v.pi == 0) return sign + i + std::string(kRootUtf8) + IntegerText(v.root) + j;
    }
  }
  if (!std::isfinite(v.value)) return std::nullopt;
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, v.value);
  std::string text(buffer, written.ptr);
  for (char& c : text)
    if (c == '.') c = format.decimalSeparator;
  return text;
}

// The sum c0 + c1·X of a piece of the line: X is the term f(argument) on a
// side, the variable inside an argument.
struct Linear {
  Num c0;
  Num c1;
  bool hasX = false;
  std::size_t xAt = 0;  // where X first stands
};

// Where a piece is read: a side of the equation (the term allowed, the
// variable only inside it), a function's argument (the variable allowed),
// or a bound or an argument without the variable (numbers only).
enum class Place { kSide, kArgument, kNumber };

class Parser {
 public:
  Parser(std::string_view line, const NumberFormat& format, bool radians)
      : t_(line), format_(format), radians_(radians) {}

  std::variant<EquationReading, Refusal> Equation() {
    Linear left, right;
    if (auto r = Sum(Place::kSide, 0, left)) return *r;
    SkipBlanks();
    if (!Accept("=")) return Refusal{pos_, "\"=\""};
    const std::size_t rightAt = pos_;
    if (auto r = Sum(Place::kSide, 0, right)) return *r;
    if (!left.hasX && !right.hasX) return Refusal{pos_, kFunctionsExpected};
    EquationReading e;
    if (auto r = Clause(e)) return *r;
    // The term stays on the side it stands on, the left when on both.
    const Linear& term = left.hasX ? left : right;
    const Linear& other = left.hasX ? right : left;
    const Num a = AddNum(term.c1, Negate(other.c1));
    const Num b = AddNum(other.c0, Negate(term.c0));
    if (IsZero(a)) return Refusal{right.hasX ? right.xAt : left.xAt, "a term that does not cancel"};
    if (auto r = Write(a, e.a, term.xAt)) return *r;
    if (auto r = Write(b, e.b, rightAt)) return *r;
    if (auto r = Write(term_->n, e.n, term_->at)) return *r;
    if (auto r = Write(term_->k, e.k, term_->at)) return *r;
    e.function = term_->function;
    e.ok = true;
    return e;
  }

  std::variant<EquationReading, Refusal> IntervalAlone() {
    EquationReading e;
    if (auto r = Interval(e)) return *r;
    SkipBlanks();
    if (pos_ != t_.size()) return Refusal{pos_, "the end of the interval"};
    e.ok = true;
    return e;
  }

 private:
  struct Term {
    Function function;
    Num n, k;
    std::size_t at;
  };

  // --- the characters ---
  void SkipBlanks() {
    while (pos_ < t_.size() && (t_[pos_] == ' ' || t_[pos_] == '\t')) ++pos_;
  }
  std::size_t SkipBlanksAt(std::size_t at) const {
    while (at < t_.size() && (t_[at] == ' ' || t_[at] == '\t')) ++at;
    return at;
  }
  bool Accept(std::string_view s) {
    if (t_.substr(pos_, s.size()) != s) return false;
    pos_ += s.size();
    return true;
  }
  bool AcceptMinus() { return Accept("-") || Accept(kMinusUtf8); }
  bool AcceptTimes() { return Accept("*") || Accept(kDotUtf8) || Accept("\u00D7"); }
  char32_t CodePointAt(std::size_t at, std::size_t& length) const {
    char32_t c = 0;
    length = Utf8SequenceAt(t_, at, &c);
    return length ? c : 0;
  }
  // The length of the run of letters at `at`.
  std::size_t LetterRun(std::size_t at) const {
    std::size_t end = at, length = 0;
    while (end < t_.size() && IsLetter(CodePointAt(end, length))) end += length;
    return end - at;
  }
  std::optional<Function> FunctionAt(std::size_t at, std::size_t& length) const {
    for (const Spelling& s : kFunctionSpellings) {
      if (t_.size() - at < s.text.size()) continue;
      bool same = true;
      for (std::size_t k = 0; k < s.text.size() && same; ++k) same = Lower(t_[at + k]) == s.text[k];
      if (same) {
        length = s.text.size();
        return s.function;
      }
    }
    return std::nullopt;
  }
  bool ClauseWordAt(std::size_t at) const {
    for (std::string_view w : kClauseWords) {
      if (t_.size() - at < w.size()) continue;
      bool same = true;
      for (std::size_t k = 0; k < w.size() && same; ++k) same = Lower(t_[at + k]) == w[k];
      if (same && LetterRun(at) == w.size()) return true;
    }
    return false;
  }
  bool AcceptClauseWord() {
    if (!ClauseWordAt(pos_)) return false;
    pos_ += LetterRun(pos_);
    return true;
  }

  // --- values ---
  std::optional<Refusal> Literal(Num& v, bool& read) {
    read = false;
    v = Num{};
    v.at = pos_;
    for (const auto& [glyph, text] : kVulgarFractions) {
      if (Accept(glyph)) {
        // The glyph's fraction ("1/5") holds no decimal separator: it is read
        // with the point whatever the separators are, so that it reads even
        // where a locale gives a digit as the separator.
        const std::optional<Num> exact = ExactOfLiteral(text, '.');
        if (!exact) return Refusal{pos_ - glyph.size(), "a number"};
        v = *exact;
        v.text = text;
        v.at = pos_ - glyph.size();
        v.degrees = Accept(kDegreeUtf8);
        read = true;
        return std::nullopt;
      }
    }
    const ValueRead r = ReadValue(t_, pos_, format_);
    if (r.end == pos_) return std::nullopt;
    if (r.problem == ValueProblem::kZeroDivisor)
      return Refusal{pos_, "a fraction without a zero below"};
    if (r.problem == ValueProblem::kTooManyDigits)
      return Refusal{pos_, "a fraction of fewer digits"};
    const std::size_t end = r.degrees ? r.end - kDegreeUtf8.size() : r.end;
    const std::string_view text = t_.substr(pos_, end - pos_);
    if (auto exact = ExactOfLiteral(text, format_.decimalSeparator))
      v = *exact;
    else
      v = Inexact(r.value);
    v.value = r.value;  // the field's own reading of the text, bit for bit
    v.text = std::string(text);
    v.degrees = r.degrees;
    v.at = pos_;
    pos_ = r.end;
    read = true;
    return std::nullopt;
  }

  std::optional<Refusal> Write(const Num& v, std::string& into, std::size_t at) {
    auto text = FieldText(v, format_);
    if (!text) return Refusal{at, "a value a field can hold"};
    into = std::move(*text);
    return std::nullopt;
  }

  // --- the variable and the term ---
  std::optional<Refusal> Variable(std::size_t at, std::size_t length) {
    const std::string_view letter = t_.substr(at, length);
    if (variable_.empty()) {
      variable_ = letter;
    } else if (variable_ != letter) {
      return Refusal{at, secondLetter_};
    }
    return std::nullopt;
  }

  std::optional<Refusal> TakeTerm(Function f, const Linear& argument, std::size_t at) {
    if (!argument.hasX) return std::nullopt;
    if (IsZero(argument.c1)) return Refusal{argument.xAt, "the variable in the argument"};
    if (!term_) {
      term_ = Term{f, argument.c1, argument.c0, at};
      return std::nullopt;
    }
    if (term_->function != f) return Refusal{at, "one function only, the same on both sides"};
    if (!SameValue(term_->n, argument.c1) || !SameValue(term_->k, argument.c0))
      return Refusal{at, "the same argument as the term before"};
    return std::nullopt;
  }

  // --- the grammar ---
  bool StartsFactor(std::size_t at, bool implicit) const {
    if (at >= t_.size()) return false;
    const char c = t_[at];
    if (IsDigit(c)) return !implicit;
    if (c == '(') return true;
    for (const auto& glyph : kVulgarFractions)
      if (t_.substr(at, glyph.first.size()) == glyph.first) return !implicit;
    if (t_.substr(at, kPiUtf8.size()) == kPiUtf8 || t_.substr(at, kRootUtf8.size()) == kRootUtf8)
      return true;
    std::size_t length = 0;
    if (IsLetter(CodePointAt(at, length))) return !ClauseWordAt(at);
    return !implicit && (c == '-' || t_.substr(at, kMinusUtf8.size()) == kMinusUtf8);
  }

  std::optional<Refusal> Sum(Place place, int depth, Linear& out) {
    if (auto r = SignedProduct(place, depth, out)) return r;
    for (int terms = 1;; ++terms) {
      SkipBlanks();
      const std::size_t at = pos_;
      bool minus = false;
      if (AcceptMinus())
        minus = true;
      else if (!Accept("+"))
        return std::nullopt;
      if (terms >= kMaxEquationTerms) return Refusal{at, "fewer terms in one sum"};
      Linear next;
      if (auto r = SignedProduct(place, depth, next)) return r;
      if (minus) {
        next.c0 = Negate(next.c0);
        next.c1 = Negate(next.c1);
      }
      const bool hadX = out.hasX;
      out.c0 = AddNum(out.c0, next.c0);
      out.c1 = AddNum(out.c1, next.c1);
      if (!hadX && next.hasX) out.xAt = next.xAt;
      out.hasX = out.hasX || next.hasX;
    }
  }

  // A product after any signs, counted in a loop; a value's own sign stays
  // with it ("−2sin x" keeps "−2" as typed).
  std::optional<Refusal> SignedProduct(Place place, int depth, Linear& out, bool bare = false) {
    bool negative = false;
    for (int signs = 0;; ++signs) {
      SkipBlanks();
      if (ReadValue(t_, pos_, format_).end > pos_) break;
      if (signs >= kMaxEquationTerms) return Refusal{pos_, "fewer signs in a row"};
      if (AcceptMinus())
        negative = !negative;
      else if (!Accept("+"))
        break;
    }
    if (auto r = ProductOf(place, depth, out, bare)) return r;
    if (negative) {
      out.c0 = Negate(out.c0);
      out.c1 = Negate(out.c1);
    }
    return std::nullopt;
  }

  // Factors joined by "·", "*", "×", "/" or nothing; with `bare`, the
  // argument of a function without brackets, which ends before a function.
  std::optional<Refusal> ProductOf(Place place, int depth, Linear& out, bool bare = false) {
    if (auto r = Factor(place, depth, out)) return r;
    for (int factors = 1;; ++factors) {
      const std::size_t before = pos_;
      SkipBlanks();
      bool divide = false;
      if (AcceptTimes()) {
        SkipBlanks();
      } else if (Accept("/")) {
        divide = true;
        SkipBlanks();
      } else if (!StartsFactor(pos_, true) ||
                 (place == Place::kSide && depth == 0 && RelationBracketAt(pos_))) {
        pos_ = before;  // "1/2 (0 ≤ x < 360°)": the interval, no factor
        return std::nullopt;
      }
      // A function ends the argument without brackets: sin x·cos x.
      if (bare && StartsFunction(pos_)) {
        pos_ = before;
        return std::nullopt;
      }
      const std::size_t at = pos_;
      if (factors >= kMaxEquationTerms) return Refusal{at, "fewer factors in one product"};
      Linear next;
      if (auto r = Factor(place, depth, next)) return r;
      if (divide) {
        if (next.hasX) return Refusal{at, "a divisor without the variable"};
        if (IsZero(next.c0)) return Refusal{at, "a divisor other than 0"};
        out.c0 = DivNum(out.c0, next.c0, format_);
        out.c1 = DivNum(out.c1, next.c0, format_);
        continue;
      }
      if (out.hasX && next.hasX)
        return Refusal{at, place == Place::kSide ? "one term, not a product of two"
                                                 : "the variable once, not a product"};
      Linear& x = out.hasX ? out : next;
      const Linear& factor = out.hasX ? next : out;
      if (x.hasX && place == Place::kArgument && factor.c0.degrees)
        return Refusal{factor.c0.at, "a factor n without \"°\""};
      Linear product;
      product.hasX = x.hasX;
      product.xAt = x.xAt;
      product.c0 = MulNum(x.c0, factor.c0);
      product.c1 = MulNum(x.c1, factor.c0);
      out = std::move(product);
    }
  }

  // A bracket that holds a "<", "≤" or "⩽" before its own ")": an
  // interval printed in brackets, "(0° ≤ θ < 360°)", which no factor is.
  bool RelationBracketAt(std::size_t at) const {
    if (at >= t_.size() || t_[at] != '(') return false;
    int depth = 0;
    for (std::size_t i = at; i < t_.size(); ++i) {
      if (t_[i] == '(') ++depth;
      if (t_[i] == ')' && --depth == 0) return false;
      if (t_[i] == '<') return true;
      if (t_[i] == '\xE2' && (t_.substr(i, 3) == "\u2264" || t_.substr(i, 3) == "\u2A7D"))
        return true;
    }
    return false;
  }

  bool StartsFunction(std::size_t at) const {
    std::size_t length = 0;
    return FunctionAt(at, length).has_value();
  }

  std::optional<Refusal> Factor(Place place, int depth, Linear& out) {
    SkipBlanks();
    const std::size_t at = pos_;
    out = Linear{};
    if (Accept("(")) {
      if (depth + 1 > kMaxEquationNesting) return Refusal{at, "fewer brackets inside one another"};
      if (auto r = Sum(place, depth + 1, out)) return r;
      SkipBlanks();
      if (!Accept(")")) return Refusal{pos_, "\"+\", \"-\" or \")\""};
      Accept(kDegreeUtf8);
      return std::nullopt;
    }
    Num v;
    bool read = false;
    if (auto r = Literal(v, read)) return r;
    if (read) {
      if (v.degrees && place == Place::kSide)
        return Refusal{v.at, "a number without \"°\": only the angle k takes one"};
      out.c0 = std::move(v);
      return std::nullopt;
    }
    std::size_t length = 0;
    if (const auto f = FunctionAt(pos_, length)) {
      pos_ += length;
      return FunctionOf(*f, at, place, depth, out);
    }
    const char32_t c = CodePointAt(pos_, length);
    if (IsLetter(c)) {
      if (LetterRun(pos_) > length) return Refusal{at, kFunctionsExpected};
      if (auto r = Variable(pos_, length)) return r;
      pos_ += length;
      Accept(kDegreeUtf8);
      if (place == Place::kNumber) return Refusal{at, "a number"};
      if (place == Place::kSide)
        return Refusal{at, "the variable inside the function's argument, as in sin(2x)"};
      out.c1 = Whole(1, "1");
      out.hasX = true;
      out.xAt = at;
      return std::nullopt;
    }
    if (place == Place::kSide) return Refusal{at, term_ ? kNumberExpected : kFunctionsExpected};
    return Refusal{at, "the variable or a number"};
  }

  std::optional<Refusal> FunctionOf(Function f, std::size_t at, Place place, int depth,
                                    Linear& out) {
    if (depth + 1 > kMaxEquationNesting) return Refusal{at, "fewer brackets inside one another"};
    SkipBlanks();
    const std::size_t argumentAt = pos_;
    Linear argument;
    const Place inside = place == Place::kSide ? Place::kArgument : Place::kNumber;
    if (Accept("(")) {
      if (auto r = Sum(inside, depth + 1, argument)) return r;
      SkipBlanks();
      if (!Accept(")")) return Refusal{pos_, "\"+\", \"-\" or \")\""};
    } else {
      if (!StartsFactor(pos_, false) || StartsFunction(pos_))
        return Refusal{argumentAt, "\"(\" or the variable, as in sin(2x) or sin 2x"};
      if (auto r = SignedProduct(inside, depth + 1, argument, true)) return r;
    }
    if (argument.hasX) {
      if (auto r = TakeTerm(f, argument, at)) return r;
      out.c1 = Whole(1, "1");
      out.hasX = true;
      out.xAt = at;
      return std::nullopt;
    }
    const auto value = FunctionValue(f, argument.c0, radians_);
    if (!value) return Refusal{argumentAt, "an argument where the function has a value"};
    out.c0 = *value;
    out.c0.at = at;
    return std::nullopt;
  }

  // --- the interval ---
  // The end of the line, after blanks and the full stop a printed exercise
  // may close with ("… 0° ≤ x < 360°.").
  bool AtEnd() const {
    const std::size_t at = SkipBlanksAt(pos_);
    if (at == t_.size()) return true;
    return t_[at] == '.' && SkipBlanksAt(at + 1) == t_.size();
  }

  std::optional<Refusal> Clause(EquationReading& e) {
    SkipBlanks();
    if (AtEnd()) return std::nullopt;
    const std::size_t at = pos_;
    const bool separated = Accept(",") || Accept(";");
    SkipBlanks();
    const bool worded = AcceptClauseWord();
    const std::size_t start = pos_;
    if (auto r = Interval(e)) {
      // Nothing that opens an interval here: the equation should have ended.
      const bool bracket =
          start < t_.size() && (t_[start] == '[' || t_[start] == '(' || t_[start] == ']');
      if (!separated && !worded && !bracket) return Refusal{at, "the end of the equation"};
      return r;
    }
    SkipBlanks();
    if (!AtEnd()) return Refusal{pos_, "the end of the equation"};
    return std::nullopt;
  }

  // "<" for an open end, "≤" or "<=" for a closed one.
  std::optional<bool> Relation() {
    SkipBlanks();
    if (Accept("\u2264") || Accept("<=") || Accept("\u2A7D")) return false;
    if (Accept("<")) return true;
    return std::nullopt;
  }

  std::optional<Refusal> Bound(std::string& into) {
    const std::size_t at = SkipBlanksAt(pos_);
    Linear bound;
    if (auto r = Sum(Place::kNumber, 0, bound)) return r;
    return Write(bound.c0, into, at);
  }

  std::optional<Refusal> Interval(EquationReading& e) {
    SkipBlanks();
    const std::size_t start = pos_;
    // "x ∈ [0, 2π)", "θ in [0°, 360°)"
    std::size_t length = 0;
    if (IsLetter(CodePointAt(pos_, length)) && LetterRun(pos_) == length) {
      const std::size_t letterAt = pos_;
      pos_ += length;
      SkipBlanks();
      if (Accept("\u2208") || AcceptClauseWord()) {
        if (auto r = Variable(letterAt, length)) return r;
        SkipBlanks();
      } else {
        pos_ = start;
      }
    }
    std::string lower, upper;
    bool openLower = false, openUpper = false;
    if (RelationBracketAt(pos_)) {
      Accept("(");
      if (auto r = Relations(lower, upper, openLower, openUpper)) return r;
      SkipBlanks();
      if (!Accept(")")) return Refusal{pos_, "\")\""};
    } else if (Accept("[") || (openLower = Accept("(") || Accept("]"))) {
      if (auto r = Bound(lower)) return r;
      SkipBlanks();
      if (!Accept(";") && !Accept(",")) return Refusal{pos_, "\";\" or \",\" between the bounds"};
      if (auto r = Bound(upper)) return r;
      SkipBlanks();
      if (Accept(")") || Accept("["))
        openUpper = true;
      else if (!Accept("]"))
        return Refusal{pos_, "\"]\" or \")\""};
    } else if (auto r = Relations(lower, upper, openLower, openUpper)) {
      return r;
    }
    e.theta1 = (openLower ? "(" : "") + lower;
    e.theta2 = upper + (openUpper ? ")" : "");
    return std::nullopt;
  }

  // bound relation variable relation bound: "0 ≤ x < 2π".
  std::optional<Refusal> Relations(std::string& lower, std::string& upper, bool& openLower,
                                   bool& openUpper) {
    if (auto r = Bound(lower)) return r;
    const auto first = Relation();
    if (!first) return Refusal{pos_, "\"<\" or \"≤\""};
    SkipBlanks();
    const std::size_t letterAt = pos_;
    std::size_t length = 0;
    if (!IsLetter(CodePointAt(pos_, length)) || LetterRun(pos_) != length)
      return Refusal{letterAt, "the variable"};
    if (auto r = Variable(letterAt, length)) return r;
    pos_ += length;
    const auto second = Relation();
    if (!second) return Refusal{pos_, "\"<\" or \"≤\""};
    if (auto r = Bound(upper)) return r;
    openLower = *first;
    openUpper = *second;
    return std::nullopt;
  }

  std::string_view t_;
  const NumberFormat& format_;
  bool radians_;
  std::size_t pos_ = 0;
  std::string_view variable_;
  std::optional<Term> term_;
  static constexpr std::string_view secondLetter_ =
      "the one variable of the equation, not a second letter";
};

// A sequence length of 0 counts as one character of one byte, so the loop always advances. For
// "θ=1", byte 2 is the "=" and the count is 1.
std::size_t CodePointsBefore(std::string_view text, std::size_t byte) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < byte && i < text.size(); ++count) {
    const std::size_t len = Utf8SequenceAt(text, i);
    i += len ? len : 1;
  }
  return count;
}

// The first "°" and the first π (or "pi") of a text, npos where none.
struct UnitMarks {
  std::size_t degree, pi;
};
UnitMarks MarksOf(std::string_view text) { return {text.find(kDegreeUtf8), FindPi(text)}; }

EquationReading Refused(std::string_view line, const Refusal& r) {
  EquationReading e;
  e.at = CodePointsBefore(line, r.at);
  e.expected = std::string(r.expected);
  return e;
}

template <class Run>
EquationReading ReadWithUnit(std::string_view line, const NumberFormat& format,
                             const EquationContext& context, Run run) {
  constexpr std::size_t npos = std::string_view::npos;
  const UnitMarks inLine = MarksOf(line);
  const UnitMarks first = MarksOf(context.theta1), second = MarksOf(context.theta2);
  const bool degrees = inLine.degree != npos || first.degree != npos || second.degree != npos;
  const bool pi = inLine.pi != npos || first.pi != npos || second.pi != npos;
  constexpr std::string_view kOneUnit = "one unit: a \"°\" sets degrees and a π radians, not both";
  if (degrees && pi) {
    std::size_t at = line.size();
    if (inLine.degree != npos && inLine.pi != npos)
      at = std::max(inLine.degree, inLine.pi);
    else if (inLine.degree != npos)
      at = inLine.degree;
    else if (inLine.pi != npos)
      at = inLine.pi;
    return Refused(line, Refusal{at, kOneUnit});
  }
  std::optional<bool> unit;
  if (degrees) unit = false;
  if (pi) unit = true;
  Parser parser(line, format, unit.value_or(context.radians));
  std::variant<EquationReading, Refusal> result;
  try {
    result = run(parser);
  } catch (const ArithmeticFault&) {
    return Refused(line, Refusal{line.size(), "values a field can hold"});
  }
  if (auto* r = std::get_if<Refusal>(&result)) return Refused(line, *r);
  EquationReading e = std::move(std::get<EquationReading>(result));
  e.radians = unit;
  return e;
}

}  // namespace

EquationReading ReadEquation(std::string_view line, const NumberFormat& format,
                             const EquationContext& context) {
  return ReadWithUnit(line, format, context, [](Parser& p) { return p.Equation(); });
}

EquationReading ReadIntervalText(std::string_view text, const NumberFormat& format, bool radians) {
  return ReadWithUnit(text, format, EquationContext{{}, {}, radians},
                      [](Parser& p) { return p.IntervalAlone(); });
}

std::string EquationRefusalMessage(std::string_view line, const EquationReading& reading,
                                   std::string_view what) {
  return std::string(what) + ": \"" + ShortenedQuote(line) + "\" is not understood at character " +
         std::to_string(reading.at + 1) + ": expected " + reading.expected + ".";
}

}  // namespace quelmar
