// SPDX-License-Identifier: GPL-3.0-or-later
// The equation line and the wider value grammar on any text. Input: a byte
// choosing the decimal separator, one choosing the thousands separator, then
// the text.
// Properties:
//  - ReadValue at the start reads a span that, as a field text, reads to
//    the same value bit for bit (a degree sign kept for an angle in degrees);
//  - a line ReadEquation accepts gives a function and four field texts that
//    the fields read; written back as the line "a·f(n·x + k°) = b" they give
//    the same values again, and the same unit;
//  - a refused line is refused at a place inside it, with a reason.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "input/equation_reader.h"
#include "input/parse_parameter.h"
#include "input/value_reader.h"
#include "solver/function_table.h"

namespace {

using namespace quelmar;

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
  return {FieldValue(e.a, format, AngleUse::kNotAnAngle),
          FieldValue(e.b, format, AngleUse::kNotAnAngle),
          FieldValue(e.n, format, AngleUse::kNotAnAngle),
          FieldValue(e.k, format, AngleUse::kDegrees)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // Separators as a locale or the options give them: printable ASCII that
  // is no digit, sign or symbol of the forms, the two different.
  static constexpr char kDecimal[] = {'.', ',', '\'', '~'};
  static constexpr char kThousands[] = {',', '.', ' ', '\'', '_'};
  NumberFormat format{kDecimal[data[0] % 4], kThousands[data[1] % 5]};
  if (format.thousandsSeparator == format.decimalSeparator) format.thousandsSeparator = '_';
  const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);

  const ValueRead r = ReadValue(text, 0, format);
  Require(r.end <= text.size());
  if (r.end > 0 && r.problem == ValueProblem::kNone) {
    double v = 0;
    Require(ReadParameterText(text.substr(0, r.end), format, AngleUse::kDegrees, v) ==
            ParameterProblem::kNone);
    Require(Same(v, r.value));
  }

  const EquationReading e = ReadEquation(text, format);
  if (!e.ok) {
    Require(!e.expected.empty());
    Require(e.at <= text.size());
    return 0;
  }
  const Values first = Read(e, format);
  const std::string line = e.a + "\u00B7" + std::string(RowOf(e.function).name) + "(" + e.n +
                           "\u00B7x + " + e.k + (e.radians == false ? "\u00B0" : "") + ") = " + e.b;
  const EquationReading again = ReadEquation(line, format);
  Require(again.ok);
  Require(again.function == e.function);
  Require(again.radians == e.radians);
  const Values second = Read(again, format);
  Require(Same(first.a, second.a) && Same(first.b, second.b) && Same(first.n, second.n) &&
          Same(first.k, second.k));
  return 0;
}
