// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/equation_reader.h"

#include <array>
#include <variant>

#include "input/parse_parameter.h"
#include "input/shortened_quote.h"
#include "input/utf8.h"
#include "input/value_reader.h"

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

// These are compared byte for byte, so "X" is not a variable although "SIN" is a function. The
// last two entries are two code points for the same letter phi.
constexpr std::array<std::string_view, 7> kVariables = {"\u03B8", "x",      "t",     "\u03B1",
                                                        "\u03B2", "\u03C6", "\u03D5"};

constexpr std::string_view kMinusUtf8 = "\u2212";
constexpr std::string_view kDegreeUtf8 = "\u00B0";
constexpr std::string_view kDotUtf8 = "\u00B7";
constexpr std::string_view kFunctionsExpected = "a function (sin, cos, tan, cot, sec or csc)";

// Only A to Z change, whatever the locale, so the bytes of multi-byte UTF-8 characters pass
// through untouched.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The text of -value for the text of value: the sign dropped or put in front.
// Rounding is symmetric, so both read to exact negatives.
std::string Negated(std::string_view text) {
  // The sign is edited in the text, with no number computed, so "3/2" becomes "-3/2" and "-1"
  // becomes "1" with the digits kept as typed.
  if (text.substr(0, 1) == "-") return std::string(text.substr(1));
  if (text.substr(0, kMinusUtf8.size()) == kMinusUtf8)
    return std::string(text.substr(kMinusUtf8.size()));
  return "-" + std::string(text);
}

// The bound is written k + 1 < size because size - 1 would wrap around for an empty text. "2π/3"
// and "2PI/3" both count.
bool HasPi(std::string_view text) {
  if (text.find("\u03C0") != std::string_view::npos) return true;
  for (std::size_t k = 0; k + 1 < text.size(); ++k)
    if (Lower(text[k]) == 'p' && Lower(text[k + 1]) == 'i') return true;
  return false;
}

// A refusal: where, and what was expected there.
struct Refusal {
  // A byte offset into the line; ReadEquation turns it into a count of characters.
  std::size_t at;
  // A view, not a copy: give it only literals or constants, because the refusal outlives the
  // parser that made it.
  std::string_view expected;
};

// A cursor over the line. pos_ counts bytes and never passes t_.size(), which substr and the
// subtraction in ReadFunction rely on. The line and the format are not copied, so both must
// outlive the parser.
class LineParser {
 public:
  LineParser(std::string_view line, const NumberFormat& format) : t_(line), format_(format) {}

  std::size_t pos() const { return pos_; }
  void Reset(std::size_t pos) { pos_ = pos; }
  bool AtEnd() {
    SkipBlanks();
    return pos_ == t_.size();
  }

  void SkipBlanks() {
    while (pos_ < t_.size() && (t_[pos_] == ' ' || t_[pos_] == '\t')) ++pos_;
  }
  // A failed match leaves the cursor where it was, so alternatives can be tried one after another
  // with ||. Near the end substr yields a shorter piece, which simply does not match.
  bool Accept(std::string_view s) {
    if (t_.substr(pos_, s.size()) != s) return false;
    pos_ += s.size();
    return true;
  }
  bool AcceptMinus() { return Accept("-") || Accept(kMinusUtf8); }
  bool AcceptTimes() { return Accept("*") || Accept(kDotUtf8); }

  // A value's text, its place and whether a degree sign closed it; nothing
  // when no value starts here.
  struct Value {
    std::string text;
    std::size_t at = 0;
    bool degrees = false;
    ValueProblem problem = ValueProblem::kNone;
  };
  // Blanks are not skipped here, so the caller must do it first. When no value starts at the
  // cursor it does not move, and the caller may go on to try a lone minus or a variable.
  std::optional<Value> ReadLineValue() {
    Value v;
    v.at = pos_;
    // A one-character fraction is handed on as its ASCII text, so "½" gives "1/2" and the rest of
    // the reader needs no special case for it.
    for (const auto& [glyph, text] : kVulgarFractions) {
      if (Accept(glyph)) {
        v.text = text;
        v.degrees = Accept(kDegreeUtf8);
        return v;
      }
    }
    const ValueRead r = ReadValue(t_, pos_, format_);
    if (r.end == pos_) return std::nullopt;
    std::size_t end = r.end;
    // The sign is kept as a flag and cut from the text, while the cursor still passes it. For
    // "30°" at offset 0 the value ends at byte 4, the text is "30" and reading goes on at 4.
    if (r.degrees) end -= kDegreeUtf8.size();
    v.text = std::string(t_.substr(pos_, end - pos_));
    v.degrees = r.degrees;
    v.problem = r.problem;
    pos_ = r.end;
    return v;
  }

  // The first match wins, so the order of the table matters: with cos first, "cosec" would leave
  // "ec" behind. Nothing is required after the name, which lets "sinx" and "sin2x" through.
  std::optional<Function> ReadFunction() {
    for (const Spelling& s : kFunctionSpellings) {
      if (t_.size() - pos_ < s.text.size()) continue;
      bool same = true;
      for (std::size_t k = 0; k < s.text.size() && same; ++k)
        same = Lower(t_[pos_ + k]) == s.text[k];
      if (same) {
        pos_ += s.text.size();
        return s.function;
      }
    }
    return std::nullopt;
  }

