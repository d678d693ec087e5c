// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of reading one parameter text: the short texts the batch generator
// writes (plain decimals, interval bounds, the pi/root forms), each timed
// alone and all of them in turn.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "input/parse_parameter.h"

namespace {

using namespace quelmar;

// The texts of gen_batch: a, b, n, k in both units, and typical bounds.
const std::vector<std::string> kTexts = {
    "1",
    "2",
    "3",
    "-2",
    "0.5",
    "√2",
    "2√3",
    "-1.5",
    "4",
    "√3/2",
    "-1",
    "√3/2",
    "-√2/2",
    "0",
    "0.25",
    "√3",
    "-3",
    "1.5",
    "30",
    "-45",
    "90",
    "12.5",
    "π/6",
    "-π/4",
    "π/2",
    "0.2",
    "360",
    "-1440",
    "3600",
    "π",
    "-3π",
    "9π",
    "12.566370614359172",
    "-25.132741228718345",
};

double Read(const std::string& text) {
  double value = 0;
  std::string error;
  ParseParameter(text, value, error, NumberFormat{}, Field::K, false);
  return value;
}

void BM_ParseParameterAll(benchmark::State& st) {
  for (auto _ : st)
    for (const std::string& t : kTexts) benchmark::DoNotOptimize(Read(t));
  st.SetItemsProcessed(st.iterations() * static_cast<long>(kTexts.size()));
}
BENCHMARK(BM_ParseParameterAll);

void BM_ParseParameter(benchmark::State& st, const char* text) {
  const std::string t = text;
  for (auto _ : st) benchmark::DoNotOptimize(Read(t));
}
BENCHMARK_CAPTURE(BM_ParseParameter, Integer, "360");
BENCHMARK_CAPTURE(BM_ParseParameter, Decimal, "-1.5");
BENCHMARK_CAPTURE(BM_ParseParameter, LongDecimal, "12.566370614359172");
BENCHMARK_CAPTURE(BM_ParseParameter, PiForm, "-π/4");
BENCHMARK_CAPTURE(BM_ParseParameter, RootForm, "-√2/2");

}  // namespace

BENCHMARK_MAIN();
