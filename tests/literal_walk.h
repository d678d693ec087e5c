// SPDX-License-Identifier: GPL-3.0-or-later
// The interval walk in its plainest form: every value reached by repeated
// steps of 2*pi from each base solution between the smaller and the larger
// mapped bound, an exchange sort and a merge that compares each value with
// all earlier ones, the list reversed for a negative n so that theta ascends.
// Slow and, far from 0, inexact; the tests use it as the reference near 0
// only.
#pragma once

#include <algorithm>
#include <vector>

#include "solver/constants.h"
#include "solver/equation_state.h"

namespace quelmar::testing {

inline std::vector<double> LiteralIntervalSolutions(EquationState s, bool radians) {
  s.rThetaMin = s.rThetaMin * s.rN + s.rK;
  s.rThetaMax = s.rThetaMax * s.rN + s.rK;
  const double lower = std::min(s.rThetaMin, s.rThetaMax);
  const double upper = std::max(s.rThetaMin, s.rThetaMax);
  std::vector<double> c;
  for (double start : {s.rSolution1, s.rSolution2}) {
    double x = start;
    do {
      if (lower <= x && x <= upper) c.push_back(x);
      x = x + kTwoPi;
    } while (!(x > upper));
    x = start;
    do {
      if (lower <= x && x <= upper) c.push_back(x);
      x = x - kTwoPi;
    } while (!(x < lower));
  }
  std::vector<double> out;
  if (c.empty()) return out;
  for (std::size_t i = 0; i + 1 < c.size(); ++i)
    for (std::size_t j = i; j < c.size(); ++j)
      if (c[i] > c[j]) std::swap(c[i], c[j]);
  for (std::size_t i = 0; i < c.size(); ++i) {
    bool seen = false;
    for (std::size_t j = 0; j < i; ++j) seen = seen || c[j] == c[i];
    if (!seen) out.push_back(((c[i] - s.rK) / s.rN) / AngleFactor(radians));
  }
  if (s.rN < 0) std::reverse(out.begin(), out.end());
  return out;
}

}  // namespace quelmar::testing
