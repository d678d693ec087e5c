// SPDX-License-Identifier: GPL-3.0-or-later
// One solve request, from the six parameter texts to what is shown: the
// sequence that the window's "Solve" button and the batch solver share.
#pragma once

#include <string>

#include "input/number_format.h"
#include "input/read_parameters.h"
#include "solver/equation_state.h"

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

// Clears both results, reads the parameters, solves, shows the principal
// solution with its unit mark and then the interval list (" ; " between
// values, "No solution" when empty, or the reason no list is given).
// An arithmetic fault or a ConversionError ends the request by propagating;
// what was shown before stays, and an interval list cut short by a fault in
// its formatting keeps the values written so far.
RequestOutcome RunSolveRequest(EquationState& state, FieldSource& fields, ResultView& view,
                               const NumberFormat& format);

}  // namespace quelmar
