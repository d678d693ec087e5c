// SPDX-License-Identifier: GPL-3.0-or-later
// ParseParameter on any text, with separators, field and unit taken from
// the input. Input: decimal separator byte, thousands separator byte, a byte
// whose low bits pick the field and whose bit 3 picks radians, then the text.
// Properties: a failed parse leaves the value untouched; only texts holding
// a symbol report "Unsupported parameter value"; every other failure names
// the field and quotes the text, up to 200 characters whole and a longer one
// as its first 100 characters, "…" and its last 100; a success reports
// nothing, and a text TextToReal reads keeps TextToReal's value bit for bit.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "input/parse_parameter.h"
#include "input/text_to_real.h"
#include "input/utf8.h"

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
