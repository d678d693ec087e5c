// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/answer_reader.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

#include "input/utf8.h"
#include "solver/constants.h"

namespace quelmar {

namespace {

// Decimals longer than this cannot be held exactly in 64 bits, and no
// answer needs them.
constexpr int kMaxDigits = 17;

// Brackets inside brackets read at most this deep: each level is one call
// of the reader, and no answer a student writes comes near it.
constexpr int kMaxDepth = 100;

enum class Tok : std::uint8_t {
  Number,
  Pi,
  Degree,
  Letter,
  Plus,
  Minus,
  PlusMinus,
  Times,
  Slash,
  LParen,
  RParen,
  Caret,
  Equals,
  Comma,
  Semicolon,
  LBrace,
  RBrace,
  Or,
  In,
  Integers,  // ℤ
  IntegerWord,
  ClauseWord,  // "where", "for", "any", "is", ... of "where k is an integer"
  Approx,      // ≈
  FullStop,
  NoSolution,
  Bad,  // what the text cannot hold from here on; the reader stops at it
  End,
};

// Small, since a long answer has one for nearly every character: where it
// starts in code points is found from its bytes when reading stops there.
struct Token {
  Rational number;                 // Number
  std::size_t begin = 0, end = 0;  // bytes
  int decimals = -1;               // Number: digits after the point, -1 for an integer
  char32_t letter = 0;             // Letter, lower case for ASCII
  Tok kind = Tok::End;
  std::uint8_t word = 0;  // ClauseWord: 1 + its index in kClauseWords
};

// The tokens up to the first character the lexer cannot take, which ends
// them as a Bad token with what was expected there: the reader names it only
// if it gets that far, so the place it names is where reading stopped.
struct LexResult {
  std::vector<Token> tokens;
  bool ok = true;
  std::size_t badPos = 0;
  std::string problem;
};

bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// ASCII only, so a Greek letter keeps its case.
char32_t Lower(char32_t c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

// These letters can name the unknown in "θ = ..." but are not integer letters, so inside a term
// they end it or are refused.
bool IsGreekVariable(char32_t c) {
  return c == U'θ' || c == U'α' || c == U'β' || c == U'φ' || c == U'ϕ' || c == U'ϑ';
}

// Includes the no-break, narrow no-break and thin spaces that typeset text puts between a number
// and its unit. A line break is not blank here, so it makes the text unreadable.
bool IsBlank(char32_t c) {
  return c == ' ' || c == '\t' || c == 0xA0 || c == 0x202F || c == 0x2009;
}

// The code points of the text with the byte offset of each, so that tokens
// can quote the text they came from; up to the first byte that is not UTF-8.
struct Decoded {
  std::u32string cps;
  std::vector<std::size_t> offsets;  // one more than cps: the end
  bool valid = true;                 // false: the text goes on past cps with a bad byte
};

Decoded Decode(std::string_view text) {
  Decoded d;
  // At most one code point a byte: no copy as a long answer grows.
  d.cps.reserve(text.size());
  d.offsets.reserve(text.size() + 1);
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t c = 0;
    const std::size_t n = Utf8SequenceAt(text, i, &c);
    if (n == 0) {
      d.valid = false;
      break;
    }
    d.cps.push_back(c);
    d.offsets.push_back(i);
    i += n;
  }
  d.offsets.push_back(i);
  return d;
}

// The words of a closing "where k is an integer", "for any integer k", and
// of "there is no solution".
constexpr std::string_view kClauseWords[] = {"where", "for", "any", "all", "every",
                                             "each",  "is",  "are", "an",  "there"};

// 1 + the word's index in kClauseWords, or 0.
std::uint8_t ClauseWord(const std::string& w) {
  for (std::size_t i = 0; i < std::size(kClauseWords); ++i)
    if (w == kClauseWords[i]) return static_cast<std::uint8_t>(i + 1);
  return 0;
}

std::string_view WordOf(const Token& t) { return t.word ? kClauseWords[t.word - 1] : ""; }

// Narrowing to char loses nothing only because the callers pass ranges of ASCII letters.
std::string LowerWord(const std::u32string& cps, std::size_t from, std::size_t to) {
  std::string w;
  for (std::size_t i = from; i < to; ++i) w.push_back(static_cast<char>(Lower(cps[i])));
  return w;
}

LexResult Lex(const Decoded& d) {
  LexResult r;
  // At most a token a code point and the end: a long answer's tokens are
  // never copied as they grow (reserved pages are touched only when used).
  r.tokens.reserve(d.cps.size() + 1);
  const std::u32string& s = d.cps;
  auto push = [&](Tok kind, std::size_t from, std::size_t to) {
    Token t;
    t.kind = kind;
    t.begin = d.offsets[from];
    t.end = d.offsets[to];
    r.tokens.push_back(t);
    return &r.tokens.back();
  };
  auto fail = [&](std::size_t pos, std::string problem) {
    r.ok = false;
    r.badPos = pos;
    r.problem = std::move(problem);
  };
  std::size_t i = 0;
  while (i < s.size() && r.ok) {
    const char32_t c = s[i];
    if (IsBlank(c)) {
      ++i;
    } else if (c >= '0' && c <= '9') {
      const std::size_t from = i;
      std::int64_t num = 0, den = 1;
      int digits = 0, decimals = -1;
      while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || (s[i] == '.' && decimals < 0))) {
        if (s[i] == '.') {
          if (i + 1 >= s.size() || s[i + 1] < '0' || s[i + 1] > '9') break;
          decimals = 0;
        } else {
          if (++digits > kMaxDigits) {
            fail(from, "a number of at most 17 digits");
            break;
          }
          num = num * 10 + (s[i] - '0');
          if (decimals >= 0) {
            ++decimals;
            den *= 10;
          }
        }
        ++i;
      }
      if (!r.ok) break;
      // An exponent, as results far below one are written: "6.36E-15".
      int exponent = 0;
      if (i + 1 < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        const bool negative = s[j] == '-' || s[j] == U'−';
        if (negative || s[j] == '+') ++j;
        if (j < s.size() && s[j] >= '0' && s[j] <= '9') {
          while (j < s.size() && s[j] >= '0' && s[j] <= '9' && exponent < 100)
            exponent = exponent * 10 + static_cast<int>(s[j++] - '0');
          if (negative) exponent = -exponent;
          i = j;
        }
      }
      std::optional<Rational> value = MakeRational(num, den);
      for (int e = 0; value && e < (exponent < 0 ? -exponent : exponent); ++e)
        value = exponent < 0 ? Over(*value, Rational{10, 1}) : Times(*value, Rational{10, 1});
      if (!value) {
        fail(from, "a number nearer 1");
        break;
      }
      Token* t = push(Tok::Number, from, i);
      t->number = *value;
      t->decimals = decimals < 0 && exponent >= 0 ? -1 : (decimals < 0 ? 0 : decimals) - exponent;
    } else if (IsAsciiLetter(c)) {
      const std::size_t from = i;
      while (i < s.size() && IsAsciiLetter(s[i])) ++i;
      const std::string w = LowerWord(s, from, i);
      if (w == "or" || w == "and") {
        push(Tok::Or, from, i);
      } else if (w == "in") {
        push(Tok::In, from, i);
      } else if (w == "integer" || w == "integers") {
        push(Tok::IntegerWord, from, i);
      } else if (w == "none") {
        push(Tok::NoSolution, from, i);
      } else if (const std::uint8_t clause = ClauseWord(w); clause != 0) {
        push(Tok::ClauseWord, from, i)->word = clause;
      } else if (w == "no") {
        // "no solution", "no solutions", "no real solution(s)"
        std::size_t j = i;
        auto word = [&](std::size_t& at) {
          while (at < s.size() && IsBlank(s[at])) ++at;
          const std::size_t start = at;
          while (at < s.size() && IsAsciiLetter(s[at])) ++at;
          return LowerWord(s, start, at);
        };
        std::string next = word(j);
        if (next == "real") next = word(j);
        if (next != "solution" && next != "solutions") {
          fail(from, "\"no solution\"");
          break;
        }
        push(Tok::NoSolution, from, j);
        i = j;
      } else if (w == "sqrt") {
        fail(from, "an angle: roots do not make angles here");
      } else {
        // "kpi", "npi", "pik": "pi" and single letters.
        for (std::size_t j = from; j < i;) {
          if (j + 1 < i && Lower(s[j]) == 'p' && Lower(s[j + 1]) == 'i') {
            push(Tok::Pi, j, j + 2);
            j += 2;
          } else {
            Token* t = push(Tok::Letter, j, j + 1);
            t->letter = Lower(s[j]);
            ++j;
          }
        }
      }
    } else {
      const std::size_t from = i++;
      switch (c) {
        case U'π':
          push(Tok::Pi, from, i);
          break;
        case U'°':
        case U'º':
          push(Tok::Degree, from, i);
          break;
        case '+':
          if (i < s.size() && (s[i] == '-' || s[i] == U'−')) {
            push(Tok::PlusMinus, from, ++i);
          } else if (i + 1 < s.size() && s[i] == '/' && (s[i + 1] == '-' || s[i + 1] == U'−')) {
            i += 2;
            push(Tok::PlusMinus, from, i);
          } else {
            push(Tok::Plus, from, i);
          }
          break;
        case '-':
        case U'−':
        case U'–':
          push(Tok::Minus, from, i);
          break;
        case U'±':
          push(Tok::PlusMinus, from, i);
          break;
        case '*':
        case U'·':
        case U'⋅':
        case U'×':
        case U'•':
          push(Tok::Times, from, i);
          break;
        case '/':
          push(Tok::Slash, from, i);
          break;
        case '(':
          push(Tok::LParen, from, i);
          break;
        case ')':
          push(Tok::RParen, from, i);
          break;
        case '^':
          push(Tok::Caret, from, i);
          break;
        case '=':
          push(Tok::Equals, from, i);
          break;
        case U'≈':
          push(Tok::Approx, from, i);
          break;
        case '.':
          push(Tok::FullStop, from, i);  // a point that starts no number
          break;
        case ',':
          push(Tok::Comma, from, i);
          break;
        case ';':
          push(Tok::Semicolon, from, i);
          break;
        case '{':
          push(Tok::LBrace, from, i);
          break;
        case '}':
          push(Tok::RBrace, from, i);
          break;
        case U'∈':
          push(Tok::In, from, i);
          break;
        case U'ℤ':
          push(Tok::Integers, from, i);
          break;
        case U'∅':
          push(Tok::NoSolution, from, i);
          break;
        default:
          if (IsGreekVariable(c)) {
            Token* t = push(Tok::Letter, from, i);
            t->letter = c;
          } else {
            fail(from, "a number, π, °, a letter, a sign or a separator");
          }
      }
    }
  }
  if (r.ok && !d.valid) fail(s.size(), "text in UTF-8");
  if (!r.ok) {
    Token bad;
    bad.kind = Tok::Bad;
    bad.begin = bad.end = d.offsets[r.badPos];
    r.tokens.push_back(bad);
  }
  Token end;
  end.kind = Tok::End;
  end.begin = end.end = r.ok ? d.offsets.back() : d.offsets[r.badPos];
  r.tokens.push_back(end);
  return r;
}

