// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/shortened_quote.h"

#include <array>

#include "input/utf8.h"

namespace quelmar {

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

std::string ControlsEscaped(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string line;
  line.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      line += "\\x";
      line += kHex[byte >> 4];
      line += kHex[byte & 0xF];
    } else {
      line += c;
    }
  }
  return line;
}

}  // namespace quelmar
