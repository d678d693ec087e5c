// SPDX-License-Identifier: GPL-3.0-or-later
// The equation a·f(n·θ + k) = b read from one line, as a textbook prints it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "input/number_format.h"
#include "solver/function_table.h"

namespace quelmar {

// What a line gives: the function and the four parameter texts, each a text
// ParseParameter reads to the value the line means, or where the line stops
// making sense and what was expected there.
struct EquationReading {
  bool ok = false;
  Function function = Function::Sin;
  std::string a, b, n, k;       // "2", "1", "3", "30" for 2sin(3θ+30°) = 1
  std::optional<bool> radians;  // the unit the line sets: true radians, false degrees
  // The interval the line gives after the equation, as the bound fields
  // take it: an open end marked "(" before θ₁ or ")" after θ₂ ("(0", "2π)").
  std::optional<std::string> theta1, theta2;
  std::size_t at = 0;    // when refused: characters (code points) before the place
  std::string expected;  // when refused: what would have made sense there
};

// What the line is read with besides its own text: the bounds given beside
// it (their "°" or π count for the unit of the whole exercise) and the unit
// that holds when neither the line nor the bounds set one (the window's, or
// --radians); a function value such as tan 2 is taken in that unit.
struct EquationContext {
  std::string_view theta1, theta2;
  bool radians = false;
};

// Grammar, blanks allowed between the pieces (not inside a value):
//   line      side "=" side [clause] ["."]
//   side      a sum of products of values, brackets, the variable and one
//             term f(argument), which may stand on both sides (collected);
//             a function of an argument without the variable is a value
//   f         sin | cos | tan | tg | cot | cotan | ctg | sec | csc | cosec, any case
//   argument  "(" sum ")", linear in the variable; or, without brackets, a
//             product: sin 2x, cos 40°, sin x/2
//   variable  any one Latin or Greek letter but π, the same throughout
//   clause    ["," | ";"] [on | for | in | over | where] interval
//   interval  relations | "(" relations ")"
//             | [v ("∈" | in)] ("[" | "(" | "]") bound ("," | ";") bound ("]" | ")" | "[")
//   relations bound ("<" | "≤" | "<=") v ("<" | "≤" | "<=") bound
// A value is what ReadValue reads, or one of ½ ⅓ ⅔ ¼ ¾ ⅕ ⅙ ⅛; an implicit
// product does not start at a digit ("2 3" is no product). Brackets nest at
// most kMaxEquationNesting deep, and a sum holds at most kMaxEquationTerms
// terms, a product as many factors, a value as many signs before it: a book
// prints a handful, and a line of a million terms would take the reader
// seconds instead of microseconds. A "°" anywhere, in the line or the
// context's bounds, sets degrees, a π radians; both at once are refused.
// A value read once and not changed keeps its text as typed; a value
// computed from several (2sin x + 1 = 3 gives b = 2) is written in the
// fields' forms (a fraction, iπ/j, i√m/j) while it stays exact, else as the
// shortest decimal that reads back to its double.
inline constexpr int kMaxEquationNesting = 64;
inline constexpr int kMaxEquationTerms = 64;
EquationReading ReadEquation(std::string_view line, const NumberFormat& format,
                             const EquationContext& context = {});

// An interval alone, as the command line's and the batch's "[0, 2π)" or
// "0 ≤ θ < 360°": the bound texts as the bound fields take them, and the unit
// its "°" or π sets, in a reading whose function and a, b, n, k are unset.
EquationReading ReadIntervalText(std::string_view text, const NumberFormat& format,
                                 bool radians = false);

// The input error of a refused line, on one line:
//   equation: "2sn(x)=1" is not understood at character 2: expected a
//   function (sin, cos, tan, cot, sec or csc).
// with the line shortened as a parameter text is; `what` names the text.
std::string EquationRefusalMessage(std::string_view line, const EquationReading& reading,
                                   std::string_view what = "equation");

}  // namespace quelmar
