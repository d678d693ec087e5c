// SPDX-License-Identifier: GPL-3.0-or-later
// The equation line and the wider value grammar on any text. Input: a byte
// choosing the decimal separator, one choosing the thousands separator, one
// choosing how the rest is used, then the rest:
//   0  the rest is the line;
//   1  the rest repeated to 1 KiB .. 1 MiB, the batch's longest line;
//   2  the rest behind 1 KiB .. 1 MiB of "(", "sin(" or "-(": nesting far
//      deeper than the reader takes;
//   3  the rest chooses an equation, which is printed as a textbook prints
//      it (random blanks and letter, a factored argument, a constant moved
//      across, either side first, an interval after it).
// Properties:
//  - ReadValue at the start reads a span that, as a field text, reads to
//    the same value bit for bit (a degree sign kept for an angle in degrees);
//  - a line ReadEquation accepts gives a function and four field texts that
//    the fields read, and bounds the bound fields read once their end mark
//    is taken;
//  - a refused line is refused at a place inside it, with a reason;
//  - the printed textbook line reads back to the equation it was printed
//    from: the same function, the same values bit for bit, the same unit and
//    the same interval.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "input/equation_reader.h"
#include "input/parse_parameter.h"
#include "input/read_parameters.h"
#include "input/utf8.h"
#include "input/value_reader.h"
#include "solver/function_table.h"

namespace {

using namespace quelmar;

constexpr std::size_t kLongestLine = 1048576;  // the batch's longest line, 1 MiB

void Require(bool ok) {
  if (!ok) std::abort();
}

bool Same(double x, double y) { return std::memcmp(&x, &y, sizeof x) == 0; }

double FieldValue(const std::string& text, const NumberFormat& format, AngleUse use) {
  double v = 0;
  Require(ReadParameterText(text, format, use, v) == ParameterProblem::kNone);
  return v;
}

struct Values {
  double a, b, n, k;
};

Values Read(const EquationReading& e, const NumberFormat& format) {
  Require(e.ok);
  const AngleUse angle = e.radians.value_or(false) ? AngleUse::kRadians : AngleUse::kDegrees;
  return {FieldValue(e.a, format, AngleUse::kNotAnAngle),
          FieldValue(e.b, format, AngleUse::kNotAnAngle),
          FieldValue(e.n, format, AngleUse::kNotAnAngle), FieldValue(e.k, format, angle)};
}

// Code points as a refusal counts them: a byte of no valid sequence is one.
std::size_t CodePoints(const std::string& text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) {
    const std::size_t length = Utf8SequenceAt(text, i);
    i += length ? length : 1;
  }
  return count;
}

// What any reading must hold.
void CheckReading(const std::string& line, const EquationReading& e, const NumberFormat& format) {
  if (!e.ok) {
    Require(!e.expected.empty());
    Require(e.at <= line.size());
    return;
  }
  Read(e, format);
  Require(e.theta1.has_value() == e.theta2.has_value());
  if (e.theta1) {
    std::string lower = *e.theta1, upper = *e.theta2;
    TakeEndMark(lower, Field::ThetaMin);
    TakeEndMark(upper, Field::ThetaMax);
    const AngleUse angle = e.radians.value_or(false) ? AngleUse::kRadians : AngleUse::kDegrees;
    FieldValue(lower, format, angle);
    FieldValue(upper, format, angle);
  }
}

