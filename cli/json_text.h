// SPDX-License-Identifier: GPL-3.0-or-later
// Writing JSON output lines without building a document for each.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "present/json_escape.h"

namespace quelmar::cli {

// {"k1":"v1","k2":"v2",...} in the order given.
std::string JsonObject(std::initializer_list<std::pair<std::string_view, std::string_view>> fields);
// The same, appended to out.
void AppendJsonObject(std::string& out,
                      std::initializer_list<std::pair<std::string_view, std::string_view>> fields);

}  // namespace quelmar::cli
