// SPDX-License-Identifier: GPL-3.0-or-later
// One value as students write it, read from a position in a longer text: the
// piece the parameter fields and the equation line share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "input/number_format.h"
#include "solver/exact_rational.h"

namespace quelmar {

// What went wrong with a value that was otherwise read to its end.
enum class ValueProblem {
  kNone,
  kZeroDivisor,    // a plain fraction p/0
  kTooManyDigits,  // a plain fraction whose numbers need more than 64 bits
};

struct ValueRead {
  std::size_t end = 0;   // byte offset where reading stopped; == start: nothing read
  double value = 0;      // valid when end > start and problem is kNone
  bool degrees = false;  // a degree sign closed the value (included in end)
  ValueProblem problem = ValueProblem::kNone;
};

// Reads the longest value that starts at byte `start` of `text`:
//
//   [sign] body [°]          sign "-" or U+2212; no "+" and no blanks inside
//   body:  [i] P [/j]        P is "π" or "pi" in any case: (±i × π) ÷ j
//          [i] R m [/j]      R is "√" or "sqrt" in any case, m or "(m)":
//                            (±i × √m) ÷ j
//          i / R m [/j]      (±i ÷ √m) ÷ j
//          d [/ d]           d a decimal in the regional format (digits with
//                            at most one decimal separator, no exponent); a
//                            fraction is the correctly rounded quotient
//
// i, j and m are integers of 1 to 9 digits without a leading zero, so the
// symbolic arithmetic is finite and never divides by zero; with one digit
// each, the values are those of the twenty short pi/root forms. A form that
// breaks off (a "/" not followed by what it needs) ends before it, so that
// the caller sees where reading stopped. A plain fraction with a zero
// denominator is read to its end with kZeroDivisor.
ValueRead ReadValue(std::string_view text, std::size_t start, const NumberFormat& format);

// The exact value of a whole parameter text that was read as `value` (by
// ReadParameterText): a plain number, with or without an exponent, is the
// decimal fraction it writes (59.99999999999999 is 5999999999999999/10^14,
// never 60), a plain fraction the quotient of two, a pi form a rational
// times pi and a root form a rational times the square-free root
// (12/√3 is 4√3). None for a text whose exact value needs more than 64-bit
// parts, an infinite or NaN value, and a text this reading would take for
// another value than `value` (it is then no exact value).
std::optional<TypedExact> ReadExactValue(std::string_view text, const NumberFormat& format,
                                         double value);

// The double nearest to num / den (round half to even), for num >= 0 and
// den > 0: one rounding, however large the two integers are.
double RoundedQuotient(std::uint64_t num, std::uint64_t den);

}  // namespace quelmar
