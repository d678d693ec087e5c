// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of the interval step: far intervals, long lists, the longest exact walk.
#include <benchmark/benchmark.h>

#include "solver/constants.h"
#include "solver/interval_solutions.h"
#include "solver/solve_core.h"

namespace {

using namespace quelmar;

EquationState Prepared(double t1, double t2) {
  EquationState s;
  s.sFunction = "sin";
  s.rA = 1;
  s.rB = 0.5;
  s.rN = 1;
  s.rK = 0;
  SolveCore(s, true);
  s.rThetaMin = t1;
  s.rThetaMax = t2;
  return s;
}

// Also reports the cost per listed solution ("per_solution", in seconds).
// The list is kept from one iteration to the next, as a batch keeps it from
// one request to the next.
void Run(benchmark::State& st, double t1, double t2) {
  const EquationState prepared = Prepared(t1, t2);
  std::size_t listed = 0;
  IntervalSolutions r;
  for (auto _ : st) {
    EquationState s = prepared;
    FindIntervalSolutions(s, true, r);
    listed = r.values.size();
    benchmark::DoNotOptimize(r);
  }
  if (listed > 0)
    st.counters["per_solution"] =
        benchmark::Counter(double(listed) * double(st.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One solution, pi/6, in a short interval near 0: the fixed cost of a call.
void OneSolution(benchmark::State& st) { Run(st, 0.1, 1.0); }
// A fresh list each time, as a single request makes it.
void OneSolutionFreshList(benchmark::State& st) {
  const EquationState prepared = Prepared(0.1, 1.0);
  for (auto _ : st) {
    EquationState s = prepared;
    IntervalSolutions r = FindIntervalSolutions(s, true);
    benchmark::DoNotOptimize(r);
  }
}
// One period placed 10^8 periods from 0: about 10^8 steps per walk if walked.
void OnePeriodFarOut(benchmark::State& st) { Run(st, 1e8 * kTwoPi, 1e8 * kTwoPi + kTwoPi); }
// 50 periods: 100 solutions, a typical long list.
void HundredSolutions(benchmark::State& st) { Run(st, 0.1, 0.1 + 50 * kTwoPi); }
// 5,000 periods: exactly 10,000 solutions, the longest list shown.
void TenThousandSolutions(benchmark::State& st) { Run(st, 0.1, 0.1 + 5000 * kTwoPi); }
// The exact walk's worst case: a point just inside 65536, walked to in
// about 10,430 steps by both series.
void LongestExactWalk(benchmark::State& st) { Run(st, 65530, 65535.9); }

}  // namespace

BENCHMARK(OneSolution)->Unit(benchmark::kNanosecond);
BENCHMARK(OneSolutionFreshList)->Unit(benchmark::kNanosecond);
BENCHMARK(OnePeriodFarOut)->Unit(benchmark::kMicrosecond);
BENCHMARK(HundredSolutions)->Unit(benchmark::kMicrosecond);
BENCHMARK(TenThousandSolutions)->Unit(benchmark::kMicrosecond);
BENCHMARK(LongestExactWalk)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
