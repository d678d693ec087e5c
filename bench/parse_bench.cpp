// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of reading one parameter text: the short texts the batch generator
// writes (plain decimals, interval bounds, the pi/root forms), each timed
// alone and all of them in turn; long texts and equation lines for the
// growth with length.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "input/equation_reader.h"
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

// Long texts of the shapes that make the readers go back and look again: the
// time per text must grow linearly with its length (BigO in the report).
std::string Repeated(std::string_view piece, std::int64_t bytes) {
  std::string text;
  while (static_cast<std::int64_t>(text.size()) < bytes) text += piece;
  return text;
}

// Texts of 256 to 2^18 pieces, a factor of 4 apart, with the growth fitted.
void LongTexts(benchmark::internal::Benchmark* b) {
  b->RangeMultiplier(4)->Range(256, 1 << 18)->Complexity();
}

void BM_ParseParameterLong(benchmark::State& st, const char* piece) {
  const std::string t = Repeated(piece, st.range(0));
  for (auto _ : st) benchmark::DoNotOptimize(Read(t));
  st.SetComplexityN(st.range(0));
}
BENCHMARK_CAPTURE(BM_ParseParameterLong, Digits, "1")->Apply(LongTexts);
BENCHMARK_CAPTURE(BM_ParseParameterLong, Fractions, "12/")->Apply(LongTexts);
BENCHMARK_CAPTURE(BM_ParseParameterLong, PiForms, "2π/3")->Apply(LongTexts);
BENCHMARK_CAPTURE(BM_ParseParameterLong, MinusSigns, "\u2212")->Apply(LongTexts);

void BM_ReadEquationLong(benchmark::State& st, const char* piece) {
  const std::string t = "2sin(3θ+30°) = " + Repeated(piece, st.range(0));
  for (auto _ : st) benchmark::DoNotOptimize(ReadEquation(t, NumberFormat{}));
  st.SetComplexityN(st.range(0));
}
BENCHMARK_CAPTURE(BM_ReadEquationLong, Digits, "1")->Apply(LongTexts);
BENCHMARK_CAPTURE(BM_ReadEquationLong, Blanks, " ")->Apply(LongTexts);
BENCHMARK_CAPTURE(BM_ReadEquationLong, Terms, "+x")->Apply(LongTexts);

void BM_ReadEquation(benchmark::State& st) {
  const std::string t = "2sin(3θ+30°) = 1";
  for (auto _ : st) benchmark::DoNotOptimize(ReadEquation(t, NumberFormat{}));
}
BENCHMARK(BM_ReadEquation);

}  // namespace

BENCHMARK_MAIN();
