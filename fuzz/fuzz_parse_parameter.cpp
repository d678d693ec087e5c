// SPDX-License-Identifier: GPL-3.0-or-later
// ParseParameter on any text, with separators, field and unit taken from
// the input. Input: decimal separator byte, thousands separator byte, a byte
// whose low bits pick the field and whose bit 3 picks radians, then the text.
// Properties: a failed parse leaves the value untouched; only texts holding
// a symbol report "Unsupported parameter value"; every other failure names
// the field and quotes the text, up to 200 characters whole and a longer one
// as its first 100 characters, "…" and its last 100; a success reports
// nothing, and a text TextToReal reads keeps TextToReal's value bit for bit.
// The exact value of a text read (ReadExactValue) is in lowest terms with a
// square-free root, pi only without a root, agrees with the value read, and
// exists for every plain decimal of up to 18 digits.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <string>

#include "input/parse_parameter.h"
#include "input/text_to_real.h"
#include "input/utf8.h"
#include "input/value_reader.h"
#include "solver/exact_value.h"

namespace {

// The message's quote of `text`, judged on the decoded text where it is UTF-8
// and by its length in bytes otherwise (a character is 1 to 4 bytes).
void CheckQuote(const std::string& text, const std::string& quote) {
  if (const auto cps = quelmar::DecodeUtf8(text)) {
    const auto shown = quelmar::DecodeUtf8(quote);
    if (!shown) std::abort();
    if (cps->size() <= 200) {
      if (quote != text) std::abort();
    } else if (shown->size() != 201 || shown->compare(0, 100, *cps, 0, 100) != 0 ||
               (*shown)[100] != U'\u2026' ||
               shown->compare(101, 100, *cps, cps->size() - 100, 100) != 0) {
      std::abort();
    }
  } else if (text.size() <= 200 ? quote != text : text.size() > 800 && quote.size() > 803) {
    std::abort();
  }
}

// A plain decimal of at most 18 digits, "-" and the separator aside, with a
// separator that is no blank, digit or sign: one whose exact value fits 64
// bits.
bool ShortDecimal(const std::string& text, char separator) {
  // A blank, digit or sign as the separator is read in ways of its own.
  const auto byte = static_cast<unsigned char>(separator);
  if (byte <= 32 || (separator >= '0' && separator <= '9') || separator == '-' || separator == '+')
    return false;
  int digits = 0, separators = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9')
      ++digits;
    else if (c == separator)
      ++separators;
    else if (!(c == '-' && i == 0))
      return false;
  }
  return digits > 0 && digits <= 18 && separators <= 1;
}

void CheckExact(const std::string& text, const quelmar::NumberFormat& format, double value) {
  const auto exact = quelmar::ReadExactValue(text, format, value);
  if (!exact) {
    if (ShortDecimal(text, format.decimalSeparator)) std::abort();
    return;
  }
  const quelmar::Rational r = exact->rational;
  if (r.den <= 0 || exact->root < 1 || (exact->pi && exact->root != 1)) std::abort();
  if (r.num == 0 ? r.den != 1 : std::gcd(r.num < 0 ? -r.num : r.num, r.den) != 1) std::abort();
  for (std::int64_t p = 2; p <= 1000 && p * p <= exact->root; ++p)
    if (exact->root % (p * p) == 0) std::abort();
  if (exact->root == 1 && !exact->pi) {
    if (quelmar::NearestDouble(r) != value) std::abort();
  } else {
    const double factor = exact->pi ? 3.141592653589793 : std::sqrt(double(exact->root));
    if (!(std::fabs(quelmar::NearestDouble(r) * factor - value) <= 1e-12 * std::fabs(value)))
      std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const quelmar::NumberFormat format{static_cast<char>(data[0]), static_cast<char>(data[1])};
  const auto field = static_cast<quelmar::Field>((data[2] & 7) % 6);
  const bool radians = data[2] & 8;
  const std::string text(reinterpret_cast<const char*>(data + 3), size - 3);
  const bool symbolic =
      text.find("\u03C0") != std::string::npos || text.find("\u221A") != std::string::npos;
  constexpr double kSentinel = -7.25e-3;
  double value = kSentinel;
  std::string error = "stale";
  quelmar::ParseParameter(text, value, error, format, field, radians);
  if (error.empty()) {
    CheckExact(text, format, value);
    if (const auto plain = quelmar::TextToReal(text, format)) {
      if (std::memcmp(&value, &*plain, sizeof value) != 0) std::abort();
    }
    return 0;
  }
  if (std::memcmp(&value, &kSentinel, sizeof value) != 0) std::abort();
  if (error == quelmar::kUnsupportedParameterValue) {
    if (!symbolic) std::abort();
    return 0;
  }
  // "<field>: \"<quote>\" <why>", the why one of the fixed reasons.
  const std::string head = std::string(quelmar::FieldSymbol(field)) + ": \"";
  if (error.compare(0, head.size(), head) != 0) std::abort();
  const std::string reasons[] = {
      std::string("\" is not a number. Write decimals with \"") + format.decimalSeparator +
          "\" or a form such as 1/2, \u221A3/2 or 2\u03C0/3.",
      "\" divides by zero.",
      "\" has too many digits for a fraction.",
      "\" is in degrees, but the unit is radians. Write the angle in radians or switch to "
      "degrees.",
      "\" is not an angle: only k, \u03B8\u2081 and \u03B8\u2082 take \"\u00B0\".",
  };
  for (const std::string& why : reasons) {
    if (error.size() >= head.size() + why.size() &&
        error.compare(error.size() - why.size(), why.size(), why) == 0) {
      CheckQuote(text, error.substr(head.size(), error.size() - why.size() - head.size()));
      return 0;
    }
  }
  std::abort();
}