  bool Variable() {
    for (std::string_view v : kVariables)
      if (Accept(v)) return true;
    return false;
  }

  std::string_view Span(std::size_t from, std::size_t to) const {
    return t_.substr(from, to - from);
  }

 private:
  std::string_view t_;
  const NumberFormat& format_;
  std::size_t pos_ = 0;
};

// A whole term, and also the scratch space for one part of an argument, where ReadPart fills
// either n or k and leaves the other empty.
struct Term {
  Function function = Function::Sin;
  std::string a, n, k;
  bool degrees = false;
};

// Recursive descent over one LineParser. Each reading method returns nothing on success and a
// Refusal on failure, so a result that tests true means stop. Run is meant to be called once, from
// the start of the line.
class EquationParser {
 public:
  EquationParser(std::string_view line, const NumberFormat& format)
      : p_(line, format), format_(format) {}

  std::variant<EquationReading, Refusal> Run() {
    // The term on the left, or the value b on the left and the term on the right.
    const std::size_t start = p_.pos();
    Term term;
    std::string b;
    auto left = ReadTerm(term);
    if (!left) {
      if (auto r = ExpectEquals(); r) return *r;
      if (auto r = ReadB(b); r) return *r;
    } else {
      // A left side that is no term may still be b, as in "1 = 2sin(x)". If "b =" does not fit
      // either, the first refusal is returned: "2sn(x)=1" stops at "sn", where a function was
      // expected, and not at a missing "=".
      const Refusal termRefusal = *left;
      p_.Reset(start);
      p_.SkipBlanks();
      // ReadB must run first, since it moves the cursor past the value to where "=" is looked for.
      if (ReadB(b) || ExpectEquals()) return termRefusal;
      if (auto r = ReadTerm(term); r) return *r;
    }
    if (!p_.AtEnd()) return Refusal{p_.pos(), "the end of the equation"};

    EquationReading e;
    e.ok = true;
    e.function = term.function;
    e.a = std::move(term.a);
    e.b = std::move(b);
    e.n = std::move(term.n);
    e.k = std::move(term.k);
    // A degree sign on k outweighs a pi, so sin(πx + 30°) is in degrees. A pi in a or b decides
    // nothing, as those are not angles.
    if (term.degrees)
      e.radians = false;
    else if (HasPi(e.n) || HasPi(e.k))
      e.radians = true;
    return e;
  }

 private:
  std::optional<Refusal> ExpectEquals() {
    p_.SkipBlanks();
    if (!p_.Accept("=")) return Refusal{p_.pos(), "\"=\""};
    return std::nullopt;
  }

  // A value as the field of `field` would take it.
  std::optional<Refusal> Check(const LineParser::Value& v, Field field) {
    if (v.problem == ValueProblem::kZeroDivisor)
      return Refusal{v.at, "a fraction without a zero below"};
    if (v.problem == ValueProblem::kTooManyDigits)
      return Refusal{v.at, "a fraction of fewer digits"};
    if (v.degrees && field != Field::K)
      return Refusal{v.at, "a number without \"°\": only the angle k takes one"};
    return std::nullopt;
  }

  std::optional<Refusal> ReadB(std::string& b) {
    p_.SkipBlanks();
    const auto v = p_.ReadLineValue();
    if (!v) return Refusal{p_.pos(), "a number or a form such as 1/2, √3/2 or 2π/3"};
    if (auto r = Check(*v, Field::B)) return r;
    b = v->text;
    return std::nullopt;
  }

  std::optional<Refusal> ReadTerm(Term& term) {
    p_.SkipBlanks();
    const std::size_t at = p_.pos();
    // A full value is tried before the bare minus, so "-1" is assumed only when no number can be
    // read, as in "-sin(x)".
    if (const auto v = p_.ReadLineValue()) {
      if (auto r = Check(*v, Field::A)) return r;
      term.a = v->text;
    } else if (p_.AcceptMinus()) {
      term.a = "-1";
    } else {
      term.a = "1";
    }
    p_.SkipBlanks();
    if (p_.AcceptTimes()) p_.SkipBlanks();
    const auto f = p_.ReadFunction();
    if (!f) return Refusal{p_.pos() == at ? at : p_.pos(), kFunctionsExpected};
    term.function = *f;
    p_.SkipBlanks();
    if (p_.Accept("(")) {
      if (auto r = ReadArgument(term)) return r;
      p_.SkipBlanks();
      // ReadArgument stops at the first character that is not a sign, so a sign would have been
      // accepted here as well and is named in the message.
      if (!p_.Accept(")")) return Refusal{p_.pos(), "\"+\", \"-\" or \")\""};
      return std::nullopt;
    }
    // Without brackets only n·θ, as in "sin 2x".
    const std::size_t argumentAt = p_.pos();
    bool variable = false;
    if (auto r = ReadPart(false, term, variable)) {
      if (r->at == argumentAt)
        return Refusal{argumentAt, "\"(\" or the variable, as in sin(2x) or sin 2x"};
      return r;
    }
    term.k = "0";
    return std::nullopt;
  }

