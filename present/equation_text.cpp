// SPDX-License-Identifier: GPL-3.0-or-later
// Method: a parameter text is first read whole by the value reader, the one
// that the fields and the equation line read it with; only a text it reads
// to the end, and that holds π, √ or a fraction of whole numbers, is an
// exact typed form. That form is then written again symbol by symbol: the
// keyboard spellings pi and sqrt become π and √, the brackets of √(m) go,
// and either minus becomes U+2212. Everything else is the field's decimal.
#include "present/equation_text.h"

#include <cmath>

#include "input/value_reader.h"
#include "present/format_result.h"
#include "present/messages.h"
#include "solver/arith.h"
#include "solver/constants.h"
#include "solver/exact_rational.h"
#include "solver/function_table.h"
#include "solver/general_solution.h"

namespace quelmar {

namespace {

constexpr std::string_view kMinusSign = "\u2212";
constexpr std::string_view kPiSymbol = "\u03C0";
constexpr std::string_view kRootSymbol = "\u221A";

// n is written as a fraction in the argument ("θ/2", "3θ/4") where it is
// exactly one (ExactN: as typed, with a denominator up to 360) with a
// denominator up to this, or when it was typed as one; beyond, as the
// decimal ("0.7θ").
constexpr std::int64_t kArgumentDenominator = 9;

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// Whether `text` continues at `at` with `word`, ASCII letters in any case.
bool StartsWithWord(std::string_view text, std::size_t at, std::string_view word) {
  if (text.size() - at < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    char c = text[at + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != word[i]) return false;
  }
  return true;
}

// "θ", "-θ", "3θ", "θ/2", "-3θ/4", "0.7θ", "πθ", "πθ/4", with n's own text;
// a fraction with a root bracketed, "(√2/2)θ" (√2θ/2 would read as √(2θ)).
std::string ThetaTimesN(const EquationState& s, const std::string& n, bool symbolic) {
  // rN == 1 and == -1 only choose a wording: a NaN compares unequal.
  if (s.rN == 1) return "θ";
  if (s.rN == -1) return "-θ";
  if (symbolic) {
    // θ before the bar: π/4θ would read as π/(4θ).
    if (const std::size_t bar = n.rfind('/'); bar != std::string::npos) {
      if (n.find(kRootSymbol) != std::string::npos) return "(" + n + ")θ";
      std::string top = n.substr(0, bar);
      if (top == "1" || top == "-1") top.pop_back();
      return top + "θ" + n.substr(bar);
    }
  }
  if (!symbolic) {
    const bool typedAsFraction = s.sN.find('/') != std::string::npos;
    const std::optional<Rational> f = ExactN(s);
    if (f && f->den != 1 && (typedAsFraction || f->den <= kArgumentDenominator)) {
      const std::int64_t p = f->num < 0 ? -f->num : f->num;
      std::string out = f->num < 0 ? "-" : "";
      if (p != 1) out += std::to_string(p);
      out += "θ/";
      out += std::to_string(f->den);
      return out;
    }
  }
  return n + "θ";
}

}  // namespace

std::string ValueText(double v, std::int32_t precision, const NumberFormat& format) {
  try {
    return FormatResult(v, precision, format);
  } catch (const ArithmeticFault&) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-∞" : "∞";
    return detail::GeneralForm(v, format.decimalSeparator);
  }
}

