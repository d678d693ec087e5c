// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/general_solution.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "solver/arith.h"
#include "solver/constants.h"
#include "solver/exact_value.h"
#include "solver/function_table.h"
#include "solver/theta_mapping.h"

namespace quelmar {

namespace {

// Exact forms are looked for only with denominators up to this: every
// fraction of a turn that a textbook writes, and n such as 1/3 or 5/4.
constexpr std::int64_t kMaxDenominator = 360;

// How far, in units in the last place, k/pi, k in degrees and n may lie
// from their fraction: each went through two or three roundings.
constexpr int kNearUlps = 4;

// A quotient counts as a standard value when it is at most this many
// doubles away from it: b/a of two parsed pi/sqrt forms is.
constexpr std::int64_t kStandardUlps = 2;

bool Near(double v, double reference) {
  // Both non-negative: their bit patterns are ordered like the values.
  const auto a = std::bit_cast<std::int64_t>(v), b = std::bit_cast<std::int64_t>(reference);
  return (a > b ? a - b : b - a) <= kStandardUlps;
}

const StandardValue* FindStandard(const FunctionRow& row, double magnitude) {
  for (const StandardValue& s : row.standards)
    if (Near(magnitude, s.value)) return &s;
  return nullptr;
}

// Brings v into [0, period). What the roundings leave within a 2^-40th of
// the period from either end is 0: the family then starts at 0.
constexpr double kResidue = 9.094947017729282e-13;  // 2^-40

double IntoPeriod(double v, double period) {
  double r = Fmod(v, period);
  if (Lt(r, 0)) r = Add(r, period);
  const double residue = Mul(period, kResidue);
  if (Le(r, residue) || Le(Sub(period, r), residue)) r = 0;
  return r;
}

// The principal value and g(|q|) of a standard quotient, in units of pi.
bool ExactArcs(GeneralSolution& g, const FunctionRow& row, const StandardValue& standard) {
  g.exactC = standard.arc;
  if (!Lt(g.q, 0)) {
    g.exactX0 = standard.arc;
    return true;
  }
  const auto x0 = ExactQuadrantTerm(row.quadrant.inverseOfNegative, standard.arc);
  if (!x0) return false;
  g.exactX0 = *x0;
  return true;
}

// The families in x in units of pi: they need only the standard quotient,
// not k and n, so the exact angles of one turn exist whenever q is standard.
bool ExactArgumentFamilies(GeneralSolution& g, const FunctionRow& row, bool positive) {
  Rational s1, s2;
  if (!ExactBaseSolutionsFromC(row, g.exactC, positive, s1, s2)) return false;
  const Rational starts[2] = {s1, s2};
  for (int i = 0; i < g.count; ++i) {
    const Rational period = g.x[i].period == kPi ? Rational{1, 1} : Rational{2, 1};
    const auto base = Modulo(starts[i], period);
    if (!base) return false;
    g.exactX[i] = {*base, period};
  }
  return true;
}

// k in degrees as read when the state has it (k in radians is exactly that
// value times pi/180), else from k in radians. The value as read keeps a
// large k exact: not every whole number of degrees comes back from radians
// as itself.
double KInDegrees(const EquationState& state) {
  // Both finite or not, the product is a plain comparison of doubles.
  if (state.rKAsRead * kDegree == state.rK) return state.rKAsRead;
  return Div(state.rK, kDegree);
}

}  // namespace

std::optional<Rational> ExactK(const EquationState& state, bool radians) {
  // k in units of pi, from k/pi in radians or from whole-or-fractional degrees.
  const auto kNear = radians ? RationalNear(Div(state.rK, kPi), kMaxDenominator, kNearUlps)
                             : FractionOf(KInDegrees(state), kMaxDenominator, kNearUlps);
  if (!kNear) return std::nullopt;
  return radians ? kNear : Over(*kNear, Rational{180, 1});
}

namespace {

bool ExactFamilies(GeneralSolution& g, const EquationState& state, bool radians) {
  const auto kPiUnits = ExactK(state, radians);
  const auto nNear = RationalNear(state.rN, kMaxDenominator, kNearUlps);
  if (!kPiUnits || !nNear || nNear->num == 0) return false;
  g.exactK = *kPiUnits;
  g.exactN = *nNear;

  const Rational absN{nNear->num < 0 ? -nNear->num : nNear->num, nNear->den};
  for (int i = 0; i < g.count; ++i) {
    const auto shifted = Minus(g.exactX[i].base, g.exactK);
    const auto base = shifted ? Over(*shifted, g.exactN) : std::nullopt;
    const auto period = Over(g.exactX[i].period, absN);
    const auto reduced = base && period ? Modulo(*base, *period) : std::nullopt;
    if (!reduced) return false;
    g.exactTheta[i] = {*reduced, *period};
  }
  return true;
}

}  // namespace

bool HasStandardQuotient(const EquationState& state) {
  const auto f = FindFunction(state.sFunction);
  if (!f) return false;
  const FunctionRow& row = RowOf(*f);
  // Plain doubles: a quotient that is infinite or not a number (a zero or
  // infinite a or b) is no standard value, and SolveGeneral says the rest.
  if (*f == Function::Cotan && state.rB == 0) return true;
  const double q = row.reciprocal ? state.rA / state.rB : state.rB / state.rA;
  return std::isfinite(q) && FindStandard(row, std::fabs(q)) != nullptr;
}

GeneralSolution SolveGeneral(const EquationState& state, bool radians) {
  GeneralSolution g;
  const auto f = FindFunction(state.sFunction);
  if (!f) return g;
  g.function = *f;
  const FunctionRow& row = RowOf(*f);
  bool solvable = false;
  row.solve(state.rA, state.rB, g.x0, g.s1, g.s2, solvable);
  if (!solvable) return g;
  g.solvable = true;

  // a * cot x = 0 holds where cot x = 0: tan x has no finite value there,
  // as for an infinite quotient, and x = pi/2 + pi*m exactly.
  g.cotanRoots = *f == Function::Cotan && Eq(state.rB, 0);
  g.q = g.cotanRoots     ? std::numeric_limits<double>::infinity()
        : row.reciprocal ? Div(state.rA, state.rB)
                         : Div(state.rB, state.rA);
  const double magnitude = std::fabs(g.q);
  g.c = row.inverse(magnitude);
  const bool positive = Gt(g.q, 0);

  static constexpr StandardValue kCotanRoots = {0.0, {1, 0, 0}, {1, 2}};  // arctan of infinity
  const StandardValue* standard = g.cotanRoots ? &kCotanRoots : FindStandard(row, magnitude);
  g.standardQ = standard != nullptr;
  if (standard) {
    g.exactQ = standard->surd;
    if (Lt(g.q, 0)) g.exactQ.num = -g.exactQ.num;
  }
  const bool zero = standard && standard->surd.num == 0;
  const bool unit =
      standard && standard->surd.num == 1 && standard->surd.root == 1 && standard->surd.den == 1;

  // A function of period pi takes each value once a period: one family.
  const bool halfTurn = row.period == kPi;
  double s1 = g.s1, s2 = g.s2;
  if (unit && !halfTurn && !Eq(magnitude, 1)) {
    // |q| is 1 up to rounding: one family, at the exact arc of 1.
    BaseSolutionsFromC(row, row.inverse(1.0), positive, s1, s2);
  }
  if (halfTurn || zero) {
    g.count = 1;
    g.x[0] = {s1, kPi};
  } else if (unit) {
    g.count = 1;
    g.x[0] = {s1, row.period};
  } else {
    g.count = 2;
    g.x[0] = {s1, row.period};
    g.x[1] = {s2, row.period};
  }

  for (int i = 0; i < g.count; ++i) g.x[i].base = IntoPeriod(g.x[i].base, g.x[i].period);
  if (standard) {
    g.exactArgument = ExactArcs(g, row, *standard) && ExactArgumentFamilies(g, row, positive);
  }

  // The families in theta. A period beyond the largest double (n of 1E-307)
  // has no double family; what lies before it stays good, so the fault is
  // kept for the explanation to tell instead of ending it.
  try {
    for (int i = 0; i < g.count; ++i) {
      const double period = ThetaPeriod(g.x[i].period, state.rN, radians);
      const double base = ThetaOfX(g.x[i].base, state.rK, state.rN, radians);
      g.theta[i] = {IntoPeriod(base, period), period};
    }
  } catch (const ArithmeticFault& fault) {
    g.thetaFault = fault.kind();
    for (Family& f : g.theta) f = {};
  }

  g.exact = g.exactArgument && !g.thetaFault && ExactFamilies(g, state, radians);
  return g;
}

}  // namespace quelmar
