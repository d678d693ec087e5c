// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/fault_report.h"

#include <array>

#include "input/text_to_real.h"
#include "input/utf8.h"

namespace quelmar {

std::string FaultReportText(std::string_view message) {
  std::string text(message);
  if (text.empty() || text.back() != '.') text.push_back('.');
  text +=
      "\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Abort to kill the program.";
  return text;
}

std::string FailureMessage(const std::exception& failure) {
  if (const auto* conversion = dynamic_cast<const ConversionError*>(&failure))
    return conversion->message();
  return failure.what();
}

namespace {
constexpr std::size_t kQuotedWhole = 200;  // characters shown whole
constexpr std::size_t kQuotedEnd = 100;    // characters kept at each end
}  // namespace

std::string ShortenedQuote(std::string_view text) {
  // One pass: the end of the first kQuotedEnd characters, and a ring of the
  // starts of the last kQuotedEnd, so that a text of millions of characters
  // needs no more memory than its result.
  std::size_t headEnd = 0;
  std::array<std::size_t, kQuotedEnd> lastStarts{};
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) {
    if (count == kQuotedEnd) headEnd = i;
    lastStarts[count % kQuotedEnd] = i;
    const std::size_t len = Utf8SequenceAt(text, i);
    i += len ? len : 1;
  }
  if (count <= kQuotedWhole) return std::string(text);
  // The oldest start in the ring is that of the kQuotedEnd-th last character.
  const std::size_t tailStart = lastStarts[count % kQuotedEnd];
  return std::string(text.substr(0, headEnd)) + "\u2026" + std::string(text.substr(tailStart));
}

std::string ReportedMessage(const std::exception& failure) {
  if (const auto* conversion = dynamic_cast<const ConversionError*>(&failure))
    return ConversionMessage(ShortenedQuote(conversion->text()));
  return FailureMessage(failure);
}

}  // namespace quelmar