// The bytes left of the input, one choice at a time.
class Choices {
 public:
  Choices(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  unsigned Next(unsigned count) { return at_ < size_ ? data_[at_++] % count : 0; }
  template <std::size_t N>
  const char* Pick(const char* const (&options)[N]) {
    return options[Next(N)];
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_, at_ = 0;
};

// An equation printed as a textbook line and read back.
void PrintedLineReadsBack(Choices& c) {
  const NumberFormat format{};
  static const char* const kBlanks[] = {"", " ", "  ", "\t"};
  auto blank = [&] { return std::string(c.Pick(kBlanks)); };
  static const char* const kLetters[] = {"x", "θ", "t", "u", "s", "α", "β", "φ", "y", "Ω"};
  const std::string v = c.Pick(kLetters);
  struct Spelling {
    const char *line, *name;
  };
  static const Spelling kFunctions[] = {{"sin", "sin"},     {"cos", "cos"},     {"tan", "tan"},
                                        {"cot", "cotan"},   {"sec", "sec"},     {"csc", "cosec"},
                                        {"cosec", "cosec"}, {"cotan", "cotan"}, {"tg", "tan"},
                                        {"ctg", "cotan"},   {"Sin", "sin"},     {"COS", "cos"}};
  const Spelling spelling = kFunctions[c.Next(12)];
  const std::string f = spelling.line;
  // a as typed and as a field reads it ("" for 1, "-" for -1).
  struct Form {
    const char *line, *field;
  };
  static const Form kA[] = {{"", "1"},      {"-", "-1"},  {"2", "2"},   {"3·", "3"},
                            {"½", "1/2"},   {"√3", "√3"}, {"-2", "-2"}, {"−√3/2·", "-√3/2"},
                            {"0.5", "0.5"}, {"2*", "2"}};
  const Form a = kA[c.Next(10)];
  // b: rational ones (p/q) may have a whole constant moved across.
  struct B {
    const char* field;
    long p, q;  // q = 0: not rational
  };
  static const B kB[] = {{"0", 0, 1},    {"1", 1, 1},     {"1/2", 1, 2}, {"-1/2", -1, 2},
                         {"√3/2", 0, 0}, {"-√3/2", 0, 0}, {"2", 2, 1},   {"-1", -1, 1},
                         {"1/3", 1, 3},  {"√2/2", 0, 0}};
  const B b = kB[c.Next(10)];
  const bool radians = c.Next(2) == 1;
  const long n = static_cast<long>(c.Next(6)) + 1;
  const bool negativeN = c.Next(3) == 0;
  // k = n·j, j whole: degrees j°, radians jπ/q.
  const long j = static_cast<long>(c.Next(7)) - 3;
  const long q = radians ? static_cast<long>(c.Next(4)) + 2 : 1;
  auto gcd = [](long x, long y) {
    x = x < 0 ? -x : x;
    while (y != 0) {
      const long t = x % y;
      x = y;
      y = t;
    }
    return x;
  };
  auto angle = [&](long num, long den) {  // num/den degrees, or num·π/den
    if (num == 0) return std::string("0");
    const long g = gcd(num, den);
    num /= g;
    den /= g;
    std::string text = num < 0 ? "-" : "";
    const long m = num < 0 ? -num : num;
    if (!radians) return text + std::to_string(m) + (den > 1 ? "/" + std::to_string(den) : "");
    return text + (m == 1 ? "" : std::to_string(m)) + "π" +
           (den > 1 ? "/" + std::to_string(den) : "");
  };
  const long signedN = negativeN ? -n : n;
  const std::string kField = angle(signedN * j, q);
  // The argument: n·v + k written out, or factored as n(v + j), or k first.
  const std::string jText = angle(j, q) + (radians ? "" : "°");
  const std::string nText = (negativeN ? "-" : "") + (n == 1 ? std::string() : std::to_string(n));
  std::string argument;
  switch (c.Next(3)) {
    case 0:
      argument = nText + (n == 1 || c.Next(2) ? "" : "·") + v + blank() + "+" + blank() + "(" +
                 angle(signedN * j, q) + (radians ? "" : "°") + ")";
      break;
    case 1:
      argument = nText + blank() + "(" + blank() + v + blank() + "+" + blank() + "(" + jText + ")" +
                 blank() + ")";
      break;
    default:
      argument = angle(signedN * j, q) + (radians ? "" : "°") + blank() + "+" + blank() + nText + v;
      break;
  }
  const std::string term = std::string(a.line) + blank() + f + blank() + "(" + argument + ")";
  // A whole constant moved across: term + m = b + m.
  std::string right = b.field;
  std::string left = term;
  if (b.q != 0 && c.Next(2)) {
    const long m = static_cast<long>(c.Next(5)) + 1;
    const long p = b.p + m * b.q;
    right = std::to_string(p) + (b.q > 1 ? "/" + std::to_string(b.q) : "");
    left = c.Next(2) ? term + blank() + "+" + blank() + std::to_string(m)
                     : std::to_string(m) + blank() + "+" + blank() + term;
  }
  std::string line =
      c.Next(2) ? left + blank() + "=" + blank() + right : right + blank() + "=" + blank() + left;
  // The interval: none, a bracket form or a chain of relations, bare or in brackets.
  const unsigned ends = c.Next(4);
  std::string lower = "0", upper = radians ? "2π" : "360";
  const bool openLower = ends & 1, openUpper = ends & 2;
  switch (c.Next(3)) {
    case 0:
      lower.clear();
      break;
    case 1:
      line += "," + blank() + (openLower ? "(" : "[") + lower + "," + blank() + upper +
              (radians ? "" : "°") + (openUpper ? ")" : "]");
      break;
    default: {
      const std::string chain = lower + blank() + (openLower ? "<" : "≤") + blank() + v + blank() +
                                (openUpper ? "<" : "<=") + blank() + upper + (radians ? "" : "°");
      // after a separator, or in brackets as some books print it
      line += c.Next(2) ? ";" + blank() + chain : " (" + chain + ")";
      break;
    }
  }

  const EquationReading e = ReadEquation(line, format);
  Require(e.ok);
  Require(RowOf(e.function).name == spelling.name);
  const bool hasPi = line.find("π") != std::string::npos;
  const bool hasDegree = line.find("°") != std::string::npos;
  Require(e.radians == (hasDegree ? std::optional<bool>(false)
                        : hasPi   ? std::optional<bool>(true)
                                  : std::nullopt));
  const Values got = Read(e, format);
  const AngleUse use = radians ? AngleUse::kRadians : AngleUse::kDegrees;
  Require(Same(got.a, FieldValue(a.field, format, AngleUse::kNotAnAngle)));
  Require(Same(got.b, FieldValue(b.field, format, AngleUse::kNotAnAngle)));
  Require(Same(got.n, static_cast<double>(signedN)));
  Require(Same(got.k, FieldValue(kField, format, use)));
  if (lower.empty()) {
    Require(!e.theta1);
  } else {
    Require(e.theta1 == (openLower ? "(" : "") + lower);
    Require(e.theta2 == upper + (openUpper ? ")" : ""));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  // Separators as a locale or the options give them: printable ASCII that
  // is no digit, sign or symbol of the forms, the two different.
  static constexpr char kDecimal[] = {'.', ',', '\'', '~'};
  static constexpr char kThousands[] = {',', '.', ' ', '\'', '_'};
  NumberFormat format{kDecimal[data[0] % 4], kThousands[data[1] % 5]};
  if (format.thousandsSeparator == format.decimalSeparator) format.thousandsSeparator = '_';
  const unsigned mode = data[2] % 4;
  const std::string rest(reinterpret_cast<const char*>(data + 3), size - 3);

  if (mode == 3) {
    Choices choices(data + 3, size - 3);
    PrintedLineReadsBack(choices);
    return 0;
  }
  // The long lines are of 1 KiB to 1 MiB, the longest at every eleventh run.
  const std::size_t length = kLongestLine >> ((data[1] / 5) % 11);
  std::string text;
  std::size_t openers = 0;
  if (mode == 0) {
    text = rest;
  } else if (mode == 1) {
    if (rest.empty()) return 0;
    text.reserve(length);
    while (text.size() + rest.size() <= length) text += rest;
  } else {
    static const char* const kOpeners[] = {"(", "sin(", "-("};
    const std::string opener = kOpeners[rest.empty() ? 0 : static_cast<unsigned char>(rest[0]) % 3];
    text = "sin(x) = ";
    for (; text.size() + opener.size() + rest.size() <= length; ++openers) text += opener;
    text += rest;
  }

  const ValueRead r = ReadValue(text, 0, format);
  Require(r.end <= text.size());
  if (r.end > 0 && r.problem == ValueProblem::kNone) {
    double v = 0;
    Require(ReadParameterText(text.substr(0, r.end), format, AngleUse::kDegrees, v) ==
            ParameterProblem::kNone);
    Require(Same(v, r.value));
  }

  const EquationReading e = ReadEquation(text, format);
  CheckReading(text, e, format);
  if (!e.ok) Require(e.at <= CodePoints(text));
  // Nesting deeper than the reader takes is refused where it goes too deep.
  if (openers > kMaxEquationNesting) {
    Require(!e.ok);
    if (e.expected == "fewer brackets inside one another")
      Require(e.at <= 9 + (kMaxEquationNesting + 2) * 4);
  }
  return 0;
}
