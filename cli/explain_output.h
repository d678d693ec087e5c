// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation of an outcome as quelmar-solve writes it: text lines after
// the result lines, or extra keys of the batch's output object.
#pragma once

#include <string>

#include "present/explain.h"

namespace quelmar::cli {

// "General solution: ...", "Exact: ..." (when there is an exact line),
// "Steps:" and the numbered steps, and "Note: ..." on what was left out; or
// "Reason: ..." without solution. Each line ends in "\n".
std::string ExplanationText(const Explanation& e);

// Appends "general", "exact" (only with exact values), "steps" and "note"
// (only when something was left out), or "reason", to a one-line JSON object.
void AppendExplanationJson(std::string& object, const Explanation& e);

}  // namespace quelmar::cli
