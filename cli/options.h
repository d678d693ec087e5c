// SPDX-License-Identifier: GPL-3.0-or-later
// The strict reading of quelmar-solve's options that take a value.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace quelmar::cli {

// `text` on one line: every control character (a line feed, a tab, ...)
// written as \xNN, so that a usage message quoting an argument stays the one
// line it is meant to be.
std::string OneLine(std::string_view text);

inline constexpr std::string_view kPrecisionUsage = "--precision must be 0, 1, 2 or 3";

// 0, 1, 2 or 3 written as that one digit; anything else gives nothing.
std::optional<int> PrecisionFromArgument(std::string_view text);

// The separator byte of the value of `option` (--decimal-separator or
// --thousands-separator), or the message that says why it is refused.
std::variant<char, std::string> SeparatorFromArgument(std::string_view option,
                                                      std::string_view text);

}  // namespace quelmar::cli
