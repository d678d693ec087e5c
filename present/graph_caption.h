// SPDX-License-Identifier: GPL-3.0-or-later
// The texts above the solution graph: the equation as the request read it
// and the explanation of its solutions.
#pragma once

#include <string>
#include <vector>

#include "input/number_format.h"
#include "present/solve_request.h"

namespace quelmar {

struct GraphExplanation {
  std::string equation;            // "2·sin(3θ + 30°) = 1"
  std::string general;             // "θ = 30° + 360°·m or …", empty when none
  std::string exact;               // the same in exact values, empty when none
  std::vector<std::string> steps;  // how the solutions are found
  std::string reason;              // why there is no solution, empty when solved
};

// The explanation of a solved or unsolvable request. A request whose
// explanation faults (a period that overflows, say) keeps its equation line
// when that can be written, and gets no other text.
GraphExplanation ExplainForGraph(const RequestRecord& r, const NumberFormat& format);

}  // namespace quelmar
