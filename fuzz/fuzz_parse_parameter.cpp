// SPDX-License-Identifier: GPL-3.0-or-later
// ParseParameter on any text, with separators taken from the input.
// Input: decimal separator byte, thousands separator byte, then the text.
// Properties: a failed parse leaves the value untouched; only texts holding
// a symbol can report "Unsupported parameter value"; a success reports nothing.
// The fault report of a conversion error quotes a text of up to 200
// characters whole and a longer one as its first 100 characters, "…" and
// its last 100, and ends with the two instructions.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "input/parse_parameter.h"
#include "input/text_to_real.h"
#include "input/utf8.h"
#include "present/fault_report.h"

namespace {

// The report's quote of `text`, judged on the decoded text where it is UTF-8
// and by its length in bytes otherwise (a character is 1 to 4 bytes).
void CheckReport(const std::string& text, const quelmar::ConversionError& e) {
  const std::string message = quelmar::ReportedMessage(e);
  const std::string tail = "\" is an invalid float";
  if (message.size() < 1 + tail.size() || message[0] != '"' ||
      message.compare(message.size() - tail.size(), tail.size(), tail) != 0)
    std::abort();
  const std::string quote = message.substr(1, message.size() - 1 - tail.size());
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
  const std::string report = quelmar::FaultReportText(message);
  const std::string instructions =
      "\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Abort to kill the program.";
  if (report != message + "." + instructions) std::abort();
}

}  // namespace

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
    CheckReport(text, e);
    return 0;
  }
  if (!error.empty()) {
    if (!symbolic || error != quelmar::kUnsupportedParameterValue) std::abort();
    if (std::memcmp(&value, &kSentinel, sizeof value) != 0) std::abort();
  }
  return 0;
}
