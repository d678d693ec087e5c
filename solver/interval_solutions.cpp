// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/interval_solutions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "solver/arith.h"
#include "solver/constants.h"
#include "solver/theta_mapping.h"

namespace quelmar {

namespace {

// The values of one series s + 2*pi*m that lie in [lower, upper], in
// ascending order: the downward walk from s, reversed, then the upward walk.
// s itself, when it lies inside, comes twice, once from each walk.
class SeriesCollector {
 public:
  SeriesCollector(double lower, double upper) : lower_(lower), upper_(upper) {}

  // False when the series alone holds more values than can be listed.
  bool Collect(double s, std::vector<double>& out) {
    out_ = &out;
    if (!Walk(s, -1)) return false;
    std::reverse(out.begin(), out.end());
    return Walk(s, 1);
  }

 private:
  bool Take(double x) {
    if (lower_ <= x && x <= upper_) {
      if (++taken_ > kMaxListedSolutions) return false;
      out_->push_back(x);
    }
    return true;
  }

  // One direction of the series from s, in a frame where it runs upward:
  // y = dir * x, with the bounds mirrored for dir = -1. Negation is exact, so
  // y + 2*pi is bit for bit the mirror of x - 2*pi, and fma(k, 2*pi, -s) the
  // mirror of fma(-k, 2*pi, s).
  //
  // Below the interval nothing is taken, so the first phase only steps; the
  // second takes every value up to the far bound. Both use the repeated,
  // rounded steps of 2*pi while |x| < kExactWalkLimit; further out the k-th
  // value is computed with a single rounding, starting at the first turn at
  // or beyond the near bound.
  bool Walk(double s, double dir) {
    const double lo = dir > 0 ? lower_ : -upper_;
    const double hi = dir > 0 ? upper_ : -lower_;
    const double start = dir * s;
    taken_ = 0;
    double y = start;
    // m counts the steps of 2*pi the exact walk has taken from s, so y is the
    // value of turn m; the far phase starts at turn m or later and never takes
    // a turn twice. (An integer counter stays in a register across calls.)
    std::int64_t m = 0;
    // The exact walk takes only values below kExactWalkLimit: an interval
    // starting at or beyond it skips the walk.
    if (lo < kExactWalkLimit) {
      // y < kExactWalkLimit + 2*pi here: finite, the steps cannot fault.
      while (y < lo && y < kExactWalkLimit) {
        y = y + kTwoPi;
        ++m;
      }
      while (y < kExactWalkLimit) {
        if (y > hi) return true;
        if (!Take(dir * y)) return false;
        y = y + kTwoPi;
        ++m;
      }
    }
    // |lo|, |hi| < kFarBoundLimit = 2^53: k, the quotient and fma stay finite.
    auto turns = [start](double k) { return std::fma(k, kTwoPi, start); };
    double first = std::max(double(m), std::ceil((lo - start) / kTwoPi));
    while (first > double(m) && turns(first - 1) >= lo) first -= 1;
    while (turns(first) < lo) first += 1;
    for (double k = first;; k += 1) {
      const double v = turns(k);
      if (v > hi) return true;
      if (!Take(dir * v)) return false;
    }
  }

  double lower_, upper_;
  std::vector<double>* out_ = nullptr;
  std::size_t taken_ = 0;
};

// Merges two ascending series into one, dropping exact duplicates (equal as
// doubles) as it goes; of equal values the one met first is kept.
std::vector<double> MergeDistinct(const std::vector<double>& a, const std::vector<double>& b) {
  std::vector<double> out(a.size() + b.size());
  double* o = out.data();
  const double *i = a.data(), *ei = i + a.size(), *j = b.data(), *ej = j + b.size();
  // NaN equals nothing, so the first value always goes on.
  double last = std::numeric_limits<double>::quiet_NaN();
  auto put = [&](double v) {
    if (!(v == last)) *o++ = v;
    last = v;
  };
  // The two series interleave in a steady pattern, so the branch is well
  // predicted and the loop does not wait on its own comparisons.
  while (i < ei && j < ej) {
    if (*j < *i)
      put(*j++);
    else
      put(*i++);
  }
  while (i < ei) put(*i++);
  while (j < ej) put(*j++);
  out.resize(static_cast<std::size_t>(o - out.data()));
  return out;
}

}  // namespace

IntervalSolutions FindIntervalSolutions(EquationState& state, bool radians) {
  IntervalSolutions result;
  state.rThetaMin = XOfTheta(state.rThetaMin, state.rN, state.rK);
  state.rThetaMax = XOfTheta(state.rThetaMax, state.rN, state.rK);

  // A NaN bound faults at the first test of the walk.
  if (std::isnan(state.rThetaMin) || std::isnan(state.rThetaMax))
    RaiseFault(ArithmeticFault::Kind::InvalidOperation);
  // A negative n maps theta1 above theta2: the walk runs between the smaller
  // and the larger mapped bound, and the list is reversed at the end so that
  // it ascends in theta.
  const bool swapped = Gt(state.rThetaMin, state.rThetaMax);
  const double lower = swapped ? state.rThetaMax : state.rThetaMin;
  const double upper = swapped ? state.rThetaMin : state.rThetaMax;
  if (!(std::fabs(lower) < kFarBoundLimit) || !(std::fabs(upper) < kFarBoundLimit)) {
    result.status = IntervalSolutions::Status::TooFar;
    return result;
  }

  // Each series holds about one value per turn of the interval, plus its
  // start twice; the estimate only sizes the buffers.
  // The bounds are finite and below 2^53 here: the estimate cannot fault.
  const double turns = (upper - lower) / kTwoPi + 3;
  const std::size_t expected =
      turns < double(kMaxListedSolutions) ? std::size_t(turns) : kMaxListedSolutions + 2;
  std::vector<double> candidates;
  {
    // The two series are freed before the list of values takes their memory.
    std::vector<double> series1, series2;
    series1.reserve(expected);
    series2.reserve(expected);
    SeriesCollector collect(lower, upper);
    if (!collect.Collect(state.rSolution1, series1) ||
        !collect.Collect(state.rSolution2, series2)) {
      result.status = IntervalSolutions::Status::TooMany;
      return result;
    }
    candidates = MergeDistinct(series1, series2);
  }
  if (candidates.size() > kMaxListedSolutions) {
    result.status = IntervalSolutions::Status::TooMany;
    return result;
  }

  result.values.resize(candidates.size());
  double* theta = result.values.data();
  const double k = state.rK, n = state.rN;
  for (double x : candidates) *theta++ = ThetaOfX(x, k, n, radians);
  result.arguments = std::move(candidates);
  // theta falls as x rises when n is negative.
  if (Lt(state.rN, 0)) {
    std::reverse(result.values.begin(), result.values.end());
    std::reverse(result.arguments.begin(), result.arguments.end());
  }
  return result;
}

}  // namespace quelmar