std::optional<std::string> TypedExactText(std::string_view text, const NumberFormat& format) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  // Only a text with a slash, π, √ or the letters of pi and sqrt can be a
  // form: the common decimals go no further (π and √ start with the bytes
  // 0xCF and 0xE2).
  if (text.find_first_of("/\xCF\xE2pPsS") == std::string_view::npos) return std::nullopt;
  const ValueRead r = ReadValue(text, 0, format);
  if (r.end != text.size() || r.problem != ValueProblem::kNone) return std::nullopt;
  if (r.degrees) text.remove_suffix(kDegreeMark.size());
  std::string out;
  out.reserve(text.size() + 4);
  bool symbol = false, fraction = false;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      out += c;
      ++i;
    } else if (c == '/') {
      out += c;
      fraction = true;
      ++i;
    } else if (c == '(' || c == ')') {
      ++i;  // only around the m of √(m)
    } else if (c == '-') {
      out += kMinusSign;
      ++i;
    } else if (text.substr(i, kMinusSign.size()) == kMinusSign) {
      out += kMinusSign;
      i += kMinusSign.size();
    } else if (text.substr(i, kPiSymbol.size()) == kPiSymbol || StartsWithWord(text, i, "pi")) {
      out += kPiSymbol;
      symbol = true;
      i += text.substr(i, kPiSymbol.size()) == kPiSymbol ? kPiSymbol.size() : 2;
    } else if (text.substr(i, kRootSymbol.size()) == kRootSymbol ||
               StartsWithWord(text, i, "sqrt")) {
      out += kRootSymbol;
      symbol = true;
      i += text.substr(i, kRootSymbol.size()) == kRootSymbol ? kRootSymbol.size() : 4;
    } else {
      return std::nullopt;  // a decimal separator: a decimal, or a fraction of decimals
    }
  }
  // A whole number is written alike either way: only a form is typed.
  if (!symbol && !fraction) return std::nullopt;
  return out;
}

EquationWords WriteEquation(const EquationState& s, bool radians, std::int32_t precision,
                            const NumberFormat& format) {
  const std::int32_t working = precision > kWorkingPrecision ? precision : kWorkingPrecision;
  EquationWords w;
  auto param = [&](double value, const std::string& text) {
    if (auto typed = TypedExactText(text, format)) {
      w.typed = true;
      return std::move(*typed);
    }
    return ValueText(value, working, format);
  };
  w.a = param(s.rA, s.sA);
  w.b = param(s.rB, s.sB);
  const auto typedN = TypedExactText(s.sN, format);
  const bool symbolicN = typedN && (typedN->find(kPiSymbol) != std::string::npos ||
                                    typedN->find(kRootSymbol) != std::string::npos);
  if (typedN) w.typed = true;
  w.argument = ThetaTimesN(s, symbolicN ? *typedN : ValueText(s.rN, working, format), symbolicN);
  // The raw comparisons only choose a wording: a NaN k compares unequal
  // and takes the general one, it raises nothing.
  if (s.rK != 0) {
    std::string magnitude;
    if (auto typed = TypedExactText(s.sK, format)) {
      w.typed = true;
      magnitude = std::move(*typed);
      if (magnitude.starts_with(kMinusSign)) magnitude.erase(0, kMinusSign.size());
    } else {
      magnitude = ValueText(std::fabs(Div(s.rK, AngleFactor(radians))), working, format);
      if (magnitude.front() == '-') magnitude.erase(0, 1);
    }
    w.argument += s.rK < 0 ? " - " : " + ";
    w.argument += magnitude;
    w.argument += UnitMark(radians);
  }
  w.argument = WithMinusSign(std::move(w.argument), w.typed);
  if (w.typed) {
    w.a = WithMinusSign(std::move(w.a), true);
    w.b = WithMinusSign(std::move(w.b), true);
  }
  return w;
}

std::string EquationText(const EquationState& s, bool radians, std::int32_t precision,
                         const NumberFormat& format) {
  return EquationText(s, WriteEquation(s, radians, precision, format));
}

std::string EquationText(const EquationState& s, const EquationWords& w) {
  const auto f = FindFunction(s.sFunction);
  if (!f) return "";
  // rA == ±1 only chooses a wording, as above.
  std::string out = s.rA == -1 ? WithMinusSign("-", w.typed) : s.rA == 1 ? "" : w.a + "·";
  out += RowOf(*f).name;
  out += "(";
  out += w.argument;
  out += ") = ";
  out += w.b;
  return out;
}

std::string ArgumentText(const EquationState& s, bool radians, std::int32_t precision,
                         const NumberFormat& format) {
  return WriteEquation(s, radians, precision, format).argument;
}

std::string WithMinusSign(std::string text, bool typed) {
  if (!typed || text.find('-') == std::string::npos) return text;
  std::string out;
  out.reserve(text.size() + 8);
  for (char c : text) {
    if (c == '-')
      out += kMinusSign;
    else
      out += c;
  }
  return out;
}

}  // namespace quelmar
