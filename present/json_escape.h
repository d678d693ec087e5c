// SPDX-License-Identifier: GPL-3.0-or-later
// Text as a JSON string, for every writer of JSON lines: the batch solver's
// answers and the worksheet's exercises and memo.
#pragma once

#include <string>
#include <string_view>

namespace quelmar {

// Appends text as a JSON string: quotes, backslashes and control characters
// escaped, invalid UTF-8 replaced by U+FFFD.
void AppendJsonString(std::string& out, std::string_view text);

// The index of the first byte from `from` on that a JSON string cannot hold
// as it is (a quote, a backslash, a control character) or that is not
// ASCII, or text.size(); eight bytes at a time.
std::size_t SkipPlainJson(std::string_view text, std::size_t from);

}  // namespace quelmar
