// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of quelmar-solve: which arguments are options, and the
// strict reading of the options that take a value.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quelmar::cli {

struct Arguments {
  // The values of the options that take one, as written; a value missing at
  // the end of the command line is the empty text. A later occurrence
  // overrides an earlier one.
  std::optional<std::string> precision, decimalSeparator, thousandsSeparator;
  std::vector<std::string> flags;        // every other option, for the option parser
  std::vector<std::string> positionals;  // the function name and the parameter texts
};

// Options come before the function name: every argument up to the first one
// that does not start with "-" (a lone "-" included) is an option, and from
// there on every argument is a parameter text, "-h" and "--1" included.
// "--" ends the options too. A valued option takes the next argument as its
// value, or its "=value" part.
Arguments SplitArguments(int argc, const char* const* argv);

inline constexpr std::string_view kPrecisionUsage = "--precision must be 0, 1, 2 or 3";

// 0, 1, 2 or 3 written as that one digit; anything else gives nothing.
std::optional<int> PrecisionFromArgument(std::string_view text);

// The separator byte of the value of `option` (--decimal-separator or
// --thousands-separator), or the message that says why it is refused.
std::variant<char, std::string> SeparatorFromArgument(std::string_view option,
                                                      std::string_view text);

}  // namespace quelmar::cli
