// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/solve_request.h"

#include <cstdint>
#include <vector>

#include "present/format_result.h"
#include "present/messages.h"
#include "solver/exact_interval.h"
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

}  // namespace

RequestOutcome RunSolveRequest(EquationState& s, FieldSource& fields, ResultView& view,
                               const NumberFormat& format, RequestRecord* record) {
  // Without a record to fill, nothing is copied into one.
  if (record) record->Clear();
  auto done = [record, &s](RequestOutcome outcome) {
    if (record) {
      record->state = s;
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
  std::string principal =
      WithUnit(FormatResult(s.rPSolution, s.iPrecision, format), fields.Radians());
  view.SetPrincipal(principal);
  if (record) record->principalText = std::move(principal);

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
