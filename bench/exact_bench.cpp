// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of the exact path per request: deciding that a request is not exact
// (it then takes the walk), and answering an exact one (principal solution
// and interval list in exact values), beside the walk for the same request.
#include <benchmark/benchmark.h>

#include <string>

#include "solver/constants.h"
#include "solver/exact_interval.h"
#include "solver/interval_solutions.h"
#include "solver/solve_core.h"
#include "tests/state_from_values.h"

namespace {

using namespace quelmar;

// A state as the parameter read and the solve core leave it, from the
// values, not by SolveTexts: a whole request also runs the exact path and the
// list and leaves the bounds mapped to x in its record, so its state would
// not be the one each step below starts from; and the values here are the
// doubles themselves, not a parse of their texts.
EquationState Prepared(const char* f, double b, double n, double k, double t1, double t2,
                       bool radians) {
  EquationState s = testing::StateFromValues(f, 1, b, n, k, t1, t2, radians);
  SolveCore(s, radians);
  return s;
}

// Deciding that the request is not exact: what every other request pays.
void NotExact(benchmark::State& st, EquationState prepared, bool radians) {
  for (auto _ : st) {
    EquationState s = prepared;
    benchmark::DoNotOptimize(SolveExactly(s, radians));
  }
}

// The whole exact answer: recognising the request, the principal solution,
// the list.
void Exact(benchmark::State& st, EquationState prepared, bool radians) {
  for (auto _ : st) {
    EquationState s = prepared;
    const auto request = SolveExactly(s, radians);
    ExactIntervalList list = ListIntervalSolutions(s, radians, request);
    benchmark::DoNotOptimize(list);
  }
}

// The walk alone on the same request, for comparison.
void Walk(benchmark::State& st, EquationState prepared, bool radians) {
  for (auto _ : st) {
    EquationState s = prepared;
    IntervalSolutions list = FindIntervalSolutions(s, radians);
    benchmark::DoNotOptimize(list);
  }
}

const double kRootThreeHalf = 0.8660254037844386;

}  // namespace

// Not exact: a decimal quotient (the common case), a standard quotient with
// k of 1 radian, a standard equation with a bound of many digits.
BENCHMARK_CAPTURE(NotExact, DecimalQuotient, Prepared("sin", 0.766, 1, 0, 0, 360, false), false);
BENCHMARK_CAPTURE(NotExact, KOfOneRadian, Prepared("sin", 0.5, 1, 1, 0, kTwoPi, true), true);
BENCHMARK_CAPTURE(NotExact, BoundOfManyDigits,
                  Prepared("cos", kRootThreeHalf, 2, 30, 0, 359.1234567, false), false);
// Exact: two solutions in degrees and in radians, seven with both ends.
BENCHMARK_CAPTURE(Exact, TwoDegrees, Prepared("sin", 0.5, 1, 0, 0, 360, false), false);
BENCHMARK_CAPTURE(Exact, ThreeRadians,
                  Prepared("sin", kRootThreeHalf, 1, 2 * kPi / 3, 0, kTwoPi, true), true);
BENCHMARK_CAPTURE(Exact, SevenWithBothEnds, Prepared("sin", 0.5, 3, 30, 0, 360, false), false);
// 5,000 turns: the longest list, 10,000 solutions.
BENCHMARK_CAPTURE(Exact, TenThousand, Prepared("sin", 0.5, 1, 0, 0, 1800000, false), false);
BENCHMARK_CAPTURE(Walk, TenThousand, Prepared("sin", 0.5, 1, 0, 0, 1800000, false), false);
BENCHMARK_CAPTURE(Walk, TwoDegrees, Prepared("sin", 0.5, 1, 0, 0, 360, false), false);
BENCHMARK_CAPTURE(Walk, SevenWithBothEnds, Prepared("sin", 0.5, 3, 30, 0, 360, false), false);
BENCHMARK_MAIN();
