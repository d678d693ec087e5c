// SPDX-License-Identifier: GPL-3.0-or-later
// The batch mode: JSON Lines in, one JSON object per input line out.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "line_reader.h"
#include "output.h"
#include "request.h"

namespace quelmar::cli {

// A request line, or what is wrong with it. `defaults` supplies the options
// a line does not override.
std::variant<Request, std::string> ParseRequestLine(const std::string& line,
                                                    const Request& defaults);

// The output object for an outcome, on one line.
std::string OutcomeJson(const Outcome& outcome);
void AppendOutcomeJson(std::string& out, const Outcome& outcome);

// {"invalidRequest": "line N: problem"}.
std::string InvalidRequestJson(long long number, const std::string& problem);

// The answer to one input line: its JSON object, without the "\n".
struct Answer {
  std::string json;
  bool invalidRequest = false;  // the line was not a well-formed request
};

// The answer to input line `number` (from 1): the outcome of the request, or
// an invalidRequest object. Nothing for a blank line. The only exception it
// lets through is std::bad_alloc.
std::optional<Answer> AnswerLine(const std::string& line, long long number, const Request& defaults,
                                 const NumberFormat& format);

// Working space that one line after another reuses.
struct LineScratch {
  Request request;
  RequestRunner runner;
};

// Appends the answer to input line `number` and its "\n" to out, as
// AnswerLine gives it; nothing for a blank line. True when the line was not a
// well-formed request.
bool AppendAnswer(std::string& out, const std::string& line, long long number,
                  const Request& defaults, const NumberFormat& format, LineScratch& scratch);

// Reads every line of `in`, writes one line per non-blank input line. The
// answers go out in large blocks, and whenever no further input is waiting,
// so a reader answering line by line gets each answer at once. Returns 0 when every line was a
// well-formed request, else 2. A failed read or write throws StreamError;
// the lines answered before it stay written.
int RunBatch(LineReader& in, Output& out, const Request& defaults, const NumberFormat& format);

}  // namespace quelmar::cli
