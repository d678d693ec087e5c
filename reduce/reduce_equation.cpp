// SPDX-License-Identifier: GPL-3.0-or-later
#include "reduce/reduce_equation.h"

#include <ginac/ginac.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <new>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include "input/utf8.h"

namespace quelmar {

namespace {

using GiNaC::ex;
using GiNaC::numeric;
using GiNaC::symbol;

// The spellings of the six functions, longest first where one starts
// another, as the basic reader takes them.
struct Spelling {
  std::u32string_view text;
  Function function;
};
constexpr std::array<Spelling, 10> kSpellings = {{
    {U"cosec", Function::Cosec},
    {U"cotan", Function::Cotan},
    {U"cos", Function::Cos},
    {U"cot", Function::Cotan},
    {U"ctg", Function::Cotan},
    {U"csc", Function::Cosec},
    {U"sin", Function::Sin},
    {U"sec", Function::Sec},
    {U"tan", Function::Tan},
    {U"tg", Function::Tan},
}};
constexpr std::array<std::u32string_view, 5> kClauseWords = {U"on", U"for", U"in", U"over",
                                                             U"where"};
// The names the working writes, one per Function in its order.
constexpr std::array<std::string_view, kFunctionCount> kNames = {"sin", "cos", "tan",
                                                                 "cot", "sec", "cosec"};
constexpr int kMaxNesting = kMaxEquationNesting;
constexpr int kMaxPower = 8;            // sin⁸x is the highest power read
constexpr int kMaxFunctionTerms = 32;   // function terms in one line
constexpr int kMaxDegree = 16;          // of the collected polynomial in one function
constexpr std::size_t kMaxDigits = 30;  // digits of one number

// Why a line is no equation the reducer reads (NotRead), or falls outside
// its forms (Refused with a reason).
struct NotRead {};
struct Refusal {
  std::string why;
};

// One function of the argument, a symbol of the expression.
struct Atom {
  Function function;
  ex argument;
  symbol sym;
};

char32_t Lower(char32_t c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }
bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsGreekLetter(char32_t c) {
  if (c == 0x03C0) return false;  // π
  return (c >= 0x0391 && c <= 0x03A9) || (c >= 0x03B1 && c <= 0x03C9) || c == 0x03D1 || c == 0x03D5;
}
int Superscript(char32_t c) {
  switch (c) {
    case 0x00B2:
      return 2;
    case 0x00B3:
      return 3;
    case 0x2074:
      return 4;
    default:
      return 0;
  }
}

// The line read into L − R, a rational expression in the atoms' symbols.
class LineParser {
 public:
  LineParser(std::u32string_view text, const NumberFormat& format)
      : t_(text), separator_(static_cast<unsigned char>(format.decimalSeparator)) {
    // Room for every function of one argument and the sin and cos the
    // reducer may add: the reducer keeps pointers into the list.
    atoms_.reserve(kFunctionCount + 2);
  }

  ex Equation() {
    const ex left = Sum();
    Blanks();
    if (!Take(U'=')) throw NotRead{};
    const ex right = Sum();
    left_ = left;
    right_ = right;
    Blanks();
    clauseAt_ = i_;
    return left - right;
  }

  std::size_t clauseAt_ = 0;
  ex left_, right_;
  std::vector<Atom> atoms_;
  symbol theta_{"θ"};
  char32_t variable_ = 0;
  bool variableOutside_ = false;
  bool degrees_ = false, pi_ = false;

 private:
  void Blanks() {
    while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == 0x00A0)) ++i_;
  }
  char32_t Peek() {
    Blanks();
    return i_ < t_.size() ? t_[i_] : 0;
  }
  bool Take(char32_t c) {
    if (Peek() != c) return false;
    ++i_;
    return true;
  }
  bool AtWord(std::u32string_view w) const {
    if (t_.size() - i_ < w.size()) return false;
    for (std::size_t j = 0; j < w.size(); ++j)
      if (Lower(t_[i_ + j]) != w[j]) return false;
    return true;
  }
  // A clause word followed by no letter: the equation ends before it.
  bool AtClauseWord() const {
    for (std::u32string_view w : kClauseWords)
      if (AtWord(w) && (i_ + w.size() >= t_.size() || !IsAsciiLetter(t_[i_ + w.size()])))
        return true;
    return false;
  }
  bool TakeMinus() {
    const char32_t c = Peek();
    if (c == '-' || c == 0x2212) {
      ++i_;
      return true;
    }
    return false;
  }

  ex Sum() {
    ex s = 0;
    bool negative = TakeMinus();
    if (!negative) Take('+');
    for (;;) {
      const ex p = Product();
      s += negative ? -p : p;
      if (TakeMinus()) {
        negative = true;
      } else if (Take('+')) {
        negative = false;
      } else {
        return s;
      }
    }
  }

  // Whether a factor starts here, for an implicit product.
  bool FactorStarts() {
    const char32_t c = Peek();
    if (c == '(' || c == 0x03C0 || c == 0x221A) return true;
    if (IsGreekLetter(c)) return true;
    if (IsAsciiLetter(c)) return !AtClauseWord();
    return false;
  }

  ex Product() {
    ex p = Power();
    for (;;) {
      const char32_t c = Peek();
      if (c == '*' || c == 0x00B7 || c == 0x00D7 || c == 0x22C5) {
        ++i_;
        p *= Power();
      } else if (c == '/' || c == 0x00F7) {
        ++i_;
        const ex d = Power();
        if (d.is_zero()) throw NotRead{};
        p /= d;
      } else if (FactorStarts()) {
        p *= Power();
      } else {
        return p;
      }
    }
  }

  // An exponent after ^ or as a superscript; none when there is neither.
  int Exponent() {
    if (const int s = Superscript(Peek())) {
      ++i_;
      return s;
    }
    if (!Take('^')) return 0;
    const bool bracket = Take('(');
    Blanks();
    if (i_ >= t_.size() || !IsDigit(t_[i_])) throw NotRead{};
    const int e = static_cast<int>(t_[i_++] - '0');
    if (bracket && !Take(')')) throw NotRead{};
    if (e < 1 || e > kMaxPower) throw Refusal{"a power above " + std::to_string(kMaxPower)};
    return e;
  }

  // A power of a power multiplies: (sin²x)³ is sin⁶x, and the product may
  // not pass kMaxPower either.
  ex Power() {
    ex base = Primary();
    int total = 1;
    while (const int e = Exponent()) {
      total *= e;
      if (total > kMaxPower) throw Refusal{"a power above " + std::to_string(kMaxPower)};
      base = GiNaC::pow(base, e);
    }
    return base;
  }

