// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/equation_state.h"

namespace quelmar {

// Runs the routine of state.sFunction on rA and rB (on the standard value
// where the typed a and b make the quotient exactly one: SolveBase), then, when it found
// solutions, turns x0 into the principal solution
// theta0 = ((x0 - k) / n) / AngleFactor(radians) in state.rPSolution.
// Returns state.bSolvable. Faults of the principal solution propagate.
bool SolveCore(EquationState& state, bool radians);

}  // namespace quelmar
