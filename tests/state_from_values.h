// SPDX-License-Identifier: GPL-3.0-or-later
// A state as the parameter read leaves it, from values instead of texts: k,
// theta1 and theta2 in the display unit, kept as read and converted to
// radians. For the tests that start from chosen or random doubles rather
// than from what a user types: with no typed texts, the state holds no
// exact values, and such a request is never exact.
#pragma once

#include <string>
#include <string_view>

#include "solver/constants.h"
#include "solver/equation_state.h"

namespace quelmar::testing {

inline EquationState StateFromValues(std::string_view f, double a, double b, double n, double k,
                                     double t1, double t2, bool radians) {
  EquationState s;
  s.sFunction = std::string(f);
  s.rA = a;
  s.rB = b;
  s.rN = n;
  s.rKAsRead = k;
  s.rThetaMinAsRead = t1;
  s.rThetaMaxAsRead = t2;
  s.rK = k * AngleFactor(radians);
  s.rThetaMin = t1 * AngleFactor(radians);
  s.rThetaMax = t2 * AngleFactor(radians);
  return s;
}

}  // namespace quelmar::testing
