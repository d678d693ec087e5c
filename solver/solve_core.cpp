// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/solve_core.h"

#include "solver/function_table.h"
#include "solver/general_solution.h"
#include "solver/theta_mapping.h"

namespace quelmar {

bool SolveCore(EquationState& s, bool radians) {
  const auto f = FindFunction(s.sFunction);
  if (!f) {
    // Only the six radio buttons set the name; anything else finds nothing.
    s.bSolvable = false;
    return false;
  }
  SolveBase(s, s.rPSolution, s.rSolution1, s.rSolution2, s.bSolvable);
  if (!s.bSolvable) return false;
  s.rPSolution = ThetaOfX(s.rPSolution, s.rK, s.rN, radians);
  return true;
}

}  // namespace quelmar
