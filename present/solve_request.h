// SPDX-License-Identifier: GPL-3.0-or-later
// One solve request, from the six parameter texts to what is shown: the
// sequence that the window's "Solve" button and the batch solver share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "input/number_format.h"
#include "input/read_parameters.h"
#include "solver/equation_state.h"
#include "solver/exact_interval.h"
#include "solver/function_table.h"
#include "solver/interval_solutions.h"

namespace quelmar {

// Where a request shows its results and boxes.
class ResultView {
 public:
  virtual ~ResultView() = default;
  virtual void SetPrincipal(const std::string& text) = 0;
  virtual void SetInterval(const std::string& text) = 0;
  virtual void ShowInputError(const std::string& message) = 0;  // "Invalid data" box
  virtual void ShowNoSolution() = 0;                            // no-solution box
};

enum class RequestOutcome { InputError, NoSolution, Solved };

// What one request read and found, for views that draw it afterwards (the
// equation state keeps only the mapped bounds and the principal solution).
// Filled as far as the request got: `outcome` is set last, so a request
// ended by a fault leaves `complete` false.
struct RequestRecord {
  bool complete = false;
  RequestOutcome outcome = RequestOutcome::InputError;
  Function function = Function::Sin;
  double thetaMin = 0, thetaMax = 0;  // the interval as read, radians
  bool radians = false;
  IntervalSolutions interval;  // the listed solutions (Solved)
  std::string principalText;   // what the principal field shows (Solved)
  std::string intervalText;    // what the interval field shows (Solved)
  // The exact data of an exact request (Solved); when the list came from
  // it too (intervalExact), the listed solutions in exact values, units of
  // pi, one per interval.values entry.
  std::optional<ExactRequest> exact;
  bool intervalExact = false;
  std::vector<Rational> exactInterval;
  // As the request left it: the texts and values read, the base solutions
  // and the principal solution (Solved), the interval bounds mapped to x.
  EquationState state;

  // As a new record, but for `state` (which the request sets whole, or fills
  // in place when it is the request's own), the capacity of the lists and
  // texts kept: a record reused from request to request allocates them
  // once. Member by member, since building a new record and moving it in cost
  // more than a plain request's formatting: a new member is reset here too.
  void Clear() {
    complete = false;
    outcome = RequestOutcome::InputError;
    function = Function::Sin;
    thetaMin = thetaMax = 0;
    radians = false;
    interval.status = IntervalSolutions::Status::Listed;
    interval.values.clear();
    interval.arguments.clear();
    principalText.clear();
    intervalText.clear();
    exact.reset();
    intervalExact = false;
    exactInterval.clear();
  }
};

// Clears both results, reads the parameters, solves, shows the principal
// solution with its unit mark and then the interval list (both in exact
// values, as the nearest doubles, when the request is exact: SolveExactly) (" ; " between
// values, "No solution" when empty, or the reason no list is given).
// An arithmetic fault ends the request by propagating;
// what was shown before stays, and an interval list cut short by a fault in
// its formatting keeps the values written so far.
// When record is given, it is cleared and filled with what the request read
// and found. A state that is the record's own (`&record->state`) is filled
// in place, as the caller set it up, and not copied.
RequestOutcome RunSolveRequest(EquationState& state, FieldSource& fields, ResultView& view,
                               const NumberFormat& format, RequestRecord* record = nullptr);

}  // namespace quelmar
