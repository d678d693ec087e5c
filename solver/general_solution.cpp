// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/general_solution.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

#include "solver/arith.h"
#include "solver/constants.h"
#include "solver/exact_value.h"
#include "solver/function_table.h"
#include "solver/theta_mapping.h"

namespace quelmar {

namespace {

__extension__ typedef __int128 Wide;

// The standard value of the row that top/bottom is exactly, and its sign.
// a*sqrt(d) over b*sqrt(e), both roots square-free: with g = gcd(d, e),
// sqrt(d)/sqrt(e) = g*sqrt((d/g)*(e/g))/e, and (d/g)*(e/g) is square-free
// again, so the quotient is (an*g*bd)/(ad*bn*e) times that root; it is the
// standard value s*sqrt(r)/t when the roots agree and the cross products
// do, with no gcd taken. Pi cancels only against pi.
std::optional<StandardQuotient> StandardQuotientOf(const FunctionRow& row, const TypedExact& top,
                                                   const TypedExact& bottom) {
  if (top.pi != bottom.pi || bottom.rational.num == 0) return std::nullopt;
  const std::int64_t g = std::gcd(top.root, bottom.root);
  // Both roots are below 10^9 (a root form's radicand): the product fits.
  const std::int64_t root = (top.root / g) * (bottom.root / g);
  // Each factor is below 2^63 and g, e below 2^30. The products are taken
  // plainly where their bits add up to less than 120 (the common case: a
  // checked 128-bit product is a library call), else checked.
  const auto bits = [](std::int64_t v) {
    return std::bit_width(v < 0 ? std::uint64_t(0) - std::uint64_t(v) : std::uint64_t(v));
  };
  const int width = std::max(bits(top.rational.num) + bits(bottom.rational.den),
                             bits(top.rational.den) + bits(bottom.rational.num)) +
                    std::max(bits(g), bits(bottom.root));
  Wide num, den;
  if (width < 120) {
    num = Wide(top.rational.num) * g * bottom.rational.den;
    den = Wide(top.rational.den) * bottom.rational.num * bottom.root;
  } else if (__builtin_mul_overflow(Wide(top.rational.num) * g, Wide(bottom.rational.den), &num) ||
             __builtin_mul_overflow(Wide(top.rational.den) * bottom.rational.num, Wide(bottom.root),
                                    &den)) {
    return std::nullopt;  // parts beyond 128 bits: no standard value's
  }
  if (den < 0) {
    num = -num;
    den = -den;
  }
  const bool negative = num < 0;
  const Wide magnitude = negative ? -num : num;
  for (const StandardValue& s : row.standards) {
    if (num == 0) {
      if (s.surd.num == 0) return StandardQuotient{&s, false};
      continue;
    }
    // Both below 2^125 and the standard's parts at most 3: the products fit.
    if (s.surd.num != 0 && root == s.surd.root && (magnitude >> 125) == 0 && (den >> 125) == 0 &&
        magnitude * s.surd.den == den * s.surd.num)
      return StandardQuotient{&s, negative};
  }
  return std::nullopt;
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

// The exact argument of a standard quotient, in units of pi, from the
// case alone (no double): the reference angle c = g(|q|), the principal
// value x0 and the families in x. They need neither k nor n, so the exact
// angles of one turn exist whenever q is standard. The case decides the
// count as SolveGeneral's doubles do: one family of period pi for a
// function of period pi or a zero quotient, one of 2*pi for |q| = 1, else
// two of 2*pi.
struct ExactArgument {
  int count = 0;
  ExactPiFamily x[2];
  Rational x0, c;
};

std::optional<ExactArgument> ExactArgumentOf(const FunctionRow& row, const StandardValue& standard,
                                             bool negative, bool positive) {
  ExactArgument e;
  e.c = standard.arc;
  if (!negative) {
    e.x0 = standard.arc;
  } else {
    const auto x0 = ExactQuadrantTerm(row.quadrant.inverseOfNegative, standard.arc);
    if (!x0) return std::nullopt;
    e.x0 = *x0;
  }
  const bool zero = standard.surd.num == 0;
  const bool unit = standard.surd.num == 1 && standard.surd.root == 1 && standard.surd.den == 1;
  const bool halfTurn = row.period == kPi;
  e.count = halfTurn || zero || unit ? 1 : 2;
  const Rational period = halfTurn || zero ? Rational{1, 1} : Rational{2, 1};
  Rational s1, s2;
  if (!ExactBaseSolutionsFromC(row, e.c, positive, s1, s2)) return std::nullopt;
  const Rational starts[2] = {s1, s2};
  for (int i = 0; i < e.count; ++i) {
    const auto base = Modulo(starts[i], period);
    if (!base) return std::nullopt;
    e.x[i] = {*base, period};
  }
  return e;
}

// The families in theta = (x - k)/n, each brought into its period.
bool ExactThetaFamilies(int count, const ExactPiFamily (&x)[2], Rational k, Rational n,
                        ExactPiFamily (&theta)[2]) {
  const Rational absN{n.num < 0 ? -n.num : n.num, n.den};
  for (int i = 0; i < count; ++i) {
    const auto shifted = Minus(x[i].base, k);
    const auto base = shifted ? Over(*shifted, n) : std::nullopt;
    const auto period = Over(x[i].period, absN);
    const auto reduced = base && period ? Modulo(*base, *period) : std::nullopt;
    if (!reduced) return false;
    theta[i] = {*reduced, *period};
  }
  return true;
}

// The infinite quotient of cotan with b = 0: arctan of infinity is pi/2.
constexpr StandardValue kCotanRoots = {0.0, {1, 0, 0}, {1, 2}};

// ExactQuotient for the function's row.
std::optional<StandardQuotient> QuotientOfRow(const FunctionRow& row, const EquationState& state) {
  if (!state.exactA || !state.exactB) return std::nullopt;
  const TypedExact& top = row.reciprocal ? *state.exactA : *state.exactB;
  const TypedExact& bottom = row.reciprocal ? *state.exactB : *state.exactA;
  return StandardQuotientOf(row, top, bottom);
}

}  // namespace

std::optional<StandardQuotient> ExactQuotient(const EquationState& state) {
  const auto f = FindFunction(state.sFunction);
  if (!f) return std::nullopt;
  return QuotientOfRow(RowOf(*f), state);
}

void SolveBase(const EquationState& state, double& x0, double& s1, double& s2, bool& solvable) {
  const auto f = FindFunction(state.sFunction);
  if (!f) {
    solvable = false;
    return;
  }
  const FunctionRow& row = RowOf(*f);
  const auto q = QuotientOfRow(row, state);
  if (!q) {
    row.solve(state.rA, state.rB, x0, s1, s2, solvable);
    return;
  }
  // The routine on the standard value itself: over 1, the quotient is it.
  const double v = q->negative ? -q->standard->value : q->standard->value;
  if (row.reciprocal)
    row.solve(v, 1, x0, s1, s2, solvable);
  else
    row.solve(1, v, x0, s1, s2, solvable);
}

std::optional<Rational> ExactN(const EquationState& state) {
  const auto& n = state.exactN;
  if (!n || n->pi || n->root != 1 || n->rational.num == 0 || n->rational.den > kMaxExactDenominator)
    return std::nullopt;
  return n->rational;
}

std::optional<Rational> ExactK(const EquationState& state, bool radians) {
  // k in units of pi: a fraction of pi in radians (0 is 0*pi), a fraction
  // of a degree in degrees.
  const auto& k = state.exactK;
  if (!k || k->root != 1 || k->rational.den > kMaxExactDenominator) return std::nullopt;
  if (radians) {
    if (k->pi || k->rational.num == 0) return k->rational;
    return std::nullopt;
  }
  if (k->pi) return std::nullopt;
  return Over(k->rational, Rational{180, 1});
}

namespace {

bool ExactFamilies(GeneralSolution& g, const EquationState& state, bool radians) {
  const auto k = ExactK(state, radians);
  const auto n = ExactN(state);
  if (!k || !n) return false;
  g.exactK = *k;
  g.exactN = *n;
  return ExactThetaFamilies(g.count, g.exactX, *k, *n, g.exactTheta);
}

}  // namespace

bool HasStandardQuotient(const EquationState& state) {
  const auto f = FindFunction(state.sFunction);
  if (!f) return false;
  // a*cot(x) = 0 for a typed 0: x = pi/2 + pi*m, for every finite nonzero a.
  if (*f == Function::Cotan && state.exactB && state.exactB->rational.num == 0) return true;
  return QuotientOfRow(RowOf(*f), state).has_value();
}

std::optional<ExactGeneralSolution> SolveGeneralExactly(const EquationState& state, bool radians) {
  const auto f = FindFunction(state.sFunction);
  if (!f) return std::nullopt;
  const FunctionRow& row = RowOf(*f);
  // The quotient first: most requests that are not exact end there.
  const StandardValue* standard = nullptr;
  bool negative = false, positive = false;
  if (*f == Function::Cotan && state.exactB && state.exactB->rational.num == 0) {
    // a*cot(x) = 0: solvable for a finite nonzero a (SolveCotan), q = +inf.
    // Plain comparisons of a double, which raise nothing.
    if (!std::isfinite(state.rA) || state.rA == 0) return std::nullopt;
    standard = &kCotanRoots;
    positive = true;
  } else if (const auto q = QuotientOfRow(row, state)) {
    // A standard value is always in the routine's domain: solvable.
    standard = q->standard;
    negative = q->negative;
    positive = !negative && standard->surd.num != 0;
  } else {
    return std::nullopt;
  }
  const auto k = ExactK(state, radians);
  const auto n = ExactN(state);
  if (!k || !n) return std::nullopt;
  const auto argument = ExactArgumentOf(row, *standard, negative, positive);
  if (!argument) return std::nullopt;
  ExactGeneralSolution e;
  e.count = argument->count;
  e.k = *k;
  e.n = *n;
  e.x0 = argument->x0;
  if (!ExactThetaFamilies(e.count, argument->x, *k, *n, e.theta)) return std::nullopt;
  return e;
}

GeneralSolution SolveGeneral(const EquationState& state, bool radians) {
  GeneralSolution g;
  const auto f = FindFunction(state.sFunction);
  if (!f) return g;
  g.function = *f;
  const FunctionRow& row = RowOf(*f);
  bool solvable = false;
  SolveBase(state, g.x0, g.s1, g.s2, solvable);
  if (!solvable) return g;
  g.solvable = true;

  // a * cot x = 0 holds where cot x = 0: tan x has no finite value there,
  // as for an infinite quotient, and x = pi/2 + pi*m exactly.
  g.cotanRoots = *f == Function::Cotan && Eq(state.rB, 0);
  // A quotient that the typed a and b make exactly standard is that value
  // (√3 over 3/√3 is 1, though the doubles' quotient is 1.0000000000000002).
  const auto exactQ = ExactQuotient(state);
  g.q = g.cotanRoots     ? std::numeric_limits<double>::infinity()
        : exactQ         ? (exactQ->negative ? -exactQ->standard->value : exactQ->standard->value)
        : row.reciprocal ? Div(state.rA, state.rB)
                         : Div(state.rB, state.rA);
  const double magnitude = std::fabs(g.q);
  g.c = row.inverse(magnitude);
  const bool positive = Gt(g.q, 0);

  const bool typedRoots = g.cotanRoots && HasStandardQuotient(state);
  const StandardValue* standard = typedRoots     ? &kCotanRoots
                                  : g.cotanRoots ? nullptr
                                  : exactQ       ? exactQ->standard
                                                 : nullptr;
  g.standardQ = standard != nullptr;
  if (standard) {
    g.exactQ = standard->surd;
    if (Lt(g.q, 0)) g.exactQ.num = -g.exactQ.num;
  }
  // The case: by the exact quotient where there is one, else by the double
  // quotient being exactly 0 or 1 (whose base solutions then coincide).
  const bool zero = standard ? standard->surd.num == 0 : Eq(magnitude, 0);
  const bool unit =
      standard ? standard->surd.num == 1 && standard->surd.root == 1 && standard->surd.den == 1
               : Eq(magnitude, 1);

  // A function of period pi takes each value once a period: one family.
  const bool halfTurn = row.period == kPi;
  const double s1 = g.s1, s2 = g.s2;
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
    if (const auto e = ExactArgumentOf(row, *standard, Lt(g.q, 0), positive)) {
      g.exactArgument = true;
      g.exactC = e->c;
      g.exactX0 = e->x0;
      for (int i = 0; i < e->count; ++i) g.exactX[i] = e->x[i];
    }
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
