// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/solve_core.h"

#include "solver/arith.h"
#include "solver/base_solutions.h"
#include "solver/constants.h"

namespace quelmar {

int FunctionIndex(const std::string& name) {
  int index = -1;
  for (int i = 0; i < static_cast<int>(FunctionNames.size()); ++i)
    if (name == FunctionNames[i]) index = i;
  return index;
}

bool SolveCore(EquationState& s, bool radians) {
  const int index = FunctionIndex(s.sFunction);
  if (index < 0) {
    // Only the six radio buttons set the name; anything else finds nothing.
    s.bSolvable = false;
    return false;
  }
  kSolveRoutines[index](s.rA, s.rB, s.rPSolution, s.rSolution1, s.rSolution2, s.bSolvable);
  if (!s.bSolvable) return false;
  s.rPSolution = Div(Sub(s.rPSolution, s.rK), s.rN);
  s.rPSolution = Div(s.rPSolution, AngleFactor(radians));
  return true;
}

}  // namespace quelmar