bool IsIntegerLetter(char32_t c) {
  return c == 'k' || c == 'n' || c == 'm' || c == 'l' || c == 'z';
}

// One term as read: coefficient × π^pi × (°), possibly with the integer
// letter and a (-1)^k in front.
struct Term {
  Rational coef{1, 1};
  bool pi = false;
  bool degree = false;
  bool letter = false;
  bool alternating = false;
  bool decimal = false;
  double halfUnit = 0;            // of the decimal factor
  Rational withoutDecimal{1, 1};  // the coefficient without the decimal factor
};

// A sum of terms, split into the base and the period.
struct Sum {
  AnswerValue base;
  AnswerValue period;  // radians 0 when there is no letter
  bool hasPeriod = false;
  bool plusMinus = false;    // ± before base terms: the base with them negated too
  AnswerValue flippedBase;   // the base with the ± terms negated
  bool alternating = false;  // (-1)^k · X: X in base
  double periodUnit = 0;     // radians in one unit of the period as written (1° or 1)
};

class Reader {
 public:
  Reader(std::string_view text, LexResult lexed, std::vector<std::size_t> offsets, bool radians)
      : text_(text),
        t_(std::move(lexed.tokens)),
        offsets_(std::move(offsets)),
        lexProblem_(std::move(lexed.problem)),
        radians_(radians) {}

