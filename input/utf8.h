// UTF-8 decoding for the parts of the input that count code points.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quelmar {

// The code points of text, or nothing when text is not valid UTF-8.
std::optional<std::u32string> DecodeUtf8(std::string_view text);

}  // namespace quelmar
