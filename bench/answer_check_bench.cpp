// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of judging one student's answer to a solved request: reading it and
// comparing it with the true families or the interval's list.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "present/answer_check.h"
#include "present/text_request.h"

namespace {

using namespace quelmar;

void Run(benchmark::State& st, const RequestRecord& r, const char* answer) {
  for (auto _ : st) {
    AnswerCheck c = CheckAnswer(r, answer, 3, NumberFormat{});
    benchmark::DoNotOptimize(c);
  }
}

// 2*sin(3*theta + 30 deg) = 1 on [0; 360].
const RequestRecord& Worked() {
  static const RequestRecord r = SolveTexts("sin", {"2", "1", "3", "30", "0", "360"}, false);
  return r;
}

// The right families: every member checked, and the written-differently test.
void BM_CheckCorrectFamilies(benchmark::State& st) {
  Run(st, Worked(), "0° + 120°k or 40° + 120°k");
}
BENCHMARK(BM_CheckCorrectFamilies);

// A period three times too long: the notes list what it misses.
void BM_CheckWrongPeriod(benchmark::State& st) { Run(st, Worked(), "0° + 360°k or 40° + 360°k"); }
BENCHMARK(BM_CheckWrongPeriod);

// A family missing: the note says why it belongs.
void BM_CheckIncomplete(benchmark::State& st) { Run(st, Worked(), "40° + 120°k"); }
BENCHMARK(BM_CheckIncomplete);

// The interval's seven solutions, one outside.
void BM_CheckIntervalList(benchmark::State& st) {
  Run(st, Worked(), "40°, 120°, 160°, 240°, 280°, 360°, 400°");
}
BENCHMARK(BM_CheckIntervalList);

// In radians with ±.
void BM_CheckRadiansPlusMinus(benchmark::State& st) {
  static const RequestRecord r = SolveTexts("cos", {"1", "-0.5", "1", "0", "0", "2π"}, true);
  Run(st, r, "±2π/3 + 2kπ");
}
BENCHMARK(BM_CheckRadiansPlusMinus);

// The interval's list of N solutions written back as the answer:
// sin(N/2·θ) = 1/2 on [0°; 360°] has N. Each value is found among the
// ascending listed ones, so the cost a value stays flat from 10 to 10,000
// (items_per_second: values a second).
void BM_CheckListScaling(benchmark::State& st) {
  const std::int64_t count = st.range(0);
  const RequestRecord r =
      SolveTexts("sin", {"1", "0.5", std::to_string(count / 2), "0", "0", "360"}, false);
  const std::string answer = r.intervalText;
  for (auto _ : st) {
    AnswerCheck c = CheckAnswer(r, answer, 3, NumberFormat{});
    benchmark::DoNotOptimize(c);
  }
  st.SetItemsProcessed(st.iterations() * count);
  st.counters["listed"] = static_cast<double>(r.interval.values.size());
}
BENCHMARK(BM_CheckListScaling)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

// N families of sin θ = 1/2, each a base shifted by whole turns, with half
// the period: every one gets its period note (what it adds), and what the
// answer covers is found once for all of them (items_per_second: families
// a second).
void BM_CheckFamiliesScaling(benchmark::State& st) {
  static const RequestRecord r = SolveTexts("sin", {"1", "0.5", "1", "0", "0", "360"}, false);
  const std::int64_t count = st.range(0);
  std::string answer;
  for (std::int64_t j = 0; j < count; ++j)
    answer += (j ? " or " : "") + std::to_string((j % 2 ? 150 : 30) + 360 * (j / 2)) + "° + 180°k";
  for (auto _ : st) {
    AnswerCheck c = CheckAnswer(r, answer, 3, NumberFormat{});
    benchmark::DoNotOptimize(c);
  }
  st.SetItemsProcessed(st.iterations() * count);
}
BENCHMARK(BM_CheckFamiliesScaling)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
