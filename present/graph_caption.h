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
  std::string equation;  // "2·sin(3θ + 30°) = 1"
  // "θ = 30° + 360°·m or …", then what the explanation left out, if anything;
  // empty when neither.
  std::string general;
  std::string exact;  // the same in exact values, empty when none
  // "Exact solutions: π/6 ; 5π/6" for an exact request whose interval was
  // listed; empty otherwise. At most kCaptionSolutions of them, then
  // " ; … (10000 in all)".
  std::string exactSolutions;
  std::vector<std::string> steps;  // how the solutions are found
  std::string reason;              // why there is no solution, empty when solved
};

inline constexpr std::size_t kCaptionSolutions = 12;

// The explanation of a solved or unsolvable request. The parts of it that
// cannot be written (a period that overflows, say) are left out, and the
// general line says so.
GraphExplanation ExplainForGraph(const RequestRecord& r, const NumberFormat& format);

}  // namespace quelmar
