// SPDX-License-Identifier: GPL-3.0-or-later
// The text of the report that shows a failure that ended a handler.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace quelmar {

// The message with a full stop (unless it ends in one), a blank line, then
// the two instructions, each line break CR LF.
std::string FaultReportText(std::string_view message);

// The message of a failure that ended a request: an arithmetic fault's, or
// what() of anything else that escaped.
std::string FailureMessage(const std::exception& failure);

}  // namespace quelmar
