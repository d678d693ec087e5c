// SPDX-License-Identifier: GPL-3.0-or-later
// A whole solve request from fuzzed texts: function, angle mode, precision
// and six parameter texts, read from TextFields, through the solve core, the
// interval solutions and the result texts into a RecordingView.
// Input: function byte, mode/precision byte, then six texts separated by '\n'.
// Properties: exactly one outcome; an input error moves the focus; the hint
// on a bound in the other unit never faults and is one line; a listed
// interval is sorted, free of equal neighbours and inside the mapped bounds;
// the exact path leaves a request that is not exact to the walk, bit for
// bit, and lists an exact one as the nearest doubles of its exact values.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "fuzzed_request.h"
#include "input/read_parameters.h"
#include "input/text_fields.h"
#include "input/text_to_real.h"
#include "present/bound_hint.h"
#include "present/recording_view.h"
#include "present/solve_request.h"
#include "solver/arith.h"
#include "solver/exact_interval.h"
#include "solver/function_table.h"
#include "solver/interval_solutions.h"
#include "solver/solve_core.h"

using namespace quelmar;

namespace {

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// The dispatch of every view against the walk: a request that is not exact
// gets the walk's principal solution, list and mapped bounds bit for bit
// (faults included); an exact one an ascending list of distinct values,
// each the nearest double of its exact value, one exact value per entry.
void CheckDispatch(const EquationState& solved, bool radians) {
  EquationState walk = solved, dispatch = solved;
  std::optional<ExactRequest> request;
  ExactIntervalList got;
  bool dispatchFaulted = false, walkFaulted = false;
  try {
    request = SolveExactly(dispatch, radians);
    got = ListIntervalSolutions(dispatch, radians, request);
  } catch (const ArithmeticFault&) {
    dispatchFaulted = true;
  }
  IntervalSolutions want;
  try {
    want = FindIntervalSolutions(walk, radians);
  } catch (const ArithmeticFault&) {
    walkFaulted = true;
  }
  if (!request && Bits(dispatch.rPSolution) != Bits(solved.rPSolution)) std::abort();
  if (!got.isExact) {
    if (dispatchFaulted != walkFaulted) std::abort();
    if (walkFaulted) return;
    if (got.list.status != want.status || got.list.values.size() != want.values.size())
      std::abort();
    for (std::size_t i = 0; i < want.values.size(); ++i)
      if (Bits(got.list.values[i]) != Bits(want.values[i]) ||
          Bits(got.list.arguments[i]) != Bits(want.arguments[i]))
        std::abort();
    return;
  }
  if (!request || dispatchFaulted) std::abort();
  if (got.list.status != IntervalSolutions::Status::Listed) return;
  if (got.exact.size() != got.list.values.size()) std::abort();
  for (std::size_t i = 0; i < got.exact.size(); ++i) {
    if (NearestInUnit(got.exact[i], radians) != got.list.values[i]) std::abort();
    if (i > 0 && !(got.list.values[i - 1] < got.list.values[i])) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::FuzzedRequest in;
  if (!fuzzing::ReadFuzzedRequest(data, size, in)) return 0;
  const std::string& function = in.function;
  const bool radians = in.radians;
  const int precision = in.precision;
  const std::array<std::string, 6>& texts = in.texts;
  const NumberFormat format;

  // The request as the window runs it.
  {
    EquationState s;
    s.sFunction = function;
    s.iPrecision = precision;
    TextFields fields(texts, radians);
    RecordingView view;
    RequestRecord record;
    bool faulted = false;
    RequestOutcome outcome = RequestOutcome::Solved;
    try {
      outcome = RunSolveRequest(s, fields, view, format, &record);
    } catch (const ArithmeticFault&) {
      faulted = true;
    }
    // The hint on a bound in the other unit never faults (outside the
    // catch), is one line ending in a question, and is said only of a
    // request that read its bounds.
    const std::string hint = BoundUnitHint(record, format);
    if (!hint.empty()) {
      if (faulted || outcome == RequestOutcome::InputError) std::abort();
      if (hint.find('\n') != std::string::npos || hint.back() != '?') std::abort();
    }
    if (faulted) {
      if (!view.boxes.empty()) std::abort();
    } else if (outcome == RequestOutcome::Solved) {
      if (!view.boxes.empty() || view.principal.empty() || view.interval.empty()) std::abort();
    } else {
      if (view.boxes.size() != 1 || !view.principal.empty() || !view.interval.empty()) std::abort();
      if (outcome == RequestOutcome::InputError && fields.focusCalls != 1) std::abort();
    }
  }

  // The interval step on its own, to check the list itself.
  EquationState s;
  s.sFunction = function;
  s.iPrecision = precision;
  TextFields fields(texts, radians);
  std::string error;
  try {
    ReadParameters(fields, format, s, error);
    if (!error.empty() || !SolveCore(s, radians)) return 0;
    if (s.rSolution1 < 0 || s.rSolution1 > kTwoPi || s.rSolution2 < 0 || s.rSolution2 > kTwoPi)
      std::abort();
    CheckDispatch(s, radians);
    const IntervalSolutions list = FindIntervalSolutions(s, radians);
    if (list.status != IntervalSolutions::Status::Listed) return 0;
    if (list.values.size() != list.arguments.size()) std::abort();
    if (list.values.size() > kMaxListedSolutions) std::abort();
    // Inside the mapped bounds, distinct, and ascending in theta (so
    // descending in x for a negative n).
    const double lower = std::min(s.rThetaMin, s.rThetaMax);
    const double upper = std::max(s.rThetaMin, s.rThetaMax);
    const bool descending = s.rN < 0;
    for (std::size_t i = 0; i < list.arguments.size(); ++i) {
      const double x = list.arguments[i];
      if (!(lower <= x && x <= upper)) std::abort();
      if (i == 0) continue;
      const double prev = list.arguments[i - 1];
      if (!(descending ? prev > x : prev < x)) std::abort();
      if (!(list.values[i - 1] <= list.values[i])) std::abort();
    }
  } catch (const ArithmeticFault&) {
  }
  return 0;
}
