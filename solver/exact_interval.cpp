// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/exact_interval.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <vector>

#include "solver/arith.h"
#include "solver/constants.h"

namespace quelmar {

namespace {

// Solutions are numbered by m with |m| below this, so that base + period*m
// stays within the 64-bit parts of a rational.
constexpr double kLargestIndex = 4611686018427387904.0;  // 2^62
// The first guess of the index of an end is off by a few units at most
// (the rounding of a quotient of doubles); more steps than this mean the
// guess failed, and the exact path gives up.
constexpr int kMaxIndexSteps = 64;

const Rational kZero{0, 1};
const Rational kHalfTurnDegrees{180, 1};

// A rough double of a rational, for first guesses only.
double Approx(Rational v) { return Div(double(v.num), double(v.den)); }

// The sign of theta(t) - bound, theta(t) the value t (units of pi) in the
// display unit and the bound r1 + r2*pi in it too: in radians t*pi - r1 -
// r2*pi = (t - r2)*pi - r1; in degrees 180*t - r1 - r2*pi = -(r2*pi -
// (180*t - r1)).
std::optional<int> CompareToBound(Rational t, const ExactAngle& bound, bool radians) {
  if (radians) {
    const auto c = Minus(t, bound.pi);
    if (!c) return std::nullopt;
    return SignOfPiMinus(*c, bound.rational);
  }
  const auto degrees = Times(t, kHalfTurnDegrees);
  if (!degrees) return std::nullopt;
  if (bound.pi.num == 0) return Compare(*degrees, bound.rational);
  const auto rest = Minus(*degrees, bound.rational);
  const auto sign = rest ? SignOfPiMinus(bound.pi, *rest) : std::nullopt;
  if (!sign) return std::nullopt;
  return -*sign;
}

// A bound in units of pi, roughly.
double ApproxPiUnits(const ExactAngle& bound, bool radians) {
  const double turns = Add(Div(Approx(bound.rational), kPi), Approx(bound.pi));
  if (!radians) return Div(Mul(turns, kPi), 180);
  return turns;
}

__extension__ typedef __int128 Wide;

// a*b + c*d in 128 bits; none where a product or the sum overflows.
std::optional<Wide> ProductSum(Wide a, Wide b, Wide c, Wide d) {
  Wide ab, cd, sum;
  if (__builtin_mul_overflow(a, b, &ab) || __builtin_mul_overflow(c, d, &cd) ||
      __builtin_add_overflow(ab, cd, &sum))
    return std::nullopt;
  return sum;
}

bool FitsInt64(Wide v) {
  return v >= -Wide(std::numeric_limits<std::int64_t>::max()) &&
         v <= Wide(std::numeric_limits<std::int64_t>::max());
}

// num/den when both fit 64 bits, not reduced: the nearest doubles need no
// lowest terms, and a gcd per value would cost more than the rest.
std::optional<Rational> Unreduced(std::optional<Wide> num, Wide den) {
  if (!num || !FitsInt64(*num) || den <= 0 || !FitsInt64(den)) return std::nullopt;
  return Rational{static_cast<std::int64_t>(*num), static_cast<std::int64_t>(den)};
}

// base + period*m = (bn*pd + m*pn*bd) / (bd*pd), in lowest terms.
std::optional<Rational> Member(const ExactPiFamily& f, std::int64_t m) {
  const Wide pn = Wide(m) * f.period.num;  // |m| < 2^62, |pn| < 2^63: fits
  const auto v = Unreduced(ProductSum(f.base.num, f.period.den, pn, f.base.den),
                           Wide(f.base.den) * f.period.den);
  if (v) return MakeRational(v->num, v->den);
  const auto steps = Times(f.period, Rational{m, 1});
  return steps ? Plus(f.base, *steps) : std::nullopt;
}

// floor(q) and ceil(q) of a fraction with a positive denominator.
std::int64_t Floor(Rational q) {
  const std::int64_t f = q.num / q.den;
  return q.num % q.den != 0 && q.num < 0 ? f - 1 : f;
}
std::int64_t Ceil(Rational q) {
  const std::int64_t f = q.num / q.den;
  return q.num % q.den != 0 && q.num > 0 ? f + 1 : f;
}

// A bound in units of pi where that is a rational: a rational number of
// degrees, a rational multiple of pi in radians.
std::optional<Rational> PiUnitsOf(const ExactAngle& bound, bool radians) {
  if (!radians) {
    if (bound.pi.num == 0) return Over(bound.rational, kHalfTurnDegrees);
    return std::nullopt;
  }
  if (bound.rational.num == 0) return bound.pi;
  return std::nullopt;
}

// The smallest m with base + period*m >= bound (atOrAbove), or the largest
// with base + period*m <= bound, for a bound in units of pi: the ceiling or
// floor of (bound - base)/period.
std::optional<std::int64_t> RationalEndIndex(const ExactPiFamily& f, Rational bound,
                                             bool atOrAbove) {
  const auto shifted = Minus(bound, f.base);
  const auto q = shifted ? Over(*shifted, f.period) : std::nullopt;
  if (!q) return std::nullopt;
  return atOrAbove ? Ceil(*q) : Floor(*q);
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
  const auto lowerPi = PiUnitsOf(lower, radians), upperPi = PiUnitsOf(upper, radians);
  const auto first =
      lowerPi ? RationalEndIndex(f, *lowerPi, true) : EndIndex(f, lower, radians, true);
  const auto last =
      upperPi ? RationalEndIndex(f, *upperPi, false) : EndIndex(f, upper, radians, false);
  if (!first || !last) return std::nullopt;
  return IndexRange{*first, *last};
}

}  // namespace

std::optional<double> NearestInUnit(Rational piUnits, bool radians) {
  if (radians) return NearestDoubleTimesPi(piUnits);
  // 180*t, reduced only where the product would not fit.
  if (const auto unreduced = Unreduced(Wide(piUnits.num) * 180, piUnits.den))
    return NearestDouble(*unreduced);
  const auto degrees = Times(piUnits, kHalfTurnDegrees);
  if (!degrees) return std::nullopt;
  return NearestDouble(*degrees);
}

std::optional<ExactAngle> ExactBound(const std::optional<TypedExact>& typed) {
  // A root form is not compared here: such a bound leaves the list to the walk.
  if (!typed || typed->root != 1) return std::nullopt;
  if (typed->pi) return ExactAngle{kZero, typed->rational};
  return ExactAngle{typed->rational, kZero};
}

std::optional<ExactRequest> SolveExactly(EquationState& s, bool radians) {
  // The exact families alone: the double general solution is not needed.
  const auto g = SolveGeneralExactly(s, radians);
  if (!g) return std::nullopt;
  ExactRequest r;
  // The bounds decide only what is listed, never whether the request is exact.
  r.lower = ExactBound(s.exactThetaMin);
  r.upper = ExactBound(s.exactThetaMax);
  r.count = g->count;
  for (int i = 0; i < g->count; ++i) r.families[i] = g->theta[i];
  r.n = g->n;
  r.k = g->k;
  // theta0 = (x0 - k)/n.
  const auto shifted = Minus(g->x0, g->k);
  const auto principal = shifted ? Over(*shifted, g->n) : std::nullopt;
  if (!principal) return std::nullopt;
  const auto shown = NearestInUnit(*principal, radians);
  if (!shown) return std::nullopt;
  r.principal = *principal;
  s.rPSolution = *shown;
  return r;
}

std::optional<ExactIntervalList> FindExactIntervalSolutions(EquationState& s, bool radians,
                                                            const ExactRequest& r) {
  ExactIntervalList out;
  if (!FindExactIntervalSolutions(s, radians, r, out)) return std::nullopt;
  return out;
}

namespace {

// The members one after the other in ascending order, each from its index
// as a rational in lowest terms: the two series interleave, the smaller
// next member goes first. Each is listed as the double nearest to it, with
// x = n*theta + k beside it; two exact values that round to one double are
// listed once. Any size that fits 64-bit rationals.
bool ListByMembers(const ExactRequest& r, const IndexRange (&ranges)[2], bool radians,
                   ExactIntervalList& out) {
  std::int64_t m[2] = {ranges[0].first, ranges[1].first};
  std::optional<Rational> next[2];
  auto advance = [&](int i) -> bool {
    next[i].reset();
    if (i >= r.count || m[i] > ranges[i].last) return true;
    next[i] = Member(r.families[i], m[i]++);
    return next[i].has_value();
  };
  if (!advance(0) || !advance(1)) return false;
  while (next[0] || next[1]) {
    int i = next[0] ? 0 : 1;
    if (next[0] && next[1]) {
      const auto c = Compare(*next[0], *next[1]);
      if (!c) return false;
      i = *c <= 0 ? 0 : 1;
    }
    const Rational t = *next[i];
    if (!advance(i)) return false;
    const auto value = NearestInUnit(t, radians);
    // x = n*t + k = (nn*tn*kd + kn*nd*td) / (nd*td*kd), reduced only where
    // that does not fit.
    std::optional<Rational> xk;
    Wide ntn, den;
    if (!__builtin_mul_overflow(Wide(r.n.num), Wide(t.num), &ntn) &&
        !__builtin_mul_overflow(Wide(r.n.den) * t.den, Wide(r.k.den), &den))
      xk = Unreduced(ProductSum(ntn, r.k.den, Wide(r.k.num) * r.n.den, t.den), den);
    if (!xk) {
      const auto x = Times(r.n, t);
      xk = x ? Plus(*x, r.k) : std::nullopt;
    }
    const auto argument = xk ? NearestDoubleTimesPi(*xk) : std::nullopt;
    if (!value || !argument) return false;
    if (!out.list.values.empty() && out.list.values.back() == *value) continue;
    out.list.values.push_back(*value);
    out.list.arguments.push_back(*argument);
    out.exact.push_back(t);
  }
  return true;
}

// The same list on integers. Both families have one period, so over one
// denominator D every member is N/D with N in an integer progression (one
// add a member), x = n*theta + k is X/E with X in another, the two series
// interleave by comparing integers, each value is one correctly rounded
// operation (NearestDouble, NearestDoubleTimesPi, which need no lowest
// terms), and only the exact value kept is reduced, by a gcd of residues
// below D. False, with out's lists unspecified, where a part would not fit
// the margins below; the members' listing then answers.
bool ListByProgression(const ExactRequest& r, const IndexRange (&ranges)[2], std::size_t size,
                       bool radians, ExactIntervalList& out) {
  // Parts stay below this, so that 180*N, sums and steps never overflow.
  constexpr Wide kLimit = Wide(1) << 54;
  const Rational period = r.families[0].period;
  Wide d = period.den;
  for (int i = 0; i < r.count; ++i) {
    if (!(r.families[i].period == period)) return false;
    const Wide b = r.families[i].base.den;
    d = d / std::gcd(static_cast<std::int64_t>(d), static_cast<std::int64_t>(b)) * b;
    if (d >= kLimit) return false;
  }
  const auto den = static_cast<std::int64_t>(d);
  const Wide q = Wide(period.num) * (den / period.den);
  // x = n*t + k = (nn*kd*N + kn*nd*D) / (nd*kd*D).
  // Products of two 64-bit parts fit 128 bits; the third factor is checked.
  Wide e, a = Wide(r.n.num) * r.k.den, c;
  if (__builtin_mul_overflow(Wide(r.n.den) * r.k.den, Wide(den), &e) ||
      __builtin_mul_overflow(Wide(r.k.num) * r.n.den, Wide(den), &c))
    return false;
  if (q >= kLimit || e >= kLimit || a >= kLimit || a <= -kLimit || c >= kLimit || c <= -kLimit)
    return false;
  // Each step below 2^54 too (|a|, q < 2^54: the product fits 128 bits).
  const Wide xStepWide = a * q;
  if (xStepWide >= kLimit || xStepWide <= -kLimit) return false;
  std::int64_t n[2] = {0, 0}, x[2] = {0, 0}, left[2] = {0, 0};
  for (int i = 0; i < r.count; ++i) {
    if (ranges[i].last < ranges[i].first) continue;
    // A base's numerator below 2^63 times den/base.den below 2^54, q below
    // 2^54 times an index below 2^62: all within 128 bits.
    const Wide b = Wide(r.families[i].base.num) * (den / r.families[i].base.den);
    const Wide first = b + q * ranges[i].first, last = b + q * ranges[i].last;
    for (const Wide v : {first, last})
      if (v >= kLimit || v <= -kLimit) return false;
    // Members, a and c below 2^54: x fits.
    const Wide xFirst = a * first + c, xLast = a * last + c;
    for (const Wide v : {xFirst, xLast})
      if (v >= kLimit || v <= -kLimit) return false;
    n[i] = static_cast<std::int64_t>(first);
    x[i] = static_cast<std::int64_t>(xFirst);
    left[i] = ranges[i].last - ranges[i].first + 1;
  }
  const auto step = static_cast<std::int64_t>(q), xStep = static_cast<std::int64_t>(xStepWide);
  const auto xDen = static_cast<std::int64_t>(e);
  // gcd(N, D) = gcd(N mod D, D): the residues form a progression of their
  // own (one add and one compare a member), and in a long list they repeat,
  // so each residue's gcd is taken once.
  const std::int64_t residueStep = ((step % den) + den) % den;
  std::int64_t residue[2] = {((n[0] % den) + den) % den, ((n[1] % den) + den) % den};
  std::vector<std::uint32_t> gcdOf;
  if (size >= 64 && den <= 4096) gcdOf.assign(static_cast<std::size_t>(den), 0);
  while (left[0] > 0 || left[1] > 0) {
    const int i = left[1] == 0 || (left[0] > 0 && n[0] <= n[1]) ? 0 : 1;
    const std::int64_t t = n[i], xt = x[i], rest = residue[i];
    n[i] += step;
    x[i] += xStep;
    residue[i] += residueStep;
    if (residue[i] >= den) residue[i] -= den;
    --left[i];
    // |t| < 2^54: 180*t fits, and NearestDouble rounds the quotient once.
    const auto value = radians ? NearestDoubleTimesPi(Rational{t, den})
                               : std::optional<double>(NearestDouble(Rational{180 * t, den}));
    const auto argument = NearestDoubleTimesPi(Rational{xt, xDen});
    if (!value || !argument) return false;
    if (!out.list.values.empty() && out.list.values.back() == *value) continue;
    std::int64_t g;
    if (!gcdOf.empty()) {
      std::uint32_t& slot = gcdOf[static_cast<std::size_t>(rest)];
      if (slot == 0) slot = static_cast<std::uint32_t>(std::gcd(rest, den));
      g = slot;
    } else {
      g = std::gcd(rest, den);
    }
    out.list.values.push_back(*value);
    out.list.arguments.push_back(*argument);
    out.exact.push_back(Rational{t / g, den / g});
  }
  return true;
}

// How the listed members are found once their index ranges are known.
enum class Listing { kProgression, kMembers };

bool FindExact(EquationState& s, bool radians, const ExactRequest& r, ExactIntervalList& out,
               Listing listing) {
  // A bound of no exact form (a root form) is the walk's to compare.
  if (!r.lower || !r.upper) return false;
  // The bounds mapped to x as the walk maps them. Where that overflows or
  // is not a number, or lies too far out, the walk says so in its own way.
  const double mappedMin = s.rThetaMin * s.rN + s.rK;  // checked just below
  const double mappedMax = s.rThetaMax * s.rN + s.rK;
  if (!std::isfinite(mappedMin) || !std::isfinite(mappedMax) ||
      !(std::fabs(mappedMin) < kFarBoundLimit) || !(std::fabs(mappedMax) < kFarBoundLimit))
    return false;

  out.isExact = true;
  out.list.status = IntervalSolutions::Status::Listed;
  out.list.values.clear();
  out.list.arguments.clear();
  out.exact.clear();
  IndexRange ranges[2];
  std::int64_t total = 0;
  for (int i = 0; i < r.count; ++i) {
    const auto range = Members(r.families[i], *r.lower, *r.upper, radians);
    if (!range) return false;
    ranges[i] = *range;
    if (range->last >= range->first) {
      // Both indices are below 2^62: the difference fits.
      const std::int64_t size = range->last - range->first + 1;
      total += size;
      if (total > std::int64_t(kMaxListedSolutions)) total = kMaxListedSolutions + 1;
    }
  }
  if (total > std::int64_t(kMaxListedSolutions)) {
    s.rThetaMin = mappedMin;
    s.rThetaMax = mappedMax;
    out.list.status = IntervalSolutions::Status::TooMany;
    return true;
  }

  const auto size = static_cast<std::size_t>(total);
  out.exact.reserve(size);
  out.list.values.reserve(size);
  out.list.arguments.reserve(size);
  const bool listed =
      listing == Listing::kProgression && ListByProgression(r, ranges, size, radians, out);
  if (!listed) {
    out.list.values.clear();
    out.list.arguments.clear();
    out.exact.clear();
    if (!ListByMembers(r, ranges, radians, out)) return false;
  }
  s.rThetaMin = mappedMin;
  s.rThetaMax = mappedMax;
  return true;
}

}  // namespace

bool FindExactIntervalSolutions(EquationState& s, bool radians, const ExactRequest& r,
                                ExactIntervalList& out) {
  return FindExact(s, radians, r, out, Listing::kProgression);
}

bool detail::FindExactIntervalSolutionsByMembers(EquationState& s, bool radians,
                                                 const ExactRequest& r, ExactIntervalList& out) {
  return FindExact(s, radians, r, out, Listing::kMembers);
}

ExactIntervalList ListIntervalSolutions(EquationState& s, bool radians,
                                        const std::optional<ExactRequest>& request) {
  ExactIntervalList out;
  ListIntervalSolutions(s, radians, request, out);
  return out;
}

void ListIntervalSolutions(EquationState& s, bool radians,
                           const std::optional<ExactRequest>& request, ExactIntervalList& out) {
  if (request && FindExactIntervalSolutions(s, radians, *request, out)) return;
  out.isExact = false;
  out.exact.clear();
  FindIntervalSolutions(s, radians, out.list);
}

}  // namespace quelmar