  ex Number() {
    std::string digits;
    int decimals = 0;
    bool point = false;
    while (i_ < t_.size() && (IsDigit(t_[i_]) || (!point && t_[i_] == separator_ &&
                                                  i_ + 1 < t_.size() && IsDigit(t_[i_ + 1])))) {
      if (t_[i_] == separator_) {
        point = true;
      } else {
        digits.push_back(static_cast<char>(t_[i_]));
        if (point) ++decimals;
      }
      ++i_;
    }
    if (digits.size() > kMaxDigits) throw NotRead{};
    ex v = numeric(digits.c_str()) / GiNaC::pow(numeric(10), decimals);
    if (i_ < t_.size() && t_[i_] == 0x00B0) {  // °
      ++i_;
      degrees_ = true;
    }
    return v;
  }

  ex Primary() {
    if (++depth_ > kMaxNesting) throw NotRead{};
    const ex v = PrimaryInside();
    --depth_;
    return v;
  }

  ex PrimaryInside() {
    const char32_t c = Peek();
    if (c == 0) throw NotRead{};
    if (IsDigit(c)) return Number();
    // A sign after an operator: 2sin x + −1, sin x · −2.
    if (c == '-' || c == 0x2212) {
      ++i_;
      return -Power();
    }
    if (c == '+') {
      ++i_;
      return Power();
    }
    if (c == '(') {
      ++i_;
      const ex s = Sum();
      if (!Take(')')) throw NotRead{};
      return s;
    }
    if (c == 0x03C0 || (AtWord(U"pi") && !AtFunction())) {
      i_ += c == 0x03C0 ? 1 : 2;
      pi_ = true;
      return GiNaC::Pi;
    }
    if (c == 0x221A || AtWord(U"sqrt")) {
      i_ += c == 0x221A ? 1 : 4;
      return GiNaC::sqrt(Power());
    }
    if (IsAsciiLetter(c) || IsGreekLetter(c)) {
      for (const Spelling& s : kSpellings)
        if (AtWord(s.text)) {
          i_ += s.text.size();
          return FunctionTerm(s.function);
        }
      return Variable();
    }
    throw NotRead{};
  }

  bool AtFunction() const {
    for (const Spelling& s : kSpellings)
      if (AtWord(s.text)) return true;
    return false;
  }

  ex Variable() {
    const char32_t c = t_[i_++];
    if (variable_ == 0) variable_ = c;
    if (c != variable_) throw NotRead{};  // two letters: a misspelt function, as often as not
    if (argumentDepth_ == 0) variableOutside_ = true;
    return theta_;
  }

  // f(argument), f²(argument), f(argument)², f² argument, f^2 argument.
  ex FunctionTerm(Function f) {
    if (++functionTerms_ > kMaxFunctionTerms)
      throw Refusal{"more than " + std::to_string(kMaxFunctionTerms) + " function terms"};
    const int before = Exponent();
    ++argumentDepth_;
    ex argument;
    if (Peek() == '(') {
      ++i_;
      argument = Sum();
      if (!Take(')')) throw NotRead{};
    } else {
      argument = BareArgument();
    }
    --argumentDepth_;
    int total = before ? before : 1;
    while (const int e = Exponent()) {
      total *= e;
      if (total > kMaxPower) throw Refusal{"a power above " + std::to_string(kMaxPower)};
    }
    return GiNaC::pow(AtomFor(f, argument), total);
  }

  // An argument without brackets: a product of numbers, the variable and π,
  // "/" and a number: sin 2x, cos 40°, sin x/2. It ends at anything else.
  ex BareArgument() {
    ex p = 1;
    bool any = false;
    for (;;) {
      const char32_t c = Peek();
      if (IsDigit(c)) {
        p *= Number();
      } else if (c == 0x03C0) {
        ++i_;
        pi_ = true;
        p *= GiNaC::Pi;
      } else if ((IsAsciiLetter(c) || IsGreekLetter(c)) && !AtFunction() && !AtClauseWord() &&
                 (variable_ == 0 || c == variable_)) {
        p *= Variable();
      } else if (any && c == '/' && i_ + 1 < t_.size()) {
        ++i_;
        Blanks();
        if (i_ >= t_.size() || !IsDigit(t_[i_])) throw NotRead{};
        const ex d = Number();
        if (d.is_zero()) throw NotRead{};
        p /= d;
      } else {
        break;
      }
      any = true;
    }
    if (!any) throw NotRead{};
    return p;
  }

  ex AtomFor(Function f, const ex& argument) {
    const ex a = argument.expand();
    for (const Atom& atom : atoms_)
      if (atom.function == f && (atom.argument - a).expand().is_zero()) return atom.sym;
    atoms_.push_back({f, a, symbol(std::string(kNames[static_cast<int>(f)]))});
    return atoms_.back().sym;
  }

  std::u32string_view t_;
  std::size_t i_ = 0;
  char32_t separator_;
  int depth_ = 0;
  int argumentDepth_ = 0;
  int functionTerms_ = 0;
};

// ---- Exact values and their texts -------------------------------------

bool IsRational(const ex& v) {
  return GiNaC::is_a<numeric>(v) && GiNaC::ex_to<numeric>(v).is_rational();
}

// v = q·√m with q rational and m a whole number > 1: true with both.
bool SurdParts(const ex& v, numeric& q, numeric& m) {
  auto root = [&](const ex& e) {
    if (!GiNaC::is_a<GiNaC::power>(e)) return false;
    const ex b = e.op(0), x = e.op(1);
    if (!GiNaC::is_a<numeric>(b) || !GiNaC::ex_to<numeric>(b).is_pos_integer()) return false;
    if (!(x - numeric(1, 2)).is_zero()) return false;
    m = GiNaC::ex_to<numeric>(b);
    return true;
  };
  if (root(v)) {
    q = 1;
    return true;
  }
  if (GiNaC::is_a<GiNaC::mul>(v) && v.nops() == 2) {
    for (int j = 0; j < 2; ++j)
      if (IsRational(v.op(j)) && root(v.op(1 - j))) {
        q = GiNaC::ex_to<numeric>(v.op(j));
        return true;
      }
  }
  return false;
}

// v = q·π with q rational.
bool PiParts(const ex& v, numeric& q) {
  const ex r = (v / GiNaC::Pi).expand();
  if (!IsRational(r)) return false;
  q = GiNaC::ex_to<numeric>(r);
  return true;
}