  Answer Read();

 private:
  const Token& Peek(std::size_t ahead = 0) const {
    const std::size_t i = p_ + ahead;
    return i < t_.size() ? t_[i] : t_.back();
  }
  bool Is(Tok k, std::size_t ahead = 0) const { return Peek(ahead).kind == k; }
  // At the lexer's Bad token, what the lexer expected there is the reason.
  void Fail(const Token& at, std::string problem) {
    if (failed_) return;
    failed_ = true;
    failPos_ = static_cast<std::size_t>(
        std::lower_bound(offsets_.begin(), offsets_.end(), at.begin) - offsets_.begin());
    problem_ = at.kind == Tok::Bad ? lexProblem_ : std::move(problem);
  }

  bool ReadTerm(Term& term);
  bool ReadFactor(Term& term);
  bool ReadSum(Sum& sum);
  std::size_t DomainClauseLength() const;
  bool AtDomainClause() const { return DomainClauseLength() > 0; }
  AnswerValue ValueOf(const Term& term) const;
  std::string Quote(std::size_t fromToken, std::size_t toToken) const;

  std::string_view text_;
  std::vector<Token> t_;
  std::vector<std::size_t> offsets_;  // of each code point, and the end
  std::string lexProblem_;
  bool radians_;
  std::size_t p_ = 0;
  int depth_ = 0;  // brackets open around the factor being read
  bool failed_ = false;
  std::size_t failPos_ = 0;
  std::string problem_;
};

