// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/parse_parameter.h"

#include "input/shortened_quote.h"
#include "input/text_to_real.h"
#include "input/value_reader.h"

namespace quelmar {

namespace {

// Turns a parameter text into a double by trying readings in a fixed order, from the plainest to
// the most particular, and reports why when all of them refuse. ParseParameter picks the angle use
// from the field and the unit, ReadParameterText runs the readings, and ParameterMessage words the
// failure. A text with π or √ goes to ReadValue alone and ends there. Other texts get TextToReal
// before ReadValue, then once more with U+2212 and the degree sign replaced. The value is written
// just before a kNone return, so a failure leaves the caller's number as it was.
constexpr std::string_view kPiUtf8 = "\u03C0";
constexpr std::string_view kRootUtf8 = "\u221A";
constexpr std::string_view kMinusUtf8 = "\u2212";
constexpr std::string_view kDegreeUtf8 = "\u00B0";

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative there and pass
// for blanks, such as the 0xB0 that ends "°".
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// The text as TextToReal may still read it: U+2212 as "-" (in an exponent
// too), and a degree sign at the end, before any trailing blanks, taken off.
std::string Normalized(std::string_view text, bool& degrees) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t k = 0; k < text.size();) {
    if (text.substr(k, kMinusUtf8.size()) == kMinusUtf8) {
      out.push_back('-');
      k += kMinusUtf8.size();
    } else {
      out.push_back(text[k++]);
    }
  }
  std::size_t end = out.size();
  while (end > 0 && IsBlank(out[end - 1])) --end;
  // The length test comes first because end - 2 would wrap around on a shorter text.
  degrees =
      end >= kDegreeUtf8.size() &&
      std::string_view(out).substr(end - kDegreeUtf8.size(), kDegreeUtf8.size()) == kDegreeUtf8;
  // Blanks after the sign stay for TextToReal to trim: " 30° " becomes " 30 ".
  if (degrees) out.erase(end - kDegreeUtf8.size(), kDegreeUtf8.size());
  return out;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Called only after a value was read, so a misplaced "°" is reported for real numbers, not for
// arbitrary text.
ParameterProblem DegreeCheck(bool degrees, AngleUse use) {
  if (!degrees || use == AngleUse::kDegrees) return ParameterProblem::kNone;
  return use == AngleUse::kRadians ? ParameterProblem::kDegreesInRadians
                                   : ParameterProblem::kNotAnAngle;
}

}  // namespace

bool HoldsPiOrRoot(std::string_view text) {
  return Contains(text, kPiUtf8) || Contains(text, kRootUtf8);
}

ParameterProblem ReadParameterText(std::string_view text, const NumberFormat& format, AngleUse use,
                                   double& value) {
  // The common texts first, on the roads they always took: a plain decimal
  // straight away, then any plain number, which holds neither symbol
  // (TextToReal never reads one that does).
  if (const auto v = QuickDecimal(text, format)) {
    value = *v;
    return ParameterProblem::kNone;
  }
  const bool symbolic = HoldsPiOrRoot(text);
  if (!symbolic) {
    if (const auto v = TextToReal(text, format)) {
      value = *v;
      return ParameterProblem::kNone;
    }
  }
  // Blanks around a plain text are dropped, as TextToReal drops them, unless
  // a blank groups thousands; a symbolic text is taken exactly.
  const bool blankGroups =
      IsBlank(format.thousandsSeparator) && format.thousandsSeparator != format.decimalSeparator;
  // TextToReal refuses a thousands separator even at the ends of the text, so with a blank as that
  // separator " 1/2" must keep its blank here too.
  const std::string_view t = symbolic || blankGroups ? text : Trimmed(text);
  const ValueRead r = ReadValue(t, 0, format);
  // The reading counts only if it reaches the end of the text. The test for end > 0 keeps an empty
  // text, where both sizes are 0, from passing as a value.
  if (r.end > 0 && r.end == t.size()) {
    if (r.problem == ValueProblem::kZeroDivisor) return ParameterProblem::kZeroDivisor;
    if (r.problem == ValueProblem::kTooManyDigits) return ParameterProblem::kTooManyDigits;
    if (const auto p = DegreeCheck(r.degrees, use); p != ParameterProblem::kNone) return p;
    value = r.value;
    return ParameterProblem::kNone;
  }
  if (symbolic) return ParameterProblem::kUnsupported;
  // A plain number that needs U+2212 or "°" taken off: "1e−3", " 30° ".
  bool degrees = false;
  const std::string plain = Normalized(text, degrees);
  // Each replacement shortens the text ("1e−3" goes from 6 bytes to 4), so an equal size means
  // nothing changed and TextToReal has already refused this very text.
  if (plain.size() != text.size()) {
    if (const auto v = TextToReal(plain, format)) {
      if (const auto p = DegreeCheck(degrees, use); p != ParameterProblem::kNone) return p;
      value = *v;
      return ParameterProblem::kNone;
    }
  }
  return ParameterProblem::kNotANumber;
}

std::string ParameterMessage(Field field, std::string_view text, ParameterProblem problem,
                             const NumberFormat& format) {
  // Returned before the field's symbol and the quote are added.
  if (problem == ParameterProblem::kUnsupported) return std::string(kUnsupportedParameterValue);
  std::string m(FieldSymbol(field));
  m += ": \"";
  m += ShortenedQuote(text);
  m += "\" ";
  switch (problem) {
    case ParameterProblem::kNotANumber:
      m += "is not a number. Write decimals with \"";
      m += format.decimalSeparator;
      m += "\" or a form such as 1/2, \u221A3/2 or 2\u03C0/3.";
      break;
    case ParameterProblem::kZeroDivisor:
      m += "divides by zero.";
      break;
    case ParameterProblem::kTooManyDigits:
      m += "has too many digits for a fraction.";
      break;
    case ParameterProblem::kDegreesInRadians:
      m += "is in degrees, but the unit is radians. Write the angle in radians or switch to "
           "degrees.";
      break;
    case ParameterProblem::kNotAnAngle:
      m += "is not an angle: only k, \u03B8\u2081 and \u03B8\u2082 take \"\u00B0\".";
      break;
    case ParameterProblem::kNone:
    case ParameterProblem::kUnsupported:
      break;
  }
  return m;
}

void ParseParameter(std::string_view text, double& value, std::string& error,
                    const NumberFormat& format, Field field, bool radians) {
  error.clear();
  // The field is tested before the unit, so "°" on a, b or n gives kNotAnAngle in either unit.
  const AngleUse use = !IsAngleField(field) ? AngleUse::kNotAnAngle
                       : radians            ? AngleUse::kRadians
                                            : AngleUse::kDegrees;
  const ParameterProblem p = ReadParameterText(text, format, use, value);
  if (p != ParameterProblem::kNone) error = ParameterMessage(field, text, p, format);
}

}  // namespace quelmar
