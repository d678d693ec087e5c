// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 decoding for the parts of the input that count code points.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quelmar {

// Length in bytes of the valid UTF-8 sequence starting at text[i], or 0 when
// none starts there (a stray byte, a truncated or overlong sequence, a
// surrogate, a value past U+10FFFF). *codePoint receives its value.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t i, char32_t* codePoint = nullptr);

// The code points of text, or nothing when text is not valid UTF-8.
std::optional<std::u32string> DecodeUtf8(std::string_view text);

}  // namespace quelmar
