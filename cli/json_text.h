// SPDX-License-Identifier: GPL-3.0-or-later
// Writing JSON output lines without building a document for each.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace quelmar::cli {

// Appends text as a JSON string: quotes, backslashes and control characters
// escaped, invalid UTF-8 replaced by U+FFFD.
void AppendJsonString(std::string& out, std::string_view text);

// {"k1":"v1","k2":"v2",...} in the order given.
std::string JsonObject(std::initializer_list<std::pair<std::string_view, std::string_view>> fields);
// The same, appended to out.
void AppendJsonObject(std::string& out,
                      std::initializer_list<std::pair<std::string_view, std::string_view>> fields);

}  // namespace quelmar::cli
