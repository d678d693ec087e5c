// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/answer_reader.h"

#include <cstdint>
#include <utility>

#include "input/utf8.h"
#include "solver/constants.h"

namespace quelmar {

namespace {

// Decimals longer than this cannot be held exactly in 64 bits, and no
// answer needs them.
constexpr int kMaxDigits = 17;

// Kinds stand for meaning, not spelling: "∈" and "in" both become In, while "∅", "none" and "no
// solution" all become NoSolution, so the parser never looks at the characters again. End closes
// the list and serves as the answer to any lookahead past it.
enum class Tok {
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
  NoSolution,
  End,
};

// The two position systems serve different readers: pos counts code points and is what an error
// position is built from, while begin and end are byte offsets used to cut quotes out of the
// original text.
struct Token {
  Tok kind = Tok::End;
  std::size_t pos = 0;             // code point index
  std::size_t begin = 0, end = 0;  // bytes
  Rational number;                 // Number
  int decimals = -1;               // Number: digits after the point, -1 for an integer
  char32_t letter = 0;             // Letter, lower case for ASCII
};

// When ok is false, only badPos and problem matter: the tokens stop at the failure, although an
// End is still appended to them.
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
// can quote the text they came from.
struct Decoded {
  std::u32string cps;
  std::vector<std::size_t> offsets;  // one more than cps: the end
};

// Gives nullopt at the first malformed sequence, since Utf8SequenceAt returns 0 there and the loop
// could not advance.
std::optional<Decoded> Decode(std::string_view text) {
  Decoded d;
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t c = 0;
    const std::size_t n = Utf8SequenceAt(text, i, &c);
    if (n == 0) return std::nullopt;
    d.cps.push_back(c);
    d.offsets.push_back(i);
    i += n;
  }
  // The extra offset lets a token that ends at the last character look up its end as offsets[to]
  // like the others.
  d.offsets.push_back(text.size());
  return d;
}

// Narrowing to char loses nothing only because the callers pass ranges of ASCII letters.
std::string LowerWord(const std::u32string& cps, std::size_t from, std::size_t to) {
  std::string w;
  for (std::size_t i = from; i < to; ++i) w.push_back(static_cast<char>(Lower(cps[i])));
  return w;
}

// Splits the text left to right into tokens and stops at the first thing it cannot read. It
// decides spelling only: whether the tokens make an answer is left to Reader. The decimal mark is
// always ".", since "," separates items: "1,5" is the two values 1 and 5.
LexResult Lex(const Decoded& d) {
  LexResult r;
  const std::u32string& s = d.cps;
  // The returned pointer goes into the vector and is valid only until the next push, so callers
  // fill in the token at once.
  auto push = [&](Tok kind, std::size_t from, std::size_t to) {
    Token t;
    t.kind = kind;
    t.pos = from;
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
          // A point counts as a decimal mark only with a digit after it. In "30." the number ends
          // at 30 and the point then fails as an unknown character.
          if (i + 1 >= s.size() || s[i + 1] < '0' || s[i + 1] > '9') break;
          decimals = 0;
        } else {
          // Counts leading zeros and decimals too. With at most 17 digits num stays below 10^17,
          // and den with it, so neither can overflow 64 bits.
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
      // The break above leaves only the digit loop; this one leaves the lexer before a half-read
      // number is pushed.
      if (!r.ok) break;
      // An exponent, as results far below one are written: "6.36E-15".
      int exponent = 0;
      // The "e" belongs to the number only if digits follow, with or without a sign. Otherwise i
      // stays where it is and the "e" is read as a letter.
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
      // The value stays an exact fraction: "6.36E-15" starts as 636/100 and is divided by 10
      // fifteen times. The loop stops as soon as a step no longer fits, and the empty value is
      // reported below.
      std::optional<Rational> value = MakeRational(num, den);
      for (int e = 0; value && e < (exponent < 0 ? -exponent : exponent); ++e)
        value = exponent < 0 ? Over(*value, Rational{10, 1}) : Times(*value, Rational{10, 1});
      if (!value) {
        fail(from, "a number nearer 1");
        break;
      }
      Token* t = push(Tok::Number, from, i);
      t->number = *value;
      // The exponent shifts the place of the last written digit: "6.36E-15" has 2 + 15 = 17
      // decimals and "2E-3" has 3. "2E3" stays at -1, an integer. ReadFactor derives the rounding
      // tolerance from this count.
      t->decimals = decimals < 0 && exponent >= 0 ? -1 : (decimals < 0 ? 0 : decimals) - exponent;
    } else if (IsAsciiLetter(c)) {
      const std::size_t from = i;
      while (i < s.size() && IsAsciiLetter(s[i])) ++i;
      // Keywords are matched against the whole run of letters, so "or" inside a longer run is not
      // a separator.
      const std::string w = LowerWord(s, from, i);
      if (w == "or") {
        push(Tok::Or, from, i);
      } else if (w == "in") {
        push(Tok::In, from, i);
      } else if (w == "integer" || w == "integers") {
        push(Tok::IntegerWord, from, i);
      } else if (w == "none") {
        push(Tok::NoSolution, from, i);
      } else if (w == "no") {
        // "no solution", "no solutions", "no real solution(s)"
        std::size_t j = i;
        // Skips blanks, then takes a run of letters, moving its argument past both. It works on
        // the copy j, so i moves only once the whole phrase has matched.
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
          // Pi is tried before single letters at each place, so "kpi" gives Letter k and Pi, and
          // "pik" gives Pi and Letter k.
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
          // "+-" and "+/-" are keyboard spellings of "±", so "45+-30" means both 75 and 15, not 45
          // plus a negative number. The characters must touch: with a blank between them they
          // become separate signs.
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
  // End is appended on every path, so the token list is never empty, which Peek relies on.
  Token end;
  end.kind = Tok::End;
  end.pos = s.size();
  end.begin = end.end = d.offsets.back();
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
};

// A recursive descent parser over the tokens. Read takes the items, ReadSum the signed terms of
// one item, ReadTerm a product, and ReadFactor one factor or a bracket holding a term again. Each
// moves p_ past what it consumed; on failure it returns false with the problem recorded, and the
// callers give up without trying another reading. It keeps a view of the text for quoting, so the
// text must outlive it.
class Reader {
 public:
  Reader(std::string_view text, std::vector<Token> tokens, bool radians)
      : text_(text), t_(std::move(tokens)), radians_(radians) {}

  Answer Read();

 private:
  // Looking past the end yields End, so checks several tokens ahead need no bounds test.
  const Token& Peek(std::size_t ahead = 0) const {
    const std::size_t i = p_ + ahead;
    return i < t_.size() ? t_[i] : t_.back();
  }
  bool Is(Tok k, std::size_t ahead = 0) const { return Peek(ahead).kind == k; }
  // Only the first failure is kept, because it lies closest to the cause. Callers write "return
  // Fail(...), false" to record it and return in one statement.
  void Fail(const Token& at, std::string problem) {
    if (failed_) return;
    failed_ = true;
    failPos_ = at.pos;
    problem_ = std::move(problem);
  }

  bool ReadTerm(Term& term);
  bool ReadFactor(Term& term);
  bool ReadSum(Sum& sum);
  bool AtDomainClause() const;
  bool ReadDomainClause();
  AnswerValue ValueOf(const Term& term) const;
  std::string Quote(std::size_t fromToken, std::size_t toToken) const;

  std::string_view text_;
  std::vector<Token> t_;
  bool radians_;
  std::size_t p_ = 0;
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

// Multiplies one factor into the term. Numbers go into the exact coefficient, while π, the integer
// letter and (-1)^k are only flagged, and a second one of these is refused.
bool Reader::ReadFactor(Term& term) {
  const Token& t = Peek();
  switch (t.kind) {
    case Tok::Number: {
      const auto c = Times(term.coef, t.number);
      if (!c) return Fail(t, "a smaller number"), false;
      term.coef = *c;
      if (t.decimals > 0) {
        // Half a unit of the last written digit: 0.17 has two decimals, which gives 0.005. The
        // number itself is left out of withoutDecimal, so that the remaining factors can scale
        // this half unit later.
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
      // (-1)^k
      if (Is(Tok::Minus, 1) && Is(Tok::Number, 2) && Peek(2).number == Rational{1, 1} &&
          Peek(2).decimals < 0 && Is(Tok::RParen, 3) && Is(Tok::Caret, 4) && Is(Tok::Letter, 5) &&
          IsIntegerLetter(Peek(5).letter)) {
        if (term.alternating) return Fail(t, "one (-1)^k in a term"), false;
        // The letter of the exponent is consumed but does not set term.letter. That keeps
        // "(-1)^k·30" a base term, where setting it would make ReadSum treat 30 as the period.
        term.alternating = true;
        p_ += 6;
        return true;
      }
      // A bracketed factor: "k(360)", "(2π)k".
      ++p_;
      bool negative = false;
      if (Is(Tok::Minus)) {
        negative = true;
        ++p_;
      }
      // The bracket holds a single term with an optional minus: "k(-360)" is read, while
      // "(30+360k)" stops at the "+" because ")" is expected there.
      Term inner;
      if (!ReadTerm(inner)) return false;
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

// Works strictly left to right, so "/" divides only by the number right after it: "π/6k" is
// (π/6)·k, and "2kπ/3" has the coefficient 2/3 with both π and the letter set.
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
      // Zero is refused before Over is called, and a number with decimals is refused as a divisor.
      if (d.kind != Tok::Number || d.decimals >= 0 || d.number.num == 0)
        return Fail(d, "a whole number other than 0 after \"/\""), false;
      const auto c = Over(term.coef, d.number);
      const auto w = Over(term.withoutDecimal, d.number);
      if (!c || !w) return Fail(slash, "a smaller number"), false;
      term.coef = *c;
      term.withoutDecimal = *w;
      ++p_;
    } else if (Is(Tok::Number) || Is(Tok::Pi) || Is(Tok::LParen) ||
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

// Sorts signed terms into base and period by whether they hold an integer letter, in any order:
// "360k + 30" equals "30 + 360k". The sign is optional before the first term and required before
// later ones, so the sum ends at the first token that is not a sign.
bool Reader::ReadSum(Sum& sum) {
  // The sums start at an exact zero, because AddTo would drop the exact value if they started
  // without one.
  sum.base.piUnits = Rational{0, 1};
  sum.period.piUnits = Rational{0, 1};
  sum.flippedBase.piUnits = Rational{0, 1};
  bool first = true;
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
    const Token& at = Peek();
    Term term;
    if (!ReadTerm(term)) return false;
    const AnswerValue v = ValueOf(term);
    if (term.letter) {
      if (term.alternating) return Fail(at, "(-1)^k before the base, not the period"), false;
      sum.hasPeriod = true;
      AddTo(sum.period, v, negative);  // ± before the period changes nothing
    } else {
      if (term.alternating) {
        if (sum.alternating) return Fail(at, "one (-1)^k"), false;
        sum.alternating = true;
      }
      if (plusMinus) sum.plusMinus = true;
      AddTo(sum.base, v, negative);
      // Only the terms under "±" change sign here: "45 ± 30" gives a base of 75 and a flipped base
      // of 15. Without "±" the two stay equal.
      AddTo(sum.flippedBase, v, plusMinus ? !negative : negative);
    }
  }
}

// Only looks ahead and moves nothing, so it can be asked at any token. "Z" arrives as Letter z,
// because the lexer lowers ASCII letters.
bool Reader::AtDomainClause() const {
  // "k ∈ ℤ", "k ∈ Z", "k in Z", "k integer", "(k ∈ ℤ)"
  std::size_t i = Is(Tok::LParen) ? 1 : 0;
  if (!Is(Tok::Letter, i) || !IsIntegerLetter(Peek(i).letter)) return false;
  if (Is(Tok::IntegerWord, i + 1)) return true;
  return Is(Tok::In, i + 1) && (Is(Tok::Integers, i + 2) || Is(Tok::IntegerWord, i + 2) ||
                                (Is(Tok::Letter, i + 2) && Peek(i + 2).letter == 'z'));
}

// Call only when AtDomainClause holds: it skips by count without checking again, two tokens for "k
// integer" and three for "k ∈ ℤ".
bool Reader::ReadDomainClause() {
  const bool bracket = Is(Tok::LParen);
  p_ += bracket ? 1 : 0;
  p_ += Is(Tok::IntegerWord, 1) ? 2 : 3;
  if (bracket) {
    if (!Is(Tok::RParen)) return Fail(Peek(), "\")\""), false;
    ++p_;
  }
  return true;
}

// Reads a whole answer: either "no solution", or a list of families or of values, optionally in
// braces and followed by a domain clause. All tokens up to End must be used, so trailing text
// makes the answer unreadable instead of being ignored.
Answer Reader::Read() {
  Answer a;
  auto unreadable = [&]() {
    // Starts from a fresh Answer so that items read before the failure do not leak out. The
    // position is turned from 0-based to 1-based.
    a = Answer{};
    a.kind = Answer::Kind::Unreadable;
    a.stoppedAt = failPos_ + 1;
    a.problem = problem_;
    return a;
  };
  if (Is(Tok::NoSolution) && Is(Tok::End, 1)) {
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
    if (AtDomainClause()) {
      if (!ReadDomainClause()) return unreadable();
      break;
    }
    // Two starts are kept: quotes include the leading "θ =", while errors about the expression
    // point after it.
    const std::size_t itemStart = p_;
    // "θ =", "x ="
    if (Is(Tok::Letter) && Is(Tok::Equals, 1)) p_ += 2;
    const std::size_t exprStart = p_;
    Sum sum;
    if (!ReadSum(sum)) return unreadable();
    const std::string text = Quote(itemStart, p_);
    if (sum.hasPeriod) {
      if (sum.period.radians == 0) {
        Fail(t_[exprStart], "a period other than 0");
        return unreadable();
      }
      // k runs over all integers, so a period and its negative describe the same angles. Storing
      // the positive one gives later code a single form.
      if (sum.period.radians < 0) {
        sum.period.radians = -sum.period.radians;
        if (sum.period.piUnits) sum.period.piUnits = Negated(*sum.period.piUnits);
      }
      sum.period.text = text;
      anyFamily = true;
      if (sum.alternating) {
        // (-1)^k·X + k·P: X + 2P·j for even k, P − X + 2P·j for odd k.
        AnswerValue twice = sum.period;
        // With X = 30 and P = 180, twice is 360 and odd is 180 − 30 = 150, so "(-1)^k·30 + 180k"
        // becomes the families 30 + 360j and 150 + 360j.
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
    // Checked after each item, so the error points at the first item that does not match the kind
    // of those before it.
    if (anyFamily && anyValue) {
      Fail(t_[itemStart], "a list of families only, or of values only,");
      return unreadable();
    }
    if (Is(Tok::Comma) || Is(Tok::Semicolon) || Is(Tok::Or)) {
      ++p_;
      continue;
    }
    // Accepts a clause that follows without a separator, as in "30 + 360k k ∈ ℤ". The next pass
    // reads it and leaves the loop.
    if (AtDomainClause()) continue;
    break;
  }
  if (braces) {
    if (!Is(Tok::RBrace)) {
      Fail(Peek(), "\"}\"");
      return unreadable();
    }
    ++p_;
    if (AtDomainClause() && !ReadDomainClause()) return unreadable();
  }
  if (!Is(Tok::End)) {
    Fail(Peek(), "\",\", \";\", \"or\", \"+\" or the end");
    return unreadable();
  }
  a.kind = anyFamily ? Answer::Kind::Families : Answer::Kind::Values;
  return a;
}

}  // namespace

// Runs decoding, lexing and parsing in turn and stops at the first stage that fails, with a
// 1-based position in code points. Malformed UTF-8 is reported at position 1 wherever it occurs,
// since Decode does not say where it stopped.
Answer ReadAnswer(std::string_view text, bool radians) {
  const auto decoded = Decode(text);
  if (!decoded) {
    Answer a;
    a.stoppedAt = 1;
    a.problem = "text in UTF-8";
    return a;
  }
  LexResult lexed = Lex(*decoded);
  if (!lexed.ok) {
    Answer a;
    a.stoppedAt = lexed.badPos + 1;
    a.problem = lexed.problem;
    return a;
  }
  return Reader(text, std::move(lexed.tokens), radians).Read();
}

}  // namespace quelmar
