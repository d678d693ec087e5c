// SPDX-License-Identifier: GPL-3.0-or-later
// ParseParameter on any text, with separators taken from the input.
// Input: decimal separator byte, thousands separator byte, then the text.
// Properties: a failed parse leaves the value untouched; only texts holding
// a symbol can report "Unsupported parameter value"; a success reports nothing.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "input/parse_parameter.h"
#include "input/text_to_real.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const quelmar::NumberFormat format{static_cast<char>(data[0]), static_cast<char>(data[1])};
  const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
  const bool symbolic =
      text.find("\u03C0") != std::string::npos || text.find("\u221A") != std::string::npos;
  constexpr double kSentinel = -7.25e-3;
  double value = kSentinel;
  std::string error = "stale";
  try {
    quelmar::ParseParameter(text, value, error, format);
  } catch (const quelmar::ConversionError& e) {
    if (symbolic || value != kSentinel) std::abort();
    if (e.message() != "\"" + text + "\" is an invalid float") std::abort();
    return 0;
  }
  if (!error.empty()) {
    if (!symbolic || error != quelmar::kUnsupportedParameterValue) std::abort();
    if (std::memcmp(&value, &kSentinel, sizeof value) != 0) std::abort();
  }
  return 0;
}