std::string IntText(const numeric& v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// The shortest decimal that reads back to v's nearest double, with the
// format's separator; none for a value that is no finite double.
std::optional<std::string> DecimalText(const ex& v, char separator) {
  const ex e = v.evalf();
  if (!GiNaC::is_a<numeric>(e) || !GiNaC::ex_to<numeric>(e).is_real()) return std::nullopt;
  const double d = GiNaC::ex_to<numeric>(e).to_double();
  if (!std::isfinite(d) || std::fabs(d) >= 1e15) return std::nullopt;
  // The fixed form of the smallest double has over 300 digits; a buffer
  // too small made to_chars fail and its unwritten bytes were taken for
  // the text.
  char buffer[400];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, d, std::chars_format::fixed);
  if (r.ec != std::errc{}) return std::nullopt;
  std::string text(buffer, r.ptr);
  for (char& c : text)
    if (c == '.') c = separator;
  return text;
}

// Whether v < 0, decided on its value (exact values here are far from 0
// unless they are 0, which is_zero decides).
bool Negative(const ex& v) {
  if (GiNaC::is_a<numeric>(v) && GiNaC::ex_to<numeric>(v).is_real())
    return GiNaC::ex_to<numeric>(v).is_negative();
  const ex e = v.evalf();
  return GiNaC::is_a<numeric>(e) && GiNaC::ex_to<numeric>(e).is_real() &&
         GiNaC::ex_to<numeric>(e).is_negative();
}

// The text a field takes for v: "p/q", "i√m/j", "iπ/j", else a decimal.
std::optional<std::string> FieldText(const ex& v, char separator) {
  numeric q, m;
  std::string body;
  if (IsRational(v)) {
    q = GiNaC::ex_to<numeric>(v);
  } else if (SurdParts(v, q, m)) {
    body = "√" + IntText(m);
  } else if (PiParts(v, q)) {
    body = "π";
  } else {
    return DecimalText(v, separator);
  }
  const numeric num = q.numer(), den = q.denom();
  // The fields read whole numbers of up to 9 digits in these forms, the
  // root's among them.
  if (IntText(num.is_negative() ? -num : num).size() > 9 || IntText(den).size() > 9 ||
      (!m.is_zero() && IntText(m).size() > 9))
    return DecimalText(v, separator);
  std::string text = num.is_negative() ? "-" : "";
  const numeric a = num.is_negative() ? -num : num;
  if (body.empty() || a != 1) text += IntText(a);
  text += body;
  if (den != 1) text += "/" + IntText(den);
  return text;
}

// A field text as the working writes it: U+2212 for the minus sign.
std::string Shown(std::string text) {
  if (!text.empty() && text[0] == '-') text.replace(0, 1, "\u2212");
  return text;
}

std::string ValueText(const ex& v, char separator) {
  const auto t = FieldText(v, separator);
  if (!t) throw Refusal{"a value beyond the double range"};
  return Shown(*t);
}

// ---- The working's texts -----------------------------------------------

