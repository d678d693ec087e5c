// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of libquelmar_reduce.so, the reducer as quelmar-solve
// loads it: only on a line the basic reader refuses, so that a basic
// request maps neither GiNaC nor CLN.
#include <exception>
#include <new>

#include "reduce/reduce_entry.h"
#include "reduce/reduce_equation.h"

extern "C" __attribute__((visibility("default"))) int quelmar_reduce_equation(
    const char* line, std::size_t size, const quelmar::NumberFormat* format,
    const quelmar::EquationContext* context, quelmar::Reduction* out) {
  try {
    *out = quelmar::ReduceEquation(std::string_view(line, size), *format, *context);
    return 0;
  } catch (...) {
    return 1;  // out of memory: the line stays refused
  }
}