std::string Trimmed(std::string_view s) {
  std::size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
  return std::string(s.substr(a, b - a));
}

// Takes the tokens from fromToken up to but not including toToken, and returns the user's own
// spelling between them, inner blanks included.
std::string Reader::Quote(std::size_t fromToken, std::size_t toToken) const {
  if (toToken <= fromToken) return {};
  return Trimmed(text_.substr(t_[fromToken].begin, t_[toToken - 1].end - t_[fromToken].begin));
}

bool Reader::ReadFactor(Term& term) {
  const Token& t = Peek();
  switch (t.kind) {
    case Tok::Number: {
      const auto c = Times(term.coef, t.number);
      if (!c) return Fail(t, "a smaller number"), false;
      term.coef = *c;
      if (t.decimals > 0) {
        double half = 0.5;
        for (int i = 0; i < t.decimals; ++i) half /= 10;  // decimals < 120: no underflow
        term.decimal = true;
        term.halfUnit = half;
      } else {
        term.withoutDecimal = *Times(term.withoutDecimal, t.number);
      }
      ++p_;
      return true;
    }
    case Tok::Pi:
      if (term.pi) return Fail(t, "one π in a term"), false;
      term.pi = true;
      ++p_;
      return true;
    case Tok::Letter:
      if (!IsIntegerLetter(t.letter)) return Fail(t, "an integer letter (k, n, m, l or z)"), false;
      if (term.letter) return Fail(t, "one integer letter in a term"), false;
      term.letter = true;
      ++p_;
      return true;
    case Tok::LParen: {
      // (-1)^k, and (-1)^(k+1) = (-1)^(k-1) = -(-1)^k.
      const auto isOne = [&](std::size_t ahead) {
        return Is(Tok::Number, ahead) && Peek(ahead).number == Rational{1, 1} &&
               Peek(ahead).decimals < 0;
      };
      if (Is(Tok::Minus, 1) && isOne(2) && Is(Tok::RParen, 3) && Is(Tok::Caret, 4)) {
        std::size_t length = 0;
        bool odd = false;
        if (Is(Tok::Letter, 5) && IsIntegerLetter(Peek(5).letter)) {
          length = 6;
        } else if (Is(Tok::LParen, 5) && Is(Tok::Letter, 6) && IsIntegerLetter(Peek(6).letter) &&
                   (Is(Tok::Plus, 7) || Is(Tok::Minus, 7)) && isOne(8) && Is(Tok::RParen, 9)) {
          length = 10;
          odd = true;
        }
        if (length > 0) {
          if (term.alternating) return Fail(t, "one (-1)^k in a term"), false;
          term.alternating = true;
          if (odd) {
            term.coef = Negated(term.coef);
            term.withoutDecimal = Negated(term.withoutDecimal);
          }
          p_ += length;
          return true;
        }
      }
      // A bracketed factor: "k(360)", "(2π)k"; bounded in depth, so that a
      // text of a million "(" is refused where the limit is reached.
      if (depth_ >= kMaxDepth)
        return Fail(t, "a number, π or an integer letter (brackets go at most 100 deep)"), false;
      ++p_;
      bool negative = false;
      if (Is(Tok::Minus)) {
        negative = true;
        ++p_;
      }
      Term inner;
      ++depth_;
      const bool read = ReadTerm(inner);
      --depth_;
      if (!read) return false;
      if (!Is(Tok::RParen)) return Fail(Peek(), "\")\""), false;
      ++p_;
      if ((inner.pi && term.pi) || (inner.letter && term.letter) || inner.alternating)
        return Fail(t, "a simpler bracket"), false;
      const auto c = Times(term.coef, negative ? Negated(inner.coef) : inner.coef);
      if (!c) return Fail(t, "a smaller number"), false;
      term.coef = *c;
      term.withoutDecimal = *Times(term.withoutDecimal, inner.withoutDecimal);
      if (inner.decimal) {
        term.decimal = true;
        term.halfUnit = inner.halfUnit;
      }
      term.pi = term.pi || inner.pi;
      term.letter = term.letter || inner.letter;
      term.degree = term.degree || inner.degree;
      return true;
    }
    default:
      return Fail(t, "a number, π or an integer letter"), false;
  }
}

