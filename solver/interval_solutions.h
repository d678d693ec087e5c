// SPDX-License-Identifier: GPL-3.0-or-later
// The solutions of the equation that lie in the interval [theta1; theta2].
//
// Every solution is a base solution plus a whole number of turns in the
// argument x = n*theta + k. The interval is mapped into x, each series is
// collected inside it in ascending order, the two are merged with exact
// duplicates dropped, and the values are mapped back to theta in the display
// unit, in ascending order of theta.
//
// Near zero the series are built by adding or subtracting 2*pi one turn at a
// time, so the values are exactly those of a step-by-step walk. From
// |x| >= kExactWalkLimit on, the m-th value is s + m*2*pi with a single
// rounding: repeated steps would pile up their rounding errors (after 10^8
// steps the error reaches a visible fraction of a degree) and would take
// minutes. Intervals whose mapped bounds reach 2^53 or infinity cannot tell
// neighbouring solutions apart and are not listed; neither are intervals
// holding more than kMaxListedSolutions solutions.
#pragma once

#include <cstddef>
#include <vector>

#include "solver/equation_state.h"

namespace quelmar {

inline constexpr double kExactWalkLimit = 65536.0;            // 2^16, about 10,430 turns
inline constexpr double kFarBoundLimit = 9007199254740992.0;  // 2^53
inline constexpr std::size_t kMaxListedSolutions = 10000;

struct IntervalSolutions {
  enum class Status { Listed, TooMany, TooFar };
  Status status = Status::Listed;
  std::vector<double> values;     // theta values in the display unit when Listed, ascending
  std::vector<double> arguments;  // the same solutions as x = n*theta + k, in the same order
};

// Overwrites state.rThetaMin and state.rThetaMax with theta1 and theta2
// mapped to x (theta * n + k); for a negative n the first is the larger. Faults of that mapping and
// of the mapping back propagate.
IntervalSolutions FindIntervalSolutions(EquationState& state, bool radians);
// The same into result, whose buffers are reused: a caller that lists one
// request after another keeps one result and allocates its lists once.
void FindIntervalSolutions(EquationState& state, bool radians, IntervalSolutions& result);

}  // namespace quelmar
