// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/interval_solutions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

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
  // x is inside [lower, upper]: the walk takes only values between its bounds.
  bool Take(double x) {
    if (++taken_ > kMaxListedSolutions) return false;
    out_->push_back(x);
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
      // lo <= y <= hi from here on: every value is inside the interval.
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
    // turns(k) rises with k: from first on every value is at least lo.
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

// Merges two ascending series into out, which has room for both, dropping
// exact duplicates (equal as doubles) as it goes; of equal values the one met
// first is kept. Returns the number of values written.
std::size_t MergeDistinct(const std::vector<double>& a, const std::vector<double>& b, double* out) {
  double* o = out;
  const double *i = a.data(), *ei = i + a.size(), *j = b.data(), *ej = j + b.size();
  // NaN equals nothing, so the first value always goes on.
  double last = std::numeric_limits<double>::quiet_NaN();
  auto put = [&](double v) {
    *o = v;
    o += !(v == last);  // kept unless it repeats the last value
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
  return static_cast<std::size_t>(o - out);
}

// Room for count doubles that keeps its memory from call to call and is
// never filled with zeros first.
class Scratch {
 public:
  double* Room(std::size_t count) {
    if (count > capacity_) {
      capacity_ = std::max(count, 2 * capacity_);
      data_.reset(new double[capacity_]);
    }
    return data_.get();
  }

 private:
  std::unique_ptr<double[]> data_;
  std::size_t capacity_ = 0;
};

// The buffers of a walk, kept from call to call on each thread, never
// shrunk: a list of 10,000 solutions would otherwise take them fresh from
// the heap each time, and glibc gives a large block freed at the top of the
// heap straight back to the system, so that the next call faults its pages
// in again.
struct SeriesBuffers {
  std::vector<double> first, second;
  Scratch merged, thetas;  // the merged x values, and their theta
};

SeriesBuffers& Series() {
  thread_local SeriesBuffers buffers;
  return buffers;
}

}  // namespace

IntervalSolutions FindIntervalSolutions(EquationState& state, bool radians) {
  IntervalSolutions result;
  FindIntervalSolutions(state, radians, result);
  return result;
}

void FindIntervalSolutions(EquationState& state, bool radians, IntervalSolutions& result) {
  result.status = IntervalSolutions::Status::Listed;
  result.values.clear();
  result.arguments.clear();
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
    return;
  }

  // Each series holds about one value per turn of the interval, plus its
  // start twice; the estimate only sizes the buffers.
  // The bounds are finite and below 2^53 here: the estimate cannot fault.
  const double turns = (upper - lower) / kTwoPi + 3;
  const std::size_t expected =
      turns < double(kMaxListedSolutions) ? std::size_t(turns) : kMaxListedSolutions + 2;
  SeriesBuffers& series = Series();
  series.first.clear();
  series.second.clear();
  series.first.reserve(expected);
  series.second.reserve(expected);
  SeriesCollector collect(lower, upper);
  if (!collect.Collect(state.rSolution1, series.first) ||
      !collect.Collect(state.rSolution2, series.second)) {
    result.status = IntervalSolutions::Status::TooMany;
    return;
  }
  double* merged = series.merged.Room(series.first.size() + series.second.size());
  const std::size_t count = MergeDistinct(series.first, series.second, merged);
  if (count > kMaxListedSolutions) {
    result.status = IntervalSolutions::Status::TooMany;
    return;
  }
  double* thetas = series.thetas.Room(count);
  ThetasOfX(merged, count, state.rK, state.rN, radians, thetas);
  result.arguments.assign(merged, merged + count);
  result.values.assign(thetas, thetas + count);
  // theta falls as x rises when n is negative.
  if (Lt(state.rN, 0)) {
    std::reverse(result.values.begin(), result.values.end());
    std::reverse(result.arguments.begin(), result.arguments.end());
  }
}

}  // namespace quelmar
