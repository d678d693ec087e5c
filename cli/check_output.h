// SPDX-License-Identifier: GPL-3.0-or-later
// The verdict on a student's answer as quelmar-solve writes it: text lines
// after the results, or the "check" key of the batch's output object.
#pragma once

#include <string>

#include "present/answer_check.h"

namespace quelmar::cli {

// "Check: Incomplete." and each note on a line of its own, indented.
std::string CheckText(const AnswerCheck& c);

// Appends "check": {"verdict": "...", "notes": [...]} to a one-line JSON
// object; for an unreadable, a differently written or a rounded answer
// ("Correct to the nearest degree.") the verdict's sentence is the first note.
void AppendCheckJson(std::string& object, const AnswerCheck& c);

}  // namespace quelmar::cli
