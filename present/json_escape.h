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

}  // namespace quelmar
