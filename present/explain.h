// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation of a solved request: the general solution, its exact
// values, the steps from the equation to the answer, or why there is none.
//
// Everything here is derived from what a solve request leaves
// (RunSolveRequest): the equation state (the function, a, b, n, k, the
// parameter texts, bSolvable and the principal solution) and, for the steps
// of the interval, the request's record (the bounds as read and the listed
// solutions, exactly where the request found them exactly). The base
// solutions are computed again from a and b by the function's own routine,
// so the numbers are the ones the request used.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "input/number_format.h"
#include "present/equation_text.h"
#include "present/solve_request.h"
#include "solver/equation_state.h"

namespace quelmar {

// One family of solutions theta = base + period * m, m an integer, in the
// display unit (degrees or radians). base lies in [0, period); a base that
// would be written like the period is 0.
struct SolutionFamily {
  double base = 0;
  double period = 0;       // > 0
  std::string baseText;    // at the precision, "°" in degrees: "30°", "0.524"
  std::string periodText;  // "360°", "6.283"
};

// The same family in exact values: rational multiples of pi in radians
// ("0", "π/6", "5π/6", "2π"), rational degrees in degrees ("30°", "100/3°").
struct ExactFamily {
  std::string base;
  std::string period;
};

struct Explanation {
  bool solvable = false;
  std::string equation;                 // EquationText
  std::vector<SolutionFamily> general;  // ascending base; empty without solution
  std::vector<ExactFamily> exact;       // like general, one to one; empty without exact values
  // "θ = 30° + 360°·m or θ = 150° + 360°·m, m ∈ ℤ"; empty without solution.
  std::string generalLine;
  // "θ = π/6 + 2π·m or θ = 5π/6 + 2π·m, m ∈ ℤ". Empty without exact values,
  // and in degrees also when every exact value is a whole number of degrees
  // (the line would repeat generalLine).
  std::string exactLine;
  // The working, one line per step, unnumbered, as a textbook writes it:
  // the equation divided by a, the reference angle, the quadrants and the
  // families of the argument, the families in theta, and with a request's
  // interval the argument's interval with the m inside it, the solutions,
  // and a line on a principal solution outside the interval. Values exact
  // where they are, else decimals.
  std::vector<std::string> steps;
  std::string reason;  // why there is no solution; empty when solvable
  // What could not be written and why ("The families in θ are left out: ..."),
  // when a part of the explanation is beyond a double; empty otherwise.
  std::string note;
};

// The explanation of a request that ended solved or with no solution (an
// input error or a fault gets none), with the steps of its interval: the
// argument's interval, the m inside it, the solutions and a word on a
// principal solution outside it.
//
// Never changes the request's outcome: the parts that an arithmetic fault
// keeps from being written (a period beyond the largest double) are left out
// and `note` says so; no ArithmeticFault leaves Explain.
Explanation Explain(const RequestRecord& record, const NumberFormat& format);

// The same from the equation state alone, without the interval's steps.
Explanation Explain(const EquationState& state, bool radians, std::int32_t precision,
                    const NumberFormat& format);

}  // namespace quelmar
