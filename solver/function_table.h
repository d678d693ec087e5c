// SPDX-License-Identifier: GPL-3.0-or-later
// The six functions of a*f(n*theta + k) = b, one row each: everything the
// solver, the explanation, the graph and the batch solver know about a
// function is read from its row, never from its position.
//
// Three of them are direct (sin, cos, tan): their routine divides b by a and
// takes the inverse function. The other three are reciprocals of a direct
// one (cotan = 1/tan, sec = 1/cos, cosec = 1/sin): a*f(x) = b is then
// direct(x) = a/b, solved by the direct routine with a and b swapped. A
// row's standard values and quadrant rule are those of the function that
// solves it, so a reciprocal row repeats its direct function's.
//
// The base solutions in one turn follow from the reference angle
// c = direct^-1(|q|) by the quadrant rule: each is a whole number of half
// turns plus or minus c, one pair for q > 0 and one for q <= 0. The same
// rule gives them in doubles (BaseSolutionsFromC) and in exact multiples of
// pi (ExactBaseSolutionsFromC), so the two cannot drift apart.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "solver/base_solutions.h"
#include "solver/constants.h"
#include "solver/exact_rational.h"
#include "solver/inverse_trig.h"

namespace quelmar {

enum class Function { Sin, Cos, Tan, Cotan, Sec, Cosec };

inline constexpr std::size_t kFunctionCount = 6;

// num * sqrt(root) / den with root 1, 2 or 3: the exact form of a standard
// quotient (1/2 is {1, 1, 2}, -sqrt(3)/2 is {-1, 3, 2}, 0 is {0, 1, 1}).
// {1, 0, 0} stands for the infinite quotient of cotan with b = 0.
struct Surd {
  int num = 0;
  int root = 1;
  int den = 1;
};

// A quotient whose inverse is a simple fraction of pi.
struct StandardValue {
  double value;  // the double of the parser's form, e.g. sqrt(3)/2
  Surd surd;     // positive
  Rational arc;  // the direct function's inverse of it, in units of pi
};

// One base solution: halfTurns * pi + sign * c.
struct QuadrantTerm {
  int halfTurns;  // 0, 1 or 2
  int sign;       // +1 or -1
};

// The two base solutions s1, s2 in [0, 2*pi] for q > 0 and for q <= 0,
// the inverse of -|q| from c = the inverse of |q|, and the quadrants I to
// IV where the function is positive (it is negative in the others).
struct QuadrantRule {
  QuadrantTerm positive[2];
  QuadrantTerm negative[2];
  QuadrantTerm inverseOfNegative;
  bool positiveIn[4];
};

// f(x) for the graph; false at a pole. May raise ArithmeticFault where the
// value overflows.
using ValueRoutine = bool (*)(double x, double& f);

bool SinValue(double x, double& f);
bool CosValue(double x, double& f);
bool TanValue(double x, double& f);
bool CotanValue(double x, double& f);
bool SecValue(double x, double& f);
bool CosecValue(double x, double& f);

struct FunctionRow {
  Function function;
  std::string_view name;  // as the window and the batch spell it: "cotan"
  Function direct;        // the function whose inverse solves it: sin, cos or tan
  bool reciprocal;        // f = 1/direct: the routine's quotient is a/b, not b/a
  double period;          // of f(x), radians
  bool poles;             // f has poles, at poleBase + pi*m
  double poleBase;
  SolveRoutine solve;  // the base-solution routine
  ValueRoutine value;
  // Of the direct function:
  std::string_view inverseName;  // "arcsin"
  double (*inverse)(double);
  std::span<const StandardValue> standards;  // ascending, all >= 0
  QuadrantRule quadrant;
};

// clang-format off
// sin: arcsin of each.
inline constexpr StandardValue kSinStandards[] = {
    {0.0,                {0, 1, 1}, {0, 1}},
    {0.5,                {1, 1, 2}, {1, 6}},
    {0.7071067811865476, {1, 2, 2}, {1, 4}},  // sqrt(2)/2
    {0.8660254037844386, {1, 3, 2}, {1, 3}},  // sqrt(3)/2
    {1.0,                {1, 1, 1}, {1, 2}},
};
// cos: arccos of each (pi/2 - arcsin).
inline constexpr StandardValue kCosStandards[] = {
    {0.0,                {0, 1, 1}, {1, 2}},
    {0.5,                {1, 1, 2}, {1, 3}},
    {0.7071067811865476, {1, 2, 2}, {1, 4}},  // sqrt(2)/2
    {0.8660254037844386, {1, 3, 2}, {1, 6}},  // sqrt(3)/2
    {1.0,                {1, 1, 1}, {0, 1}},
};
// tan: arctan of each.
inline constexpr StandardValue kTanStandards[] = {
    {0.0,                {0, 1, 1}, {0, 1}},
    {0.5773502691896257, {1, 3, 3}, {1, 6}},  // sqrt(3)/3
    {1.0,                {1, 1, 1}, {1, 4}},
    {1.7320508075688772, {1, 3, 1}, {1, 3}},  // sqrt(3)
};

// sin: c and pi - c above the axis (y > 0), pi + c and 2pi - c below it; odd.
inline constexpr QuadrantRule kSinQuadrants = {
    {{0, 1}, {1, -1}}, {{1, 1}, {2, -1}}, {0, -1}, {true, true, false, false}};
// cos: c and 2pi - c right of it (x > 0), pi - c and pi + c left of it;
// arccos(-v) = pi - arccos(v).
inline constexpr QuadrantRule kCosQuadrants = {
    {{0, 1}, {2, -1}}, {{1, -1}, {1, 1}}, {1, -1}, {true, false, false, true}};
// tan: c and pi + c where x and y have one sign, pi - c and 2pi - c
// otherwise; odd.
inline constexpr QuadrantRule kTanQuadrants = {
    {{0, 1}, {1, 1}}, {{1, -1}, {2, -1}}, {0, -1}, {true, false, true, false}};

// In the order of the window's radio buttons.
inline constexpr std::array<FunctionRow, kFunctionCount> kFunctions = {{
  // function         name     direct          recip. period  poles  poleBase solve       value
  {Function::Sin,   "sin",   Function::Sin, false, kTwoPi, false, 0.0,     SolveSin,   SinValue,
   "arcsin", Arcsin, kSinStandards, kSinQuadrants},
  {Function::Cos,   "cos",   Function::Cos, false, kTwoPi, false, 0.0,     SolveCos,   CosValue,
   "arccos", Arccos, kCosStandards, kCosQuadrants},
  {Function::Tan,   "tan",   Function::Tan, false, kPi,    true,  kHalfPi, SolveTan,   TanValue,
   "arctan", Arctan, kTanStandards, kTanQuadrants},
  {Function::Cotan, "cotan", Function::Tan, true,  kPi,    true,  0.0,     SolveCotan, CotanValue,
   "arctan", Arctan, kTanStandards, kTanQuadrants},
  {Function::Sec,   "sec",   Function::Cos, true,  kTwoPi, true,  kHalfPi, SolveSec,   SecValue,
   "arccos", Arccos, kCosStandards, kCosQuadrants},
  {Function::Cosec, "cosec", Function::Sin, true,  kTwoPi, true,  0.0,     SolveCosec, CosecValue,
   "arcsin", Arcsin, kSinStandards, kSinQuadrants},
}};
// clang-format on

constexpr const FunctionRow& RowOf(Function f) { return kFunctions[static_cast<std::size_t>(f)]; }

// The names alone, in the same order, for lists and messages.
inline constexpr std::array<std::string_view, kFunctionCount> FunctionNames = [] {
  std::array<std::string_view, kFunctionCount> names{};
  for (std::size_t i = 0; i < kFunctionCount; ++i) names[i] = kFunctions[i].name;
  return names;
}();

// The function of that name, or none.
std::optional<Function> FindFunction(std::string_view name);

// The two base solutions in [0, 2*pi] of the direct function of `row` from
// the reference angle c and the sign of q: positive for q > 0, otherwise
// q <= 0.
void BaseSolutionsFromC(const FunctionRow& row, double c, bool positive, double& s1, double& s2);

// The same in units of pi; false when a value does not fit a Rational.
bool ExactBaseSolutionsFromC(const FunctionRow& row, Rational c, bool positive, Rational& s1,
                             Rational& s2);

// One term of a quadrant rule, halfTurns * pi + sign * c, in units of pi;
// none when it does not fit a Rational.
std::optional<Rational> ExactQuadrantTerm(QuadrantTerm t, Rational c);

}  // namespace quelmar
