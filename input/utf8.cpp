// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/utf8.h"

namespace quelmar {

// Decodes UTF-8 one sequence at a time: the high bits of the lead byte give the length, and each
// later byte adds six bits. DecodeUtf8 steps by the returned length and gives up the whole text at
// the first 0. The index must be below the text's size, since the lead byte is read unchecked.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t i, char32_t* codePoint) {
  const auto b0 = static_cast<unsigned char>(text[i]);
  std::size_t len;
  char32_t cp;
  if (b0 < 0x80) {
    len = 1;
    cp = b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    len = 2;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4;
    cp = b0 & 0x07;
  } else {
    return 0;
  }
  if (i + len > text.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(text[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  // Indexed by length, the smallest value needing that many bytes: C0 80 decodes to 0, below 0x80,
  // and is refused.
  static constexpr char32_t kMinOf[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMinOf[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  if (codePoint) *codePoint = cp;
  return len;
}

std::optional<std::u32string> DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp;
    const std::size_t len = Utf8SequenceAt(text, i, &cp);
    if (len == 0) return std::nullopt;
    out.push_back(cp);
    i += len;
  }
  return out;
}

}  // namespace quelmar