bool Reader::ReadTerm(Term& term) {
  if (!ReadFactor(term)) return false;
  for (;;) {
    if (Is(Tok::Degree)) {
      if (term.degree) return Fail(Peek(), "one ° in a term"), false;
      term.degree = true;
      ++p_;
    } else if (Is(Tok::Times)) {
      ++p_;
      if (!ReadFactor(term)) return false;
    } else if (Is(Tok::Slash)) {
      const Token& slash = Peek();
      ++p_;
      const Token& d = Peek();
      if (d.kind != Tok::Number || d.decimals >= 0 || d.number.num == 0)
        return Fail(d, "a whole number other than 0 after \"/\""), false;
      const auto c = Over(term.coef, d.number);
      const auto w = Over(term.withoutDecimal, d.number);
      if (!c || !w) return Fail(slash, "a smaller number"), false;
      term.coef = *c;
      term.withoutDecimal = *w;
      ++p_;
    } else if (Is(Tok::Number) || Is(Tok::Pi) || (Is(Tok::LParen) && !AtDomainClause()) ||
               (Is(Tok::Letter) && IsIntegerLetter(Peek().letter) && !AtDomainClause())) {
      if (!ReadFactor(term)) return false;  // juxtaposed: "2kπ", "k(360)"
    } else {
      return true;
    }
  }
}

