// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/json_escape.h"

#include <cstdint>
#include <cstring>

#include "input/utf8.h"

namespace quelmar {

namespace {

// Plain bytes, which a JSON string takes as they are, are found eight at a
// time. In a word w, a byte b is flagged in bit 7 of its lane when
//   b >= 0x80                      : w & 0x80..80,
//   b < 0x20                       : (w - 0x20..20) & ~w & 0x80..80,
//   b == '"' or b == '\\'          : the same zero test on w ^ 0x22..22, w ^ 0x5C..5C.
// The subtractions can borrow into the lanes above a flagged byte and flag
// them too, but never a lane below the first flagged one, which is all that
// is asked: where the first byte that is not plain lies.
constexpr std::uint64_t kOnes = 0x0101010101010101;  // 0x01 in every byte
constexpr std::uint64_t kHigh = 0x8080808080808080;  // bit 7 of every byte

std::uint64_t Special(std::uint64_t w) {
  auto zero = [](std::uint64_t x) { return (x - kOnes) & ~x & kHigh; };
  const std::uint64_t control = (w - 0x20 * kOnes) & ~w & kHigh;
  return (w & kHigh) | control | zero(w ^ ('"' * kOnes)) | zero(w ^ ('\\' * kOnes));
}

bool Plain(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

// The index of the first byte from i on that is not plain, or text.size().
std::size_t SkipPlain(std::string_view text, std::size_t i) {
  static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "lanes are counted from the low byte");
  while (i + 8 <= text.size()) {
    std::uint64_t w;
    std::memcpy(&w, text.data() + i, 8);
    if (const std::uint64_t s = Special(w))
      return i + static_cast<std::size_t>(__builtin_ctzll(s)) / 8;
    i += 8;
  }
  while (i < text.size() && Plain(static_cast<unsigned char>(text[i]))) ++i;
  return i;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  static const char kHex[] = "0123456789abcdef";
  out.push_back('"');
  // Plain bytes and valid UTF-8 sequences stay in the run that is copied in
  // one piece when a byte to escape or replace ends it.
  std::size_t run = 0;
  for (std::size_t i = SkipPlain(text, 0); i < text.size(); i = SkipPlain(text, i)) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      const auto next = [&](std::size_t k) {
        return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
      };
      if (c >= 0xC2 && c <= 0xDF && (next(1) & 0xC0) == 0x80) {
        i += 2;  // a two-byte sequence, always valid with these bytes ("°", "θ")
        continue;
      }
      // A three-byte sequence ("₀", "∈"): no overlong form (E0 80..9F) and no
      // surrogate (ED A0..BF).
      if (c >= 0xE0 && c <= 0xEF && next(1) >= (c == 0xE0 ? 0xA0 : 0x80) &&
          next(1) <= (c == 0xED ? 0x9F : 0xBF) && (next(2) & 0xC0) == 0x80) {
        i += 3;
        continue;
      }
      if (const std::size_t len = Utf8SequenceAt(text, i)) {
        i += len;
        continue;
      }
    }
    out.append(text.data() + run, i - run);
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(static_cast<char>(c));
    } else if (c < 0x20) {
      out += "\\u00";
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    } else {
      out += "\xEF\xBF\xBD";  // U+FFFD for a byte that starts no valid sequence
    }
    run = ++i;
  }
  out.append(text.data() + run, text.size() - run);
  out.push_back('"');
}

}  // namespace quelmar
