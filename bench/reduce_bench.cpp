// SPDX-License-Identifier: GPL-3.0-or-later
// A reduced request solved and explained in process, through the batch
// solver's request code with the reducer linked: the reduction (GiNaC), the
// basic requests, the union and the working. Beside it the same request
// unexplained, and the basic request it compares with.
#include <benchmark/benchmark.h>

#include "reduce/reduce_equation.h"
#include "reduced_request.h"
#include "request.h"

namespace {

using namespace quelmar;

void RunLine(benchmark::State& st, const char* line, bool explain) {
  cli::SetReducer(&ReduceEquation);
  cli::Request r;
  r.equation = line;
  r.texts[4] = "0";
  r.texts[5] = "360";
  r.explain = explain;
  cli::RequestRunner runner;
  for (auto _ : st) benchmark::DoNotOptimize(runner.Run(r, NumberFormat{}));
}

void BM_ReducedQuadraticExplained(benchmark::State& st) {
  RunLine(st, "2sin²x − sin x − 1 = 0", true);
}
BENCHMARK(BM_ReducedQuadraticExplained);

void BM_ReducedQuadratic(benchmark::State& st) { RunLine(st, "2sin²x − sin x − 1 = 0", false); }
BENCHMARK(BM_ReducedQuadratic);

// A product of two functions and the Pythagorean identity.
void BM_ReducedProductExplained(benchmark::State& st) {
  RunLine(st, "sin x (2cos x − 1) = 0", true);
}
BENCHMARK(BM_ReducedProductExplained);

void BM_ReducedIdentityExplained(benchmark::State& st) { RunLine(st, "2cos²x + 3sin x = 3", true); }
BENCHMARK(BM_ReducedIdentityExplained);

// A basic line through the same code: the reducer is never called.
void BM_BasicLineExplained(benchmark::State& st) { RunLine(st, "2sin x = 1", true); }
BENCHMARK(BM_BasicLineExplained);

}  // namespace

BENCHMARK_MAIN();
