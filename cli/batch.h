// SPDX-License-Identifier: GPL-3.0-or-later
// The batch mode: JSON Lines in, one JSON object per input line out.
#pragma once

#include <iosfwd>
#include <string>
#include <variant>

#include "request.h"

namespace quelmar::cli {

// A request line, or what is wrong with it. `defaults` supplies the options
// a line does not override.
std::variant<Request, std::string> ParseRequestLine(const std::string& line,
                                                    const Request& defaults);

// The output object for an outcome, on one line.
std::string OutcomeJson(const Outcome& outcome);

// Reads every line of `in`, writes one line per non-empty input line, flushed
// as it goes. Returns 0 when every line was a well-formed request, else 2.
int RunBatch(std::istream& in, std::ostream& out, const Request& defaults,
             const NumberFormat& format);

}  // namespace quelmar::cli
