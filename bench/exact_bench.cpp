// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of the exact path per request: deciding that a request is not exact
// (it then takes the walk), and answering an exact one (principal solution
// and interval list in exact values), beside the walk for the same request.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <utility>

#include "input/read_parameters.h"
#include "input/text_fields.h"
#include "solver/exact_interval.h"
#include "solver/interval_solutions.h"
#include "solver/solve_core.h"

namespace {

using namespace quelmar;

// A state as the parameter read and the solve core leave it, not by
// SolveTexts: a whole request also runs the exact path and the list and
// leaves the bounds mapped to x in its record, so its state would not be
// the one each step below starts from. Exactness is decided from the texts.
EquationState Prepared(const char* f, std::array<std::string, 6> texts, bool radians) {
  EquationState s;
  s.sFunction = f;
  TextFields fields(std::move(texts), radians);
  std::string error;
  ReadParameters(fields, NumberFormat{}, s, error);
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

}  // namespace

// Not exact: a decimal quotient (the common case), a standard quotient with
// k of 1 radian, a quotient a last digit beside a standard value.
BENCHMARK_CAPTURE(NotExact, DecimalQuotient,
                  Prepared("sin", {"1", "0.766", "1", "0", "0", "360"}, false), false);
BENCHMARK_CAPTURE(NotExact, KOfOneRadian, Prepared("sin", {"1", "0.5", "1", "1", "0", "2π"}, true),
                  true);
BENCHMARK_CAPTURE(NotExact, BesideAStandardValue,
                  Prepared("cos", {"1", "0.8660254037844387", "2", "30", "0", "360"}, false),
                  false);
// Exact: two solutions in degrees and in radians, seven with both ends, a
// bound of many digits.
BENCHMARK_CAPTURE(Exact, TwoDegrees, Prepared("sin", {"1", "0.5", "1", "0", "0", "360"}, false),
                  false);
BENCHMARK_CAPTURE(Exact, ThreeRadians, Prepared("sin", {"1", "√3/2", "1", "2π/3", "0", "2π"}, true),
                  true);
BENCHMARK_CAPTURE(Exact, SevenWithBothEnds,
                  Prepared("sin", {"1", "0.5", "3", "30", "0", "360"}, false), false);
BENCHMARK_CAPTURE(Exact, BoundOfManyDigits,
                  Prepared("cos", {"1", "√3/2", "2", "30", "0", "359.1234567"}, false), false);
// 5,000 turns: the longest list, 10,000 solutions.
BENCHMARK_CAPTURE(Exact, TenThousand,
                  Prepared("sin", {"1", "0.5", "1", "0", "0", "1800000"}, false), false);
BENCHMARK_CAPTURE(Walk, TenThousand, Prepared("sin", {"1", "0.5", "1", "0", "0", "1800000"}, false),
                  false);
BENCHMARK_CAPTURE(Walk, TwoDegrees, Prepared("sin", {"1", "0.5", "1", "0", "0", "360"}, false),
                  false);
BENCHMARK_CAPTURE(Walk, SevenWithBothEnds,
                  Prepared("sin", {"1", "0.5", "3", "30", "0", "360"}, false), false);
BENCHMARK_MAIN();