// "²", "¹²": a power as superscript digits; nothing for 0 and 1.
std::string PowerText(int d) {
  static const char* const digits[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                       "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
  if (d <= 1) return "";
  std::string text;
  for (const char c : std::to_string(d)) text += digits[c - '0'];
  return text;
}

// "x", "2x", "(x + 30°)", "(2x − π/3)".
std::string ArgumentText(const ex& argument, const symbol& theta, char32_t variable, bool degrees,
                         char separator) {
  std::string var;
  const std::optional<std::u32string> v32 = std::u32string(1, variable);
  {
    char buf[8];
    std::size_t len = 0;
    const char32_t c = variable;
    if (c < 0x80) {
      buf[len++] = static_cast<char>(c);
    } else {
      buf[len++] = static_cast<char>(0xC0 | (c >> 6));
      buf[len++] = static_cast<char>(0x80 | (c & 0x3F));
    }
    var.assign(buf, len);
  }
  const ex n = argument.coeff(theta, 1), k = argument.coeff(theta, 0);
  std::string text;
  if (n == 1) {
    text = var;
  } else if (n == -1) {
    text = "\u2212" + var;
  } else if (GiNaC::is_a<numeric>(n) && GiNaC::ex_to<numeric>(n).is_integer()) {
    text = ValueText(n, separator) + var;
  } else if (IsRational(n)) {
    // A fraction: "x/2", "3x/4", "−x/2", in brackets after the function.
    const numeric q = GiNaC::ex_to<numeric>(n);
    const numeric top = q.numer().is_negative() ? -q.numer() : q.numer();
    text = (q.is_negative() ? "\u2212" : "") + (top == 1 ? "" : IntText(top)) + var + "/" +
           IntText(q.denom());
    if (k.is_zero()) return "(" + text + ")";
  } else {
    text = "(" + ValueText(n, separator) + ")" + var;
  }
  if (k.is_zero()) return text;
  const bool negative = Negative(k);
  std::string kt = ValueText(negative ? -k : k, separator);
  if (degrees) kt += "\u00B0";
  return "(" + text + (negative ? " \u2212 " : " + ") + kt + ")";
}

struct Names {
  std::vector<std::string> atom;  // "sin x", one per atom
};

// A polynomial in the symbols, terms by falling degree: "2u² − u − 1".
std::string PolynomialText(const ex& p, const std::vector<std::pair<symbol, std::string>>& names,
                           char separator);

std::string MonomialText(const ex& term, const std::vector<std::pair<symbol, std::string>>& names,
                         char separator, bool& negative) {
  ex coefficient = term;
  std::string letters;
  for (const auto& [s, name] : names) {
    const int d = term.degree(s);
    if (d <= 0) continue;
    coefficient = coefficient.coeff(s, d);
    if (!letters.empty() && name.size() > 1) letters += " ";
    // The power after the function's name: sin²x, cos²(2x + 30°), u².
    const std::size_t cut = std::min(name.find(' '), name.find('('));
    if (d > 1 && cut != std::string::npos) {
      letters += name.substr(0, cut) + PowerText(d) + name.substr(name[cut] == ' ' ? cut + 1 : cut);
    } else {
      letters += name;
      if (d > 1) letters += PowerText(d);
    }
  }
  negative = Negative(coefficient);
  if (negative) coefficient = -coefficient;
  if (letters.empty()) return ValueText(coefficient, separator);
  if (coefficient == 1) return letters;
  std::string c = ValueText(coefficient, separator);
  if (c.find('/') != std::string::npos) c = "(" + c + ")";
  return c + letters;
}

std::string PolynomialText(const ex& p, const std::vector<std::pair<symbol, std::string>>& names,
                           char separator) {
  const ex e = p.expand();
  std::vector<ex> terms;
  if (GiNaC::is_a<GiNaC::add>(e)) {
    for (std::size_t j = 0; j < e.nops(); ++j) terms.push_back(e.op(j));
  } else {
    terms.push_back(e);
  }
  // Falling total degree, the first symbol's degree first.
  auto degree = [&](const ex& t) {
    int d = 0;
    for (const auto& [s, name] : names) d = d * 16 + t.degree(s);
    return d;
  };
  std::stable_sort(terms.begin(), terms.end(),
                   [&](const ex& x, const ex& y) { return degree(x) > degree(y); });
  std::string text;
  for (const ex& t : terms) {
    bool negative = false;
    const std::string m = MonomialText(t, names, separator, negative);
    if (text.empty()) {
      text = negative ? "\u2212" + m : m;
    } else {
      text += negative ? " \u2212 " : " + ";
      text += m;
    }
  }
  return text.empty() ? "0" : text;
}

// The factors of a product, constant first: "2(u − 1)(2u + 1)".
std::string FactoredText(const std::vector<std::pair<ex, int>>& factors, const ex& constant,
                         const std::vector<std::pair<symbol, std::string>>& names, char separator) {
  std::string text;
  if (constant == -1) {
    text = "\u2212";
  } else if (constant != 1) {
    text = ValueText(constant, separator);
  }
  // Single functions first, the rest in the order given: sin x (2cos x − 1).
  std::vector<std::pair<ex, int>> ordered = factors;
  std::stable_partition(ordered.begin(), ordered.end(),
                        [](const auto& f) { return GiNaC::is_a<GiNaC::symbol>(f.first); });
  bool lastSingle = false, any = false;
  for (const auto& [f, power] : ordered) {
    const std::string p = PolynomialText(f, names, separator);
    const bool single = GiNaC::is_a<GiNaC::symbol>(f);
    // A blank beside a single function: 2sin x cos x, sin x (2cos x − 1).
    if ((single || lastSingle) && any) text += " ";
    any = true;
    text += single ? p : "(" + p + ")";
    if (power > 1) text += PowerText(power);
    lastSingle = single;
  }
  return text;
}

// ---- The algebra -----------------------------------------------------------

// The factors of a polynomial over the rationals, with their powers, and the
// constant in front.
void Factors(const ex& p, std::vector<std::pair<ex, int>>& out, ex& constant) {
  const ex f = GiNaC::factor(p.expand());
  constant = 1;
  auto one = [&](const ex& e) {
    ex base = e;
    int power = 1;
    if (GiNaC::is_a<GiNaC::power>(e) && GiNaC::is_a<numeric>(e.op(1)) &&
        GiNaC::ex_to<numeric>(e.op(1)).is_pos_integer()) {
      base = e.op(0);
      power = GiNaC::ex_to<numeric>(e.op(1)).to_int();
    }
    // Numbers, surds and π in front are constants.
    if (base.evalf().info(GiNaC::info_flags::numeric)) {
      constant *= e;
      return;
    }
    // Leading term positive: −(1 − u) is written (u − 1).
    out.emplace_back(base, power);
  };
  if (GiNaC::is_a<GiNaC::mul>(f)) {
    for (std::size_t j = 0; j < f.nops(); ++j) one(f.op(j));
  } else {
    one(f);
  }
}

// The square root of a non-negative rational as q·√m, m square-free; none
// when the numbers are too large to search.
std::optional<ex> RationalRoot(const numeric& d) {
  if (d.is_zero()) return ex(0);
  const numeric num = d.numer() * d.denom(), den = d.denom();
  if (num.is_negative() || IntText(num).size() > 15) return std::nullopt;
  std::int64_t rest = num.to_long(), outside = 1;
  for (std::int64_t f = 2; f * f <= rest; ++f)
    while (rest % (f * f) == 0) {
      rest /= f * f;
      outside *= f;
    }
  return ex(numeric(outside) / den) * GiNaC::sqrt(ex(numeric(rest)));
}

// √d for d = a + b√m, denested where a² − m·b² is a rational square:
// √(a + b√m) = √((a + e)/2) + sign(b)·√((a − e)/2), e = √(a² − m·b²).
std::optional<ex> Root(const ex& d) {
  if (IsRational(d)) return RationalRoot(GiNaC::ex_to<numeric>(d));
  for (int m : {2, 3, 5, 6}) {
    const ex r = GiNaC::sqrt(ex(m));
    const ex conj = d.subs(r == -r).expand();
    const ex a = ((d + conj) / 2).expand(), b = ((d - conj) / (2 * r)).expand();
    if (!IsRational(a) || !IsRational(b) || b.is_zero()) continue;
    const ex e2 = (a * a - m * b * b).expand();
    if (!IsRational(e2) || GiNaC::ex_to<numeric>(e2).is_negative()) continue;
    const auto e = RationalRoot(GiNaC::ex_to<numeric>(e2));
    if (!e || !IsRational(*e)) continue;
    const auto x = RationalRoot(GiNaC::ex_to<numeric>(((a + *e) / 2).expand()));
    const auto y = RationalRoot(GiNaC::ex_to<numeric>(((a - *e) / 2).expand()));
    if (!x || !y) continue;
    return (*x + (GiNaC::ex_to<numeric>(b).is_negative() ? -*y : *y)).expand();
  }
  return std::nullopt;
}

// The real roots of a factor of degree 1 or 2 in u; a note when there is none.
std::vector<ex> Roots(const ex& p, const symbol& u, std::string& note, const std::string& shown) {
  const int d = p.degree(u);
  if (d == 1) return {(-p.coeff(u, 0) / p.coeff(u, 1)).expand()};
  if (d != 2)
    throw Refusal{"a factor of degree " + std::to_string(d) +
                  " that does not split over the rationals"};
  const ex a = p.coeff(u, 2), b = p.coeff(u, 1), c = p.coeff(u, 0);
  const ex disc = (b * b - 4 * a * c).expand();
  if (Negative(disc)) {
    note = shown + " = 0: no real root (discriminant " + ValueText(disc, '.') + " < 0)";
    return {};
  }
  const std::optional<ex> root = Root(disc);
  const ex r = root ? *root : GiNaC::sqrt(disc);
  if (r.is_zero()) return {(-b / (2 * a)).expand()};
  // With rational coefficients the roots are written q/a and c/q, q = −(b +
  // sign(b)·r)/2: the same values, but evaluating −b + r for the root near
  // 0 cancels all but a few of its digits (u² + 1481481481.3u − 1 = 0 lost
  // them from the 9th, found by the fuzz target), and c = 0 gives 0 itself.
  if (IsRational(a) && IsRational(b) && IsRational(c)) {
    const ex q = ((-(GiNaC::ex_to<numeric>(b).is_negative() ? b - r : b + r)) / 2).expand();
    std::vector<ex> roots = {(q / a).expand(), (c / q).expand()};
    if (Negative((roots[1] - roots[0]).expand())) std::swap(roots[0], roots[1]);
    return roots;
  }
  return {((-b - r) / (2 * a)).expand(), ((-b + r) / (2 * a)).expand()};
}

// The factors over the rationals of a quadratic with rational
// coefficients, without GiNaC's general factoring (the common case, and the
// costly step): A(u − r1)(u − r2) = c(q1·u − p1)(q2·u − p2) for rational
// roots r = p/q, or the quadratic itself when its discriminant is no
// rational square. False for any other polynomial.
bool RationalQuadraticFactors(const ex& p, const symbol& u, std::vector<std::pair<ex, int>>& out,
                              ex& constant) {
  if (p.degree(u) != 2) return false;
  const ex a = p.coeff(u, 2), b = p.coeff(u, 1), c = p.coeff(u, 0);
  if (!IsRational(a) || !IsRational(b) || !IsRational(c)) return false;
  const numeric disc = GiNaC::ex_to<numeric>((b * b - 4 * a * c).expand());
  out.clear();
  const std::optional<ex> root = disc.is_negative() ? std::nullopt : RationalRoot(disc);
  if (!root || !IsRational(*root)) {
    constant = 1;
    out.emplace_back(p, 1);
    return true;
  }
  const numeric r1 = GiNaC::ex_to<numeric>(((-b - *root) / (2 * a)).expand());
  const numeric r2 = GiNaC::ex_to<numeric>(((-b + *root) / (2 * a)).expand());
  auto linear = [&](const numeric& r) { return r.denom() * u - r.numer(); };
  if (r1 == r2) {
    out.emplace_back(linear(r1), 2);
    constant = a / GiNaC::pow(r1.denom(), 2);
  } else {
    out.emplace_back(linear(r1), 1);
    out.emplace_back(linear(r2), 1);
    constant = a / (r1.denom() * r2.denom());
  }
  constant = constant.expand();
  return true;
}

bool IsZero(const ex& v) { return v.is_zero(); }
bool IsOne(const ex& v) { return (v * v - 1).expand().is_zero(); }  // ±1

// Whether f(u) = r puts its solutions where sin u = 0, or where cos u = 0.
bool SinZeroAt(Function f, const ex& r) {
  switch (f) {
    case Function::Sin:
    case Function::Tan:
      return IsZero(r);
    case Function::Cos:
    case Function::Sec:
      return IsOne(r);
    default:
      return false;
  }
}
bool CosZeroAt(Function f, const ex& r) {
  switch (f) {
    case Function::Cos:
    case Function::Cotan:
      return IsZero(r);
    case Function::Sin:
    case Function::Cosec:
      return IsOne(r);
    default:
      return false;
  }
}

// The range note of f(u) = r, when r lies outside f's range.
std::optional<std::string> RangeNote(Function f, const std::string& name) {
  switch (f) {
    case Function::Sin:
    case Function::Cos:
      return "|" + name + "| \u2264 1";
    case Function::Sec:
    case Function::Cosec:
      return "|" + name + "| \u2265 1";
    default:
      return std::nullopt;
  }
}
bool OutOfRange(Function f, const ex& r) {
  if (IsOne(r)) return false;
  const bool below = Negative((r * r).expand() - 1);
  const bool above = !below;
  if (f == Function::Sin || f == Function::Cos) return above;
  if (f == Function::Sec || f == Function::Cosec) return below;
  return false;
}

std::string NumberWord(std::size_t n) {
  constexpr std::array<std::string_view, 7> words = {"no",   "one",  "two", "three",
                                                     "four", "five", "six"};
  return n < words.size() ? std::string(words[n]) : std::to_string(n);
}

class Reducer {
 public:
  Reducer(LineParser& p, char separator, Reduction& out) : p_(p), sep_(separator), out_(out) {}

  void Run(const ex& difference) {
    const std::vector<Atom>& atoms = p_.atoms_;
    if (atoms.empty()) throw NotRead{};
    if (p_.variableOutside_) throw Refusal{"θ outside a trigonometric function"};
    std::vector<ex> arguments;
    for (const Atom& a : atoms) {
      bool seen = false;
      for (const ex& g : arguments) seen = seen || (g - a.argument).expand().is_zero();
      if (!seen) arguments.push_back(a.argument);
    }
    if (arguments.size() > 1) throw Refusal{NumberWord(arguments.size()) + " arguments"};
    argument_ = arguments[0];
    const ex n = argument_.coeff(p_.theta_, 1), k = argument_.coeff(p_.theta_, 0);
    // n·θ + k must be the whole argument: coeff() passes over a term in
    // 1/θ ("π/x + 15x" read as 15x, found by the fuzz target).
    if (argument_.degree(p_.theta_) != 1 || n.has(p_.theta_) || k.has(p_.theta_) ||
        !(argument_ - n * p_.theta_ - k).expand().is_zero() ||
        !n.evalf().info(GiNaC::info_flags::numeric) || !k.evalf().info(GiNaC::info_flags::numeric))
      throw Refusal{"the argument is not linear in θ"};
    if (p_.degrees_ && (n.has(GiNaC::Pi) || k.has(GiNaC::Pi)))
      throw Refusal{"degrees and π in one argument"};
    nText_ = FieldText(n, sep_).value_or("");
    kText_ = FieldText(k, sep_).value_or("");
    if (nText_.empty() || kText_.empty()) throw Refusal{"the argument is beyond the double range"};
    argText_ = ArgumentText(argument_, p_.theta_, p_.variable_, p_.degrees_, sep_);
    for (const Atom& a : atoms) {
      names_.emplace_back(a.sym, std::string(kNames[static_cast<int>(a.function)]) +
                                     (argText_[0] == '(' ? "" : " ") + argText_);
      if (a.function == Function::Tan || a.function == Function::Sec)
        cosNonZero_ = cosNonZero_ ? cosNonZero_ : &a;
      if (a.function == Function::Cotan || a.function == Function::Cosec)
        sinNonZero_ = sinNonZero_ ? sinNonZero_ : &a;
    }
    // Only functions of the argument may stand below a fraction bar.
    const ex nd = difference.normal().numer_denom();
    const ex numerator = nd.op(0), denominator = nd.op(1);
    GiNaC::lst syms;
    for (const Atom& a : atoms) syms.append(a.sym);
    if (!numerator.is_polynomial(syms) || !denominator.is_polynomial(syms))
      throw Refusal{"not a polynomial in the functions"};
    // Factoring grows fast with the degree; a textbook's stays far below.
    for (const Atom& a : atoms)
      if (numerator.degree(a.sym) > kMaxDegree || denominator.degree(a.sym) > kMaxDegree)
        throw Refusal{"a degree above " + std::to_string(kMaxDegree)};
    std::vector<std::pair<ex, int>> dens;
    ex dc = 1;
    if (!IsRational(denominator)) Factors(denominator, dens, dc);
    for (const auto& [f, pw] : dens)
      if (!GiNaC::is_a<symbol>(f)) throw Refusal{"a sum below a fraction bar"};
    if (numerator.is_zero()) throw Refusal{"an identity, true for every θ"};
    CommonFactor();
    std::size_t present = 0;
    for (const Atom& a : atoms) present += numerator.has(a.sym) ? 1 : 0;
    if (present == 0) throw Refusal{"no function of θ is left"};
    std::vector<std::pair<ex, int>> factors;
    ex constant;
    // One function: its polynomial is factored as such, once; a pair an
    // identity makes one function likewise.
    const bool pair = present == 2 && Pair(numerator, AtomsIn(numerator));
    if (present > 1 && !pair) Factors(numerator, factors, constant);
    // a·f(u) = b is the basic reader's, whatever made it refuse the line.
    if (present == 1 && atoms.size() == 1 && IsRational(denominator) &&
        numerator.degree(atoms[0].sym) == 1)
      throw NotRead{};
    if (pair) {
    } else if (present == 1 || factors.size() == 1) {
      Factor(numerator, false);
    } else {
      InLineOrder(factors);
      out_.steps.push_back(FactoredText(factors, constant, names_, sep_) + " = 0");
      for (const auto& [f, pw] : factors) Factor(f, true);
    }
    NoteLeftOut();
  }

 private:
  // The factors in the order of the functions in the line, single
  // functions first: the same from run to run.
  void InLineOrder(std::vector<std::pair<ex, int>>& parts) const {
    auto key = [&](const ex& f) {
      std::size_t first = names_.size();
      for (std::size_t i = 0; i < names_.size() && first == names_.size(); ++i)
        if (f.has(names_[i].first)) first = i;
      return std::make_tuple(GiNaC::is_a<symbol>(f) ? 0 : 1, first,
                             PolynomialText(f, names_, sep_));
    };
    std::stable_sort(parts.begin(), parts.end(),
                     [&](const auto& x, const auto& y) { return key(x.first) < key(y.first); });
  }

  // A factor common to both sides, as textbooks warn of: taken to one side,
  // never divided out.
  void CommonFactor() {
    std::vector<std::pair<ex, int>> l, r;
    ex lc, rc;
    // Only where both sides hold a function: factoring is the costly step.
    auto hasFunction = [&](const ex& side) {
      for (const Atom& a : p_.atoms_)
        if (side.has(a.sym)) return true;
      return false;
    };
    if (!hasFunction(p_.left_) || !hasFunction(p_.right_)) return;
    const ex ln = p_.left_.normal().numer(), rn = p_.right_.normal().numer();
    Factors(ln, l, lc);
    Factors(rn, r, rc);
    InLineOrder(l);
    for (const auto& [f, pw] : l)
      for (const auto& [g, pg] : r)
        if ((f - g).expand().is_zero() && !IsRational(f)) {
          const std::string t = PolynomialText(f, names_, sep_);
          out_.steps.push_back(t +
                               " is a factor of both sides: taken to one side and factored, "
                               "not divided out (dividing by " +
                               t + " would lose " + t + " = 0)");
        }
  }

  const Atom* AtomOf(const ex& s) const {
    for (const Atom& a : p_.atoms_)
      if (a.sym == s) return &a;
    return nullptr;
  }
  const Atom* FindAtom(Function f) const {
    for (const Atom& a : p_.atoms_)
      if (a.function == f) return &a;
    return nullptr;
  }
  // "cos²x", "cos²(2x + 30°)".
  std::string SquareName(Function f) const {
    return std::string(kNames[static_cast<int>(f)]) + "\u00B2" + argText_;
  }
  std::string NameOf(Function f) const {
    return std::string(kNames[static_cast<int>(f)]) + (argText_[0] == '(' ? "" : " ") + argText_;
  }

  // Whether s stands in p only in even powers.
  static bool EvenIn(const ex& p, const symbol& s) {
    const ex e = p.expand();
    for (int d = 1; d <= e.degree(s); d += 2)
      if (!e.coeff(s, d).is_zero()) return false;
    return true;
  }

  // One factor: a polynomial in one function, after an identity where two
  // stand in it; or, failing that, in sin and cos.
  std::vector<const Atom*> AtomsIn(const ex& f) const {
    std::vector<const Atom*> in;
    for (const Atom& a : p_.atoms_)
      if (f.has(a.sym)) in.push_back(&a);
    return in;
  }

  void Factor(const ex& f, bool ofMany) {
    const std::vector<const Atom*> in = AtomsIn(f);
    if (in.size() == 1) return Polynomial(f, *in[0], ofMany);
    if (Pair(f, in)) return;
    InSinAndCos(f, in);
  }

  // Two functions that a Pythagorean identity or a reciprocal makes one:
  // reduced, and true; false for any other pair.
  bool Pair(const ex& f, const std::vector<const Atom*>& in) {
    if (in.size() == 2) {
      const Atom* x = in[0];
      const Atom* y = in[1];
      if (static_cast<int>(x->function) > static_cast<int>(y->function)) std::swap(x, y);
      const Function fx = x->function, fy = y->function;
      // The Pythagorean pairs, the square of one from the other's; and the
      // reciprocal pairs.
      if (fx == Function::Sin && fy == Function::Cos) {
        if (EvenIn(f, y->sym))
          return Substituted(f, y->sym, 1 - GiNaC::pow(x->sym, 2), true,
                             SquareName(fy) + " = 1 \u2212 " + SquareName(fx) + "");
        if (EvenIn(f, x->sym))
          return Substituted(f, x->sym, 1 - GiNaC::pow(y->sym, 2), true,
                             SquareName(fx) + " = 1 \u2212 " + SquareName(fy) + "");
      }
      if ((fx == Function::Tan && fy == Function::Sec) ||
          (fx == Function::Cotan && fy == Function::Cosec)) {
        if (EvenIn(f, y->sym))
          return Substituted(f, y->sym, 1 + GiNaC::pow(x->sym, 2), true,
                             SquareName(fy) + " = 1 + " + SquareName(fx) + "");
        if (EvenIn(f, x->sym))
          return Substituted(f, x->sym, GiNaC::pow(y->sym, 2) - 1, true,
                             SquareName(fx) + " = " + SquareName(fy) + " \u2212 1");
      }
      if (fx == Function::Sin && fy == Function::Cosec)
        return Substituted(f, y->sym, 1 / x->sym, false, NameOf(fy) + " = 1/" + NameOf(fx));
      if (fx == Function::Cos && fy == Function::Sec)
        return Substituted(f, y->sym, 1 / x->sym, false, NameOf(fy) + " = 1/" + NameOf(fx));
      if (fx == Function::Tan && fy == Function::Cotan)
        return Substituted(f, y->sym, 1 / x->sym, false, NameOf(fy) + " = 1/" + NameOf(fx));
    }
    return false;
  }

  // Any other mix, in sin and cos, factored again.
  void InSinAndCos(const ex& f, const std::vector<const Atom*>& in) {
    if (depth_ > 0)
      throw Refusal{"sin and cos that no identity of one of them turns into the other"};
    // In sin and cos: tan = sin/cos, cot = cos/sin, sec = 1/cos, cosec = 1/sin.
    ++depth_;
    const symbol s = SymbolFor(Function::Sin);
    const symbol c = SymbolFor(Function::Cos);
    GiNaC::exmap m;
    for (const Atom* a : in) {
      switch (a->function) {
        case Function::Tan:
          m[a->sym] = s / c;
          break;
        case Function::Cotan:
          m[a->sym] = c / s;
          break;
        case Function::Sec:
          m[a->sym] = 1 / c;
          break;
        case Function::Cosec:
          m[a->sym] = 1 / s;
          break;
        default:
          break;
      }
    }
    const ex g = f.subs(m).normal().numer();
    std::vector<std::pair<ex, int>> parts;
    ex constant;
    Factors(g, parts, constant);
    InLineOrder(parts);
    out_.steps.push_back("In " + NameOf(Function::Sin) + " and " + NameOf(Function::Cos) + ": " +
                         FactoredText(parts, constant, names_, sep_) + " = 0");
    for (const auto& [part, pw] : parts) Factor(part, true);
    --depth_;
  }

  // The symbol of sin or cos of the argument, made when the line has none.
  symbol SymbolFor(Function f) {
    if (const Atom* a = FindAtom(f)) return a->sym;
    p_.atoms_.push_back({f, argument_, symbol(std::string(kNames[static_cast<int>(f)]))});
    names_.emplace_back(p_.atoms_.back().sym, NameOf(f));
    // atoms_ may have moved: the domain pointers are found again.
    cosNonZero_ = sinNonZero_ = nullptr;
    for (const Atom& a : p_.atoms_) {
      if ((a.function == Function::Tan || a.function == Function::Sec) && !cosNonZero_)
        cosNonZero_ = &a;
      if ((a.function == Function::Cotan || a.function == Function::Cosec) && !sinNonZero_)
        sinNonZero_ = &a;
    }
    return p_.atoms_.back().sym;
  }

  // Always true: the pair is reduced (or refused by a throw).
  bool Substituted(const ex& f, const symbol& from, const ex& to, bool square,
                   const std::string& identity) {
    // A square is replaced by the identity's side, a reciprocal symbol by
    // 1 over the other: the even powers of `from` as powers of `to`.
    const ex g = (square ? f.subs(GiNaC::pow(from, 2) == to, GiNaC::subs_options::algebraic)
                         : f.subs(from == to))
                     .normal()
                     .numer();
    if (g.has(from)) throw Refusal{"not a polynomial in one function"};
    const ex h = LeadingPositive(g);
    out_.steps.push_back(identity + ": " + PolynomialText(h, names_, sep_) + " = 0");
    const Atom* a = nullptr;
    for (const Atom& t : p_.atoms_)
      if (h.has(t.sym)) a = &t;
    if (a != nullptr) Polynomial(h, *a, false);
    return true;
  }

  // p or −p, whichever has the positive leading coefficient in its first
  // symbol: 2sin²x − 3sin x + 1 = 0 rather than −2sin²x + 3sin x − 1 = 0.
  ex LeadingPositive(const ex& p) const {
    const ex e = p.expand();
    for (const auto& [s, name] : names_) {
      const int d = e.degree(s);
      if (d > 0) {
        ex lead = e.lcoeff(s);
        while (!lead.evalf().info(GiNaC::info_flags::numeric)) {
          bool found = false;
          for (const auto& [t, n2] : names_)
            if (lead.has(t)) {
              lead = lead.expand().lcoeff(t);
              found = true;
              break;
            }
          if (!found) break;
        }
        return Negative(lead) ? (-e).expand() : e;
      }
    }
    return e;
  }

  // A polynomial in one function: u = f(argument), its factors and roots.
  void Polynomial(const ex& f, const Atom& atom, bool ofMany) {
    const symbol u("u");
    const ex p0 = f.subs(atom.sym == u).expand();
    const ex p = Negative(p0.lcoeff(u)) ? (-p0).expand() : p0;
    const std::vector<std::pair<symbol, std::string>> uName = {{u, "u"}};
    const std::string name = NameOf(atom.function);
    const int degree = p.degree(u);
    std::vector<ex> roots;
    if (degree == 1 && ofMany) {
      roots = Roots(p, u, noteScratch_, "");
    } else {
      out_.steps.push_back("Let u = " + name + ": " + PolynomialText(p, uName, sep_) + " = 0");
      std::vector<std::pair<ex, int>> parts;
      ex constant;
      if (!RationalQuadraticFactors(p, u, parts, constant)) Factors(p, parts, constant);
      // Factors in the order of their roots, the roots ascending.
      auto least = [&](const ex& part) {
        std::string unused;
        if (part.degree(u) != 1) return 1e300;
        return GiNaC::ex_to<numeric>(Roots(part, u, unused, "")[0].evalf()).to_double();
      };
      std::stable_sort(parts.begin(), parts.end(), [&](const auto& x, const auto& y) {
        return least(x.first) < least(y.first);
      });
      if (parts.size() > 1 || (parts.size() == 1 && parts[0].second > 1))
        out_.steps.push_back(FactoredText(parts, constant, uName, sep_) + " = 0");
      for (const auto& [part, pw] : parts) {
        std::string note;
        for (const ex& r : Roots(part, u, note, PolynomialText(part, uName, sep_)))
          roots.push_back(r);
        if (!note.empty()) out_.steps.push_back(note);
      }
      std::stable_sort(roots.begin(), roots.end(), [](const ex& x, const ex& y) {
        return GiNaC::ex_to<numeric>(x.evalf()).to_double() <
               GiNaC::ex_to<numeric>(y.evalf()).to_double();
      });
      std::string list;
      for (const ex& r : roots) list += (list.empty() ? "u = " : " or u = ") + ValueText(r, sep_);
      if (!list.empty()) out_.steps.push_back(list);
    }
    for (const ex& r : roots) Basic(atom.function, r);
  }

  void Basic(Function f, const ex& r) {
    for (const auto& [g, v] : found_)
      if (g == f && (v - r).expand().is_zero()) return;
    found_.emplace_back(f, r);
    BasicEquation e;
    e.function = f;
    const auto b = FieldText(r, sep_);
    if (!b) throw Refusal{"a value beyond the double range"};
    e.b = *b;
    e.n = nText_;
    e.k = kText_;
    const std::string name = NameOf(f);
    e.text = name + " = " + Shown(*b);
    if (OutOfRange(f, r)) {
      e.outOfRange = true;
      e.note = e.text + ": no solution, " + *RangeNote(f, name);
    } else if (cosNonZero_ && CosZeroAt(f, r)) {
      e.leftOut = true;
      e.note = e.text + ": left out, " + NameOf(cosNonZero_->function) + " is undefined where " +
               NameOf(Function::Cos) + " = 0";
    } else if (sinNonZero_ && SinZeroAt(f, r)) {
      e.leftOut = true;
      e.note = e.text + ": left out, " + NameOf(sinNonZero_->function) + " is undefined where " +
               NameOf(Function::Sin) + " = 0";
    }
    out_.equations.push_back(std::move(e));
  }

  void NoteLeftOut() {}

  LineParser& p_;
  char sep_;
  Reduction& out_;
  ex argument_;
  std::string nText_, kText_, argText_;
  std::vector<std::pair<symbol, std::string>> names_;
  const Atom* cosNonZero_ = nullptr;
  const Atom* sinNonZero_ = nullptr;
  std::vector<std::pair<Function, ex>> found_;
  std::string noteScratch_;
  int depth_ = 0;
};

}  // namespace

