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
  std::size_t at = 0;           // when refused: characters (code points) before the place
  std::string expected;         // when refused: what would have made sense there
};

// Grammar, blanks allowed between the pieces (not inside a value):
//   line      side "=" side, one side a term, the other a value b
//   term      [a] ["·" | "*"] f argument
//   a         a value, "-" (for -1) or nothing (for 1)
//   f         sin | cos | tan | tg | cot | cotan | ctg | sec | csc | cosec, any case
//   argument  "(" [sign] part {sign part} ")", one part with the variable and
//             at most one without it; or, without brackets, one part with it
//   part      [value] ["·" | "*"] v ["/" j]  (n)  |  value ["°"]  (k)
//   v         one of θ x t α β φ
// A value is what ReadValue reads, or one of ½ ⅓ ⅔ ¼ ¾ ⅕ ⅙ ⅛. A "°" sets
// degrees; a pi in n or k without one sets radians; else the unit stays.
EquationReading ReadEquation(std::string_view line, const NumberFormat& format);

// The input error of a refused line, on one line:
//   equation: "2sn(x)=1" is not understood at character 2: expected a
//   function (sin, cos, tan, cot, sec or csc).
// with the line shortened as a parameter text is.
std::string EquationRefusalMessage(std::string_view line, const EquationReading& reading);

}  // namespace quelmar
