// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/solve_request.h"

#include <cstdint>
#include <vector>

#include "present/format_result.h"
#include "present/messages.h"
#include "solver/arith.h"
#include "solver/exact_interval.h"
#include "solver/exact_rational.h"
#include "solver/interval_solutions.h"
#include "solver/solve_core.h"

namespace quelmar {

namespace {

// Writes the interval field's text for a list of values into text, each
// value formatted in place; on a fault, text holds what was written before it.
void WriteIntervalText(std::string& text, const std::vector<double>& values, std::int32_t precision,
                       bool radians, const NumberFormat& format) {
  text.clear();
  if (values.empty()) {
    text = kEmptyListText;
    return;
  }
  // Room for the common "-123.456° ; " of each value at once.
  constexpr std::size_t kTypicalBytes = 13;
  text.reserve(values.size() * kTypicalBytes);
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += kListSeparator;
    AppendFormattedResult(text, values[i], precision, format);
    if (!radians) text += kDegreeMark;
  }
}

// Whether the solution at `index` lies on the bound `bound` (theta1 or
// theta2, in the display unit as read): exactly where the list is exact,
// the rational against the bound's exact value (in radians θ = v·π equals
// r1 + r2·π only for r1 = 0 and v = r2, π being irrational); else the
// listed double against the bound as read.
bool OnBound(const ExactIntervalList& answer, const std::optional<ExactRequest>& exact,
             std::size_t index, bool upper, double bound, bool radians) {
  if (answer.isExact && exact && index < answer.exact.size()) {
    const std::optional<ExactAngle>& end = upper ? exact->upper : exact->lower;
    if (end) {
      const Rational v = answer.exact[index];
      if (radians) return end->rational.num == 0 && v == end->pi;
      const auto degrees = Times(v, Rational{180, 1});
      return degrees && *degrees == end->rational;
    }
  }
  return Eq(answer.list.values[index], bound);
}

// The open ends of the interval: a listed solution on one is left out, of
// the list and of its exact values alike. The list ascends, so only its
// first and last value can lie on an end.
void LeaveOutOpenEnds(const EquationState& s, bool radians,
                      const std::optional<ExactRequest>& exact, ExactIntervalList& answer) {
  IntervalSolutions& list = answer.list;
  if (list.status != IntervalSolutions::Status::Listed) return;
  auto drop = [&](std::size_t index) {
    list.values.erase(list.values.begin() + static_cast<std::ptrdiff_t>(index));
    list.arguments.erase(list.arguments.begin() + static_cast<std::ptrdiff_t>(index));
    if (index < answer.exact.size())
      answer.exact.erase(answer.exact.begin() + static_cast<std::ptrdiff_t>(index));
  };
  if (s.bThetaMaxOpen && !list.values.empty() &&
      OnBound(answer, exact, list.values.size() - 1, true, s.rThetaMaxAsRead, radians))
    drop(list.values.size() - 1);
  if (s.bThetaMinOpen && !list.values.empty() &&
      OnBound(answer, exact, 0, false, s.rThetaMinAsRead, radians))
    drop(0);
}

}  // namespace

RequestOutcome RunSolveRequest(EquationState& s, FieldSource& fields, ResultView& view,
                               const NumberFormat& format, RequestRecord* record) {
  // Without a record to fill, nothing is copied into one; into a record
  // whose state the request fills, not the state.
  const bool ownState = record && &record->state == &s;
  if (record) {
    record->Clear();
    if (!ownState) record->state = EquationState{};
  }
  auto done = [record, ownState, &s](RequestOutcome outcome) {
    if (record) {
      if (!ownState) record->state = s;
      record->outcome = outcome;
      record->complete = true;
    }
    return outcome;
  };
  view.SetPrincipal("");
  view.SetInterval("");
  std::string error;
  ReadParameters(fields, format, s, error);
  if (!error.empty()) {
    view.ShowInputError(error);
    return done(RequestOutcome::InputError);
  }
  if (record) {
    // Only the six names reach a request; anything else draws as sin.
    record->function = FindFunction(s.sFunction).value_or(Function::Sin);
    record->thetaMin = s.rThetaMin;  // before the bounds are mapped to x
    record->thetaMax = s.rThetaMax;
    record->radians = fields.Radians();
  }
  if (!SolveCore(s, fields.Radians())) {
    view.ShowNoSolution();
    return done(RequestOutcome::NoSolution);
  }
  const std::optional<ExactRequest> exact = SolveExactly(s, fields.Radians());
  // Formatted into the record's own text, which keeps its capacity (a fault
  // of the formatting comes before it writes: the text stays empty).
  std::string ownPrincipal;
  std::string& principal = record ? record->principalText : ownPrincipal;
  AppendFormattedResult(principal, s.rPSolution, s.iPrecision, format);
  principal += UnitMark(fields.Radians());
  view.SetPrincipal(principal);

  IntervalSolutions ownList;
  std::string ownText;
  IntervalSolutions& list = record ? record->interval : ownList;
  std::string& text = record ? record->intervalText : ownText;
  // The lists are found into the record's own buffers, which keep their
  // capacity from request to request.
  ExactIntervalList answer;
  answer.list = std::move(list);
  if (record) answer.exact = std::move(record->exactInterval);
  try {
    ListIntervalSolutions(s, fields.Radians(), exact, answer);
    if (s.bThetaMinOpen || s.bThetaMaxOpen) LeaveOutOpenEnds(s, fields.Radians(), exact, answer);
  } catch (...) {
    list = std::move(answer.list);
    list.values.clear();
    list.arguments.clear();
    throw;
  }
  list = std::move(answer.list);
  if (record) {
    record->exact = exact;
    record->intervalExact = answer.isExact;
    record->exactInterval = std::move(answer.exact);
  }
  switch (list.status) {
    case IntervalSolutions::Status::TooMany:
      text = kTooManyText;
      break;
    case IntervalSolutions::Status::TooFar:
      text = kTooFarText;
      break;
    case IntervalSolutions::Status::Listed:
      try {
        WriteIntervalText(text, list.values, s.iPrecision, fields.Radians(), format);
      } catch (...) {
        view.SetInterval(text);
        throw;
      }
      break;
  }
  view.SetInterval(text);
  return done(RequestOutcome::Solved);
}

}  // namespace quelmar
