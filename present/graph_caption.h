// SPDX-License-Identifier: GPL-3.0-or-later
// The texts above the solution graph: the equation as the request read it
// and the explanation of its solutions.
#pragma once

#include <string>
#include <vector>

#include "input/number_format.h"
#include "present/solve_request.h"

namespace quelmar {

// "2·sin(3θ + 30°) = 1" from the parameter texts as they were read: a of 1
// and n of 1 are left out, k of 0 too, and a negative k is subtracted.
std::string EquationText(const RequestRecord& r);

struct GraphExplanation {
  std::string general;             // "θ = 30° + 360°·m or …", empty when none
  std::string exact;               // the same in exact values, empty when none
  std::vector<std::string> steps;  // how the solutions are found
  std::string reason;              // why there is no solution, empty when solved
};

// The explanation of a solved or unsolvable request; empty for a fault or
// an input error.
GraphExplanation ExplainForGraph(const RequestRecord& r, const NumberFormat& format);

}  // namespace quelmar
