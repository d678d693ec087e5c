// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/exact_interval.h"

#include <cmath>
#include <cstdint>

#include "solver/arith.h"
#include "solver/constants.h"

namespace quelmar {

namespace {

// The bounds of an exact request are recognised as fractions with up to six
// decimal places (6.28, 359.999999) or, in radians, as a rational multiple
// of pi with a textbook denominator (2*pi/3, 11*pi/6).
constexpr std::int64_t kMaxBoundDenominator = 1000000;
constexpr std::int64_t kMaxPiDenominator = 360;
// How far a bound may lie from its fraction, in units in the last place: a
// parsed pi form went through two roundings, its quotient by pi a third.
constexpr int kNearUlps = 4;

// Solutions are numbered by m with |m| below this, so that base + period*m
// stays within the 64-bit parts of a rational.
constexpr double kLargestIndex = 4611686018427387904.0;  // 2^62
// The first guess of the index of an end is off by a few units at most
// (the rounding of a quotient of doubles); more steps than this mean the
// guess failed, and the exact path gives up.
constexpr int kMaxIndexSteps = 64;

const Rational kZero{0, 1};
const Rational kHalfTurnDegrees{180, 1};

// A bound from its value as read, when the state holds it (the value in
// radians is exactly that times AngleFactor), else from its value in
// radians; none when it is no exact value.
std::optional<ExactAngle> ExactBound(double asRead, double inRadians, bool radians) {
  const double factor = AngleFactor(radians);
  // Plain comparisons of doubles: an infinite or NaN bound is no exact value.
  const double v = asRead * factor == inRadians ? asRead : inRadians / factor;
  if (!std::isfinite(v)) return std::nullopt;
  if (radians)
    if (const auto pi = RationalNear(Div(v, kPi), kMaxPiDenominator, kNearUlps))
      return ExactAngle{kZero, *pi};
  if (const auto r = FractionOf(v, kMaxBoundDenominator, kNearUlps)) return ExactAngle{*r, kZero};
  return std::nullopt;
}

// A rough double of a rational, for first guesses only.
double Approx(Rational v) { return Div(double(v.num), double(v.den)); }

// The sign of theta(t) - bound, theta(t) the value t (units of pi) in the
// display unit.
std::optional<int> CompareToBound(Rational t, const ExactAngle& bound, bool radians) {
  if (radians) {
    const auto c = Minus(t, bound.pi);
    if (!c) return std::nullopt;
    return SignOfPiMinus(*c, bound.rational);
  }
  const auto degrees = Times(t, kHalfTurnDegrees);
  if (!degrees) return std::nullopt;
  return Compare(*degrees, bound.rational);
}

// A bound in units of pi, roughly.
double ApproxPiUnits(const ExactAngle& bound, bool radians) {
  if (!radians) return Div(Approx(bound.rational), 180);
  return Add(Div(Approx(bound.rational), kPi), Approx(bound.pi));
}

std::optional<Rational> Member(const ExactPiFamily& f, std::int64_t m) {
  const auto steps = Times(f.period, Rational{m, 1});
  return steps ? Plus(f.base, *steps) : std::nullopt;
}

// The index range [first, last] of the members of f in [lower; upper],
// exactly; none where a member or a comparison does not fit. Empty when
// last < first.
struct IndexRange {
  std::int64_t first = 0, last = -1;
};

// The smallest m whose member is >= bound (atOrAbove), or the largest whose
// member is <= bound (otherwise).
std::optional<std::int64_t> EndIndex(const ExactPiFamily& f, const ExactAngle& bound, bool radians,
                                     bool atOrAbove) {
  const double guess =
      std::round(Div(Sub(ApproxPiUnits(bound, radians), Approx(f.base)), Approx(f.period)));
  if (!(std::fabs(guess) < kLargestIndex)) return std::nullopt;
  auto m = static_cast<std::int64_t>(guess);
  // inside(m): the member m lies on the bound's inner side or on it.
  auto inside = [&](std::int64_t i) -> std::optional<bool> {
    const auto t = Member(f, i);
    if (!t) return std::nullopt;
    const auto c = CompareToBound(*t, bound, radians);
    if (!c) return std::nullopt;
    return atOrAbove ? *c >= 0 : *c <= 0;
  };
  // Walk outward while the member is inside, then inward until it is.
  const std::int64_t outward = atOrAbove ? -1 : 1;
  for (int step = 0;; ++step) {
    if (step == kMaxIndexSteps) return std::nullopt;
    const auto in = inside(m);
    if (!in) return std::nullopt;
    if (!*in) break;
    m += outward;
  }
  for (int step = 0;; ++step) {
    if (step == kMaxIndexSteps) return std::nullopt;
    m -= outward;
    const auto in = inside(m);
    if (!in) return std::nullopt;
    if (*in) return m;
  }
}

std::optional<IndexRange> Members(const ExactPiFamily& f, const ExactAngle& lower,
                                  const ExactAngle& upper, bool radians) {
  const auto first = EndIndex(f, lower, radians, true);
  const auto last = EndIndex(f, upper, radians, false);
  if (!first || !last) return std::nullopt;
  return IndexRange{*first, *last};
}

}  // namespace

std::optional<double> NearestInUnit(Rational piUnits, bool radians) {
  if (radians) return NearestDoubleTimesPi(piUnits);
  const auto degrees = Times(piUnits, kHalfTurnDegrees);
  if (!degrees) return std::nullopt;
  return NearestDouble(*degrees);
}

std::optional<ExactRequest> SolveExactly(EquationState& s, bool radians) {
  GeneralSolution g;
  try {
    g = SolveGeneral(s, radians);
  } catch (const ArithmeticFault&) {
    // Families that cannot be formed in doubles (a period beyond any
    // double, for a tiny n) are no exact request; the walk goes on as ever.
    return std::nullopt;
  }
  if (!g.solvable || !g.exact) return std::nullopt;
  ExactRequest r;
  const auto lower = ExactBound(s.rThetaMinAsRead, s.rThetaMin, radians);
  const auto upper = ExactBound(s.rThetaMaxAsRead, s.rThetaMax, radians);
  if (!lower || !upper) return std::nullopt;
  r.lower = *lower;
  r.upper = *upper;
  r.count = g.count;
  for (int i = 0; i < g.count; ++i) r.families[i] = g.exactTheta[i];
  r.n = g.exactN;
  r.k = g.exactK;
  // theta0 = (x0 - k)/n.
  const auto shifted = Minus(g.exactX0, g.exactK);
  const auto principal = shifted ? Over(*shifted, g.exactN) : std::nullopt;
  if (!principal) return std::nullopt;
  const auto shown = NearestInUnit(*principal, radians);
  if (!shown) return std::nullopt;
  r.principal = *principal;
  s.rPSolution = *shown;
  return r;
}

std::optional<ExactIntervalList> FindExactIntervalSolutions(EquationState& s, bool radians,
                                                            const ExactRequest& r) {
  // The bounds mapped to x as the walk maps them. Where that overflows or
  // is not a number, or lies too far out, the walk says so in its own way.
  const double mappedMin = s.rThetaMin * s.rN + s.rK;  // checked just below
  const double mappedMax = s.rThetaMax * s.rN + s.rK;
  if (!std::isfinite(mappedMin) || !std::isfinite(mappedMax) ||
      !(std::fabs(mappedMin) < kFarBoundLimit) || !(std::fabs(mappedMax) < kFarBoundLimit))
    return std::nullopt;

  ExactIntervalList out;
  out.isExact = true;
  IndexRange ranges[2];
  std::int64_t total = 0;
  for (int i = 0; i < r.count; ++i) {
    const auto range = Members(r.families[i], r.lower, r.upper, radians);
    if (!range) return std::nullopt;
    ranges[i] = *range;
    if (range->last >= range->first) {
      // Both indices are below 2^62: the difference fits.
      const std::int64_t size = range->last - range->first + 1;
      if (size > std::int64_t(kMaxListedSolutions)) total = kMaxListedSolutions + 1;
      total += size;
      if (total > std::int64_t(kMaxListedSolutions)) total = kMaxListedSolutions + 1;
    }
  }
  if (total > std::int64_t(kMaxListedSolutions)) {
    s.rThetaMin = mappedMin;
    s.rThetaMax = mappedMax;
    out.list.status = IntervalSolutions::Status::TooMany;
    return out;
  }

  // Each family in ascending order, then the two merged.
  std::vector<Rational> members[2];
  for (int i = 0; i < r.count; ++i) {
    for (std::int64_t m = ranges[i].first; m <= ranges[i].last; ++m) {
      const auto t = Member(r.families[i], m);
      if (!t) return std::nullopt;
      members[i].push_back(*t);
    }
  }
  std::vector<Rational>& merged = out.exact;
  merged.reserve(members[0].size() + members[1].size());
  std::size_t a = 0, b = 0;
  while (a < members[0].size() || b < members[1].size()) {
    bool takeFirst = b == members[1].size();
    if (!takeFirst && a < members[0].size()) {
      const auto c = Compare(members[0][a], members[1][b]);
      if (!c) return std::nullopt;
      takeFirst = *c <= 0;
    }
    const Rational t = takeFirst ? members[0][a++] : members[1][b++];
    if (merged.empty() || !(merged.back() == t)) merged.push_back(t);
  }

  // The doubles shown, and x = n*theta + k of each; two exact values that
  // round to one double are listed once.
  std::vector<Rational> kept;
  kept.reserve(merged.size());
  for (const Rational& t : merged) {
    const auto value = NearestInUnit(t, radians);
    const auto x = Times(r.n, t);
    const auto xk = x ? Plus(*x, r.k) : std::nullopt;
    const auto argument = xk ? NearestDoubleTimesPi(*xk) : std::nullopt;
    if (!value || !argument) return std::nullopt;
    if (!out.list.values.empty() && out.list.values.back() == *value) continue;
    out.list.values.push_back(*value);
    out.list.arguments.push_back(*argument);
    kept.push_back(t);
  }
  out.exact = std::move(kept);
  s.rThetaMin = mappedMin;
  s.rThetaMax = mappedMax;
  return out;
}

ExactIntervalList ListIntervalSolutions(EquationState& s, bool radians,
                                        const std::optional<ExactRequest>& request) {
  if (request)
    if (auto exact = FindExactIntervalSolutions(s, radians, *request)) return std::move(*exact);
  ExactIntervalList out;
  out.list = FindIntervalSolutions(s, radians);
  return out;
}

}  // namespace quelmar