Reduction ReduceEquation(std::string_view line, const NumberFormat& format,
                         const EquationContext& context) {
  Reduction out;
  const std::optional<std::u32string> text = DecodeUtf8(line);
  if (!text) return out;
  try {
    LineParser parser(*text, format);
    const ex difference = parser.Equation();
    // The interval after the equation, as the basic reader takes it.
    std::size_t at = parser.clauseAt_;
    std::string rest;
    {
      // Byte offset of code point `at`.
      std::size_t bytes = 0, points = 0;
      while (points < at && bytes < line.size()) {
        bytes += Utf8SequenceAt(line, bytes);
        ++points;
      }
      rest = std::string(line.substr(bytes));
    }
    auto bounds = [&](std::string_view mark) {
      return context.theta1.find(mark) != std::string_view::npos ||
             context.theta2.find(mark) != std::string_view::npos;
    };
    const bool boundDegrees = bounds("\u00B0");
    const bool boundPi = bounds("\u03C0") || bounds("pi") || bounds("PI") || bounds("Pi");
    if (!rest.empty()) {
      std::size_t j = 0;
      if (rest[0] == ',' || rest[0] == ';') ++j;
      while (j < rest.size() && rest[j] == ' ') ++j;
      const EquationReading interval =
          ReadIntervalText(std::string_view(rest).substr(j), format, context.radians);
      if (!interval.ok) {
        // A clause word opens it: the rest after the word.
        std::size_t w = j;
        while (w < rest.size() &&
               ((rest[w] >= 'a' && rest[w] <= 'z') || (rest[w] >= 'A' && rest[w] <= 'Z')))
          ++w;
        const EquationReading second =
            ReadIntervalText(std::string_view(rest).substr(w), format, context.radians);
        if (w == j || !second.ok) return out;
        out.theta1 = second.theta1;
        out.theta2 = second.theta2;
        if (second.radians) out.radians = second.radians;
      } else {
        out.theta1 = interval.theta1;
        out.theta2 = interval.theta2;
        if (interval.radians) out.radians = interval.radians;
      }
    }
    // One unit: a "°" in the line or its bounds sets degrees, a π radians.
    const bool degrees = parser.degrees_ || boundDegrees, pi = parser.pi_ || boundPi;
    if (degrees && (pi || out.radians == true)) return Reduction{};
    if (degrees) out.radians = false;
    if (pi && out.radians == false && !out.theta1) return Reduction{};
    if (pi) out.radians = true;
    Reducer reducer(parser, format.decimalSeparator, out);
    reducer.Run(difference);
    out.kind = Reduction::Kind::Reduced;
  } catch (const NotRead&) {
    return Reduction{};
  } catch (const Refusal& r) {
    Reduction refused;
    refused.kind = Reduction::Kind::Refused;
    refused.reason = std::string(line) + ": " + r.why;
    return refused;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception&) {
    return Reduction{};  // beyond GiNaC's reach: left to the basic reader's refusal
  }
  return out;
}

}  // namespace quelmar

