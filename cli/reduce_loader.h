// SPDX-License-Identifier: GPL-3.0-or-later
// The reducer through its module, loaded on first use.
#pragma once

#include <string_view>

#include "input/equation_reader.h"
#include "reduce/reduction.h"

namespace quelmar::cli {

// ReduceEquation from libquelmar_reduce.so, found next to the program or
// in the installed module folder; a module that cannot be loaded leaves
// the line refused (Kind::NotRead), once said on standard error.
Reduction ReduceThroughModule(std::string_view line, const NumberFormat& format,
                              const EquationContext& context);

}  // namespace quelmar::cli