// Converts a term to radians, with an exact multiple of π wherever there is one. In degree mode
// "30" is 30/180 = 1/6 of π, "π/6" is still read in radians, and "30°" means degrees in either
// mode.
AnswerValue Reader::ValueOf(const Term& term) const {
  AnswerValue v;
  // Degrees: a "°", or a number without π read in degrees.
  const bool degrees = term.degree || (!radians_ && !term.pi);
  const double coef = static_cast<double>(term.coef.num) / static_cast<double>(term.coef.den);
  if (term.pi && degrees) {
    v.radians = coef * kPi * kDegree;  // π degrees: nothing exact in units of π
  } else if (term.pi) {
    v.piUnits = term.coef;
  } else if (degrees) {
    // A fraction over 180 that does not fit (6.36E-16°) keeps its value,
    // without an exact one.
    v.piUnits = Over(term.coef, Rational{180, 1});
    if (!v.piUnits) v.radians = coef * kDegree;
  } else if (term.coef.num == 0) {
    // Zero is the one plain number in radians that is an exact multiple of π. Keeping it exact
    // stops a "0 +" from costing the whole sum its exact value.
    v.piUnits = Rational{0, 1};
  } else {
    v.radians = coef;
  }
  // Recomputing from the fraction makes equal angles equal doubles: "30°" and "π/6" both become
  // 1/6 times π.
  if (v.piUnits)
    v.radians = static_cast<double>(v.piUnits->num) / static_cast<double>(v.piUnits->den) * kPi;
  if (term.decimal) {
    const double rest =
        static_cast<double>(term.withoutDecimal.num) / static_cast<double>(term.withoutDecimal.den);
    // Brings the half unit to radians like the value itself: "30.5" in degrees gets 0.05°, and
    // "0.17π" gets 0.005π. The sign of the other factors is dropped, as a tolerance is a distance.
    const double unit = (term.pi ? kPi : 1.0) * (degrees ? kDegree : 1.0);
    v.tolerance = term.halfUnit * (rest < 0 ? -rest : rest) * unit;
  }
  return v;
}

// Tolerances add up even when the value is subtracted, since the errors may point the same way.
// The sum is exact only while both sides are and the result fits; once piUnits is empty, it stays
// empty for later terms.
void AddTo(AnswerValue& sum, const AnswerValue& v, bool negative) {
  sum.radians += negative ? -v.radians : v.radians;
  sum.tolerance += v.tolerance;
  if (sum.piUnits && v.piUnits) {
    sum.piUnits = negative ? Minus(*sum.piUnits, *v.piUnits) : Plus(*sum.piUnits, *v.piUnits);
  } else {
    sum.piUnits.reset();
  }
}

bool Reader::ReadSum(Sum& sum) {
  sum.base.piUnits = Rational{0, 1};
  sum.period.piUnits = Rational{0, 1};
  sum.flippedBase.piUnits = Rational{0, 1};
  bool first = true;
  int terms = 0;
  for (;;) {
    bool negative = false, plusMinus = false;
    if (Is(Tok::Plus) || Is(Tok::Minus) || Is(Tok::PlusMinus)) {
      negative = Is(Tok::Minus);
      plusMinus = Is(Tok::PlusMinus);
      ++p_;
    } else if (!first) {
      return true;
    }
    first = false;
    const std::size_t at = p_;
    Term term;
    if (!ReadTerm(term)) return false;
    const AnswerValue v = ValueOf(term);
    if (term.letter) {
      if (term.alternating) return Fail(t_[at], "(-1)^k before the base, not the period"), false;
      sum.hasPeriod = true;
      AddTo(sum.period, v, negative);  // ± before the period changes nothing
      sum.periodUnit = term.degree || !radians_ ? kDegree : 1.0;
    } else {
      if (term.alternating) {
        if (sum.alternating) return Fail(t_[at], "one (-1)^k"), false;
        sum.alternating = true;
      }
      if (plusMinus) sum.plusMinus = true;
      AddTo(sum.base, v, negative);
      AddTo(sum.flippedBase, v, plusMinus ? !negative : negative);
    }
    // One number as written, "78.69°" or "-79": a rounding to its digits;
    // so is the base of a family, its terms without a letter ("79° + 180°k").
    if (term.letter) continue;
    const bool plain = t_[at].kind == Tok::Number &&
                       (p_ == at + 1 || (p_ == at + 2 && t_[at + 1].kind == Tok::Degree));
    const int decimals = ++terms == 1 && plain ? std::max(t_[at].decimals, 0) : -1;
    sum.base.decimals = sum.flippedBase.decimals = decimals;
    sum.base.unit = sum.flippedBase.unit = term.degree || !radians_ ? kDegree : 1.0;
  }
}