  // Takes the parts in either order and folds the sign between them into the text. In (30° - 2x)
  // the first part gives k "30" in degrees, and the second gives n "2", stored as "-2".
  std::optional<Refusal> ReadArgument(Term& term) {
    bool seenVariable = false, seenConstant = false;
    for (bool first = true;; first = false) {
      p_.SkipBlanks();
      bool negative = false;
      if (!first) {
        if (p_.Accept("+"))
          negative = false;
        else if (p_.AcceptMinus())
          negative = true;
        else
          break;
        p_.SkipBlanks();
      }
      // Taken after the sign, so a repeated part is reported where it begins: in "sin(x+2x)=1"
      // that is the 2, at byte 6.
      const std::size_t partAt = p_.pos();
      const bool hadVariable = seenVariable;
      Term part;
      bool partVariable = false;
      if (auto r = ReadPart(true, part, partVariable)) return r;
      if (partVariable) {
        if (hadVariable) return Refusal{partAt, "the variable only once"};
        seenVariable = true;
        term.n = negative ? Negated(part.n) : part.n;
      } else {
        if (seenConstant) return Refusal{partAt, "one angle k only"};
        seenConstant = true;
        term.k = negative ? Negated(part.k) : part.k;
        term.degrees = part.degrees;
      }
    }
    // The loop ends only after one part or more, so this catches an argument that is a constant
    // alone, such as sin(30°).
    if (!seenVariable) return Refusal{p_.pos(), "the variable, as in 2x or θ/2"};
    if (!seenConstant) term.k = "0";
    return std::nullopt;
  }

  // One part of the argument: n·v into part.n (variable true) or the angle
  // k into part.k; a constant only where `constantAllowed`.
  std::optional<Refusal> ReadPart(bool constantAllowed, Term& part, bool& variable) {
    std::string coefficient = "1";
    std::optional<LineParser::Value> v = p_.ReadLineValue();
    if (v) {
      coefficient = v->text;
    } else if (p_.AcceptMinus()) {
      coefficient = "-1";
      p_.SkipBlanks();
    }
    // Whether a value is n or k shows only once a variable does or does not follow. If none does,
    // the cursor returns here, and a "·" after a constant is left for the caller to refuse.
    const std::size_t beforeTimes = p_.pos();
    p_.SkipBlanks();
    if (p_.AcceptTimes()) p_.SkipBlanks();
    if (!p_.Variable()) {
      p_.Reset(beforeTimes);
      if (!v || !constantAllowed)
        return Refusal{p_.pos(),
                       v ? "the variable after the factor n" : "the variable or a number"};
      if (auto r = Check(*v, Field::K)) return r;
      part.k = v->text;
      part.degrees = v->degrees;
      variable = false;
      return std::nullopt;
    }
    if (v) {
      // Tested ahead of Check so that the message speaks of the factor n.
      if (v->degrees) return Refusal{v->at, "a factor n without \"°\""};
      if (auto r = Check(*v, Field::N)) return r;
    }
    variable = true;
    part.n = coefficient;
    // "θ/2": the factor over a divisor, as one text the field reads.
    const std::size_t slash = p_.pos();
    if (p_.Accept("/")) {
      // The divisor joins the coefficient: "θ/2" gives "1/2" and "3θ/2" gives "3/2".
      const auto d = p_.ReadLineValue();
      if (!d || d->degrees) return Refusal{p_.pos(), "a number after \"/\""};
      std::string text = coefficient + "/" + d->text;
      double value;
      // A trial reading whose value is dropped: it makes sure the joined text, never seen as a
      // whole until now, can be read as a parameter. It also covers problems in the divisor, which
      // does not go through Check.
      if (ReadParameterText(text, format_, AngleUse::kNotAnAngle, value) != ParameterProblem::kNone)
        return Refusal{slash, "a factor n such as 3θ/2 or θ/6"};
      part.n = std::move(text);
    }
    return std::nullopt;
  }

  LineParser p_;
  const NumberFormat& format_;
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

}  // namespace

// On a refusal the result is a fresh reading with ok false and the four texts empty, so nothing
// half-read reaches the caller.
EquationReading ReadEquation(std::string_view line, const NumberFormat& format) {
  auto result = EquationParser(line, format).Run();
  if (auto* e = std::get_if<EquationReading>(&result)) return std::move(*e);
  const Refusal& r = std::get<Refusal>(result);
  EquationReading e;
  e.at = CodePointsBefore(line, r.at);
  e.expected = std::string(r.expected);
  return e;
}

// Meant for a reading with ok false. The place is counted in the whole line, even when the quote
// shown is shortened.
std::string EquationRefusalMessage(std::string_view line, const EquationReading& reading) {
  return "equation: \"" + ShortenedQuote(line) + "\" is not understood at character " +
         std::to_string(reading.at + 1) + ": expected " + reading.expected + ".";
}

}  // namespace quelmar
