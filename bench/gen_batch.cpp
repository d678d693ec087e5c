// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a batch of typical equations for quelmar-solve, one JSON object per
// line (bench/batch_lines.h).
//   gen_batch [count] > batch.jsonl
#include <cstdio>
#include <cstdlib>
#include <random>

#include "bench/batch_lines.h"

int main(int argc, char** argv) {
  const long count = argc > 1 ? std::atol(argv[1]) : 1000000;
  std::mt19937_64 rng(7);
  for (long i = 0; i < count; ++i) std::puts(quelmar::bench::BatchLine(rng).c_str());
}
