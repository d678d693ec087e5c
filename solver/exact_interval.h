// SPDX-License-Identifier: GPL-3.0-or-later
// The answer of an exact request, computed in exact values.
//
// A request is exact when its equation has exact families as typed (a
// quotient exactly standard, n and k fractions: SolveGeneral); its
// principal solution is then exact, whatever the bounds. Each bound is an
// exact value as typed too, a rational or a rational multiple of pi (a
// decimal is the fraction it writes: 360.0001 is 3600001/10000, 6.283 in
// radians is compared with c*pi by the bits of pi), so every solution
// theta = base + period*m is known exactly, and whether it lies in
// [theta1; theta2] is decided exactly, ends included: a solution on an end
// is listed, and 0 is 0. Each value is shown as the double nearest to it.
//
// Everything else takes the walk of FindIntervalSolutions, unchanged. So
// does the list of an exact request whose bound is a root form, and one in
// the rare case that a comparison or a rounding cannot be decided with the
// bits kept (see exact_value.h).
#pragma once

#include <optional>
#include <vector>

#include "solver/equation_state.h"
#include "solver/exact_value.h"
#include "solver/general_solution.h"
#include "solver/interval_solutions.h"

namespace quelmar {

// The exact data of a solved request, values in units of pi.
struct ExactRequest {
  int count = 0;              // families, 1 or 2
  ExactPiFamily families[2];  // theta = base + period*m, period > 0
  Rational n, k;              // k in units of pi
  // theta1 and theta2 in the display unit; none for a root form.
  std::optional<ExactAngle> lower, upper;
  Rational principal;  // theta0
};

// The listed solutions of an exact request: the list as FindIntervalSolutions
// gives it, and each value exactly, in units of pi.
struct ExactIntervalList {
  IntervalSolutions list;
  bool isExact = false;         // found by the exact path
  std::vector<Rational> exact;  // then one per list.values entry when Listed
};

// A typed bound as an exact angle in the display unit (a rational, or a
// rational multiple of pi); none for a root form or a text of no exact value.
std::optional<ExactAngle> ExactBound(const std::optional<TypedExact>& typed);

// For a state after SolveCore found solutions: the exact data when the
// request is exact, with state.rPSolution set to the double nearest the
// exact principal solution; otherwise none, and the state is left as it is.
std::optional<ExactRequest> SolveExactly(EquationState& state, bool radians);

// The interval solutions of an exact request, like FindIntervalSolutions
// (the same mapped bounds into state, the same faults, the same limits);
// none, with the state untouched, where the exact values cannot be decided.
std::optional<ExactIntervalList> FindExactIntervalSolutions(EquationState& state, bool radians,
                                                            const ExactRequest& request);
// The same into out, whose buffers are reused; false where the by-value form
// gives none (out's contents are then unspecified, the state untouched).
bool FindExactIntervalSolutions(EquationState& state, bool radians, const ExactRequest& request,
                                ExactIntervalList& out);

namespace detail {
// The same list found member by member as rationals, without the integer
// progression that FindExactIntervalSolutions takes where its parts fit:
// for the test that holds the two to the same lists byte for byte.
bool FindExactIntervalSolutionsByMembers(EquationState& state, bool radians,
                                         const ExactRequest& request, ExactIntervalList& out);
}  // namespace detail

// Both in one: the exact list when `request` is given and decides, else the
// walk. What every view of a request lists.
ExactIntervalList ListIntervalSolutions(EquationState& state, bool radians,
                                        const std::optional<ExactRequest>& request);
// The same into out, whose buffers are reused: a caller that lists one
// request after another allocates its lists once.
void ListIntervalSolutions(EquationState& state, bool radians,
                           const std::optional<ExactRequest>& request, ExactIntervalList& out);

// A value in units of pi as the nearest double in the display unit
// (degrees: 180 times it); none where it cannot be decided or does not fit.
std::optional<double> NearestInUnit(Rational piUnits, bool radians);

}  // namespace quelmar
