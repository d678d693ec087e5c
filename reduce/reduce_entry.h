// SPDX-License-Identifier: GPL-3.0-or-later
// The reducer module's entry point, shared by the module and its loader.
#pragma once

#include <cstddef>

#include "input/equation_reader.h"
#include "input/number_format.h"
#include "reduce/reduction.h"

namespace quelmar {

inline constexpr const char* kReduceModuleName = "libquelmar_reduce.so";
inline constexpr const char* kReduceEntryPoint = "quelmar_reduce_equation";
// 0 with the reduction in *out; nonzero when it ran out of memory.
using ReduceEntryFn = int (*)(const char* line, std::size_t size, const NumberFormat* format,
                              const EquationContext* context, Reduction* out);

}  // namespace quelmar
