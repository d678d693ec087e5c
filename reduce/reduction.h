// SPDX-License-Identifier: GPL-3.0-or-later
// What a reduction gives: the working that brings a line down to basic
// equations, and those equations in the fields' texts. Plain data, so that
// the rooms that show a reduction need not link the reducer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "solver/function_table.h"

namespace quelmar {

// One basic equation f(n·θ + k) = b of a reduction, in the fields' texts.
struct BasicEquation {
  Function function = Function::Sin;
  std::string b, n, k;  // texts ParseParameter reads: "-1/2", "√3/2", "2", "30"
  std::string text;     // "sin x = −1/2", as the working writes it
  // No solution: the value lies outside the function's range.
  bool outOfRange = false;
  // Its solutions are where a term of the equation as written is undefined.
  bool leftOut = false;
  std::string note;  // why, for either: "sin x = 2: no solution, |sin x| ≤ 1"
};

struct Reduction {
  enum class Kind {
    NotRead,  // not an equation of trigonometric functions the reducer reads
    Refused,  // read, but outside the forms it reduces: `reason` says why
    Reduced,
  };
  Kind kind = Kind::NotRead;
  std::string reason;              // Refused: "sin x = x: θ outside a trigonometric function"
  std::vector<std::string> steps;  // the working of the reduction, one line a step
  std::vector<BasicEquation> equations;       // in the order the factors give them
  std::optional<bool> radians;                // the unit the line sets
  std::optional<std::string> theta1, theta2;  // the interval the line gives, as ReadEquation's
};

}  // namespace quelmar
