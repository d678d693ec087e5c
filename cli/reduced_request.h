// SPDX-License-Identifier: GPL-3.0-or-later
// A request whose equation line comes down to basic equations: each solved
// as a request of its own, and their solutions and families united.
//
// The reducer itself is reached through a hook, so that the batch solver's
// code links no computer algebra: quelmar-solve sets it to the module it
// loads on the first line the basic reader refuses, the tests to
// ReduceEquation itself. Without a hook a refused line stays refused.
#pragma once

#include <string_view>

#include "input/equation_reader.h"
#include "input/number_format.h"
#include "reduce/reduction.h"
#include "request.h"

namespace quelmar::cli {

using ReduceFn = Reduction (*)(std::string_view line, const NumberFormat& format,
                               const EquationContext& context);
void SetReducer(ReduceFn reduce);
ReduceFn Reducer();

// The outcome of a reduced line: the union of the basic equations' lists as
// the interval, their principal solutions as the principal, and one part a
// basic equation in out.reduced; with the explanation when asked for.
void RunReduced(const Request& request, const Reduction& reduction, const NumberFormat& format,
                Outcome& out);

}  // namespace quelmar::cli