// The tokens of a closing clause that says the letter is an integer, 0 when
// none starts here: "k ∈ ℤ" (or Z, I, "in integers"), "k integer", "k is an
// integer", "for any integer k", "for all integers k", each after an optional
// "where" or "for" and optionally in brackets: "(k ∈ ℤ)".
std::size_t Reader::DomainClauseLength() const {
  std::size_t i = Is(Tok::LParen) ? 1 : 0;
  const bool bracket = i == 1;
  // Every clause starts with a word or the letter: an item of a list, a
  // number, is none (this runs before each item of a long list).
  const Tok first = Peek(i).kind;
  if (first != Tok::ClauseWord && first != Tok::IntegerWord && first != Tok::Letter) return 0;
  const auto word = [&](std::size_t at, const char* w) {
    return Is(Tok::ClauseWord, at) && WordOf(Peek(at)) == w;
  };
  const auto letter = [&](std::size_t at) {
    return Is(Tok::Letter, at) && IsIntegerLetter(Peek(at).letter);
  };
  if (word(i, "where") || word(i, "for")) ++i;
  if (word(i, "any") || word(i, "all") || word(i, "every") || word(i, "each")) {
    // "for any integer k"
    if (!Is(Tok::IntegerWord, i + 1) || !letter(i + 2)) return 0;
    i += 3;
  } else if (Is(Tok::IntegerWord, i) && letter(i + 1)) {
    i += 2;  // "for integers k"
  } else {
    if (!letter(i)) return 0;
    ++i;
    if (Is(Tok::In, i)) {
      // "k ∈ ℤ", "k ∈ Z", "k ∈ I", "k in integers"
      const bool set =
          Is(Tok::Integers, i + 1) || Is(Tok::IntegerWord, i + 1) ||
          (Is(Tok::Letter, i + 1) && (Peek(i + 1).letter == 'z' || Peek(i + 1).letter == 'i'));
      if (!set) return 0;
      i += 2;
    } else {
      // "k integer", "k is an integer", "k is any integer"
      if (word(i, "is")) ++i;
      if (word(i, "an") || word(i, "any")) ++i;
      if (!Is(Tok::IntegerWord, i)) return 0;
      ++i;
    }
  }
  if (bracket) {
    if (!Is(Tok::RParen, i)) return 0;
    ++i;
  }
  return i;
}

