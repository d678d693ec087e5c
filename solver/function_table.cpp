// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/function_table.h"

#include <cmath>

#include "solver/arith.h"

namespace quelmar {

namespace {

constexpr bool RowsInEnumOrder() {
  for (std::size_t i = 0; i < kFunctionCount; ++i)
    if (static_cast<std::size_t>(kFunctions[i].function) != i) return false;
  return true;
}
static_assert(RowsInEnumOrder(), "kFunctions[i] must be the row of Function(i)");

// halfTurns * pi + sign * c. A term of no half turns is c itself (or its
// negation), exactly, without an addition that would turn -0 into 0.
double QuadrantValue(QuadrantTerm t, double c) {
  if (t.halfTurns == 0) return t.sign > 0 ? c : -c;
  const double turns = t.halfTurns == 1 ? kPi : kTwoPi;
  return t.sign > 0 ? Add(turns, c) : Sub(turns, c);
}

}  // namespace

std::optional<Function> FindFunction(std::string_view name) {
  for (const FunctionRow& row : kFunctions)
    if (name == row.name) return row.function;
  return std::nullopt;
}

void BaseSolutionsFromC(const FunctionRow& row, double c, bool positive, double& s1, double& s2) {
  const QuadrantTerm* terms = positive ? row.quadrant.positive : row.quadrant.negative;
  s1 = QuadrantValue(terms[0], c);
  s2 = QuadrantValue(terms[1], c);
}

std::optional<Rational> ExactQuadrantTerm(QuadrantTerm t, Rational c) {
  if (t.halfTurns == 0) return t.sign > 0 ? c : Negated(c);
  const Rational turns{t.halfTurns, 1};
  return t.sign > 0 ? Plus(turns, c) : Minus(turns, c);
}

bool ExactBaseSolutionsFromC(const FunctionRow& row, Rational c, bool positive, Rational& s1,
                             Rational& s2) {
  const QuadrantTerm* terms = positive ? row.quadrant.positive : row.quadrant.negative;
  const auto first = ExactQuadrantTerm(terms[0], c), second = ExactQuadrantTerm(terms[1], c);
  if (!first || !second) return false;
  s1 = *first;
  s2 = *second;
  return true;
}

// The values drawn by the graph. A pole is where the divisor is exactly 0;
// elsewhere a tiny divisor may overflow, which Div reports.
bool SinValue(double x, double& f) {
  f = std::sin(x);
  return true;
}

bool CosValue(double x, double& f) {
  f = std::cos(x);
  return true;
}

bool TanValue(double x, double& f) {
  f = std::tan(x);
  return true;
}

bool CotanValue(double x, double& f) {
  const double s = std::sin(x);
  if (s == 0) return false;
  f = Div(std::cos(x), s);
  return true;
}

bool SecValue(double x, double& f) {
  const double c = std::cos(x);
  if (c == 0) return false;
  f = Div(1.0, c);
  return true;
}

bool CosecValue(double x, double& f) {
  const double s = std::sin(x);
  if (s == 0) return false;
  f = Div(1.0, s);
  return true;
}

}  // namespace quelmar
