// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/solve_request.h"

#include <cstdint>
#include <vector>

#include "present/format_result.h"
#include "present/messages.h"
#include "solver/interval_solutions.h"
#include "solver/solve_core.h"

namespace quelmar {

namespace {

std::string WithUnit(std::string text, bool radians) {
  if (!radians) text += kDegreeMark;
  return text;
}

// The interval field's text for a list of values; on a fault, partial holds
// what was written before it.
std::string IntervalText(const std::vector<double>& values, std::int32_t precision, bool radians,
                         const NumberFormat& format, std::string& partial) {
  partial.clear();
  if (values.empty()) return std::string(kEmptyListText);
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) partial += kListSeparator;
    partial += WithUnit(FormatResult(values[i], precision, format), radians);
  }
  return partial;
}

}  // namespace

RequestOutcome RunSolveRequest(EquationState& s, FieldSource& fields, ResultView& view,
                               const NumberFormat& format) {
  view.SetPrincipal("");
  view.SetInterval("");
  std::string error;
  ReadParameters(fields, format, s, error);
  if (!error.empty()) {
    view.ShowInputError(error);
    return RequestOutcome::InputError;
  }
  if (!SolveCore(s, fields.Radians())) {
    view.ShowNoSolution();
    return RequestOutcome::NoSolution;
  }
  view.SetPrincipal(WithUnit(FormatResult(s.rPSolution, s.iPrecision, format), fields.Radians()));

  const IntervalSolutions list = FindIntervalSolutions(s, fields.Radians());
  switch (list.status) {
    case IntervalSolutions::Status::TooMany:
      view.SetInterval(std::string(kTooManyText));
      break;
    case IntervalSolutions::Status::TooFar:
      view.SetInterval(std::string(kTooFarText));
      break;
    case IntervalSolutions::Status::Listed: {
      std::string partial;
      try {
        view.SetInterval(
            IntervalText(list.values, s.iPrecision, fields.Radians(), format, partial));
      } catch (...) {
        view.SetInterval(partial);
        throw;
      }
      break;
    }
  }
  return RequestOutcome::Solved;
}

}  // namespace quelmar