Answer Reader::Read() {
  Answer a;
  // A listed value takes a number and a separator: room for all of a
  // plain list, so that its values are not copied as it grows.
  a.values.reserve(t_.size() / 2 + 1);
  auto unreadable = [&]() {
    a = Answer{};
    a.kind = Answer::Kind::Unreadable;
    a.stoppedAt = failPos_ + 1;
    a.problem = problem_;
    return a;
  };
  // "there is no solution", "there are no real solutions"
  if (Is(Tok::ClauseWord) && WordOf(Peek()) == "there" && Is(Tok::ClauseWord, 1) &&
      (WordOf(Peek(1)) == "is" || WordOf(Peek(1)) == "are") && Is(Tok::NoSolution, 2))
    p_ += 2;
  if (Is(Tok::NoSolution) && (Is(Tok::End, 1) || (Is(Tok::FullStop, 1) && Is(Tok::End, 2)))) {
    a.kind = Answer::Kind::NoSolution;
    return a;
  }
  if (Is(Tok::LBrace) && Is(Tok::RBrace, 1) && Is(Tok::End, 2)) {
    a.kind = Answer::Kind::NoSolution;
    return a;
  }
  if (Is(Tok::End)) {
    Fail(Peek(), "an answer");
    return unreadable();
  }
  const bool braces = Is(Tok::LBrace);
  if (braces) ++p_;
  bool anyFamily = false, anyValue = false;
  for (;;) {
    if (const std::size_t clause = DomainClauseLength()) {
      p_ += clause;
      break;
    }
    const std::size_t itemStart = p_;
    // "θ =", "x =", "t ≈" (a rounded value is read as rounded anyway), "≈"
    if (Is(Tok::Letter) && (Is(Tok::Equals, 1) || Is(Tok::Approx, 1)))
      p_ += 2;
    else if (Is(Tok::Approx))
      ++p_;
    const std::size_t exprStart = p_;
    Sum sum;
    if (!ReadSum(sum)) return unreadable();
    const std::string text = Quote(itemStart, p_);
    if (sum.hasPeriod) {
      if (sum.period.radians == 0) {
        Fail(t_[exprStart], "a period other than 0");
        return unreadable();
      }
      if (sum.period.radians < 0) {
        sum.period.radians = -sum.period.radians;
        if (sum.period.piUnits) sum.period.piUnits = Negated(*sum.period.piUnits);
      }
      sum.period.text = text;
      anyFamily = true;
      // No base written ("120°k"): the whole number 0 in the period's unit.
      if (sum.base.decimals < 0 && sum.base.unit == 0) {
        sum.base.decimals = sum.flippedBase.decimals = 0;
        sum.base.unit = sum.flippedBase.unit = sum.periodUnit;
      }
      if (sum.alternating) {
        // (-1)^k·X + k·P: X + 2P·j for even k, P − X + 2P·j for odd k.
        AnswerValue twice = sum.period;
        AddTo(twice, sum.period, false);
        AnswerValue odd = sum.period;
        AddTo(odd, sum.base, true);
        a.families.push_back({sum.base, twice, text});
        a.families.push_back({odd, twice, text});
      } else {
        a.families.push_back({sum.base, sum.period, text});
        if (sum.plusMinus) a.families.push_back({sum.flippedBase, sum.period, text, true});
      }
    } else {
      if (sum.alternating) {
        Fail(t_[exprStart], "an integer letter with (-1)^k");
        return unreadable();
      }
      anyValue = true;
      sum.base.text = text;
      a.values.push_back(sum.base);
      if (sum.plusMinus) {
        sum.flippedBase.text = text;
        a.values.push_back(sum.flippedBase);
      }
    }
    if (anyFamily && anyValue) {
      Fail(t_[itemStart], "a list of families only, or of values only,");
      return unreadable();
    }
    if (Is(Tok::Comma) || Is(Tok::Semicolon) || Is(Tok::Or)) {
      ++p_;
      continue;
    }
    if (AtDomainClause()) continue;
    break;
  }
  if (!anyFamily && !anyValue) {
    Fail(t_[braces ? 1 : 0], "an answer before the clause on its letter");
    return unreadable();
  }
  if (braces) {
    if (!Is(Tok::RBrace)) {
      Fail(Peek(), "\"}\"");
      return unreadable();
    }
    ++p_;
    p_ += DomainClauseLength();
  }
  if (Is(Tok::FullStop)) ++p_;  // the sentence's own full stop
  if (!Is(Tok::End)) {
    Fail(Peek(), "\",\", \";\", \"or\", \"+\" or the end");
    return unreadable();
  }
  a.kind = anyFamily ? Answer::Kind::Families : Answer::Kind::Values;
  return a;
}

}  // namespace

Answer ReadAnswer(std::string_view text, bool radians) {
  Decoded decoded = Decode(text);
  LexResult lexed = Lex(decoded);
  return Reader(text, std::move(lexed), std::move(decoded.offsets), radians).Read();
}

}  // namespace quelmar
