// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/general_solution.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "solver/arith.h"
#include "solver/base_solutions.h"
#include "solver/constants.h"
#include "solver/inverse_trig.h"
#include "solver/solve_core.h"

namespace quelmar {

namespace {

enum Direct { kSin = 0, kCos = 1, kTan = 2 };

// Exact forms are looked for only with denominators up to this: every
// fraction of a turn that a textbook writes, and n such as 1/3 or 5/4.
constexpr std::int64_t kMaxDenominator = 360;

// How far, in units in the last place, k/pi, k in degrees and n may lie
// from their fraction: each went through two or three roundings.
constexpr int kNearUlps = 4;

// A quotient counts as a standard value when it is at most this many
// doubles away from it: b/a of two parsed pi/sqrt forms is.
constexpr std::int64_t kStandardUlps = 2;

struct Standard {
  double value;  // the double of the parser's form, e.g. sqrt(3)/2
  Surd surd;     // positive
  Rational arc;  // the inverse function of it, in units of pi
};

// clang-format off
// sin and cos: arcsin of each (arccos is 1/2 - arcsin).
constexpr Standard kSinCosValues[] = {
    {0.0,                {0, 1, 1}, {0, 1}},
    {0.5,                {1, 1, 2}, {1, 6}},
    {0.7071067811865476, {1, 2, 2}, {1, 4}},  // sqrt(2)/2
    {0.8660254037844386, {1, 3, 2}, {1, 3}},  // sqrt(3)/2
    {1.0,                {1, 1, 1}, {1, 2}},
};
// tan: arctan of each.
constexpr Standard kTanValues[] = {
    {0.0,                {0, 1, 1}, {0, 1}},
    {0.5773502691896257, {1, 3, 3}, {1, 6}},  // sqrt(3)/3
    {1.0,                {1, 1, 1}, {1, 4}},
    {1.7320508075688772, {1, 3, 1}, {1, 3}},  // sqrt(3)
};
// clang-format on

bool Near(double v, double reference) {
  // Both non-negative: their bit patterns are ordered like the values.
  const auto a = std::bit_cast<std::int64_t>(v), b = std::bit_cast<std::int64_t>(reference);
  return (a > b ? a - b : b - a) <= kStandardUlps;
}

const Standard* FindStandard(int direct, double magnitude) {
  if (direct == kTan) {
    for (const Standard& s : kTanValues)
      if (Near(magnitude, s.value)) return &s;
  } else {
    for (const Standard& s : kSinCosValues)
      if (Near(magnitude, s.value)) return &s;
  }
  return nullptr;
}

double Inverse(int direct, double q) {
  return direct == kSin ? Arcsin(q) : direct == kCos ? Arccos(q) : Arctan(q);
}

// The table of BaseFromC in units of pi.
void ExactBaseFromC(int direct, Rational c, bool positive, Rational& s1, Rational& s2) {
  const Rational one{1, 1}, two{2, 1};
  switch (direct) {
    case kSin:
      s1 = positive ? c : *Plus(one, c);
      s2 = positive ? *Minus(one, c) : *Minus(two, c);
      break;
    case kCos:
      s1 = positive ? c : *Minus(one, c);
      s2 = positive ? *Minus(two, c) : *Plus(one, c);
      break;
    default:
      s1 = positive ? c : *Minus(one, c);
      s2 = positive ? *Plus(one, c) : *Minus(two, c);
      break;
  }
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
void ExactArcs(GeneralSolution& g, int direct, const Standard& standard) {
  const bool negative = Lt(g.q, 0);
  Rational arc = standard.arc;  // arcsin or arctan of |q|
  if (direct == kCos) arc = *Minus(Rational{1, 2}, arc);
  g.exactC = arc;
  if (direct == kCos)
    g.exactX0 = negative ? *Minus(Rational{1, 1}, arc) : arc;
  else
    g.exactX0 = negative ? Negated(arc) : arc;
}

// The families in x in units of pi: they need only the standard quotient,
// not k and n, so the exact angles of one turn exist whenever q is standard.
bool ExactArgumentFamilies(GeneralSolution& g, int direct, bool positive) {
  Rational s1, s2;
  ExactBaseFromC(direct, g.exactC, positive, s1, s2);
  const Rational starts[2] = {s1, s2};
  for (int i = 0; i < g.count; ++i) {
    const Rational period = g.x[i].period == kPi ? Rational{1, 1} : Rational{2, 1};
    const auto base = Modulo(starts[i], period);
    if (!base) return false;
    g.exactX[i] = {*base, period};
  }
  return true;
}

bool ExactFamilies(GeneralSolution& g, double k, double n, bool radians) {
  // k in units of pi, from k/pi in radians or from whole-or-fractional degrees.
  const auto kNear = radians ? RationalNear(Div(k, kPi), kMaxDenominator, kNearUlps)
                             : RationalNear(Div(k, kDegree), kMaxDenominator, kNearUlps);
  if (!kNear) return false;
  const auto kPiUnits = radians ? kNear : Over(*kNear, Rational{180, 1});
  const auto nNear = RationalNear(n, kMaxDenominator, kNearUlps);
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

int DirectFunction(int function) {
  static constexpr int kDirect[6] = {kSin, kCos, kTan, kTan, kCos, kSin};
  return kDirect[function];
}

GeneralSolution SolveGeneral(const EquationState& state, bool radians) {
  GeneralSolution g;
  g.function = FunctionIndex(state.sFunction);
  if (g.function < 0) return g;
  bool solvable = false;
  kSolveRoutines[g.function](state.rA, state.rB, g.x0, g.s1, g.s2, solvable);
  if (!solvable) return g;
  g.solvable = true;

  const int direct = DirectFunction(g.function);
  // a * cot x = 0 holds where cot x = 0: tan x has no finite value there,
  // as for an infinite quotient, and x = pi/2 + pi*m exactly.
  g.cotanRoots = g.function == 3 && Eq(state.rB, 0);
  g.q = g.cotanRoots     ? std::numeric_limits<double>::infinity()
        : g.function < 3 ? Div(state.rB, state.rA)
                         : Div(state.rA, state.rB);
  const double magnitude = std::fabs(g.q);
  g.c = Inverse(direct, magnitude);
  const bool positive = Gt(g.q, 0);

  static constexpr Standard kCotanRoots = {0.0, {1, 0, 0}, {1, 2}};  // arctan of infinity
  const Standard* standard = g.cotanRoots ? &kCotanRoots : FindStandard(direct, magnitude);
  g.standardQ = standard != nullptr;
  if (standard) {
    g.exactQ = standard->surd;
    if (Lt(g.q, 0)) g.exactQ.num = -g.exactQ.num;
  }
  const bool zero = standard && standard->surd.num == 0;
  const bool unit =
      standard && standard->surd.num == 1 && standard->surd.root == 1 && standard->surd.den == 1;

  double s1 = g.s1, s2 = g.s2;
  if (unit && direct != kTan && !Eq(magnitude, 1)) {
    // |q| is 1 up to rounding: one family, at the exact arc of 1.
    BaseFromC(direct, direct == kSin ? kHalfPi : 0.0, positive, s1, s2);
  }
  if (direct == kTan || zero) {
    g.count = 1;
    g.x[0] = {s1, kPi};
  } else if (unit) {
    g.count = 1;
    g.x[0] = {s1, kTwoPi};
  } else {
    g.count = 2;
    g.x[0] = {s1, kTwoPi};
    g.x[1] = {s2, kTwoPi};
  }

  for (int i = 0; i < g.count; ++i) g.x[i].base = IntoPeriod(g.x[i].base, g.x[i].period);
  if (standard) {
    ExactArcs(g, direct, *standard);
    g.exactArgument = ExactArgumentFamilies(g, direct, positive);
  }

  // The families in theta. A period beyond the largest double (n of 1E-307)
  // has no double family; what lies before it stays good, so the fault is
  // kept for the explanation to tell instead of ending it.
  const double factor = AngleFactor(radians);
  const double absN = std::fabs(state.rN);
  try {
    for (int i = 0; i < g.count; ++i) {
      const double period = Div(Div(g.x[i].period, absN), factor);
      const double base = Div(Div(Sub(g.x[i].base, state.rK), state.rN), factor);
      g.theta[i] = {IntoPeriod(base, period), period};
    }
  } catch (const ArithmeticFault& fault) {
    g.thetaFault = fault.kind();
    for (Family& f : g.theta) f = {};
  }

  g.exact = g.exactArgument && !g.thetaFault && ExactFamilies(g, state.rK, state.rN, radians);
  return g;
}

}  // namespace quelmar
