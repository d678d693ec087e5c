// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of explaining one solved request: families, exact values and the
// working, the interval's steps included.
#include <benchmark/benchmark.h>

#include "present/explain.h"
#include "present/solve_request.h"
#include "present/text_request.h"

namespace {

using namespace quelmar;

void Run(benchmark::State& st, const RequestRecord& s) {
  for (auto _ : st) {
    Explanation e = Explain(s, NumberFormat{});
    benchmark::DoNotOptimize(e);
  }
}

// 2*sin(3*theta + 30 deg) = 1 on [0; 360]: two families, seven listed values.
void BM_ExplainDegrees(benchmark::State& st) {
  static const RequestRecord s = SolveTexts("sin", {"2", "1", "3", "30", "0", "360"}, false);
  Run(st, s);
}
BENCHMARK(BM_ExplainDegrees);

// 2*sin(theta) = 1 in radians: exact values pi/6 and 5pi/6 as well.
void BM_ExplainRadiansExact(benchmark::State& st) {
  static const RequestRecord s = SolveTexts("sin", {"2", "1", "1", "0", "0", "2π"}, true);
  Run(st, s);
}
BENCHMARK(BM_ExplainRadiansExact);

// sec with a fractional n and k: no exact values, the swap step.
void BM_ExplainNotStandard(benchmark::State& st) {
  static const RequestRecord s =
      SolveTexts("sec", {"1.5", "-2.25", "0.7", "12.5", "-90", "90"}, false);
  Run(st, s);
}
BENCHMARK(BM_ExplainNotStandard);

// No solution: the reason alone.
void BM_ExplainNoSolution(benchmark::State& st) {
  static const RequestRecord s = SolveTexts("sin", {"1", "2", "1", "0", "0", "360"}, false);
  Run(st, s);
}
BENCHMARK(BM_ExplainNoSolution);

}  // namespace

BENCHMARK_MAIN();
