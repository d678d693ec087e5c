// SPDX-License-Identifier: GPL-3.0-or-later
// The equation state of the main window: the selected function, the
// parameter texts and values, the results of the last solve and the display
// precision. Angles are radians except rPSolution after the principal
// solution has been derived (then it is in the display unit).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "solver/exact_rational.h"

namespace quelmar {

struct EquationState {
  std::int32_t iPrecision = 0;  // decimal digits shown, 0..3
  double rA = 0;
  double rB = 0;
  double rN = 0;
  double rK = 0;          // radians
  double rPSolution = 0;  // x0 in radians, then theta0 in the display unit
  double rSolution1 = 0;  // first base solution, radians, in [0, 2*pi]
  double rSolution2 = 0;  // second base solution, radians, in [0, 2*pi]
  double rThetaMin = 0;   // theta1 in radians, then the lower bound of x
  double rThetaMax = 0;   // theta2 in radians, then the upper bound of x
  // k, theta1 and theta2 as read, in the display unit, before the
  // conversion to radians: what the exact values of their texts agree with.
  double rKAsRead = 0;
  double rThetaMinAsRead = 0;
  double rThetaMaxAsRead = 0;
  // The exact values the six texts write, where they write one that fits
  // (ReadExactValue): what decides whether a request is exact.
  std::optional<TypedExact> exactA, exactB, exactN, exactK, exactThetaMin, exactThetaMax;
  std::string sFunction;  // one of FunctionNames
  std::string sA, sB, sN, sK, sThetaMin, sThetaMax;
  // An open end of the interval: a solution on theta1 (theta2) is left out.
  // The bound's text marks it, "(0" or "]0", "2π)" or "360[" (the texts
  // above are without the mark).
  bool bThetaMinOpen = false;
  bool bThetaMaxOpen = false;
  bool bSolvable = false;
};

}  // namespace quelmar
