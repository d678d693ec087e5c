// SPDX-License-Identifier: GPL-3.0-or-later
// The reducer on any line, and a reduced line through the request. Checks:
// a reduction never throws; every value a basic equation of it lists solves
// the line as typed: L − R is within 1e-9 of 0 relative to its terms
// (evaluated apart from the solver, by the C library on the double), or,
// where the line is steep there (near a pole of sec²32x = 721319701), it
// changes sign within 1e-9 relative of the value (in a window narrowed, to
// 1e-15, until no pole stands in it beside the root), on lines whose numbers
// have at most six whole digits; and every such value is in the union the
// request lists, none lost.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "present/solve_request.h"
#include "present/text_request.h"
#include "reduce/reduce_equation.h"
#include "reduced_request.h"
#include "request.h"
#include "solver/function_table.h"

namespace {

void Fail(const std::string& line, const char* what, double v) {
  std::fprintf(stderr, "%s: \"%s\" at %.17g\n", what, line.c_str(), v);
  std::abort();
}

// The values of an interval field's text.
std::set<std::string> Values(const std::string& text) {
  std::set<std::string> out;
  for (std::size_t at = 0;;) {
    const std::size_t end = text.find(" ; ", at);
    out.insert(text.substr(at, end - at));
    if (end == std::string::npos) return out;
    at = end + 3;
  }
}

}  // namespace

// Whether the line's doubles can hold 1e-9: no number of more than six
// whole digits in it. A k of 9000005000° or an n of 10^9 puts the argument
// near 10^8, where one ulp of it moves the line by 10^-7 and no double
// solves it better (such lines are still read, solved and united).
bool HoldsTheTolerance(const std::string& line) {
  int run = 0;
  for (const char c : line) {
    run = c >= '0' && c <= '9' ? run + 1 : (c == '.' || c == ',' ? -1000 : 0);
    if (run > 6) return false;
  }
  return true;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quelmar;
  const std::string line(reinterpret_cast<const char*>(data), size);
  const NumberFormat format;
  const Reduction r = ReduceEquation(line, format, {"0", "360", false});
  if (r.kind != Reduction::Kind::Reduced) return 0;
  const bool radians = r.radians.value_or(false);
  const std::string t1 = r.theta1.value_or("0"), t2 = r.theta2.value_or("360");
  cli::SetReducer(&ReduceEquation);
  cli::Request request;
  request.equation = line;
  request.texts[4] = "0";
  request.texts[5] = "360";
  const cli::Outcome o = cli::Run(request, format);
  for (const BasicEquation& e : r.equations) {
    if (e.outOfRange || e.leftOut) continue;
    RequestRecord part;
    try {
      part = SolveTexts(RowOf(e.function).name, {"1", e.b, e.n, e.k, t1, t2}, radians, format);
    } catch (const std::exception&) {
      // An arithmetic fault is the request's, reported as such: the union
      // is then the fault, as a basic request's would be.
      if (o.kind != cli::Outcome::Kind::Fault) Fail(line, "a part faulted, the union not", 0);
      return 0;
    }
    if (part.outcome != RequestOutcome::Solved ||
        part.interval.status != IntervalSolutions::Status::Listed)
      continue;
    // At most kChecked values of a long list, evenly spread: each check
    // reads the line again.
    constexpr std::size_t kChecked = 64;
    const std::vector<double>& values = part.interval.values;
    const std::size_t step = values.size() / kChecked + 1;
    for (std::size_t i = 0; i < values.size() && HoldsTheTolerance(line); i += step) {
      const double v = values[i];
      const auto residual = RelativeResidual(line, format, v, radians);
      if (!residual || std::fabs(*residual) <= 1e-9) continue;
      // A sign change within 1e-9 relative of v, in a window narrowed until
      // it holds no pole beside the root.
      bool changes = false;
      for (const double scale : {1e-9, 1e-11, 1e-13, 1e-15}) {
        const double d = scale * std::max(1.0, std::fabs(v));
        const auto below = RelativeResidual(line, format, v - d, radians);
        const auto above = RelativeResidual(line, format, v + d, radians);
        changes = changes || (below && above && (*below < 0) != (*above < 0));
      }
      if (!changes) Fail(line, "a listed value does not solve the line", v);
    }
    if (o.kind != cli::Outcome::Kind::Solved) Fail(line, "a part solved, the union not", 0);
    // Each value of the part, as written, stands in the union's list.
    const std::set<std::string> listed = Values(o.interval);
    for (const std::string& v : Values(part.intervalText))
      if (v != "No solution" && !listed.count(v))
        Fail(line, "a value of a part is missing from the union", 0);
  }
  return 0;
}