namespace quelmar {

std::optional<double> RelativeResidual(std::string_view line, const NumberFormat& format,
                                       double theta, bool radians) {
  const std::optional<std::u32string> text = DecodeUtf8(line);
  if (!text) return std::nullopt;
  try {
    LineParser parser(*text, format);
    const ex difference = parser.Equation().expand();
    GiNaC::exmap values;
    for (const Atom& a : parser.atoms_) {
      ex argument = a.argument.subs(parser.theta_ == numeric(theta));
      if (!radians) argument = argument * GiNaC::Pi / 180;
      const ex e = argument.evalf();
      if (!GiNaC::is_a<numeric>(e)) return std::nullopt;
      // The test's own evaluation: the C library's functions on the double.
      const double x = GiNaC::ex_to<numeric>(e).to_double();
      const double s = std::sin(x), c = std::cos(x);
      double v = 0;
      switch (a.function) {
        case Function::Sin:
          v = s;
          break;
        case Function::Cos:
          v = c;
          break;
        case Function::Tan:
          v = s / c;
          break;
        case Function::Cotan:
          v = c / s;
          break;
        case Function::Sec:
          v = 1 / c;
          break;
        case Function::Cosec:
          v = 1 / s;
          break;
      }
      if (!std::isfinite(v)) return std::nullopt;
      values[a.sym] = numeric(v);
    }
    // The scale: the terms' magnitudes at θ, or their coefficients' where
    // the functions are near 0 there (sin³x − sin x at 180°).
    GiNaC::exmap ones;
    for (const Atom& a : parser.atoms_) ones[a.sym] = 1;
    double sum = 0, scale = 0, coefficients = 0;
    auto add = [&](const ex& term) {
      const ex e = term.subs(values).evalf(), c = term.subs(ones).evalf();
      if (!GiNaC::is_a<numeric>(e) || !GiNaC::ex_to<numeric>(e).is_real() ||
          !GiNaC::is_a<numeric>(c) || !GiNaC::ex_to<numeric>(c).is_real())
        return false;
      const double d = GiNaC::ex_to<numeric>(e).to_double();
      sum += d;
      scale += std::fabs(d);
      coefficients += std::fabs(GiNaC::ex_to<numeric>(c).to_double());
      return true;
    };
    if (GiNaC::is_a<GiNaC::add>(difference)) {
      for (std::size_t j = 0; j < difference.nops(); ++j)
        if (!add(difference.op(j))) return std::nullopt;
    } else if (!add(difference)) {
      return std::nullopt;
    }
    scale = std::max(scale, coefficients);
    return scale == 0 ? 0 : sum / scale;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace quelmar
