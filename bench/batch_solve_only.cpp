// SPDX-License-Identifier: GPL-3.0-or-later
// The ceiling of the batch solver on a batch file: every request is read and
// its parameters converted beforehand, then only the solve is timed - the
// base solutions, the principal solution and the interval list, by the
// numeric walk alone and as a request solves (the exact answer where the
// request has one) - as equations a second. quelmar-solve's own throughput is
// measured against both.
//   batch_solve_only FILE
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "fast_request.h"
#include "input/text_fields.h"
#include "solver/exact_interval.h"
#include "solver/interval_solutions.h"
#include "solver/solve_core.h"

namespace {

struct Prepared {
  quelmar::EquationState state;
  bool radians;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: batch_solve_only FILE\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  const quelmar::cli::Request defaults;
  quelmar::cli::Request request;
  std::vector<Prepared> prepared;
  long lines = 0;
  for (std::string line; std::getline(in, line);) {
    ++lines;
    if (!quelmar::cli::ReadCommonRequest(line, defaults, request)) continue;
    Prepared p{{}, request.radians};
    p.state.sFunction = request.function;
    p.state.iPrecision = request.precision;
    quelmar::TextFields fields(request.texts, request.radians);
    std::string error;
    try {
      quelmar::ReadParameters(fields, quelmar::NumberFormat{}, p.state, error);
    } catch (const std::exception&) {
      continue;
    }
    if (error.empty()) prepared.push_back(std::move(p));
  }

  // The numeric walk alone, and the solve as a request runs it: the exact
  // answer first where the request is exact, the walk otherwise.
  for (const bool exactAnswers : {false, true}) {
    std::size_t listed = 0;
    long faults = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const Prepared& p : prepared) {
      quelmar::EquationState s = p.state;
      try {
        if (!quelmar::SolveCore(s, p.radians)) continue;
        if (exactAnswers) {
          const auto exact = quelmar::SolveExactly(s, p.radians);
          listed += quelmar::ListIntervalSolutions(s, p.radians, exact).list.values.size();
        } else {
          listed += quelmar::FindIntervalSolutions(s, p.radians).values.size();
        }
      } catch (const std::exception&) {
        ++faults;
      }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "%-22s %.3f s for %zu of %ld requests (%zu solutions listed, %ld faults): %.0f equations a "
        "second\n",
        exactAnswers ? "with exact answers:" : "numeric walk:", seconds, prepared.size(), lines,
        listed, faults, double(prepared.size()) / seconds);
  }
  return 0;
}
