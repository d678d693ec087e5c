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

// The values of the two series s1 + 2*pi*m and s2 + 2*pi*m that lie in
// [lower, upper], each in ascending order: the downward walk from s,
// reversed, then the upward walk. s itself, when it lies inside, comes
// twice, once from each walk.
class SeriesCollector {
 public:
  SeriesCollector(double lower, double upper) : lower_(lower), upper_(upper) {}

  // Both series s1 and s2 into out1 and out2. False when a series alone
  // holds more values than can be listed.
  bool Collect(double s1, double s2, std::vector<double>& out1, std::vector<double>& out2) {
    if (!Walk(s1, s2, -1, out1, out2)) return false;
    std::reverse(out1.begin(), out1.end());
    std::reverse(out2.begin(), out2.end());
    return Walk(s1, s2, 1, out1, out2);
  }

 private:
  // One direction of both series from s1 and s2, in a frame where they run
  // upward: y = dir * x, with the bounds mirrored for dir = -1. Negation is
  // exact, so y + 2*pi is bit for bit the mirror of x - 2*pi, and
  // fma(k, 2*pi, -s) the mirror of fma(-k, 2*pi, s).
  //
  // Below the interval nothing is taken, so the first phase only steps; the
  // second takes every value up to the far bound. Both use the repeated,
  // rounded steps of 2*pi while |x| < kExactWalkLimit; further out the k-th
  // value is computed with a single rounding, starting at the first turn at
  // or beyond the near bound. Where both series are inside the exact walk
  // they step side by side: each is a chain of additions that waits on its
  // own last sum, and two chains keep the processor busy where one would
  // leave it waiting.
  bool Walk(double s1, double s2, double dir, std::vector<double>& out1,
            std::vector<double>& out2) {
    const double lo = dir > 0 ? lower_ : -upper_;
    const double hi = dir > 0 ? upper_ : -lower_;
    // m counts the steps of 2*pi the exact walk has taken from s, so y is the
    // value of turn m; the far phase starts at turn m or later and never
    // takes a turn twice.
    double y1 = dir * s1, y2 = dir * s2;
    std::int64_t m1 = 0, m2 = 0;
    std::size_t taken1 = 0, taken2 = 0;
    bool reached1 = false, reached2 = false;  // the exact walk passed hi
    // The exact walk takes only values below kExactWalkLimit: an interval
    // starting at or beyond it skips the walk.
    if (lo < kExactWalkLimit) {
      // y < kExactWalkLimit + 2*pi here: finite, the steps cannot fault.
      while (y1 < lo && y1 < kExactWalkLimit && y2 < lo && y2 < kExactWalkLimit) {
        y1 = y1 + kTwoPi;
        y2 = y2 + kTwoPi;
        ++m1;
        ++m2;
      }
      // lo <= y <= hi from here on: every value is inside the interval.
      while (y1 < kExactWalkLimit && y2 < kExactWalkLimit && !(y1 > hi) && !(y2 > hi) &&
             !(y1 < lo) && !(y2 < lo)) {
        if (++taken1 > kMaxListedSolutions || ++taken2 > kMaxListedSolutions) return false;
        out1.push_back(dir * y1);
        out2.push_back(dir * y2);
        y1 = y1 + kTwoPi;
        y2 = y2 + kTwoPi;
        ++m1;
        ++m2;
      }
      // Each goes on alone from where the pair stopped.
      if (!Exact(y1, m1, taken1, reached1, dir, lo, hi, out1) ||
          !Exact(y2, m2, taken2, reached2, dir, lo, hi, out2))
        return false;
    }
    return (reached1 || Far(dir * s1, m1, taken1, dir, lo, hi, out1)) &&
           (reached2 || Far(dir * s2, m2, taken2, dir, lo, hi, out2));
  }

  // The rest of one series' exact walk, from y at turn m.
  static bool Exact(double& y, std::int64_t& m, std::size_t& taken, bool& reached, double dir,
                    double lo, double hi, std::vector<double>& out) {
    while (y < lo && y < kExactWalkLimit) {
      y = y + kTwoPi;
      ++m;
    }
    while (y < kExactWalkLimit) {
      if (y > hi) {
        reached = true;
        return true;
      }
      if (++taken > kMaxListedSolutions) return false;
      out.push_back(dir * y);
      y = y + kTwoPi;
      ++m;
    }
    return true;
  }

  // The values from turn m on, beyond the exact walk, up to hi.
  static bool Far(double start, std::int64_t m, std::size_t taken, double dir, double lo, double hi,
                  std::vector<double>& out) {
    // |lo|, |hi| < kFarBoundLimit = 2^53: k, the quotient and fma stay finite.
    auto turns = [start](double k) { return std::fma(k, kTwoPi, start); };
    double first = std::max(double(m), std::ceil((lo - start) / kTwoPi));
    while (first > double(m) && turns(first - 1) >= lo) first -= 1;
    while (turns(first) < lo) first += 1;
    // turns(k) rises with k: from first on every value is at least lo.
    for (double k = first;; k += 1) {
      const double v = turns(k);
      if (v > hi) return true;
      if (++taken > kMaxListedSolutions) return false;
      out.push_back(dir * v);
    }
  }

  double lower_, upper_;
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
  if (!collect.Collect(state.rSolution1, state.rSolution2, series.first, series.second)) {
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
