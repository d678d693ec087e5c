// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/inverse_trig.h"

#include <cmath>

#include "solver/arith.h"
#include "solver/constants.h"
#include "solver/fdlibm_atan.h"

namespace quelmar {

double Arctan(double x) { return FdlibmAtan(x); }

double Arctan2(double y, double x) {
  double r;
  if (Eq(x, 0)) {
    if (Eq(y, 0)) return 0;
    return Gt(y, 0) ? kHalfPi : -kHalfPi;
  }
  r = Arctan(Div(y, x));
  if (Lt(x, 0)) r = Add(r, kPi);
  if (Gt(r, kPi)) r = Sub(r, kTwoPi);
  return r;
}

namespace {
// sqrt((1 + x) * (1 - x)), the two factors formed exactly so.
double Cofactor(double x) { return Sqrt(Mul(Add(1, x), Sub(1, x))); }
}  // namespace

double Arcsin(double x) { return Arctan2(x, Cofactor(x)); }

double Arccos(double x) {
  const double ax = x < 0 ? -x : x;
  if (Eq(ax, 1)) return Gt(x, 0) ? 0.0 : kPi;
  return Arctan2(Cofactor(x), x);
}

// NaN fails the comparison, so the one test also rejects it.
bool ArcsinDefined(double x) { return std::fabs(x) <= 1; }

// Inside the domain only a tiny nonzero x faults: cofactor / x overflows.
// At x = 0 and |x| = 1 arccos divides by nothing.
bool ArccosDefined(double x) {
  if (!ArcsinDefined(x)) return false;
  if (x == 0 || std::fabs(x) == 1) return true;
  return !DivFault(Cofactor(x), x);
}

}  // namespace quelmar
