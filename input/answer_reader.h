// SPDX-License-Identifier: GPL-3.0-or-later
// A student's answer to an equation, as written by hand: a general solution
// ("30° + 360°k or 150° + 360°k", "±π/3 + 2kπ", "(-1)^k·π/6 + kπ", "kπ"),
// a list of solutions in an interval ("30°, 150°", "{π/6; 5π/6}",
// "θ = 30° or θ = 150°", "0.524, 2.618"), or "no solution".
//
// Method: one pass over the code points turns the text into tokens (numbers,
// π or "pi", "°", single letters, signs, brackets, separators and the words
// "or", "and", "none", "no solution", "integer" and those of a clause on the
// letter); the first character it cannot take ends the tokens with a mark
// that the reader names only if it gets there. A small recursive reader then
// takes items separated by ",", ";", "or" or "and", each an optional "θ ="
// or "t ≈" and a sum of terms. A term is a product of numbers, π, "°" and at
// most one integer letter (k, n, m, l or z): the terms with the letter make
// the period, the others the base. "±" before a base and "(-1)^k" or
// "(-1)^(k+1)" before it give two families each. A closing clause on the
// letter ("k ∈ ℤ", "k ∈ Z", "(n ∈ I)", "k integer", "where k is an integer",
// "for any integer k") is read and dropped, and so is a closing full stop;
// "No solution.", "there is no solution", "no real solutions" say none. The
// reader is linear in the length of the text, and brackets nest at most 100
// deep, so that no text makes it recurse without bound.
//
// Values are kept in radians and, when the text is exact, in units of π:
// integers and fractions are exact; a decimal with a fractional part is
// taken as a rounded value, good to half a unit of its last digit (also
// with an exponent, "6.36E-15", as results far below one are shown). In
// degrees a number without π or "°" is in degrees; in radians it is in
// radians, and "°" marks degrees in either unit.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "solver/exact_rational.h"

namespace quelmar {

struct AnswerValue {
  double radians = 0;
  std::optional<Rational> piUnits;  // the exact value over π, when the text is exact
  double tolerance = 0;             // radians: half a unit of the last digit of a decimal
  std::string text;                 // as written, without surrounding blanks
  // One number as written ("78.69°", "-79", "6.36E-15"), which a student
  // rounds to its digits: the digits after its point, 0 for a whole number;
  // -1 for anything else (π/6, 2·30°, a family's base).
  int decimals = -1;
  double unit = 0;  // with decimals: radians in one unit of that number (1° or 1)
};

struct AnswerFamily {  // base + period·m for every integer m
  AnswerValue base;
  AnswerValue period;        // > 0
  std::string text;          // the item as written
  bool negatedBase = false;  // the "−" family of "±B + P·k"
};

struct Answer {
  enum class Kind { Unreadable, NoSolution, Families, Values };
  Kind kind = Kind::Unreadable;
  std::vector<AnswerFamily> families;  // Families
  std::vector<AnswerValue> values;     // Values, in the order written
  // Unreadable: the character (counted from 1) where reading stopped, and
  // what was expected there.
  std::size_t stoppedAt = 0;
  std::string problem;
};

Answer ReadAnswer(std::string_view text, bool radians);

}  // namespace quelmar
