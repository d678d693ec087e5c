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

// The message of a failure that ended a request, whole: a conversion error's
// message may hold a NUL byte, where what() would stop.
std::string FailureMessage(const std::exception& failure);

// A quoted text as the fault report shows it: up to 200 characters whole,
// a longer one as its first 100 characters, "…" and its last 100, so that
// a huge paste gives a small box. Characters are UTF-8 sequences; a byte
// that starts none counts as one character.
std::string ShortenedQuote(std::string_view text);

// The message of a failure as the fault report shows it: FailureMessage,
// with a conversion error's text shortened by ShortenedQuote.
std::string ReportedMessage(const std::exception& failure);

}  // namespace quelmar
