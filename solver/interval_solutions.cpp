#include "solver/interval_solutions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "solver/arith.h"
#include "solver/constants.h"

namespace quelmar {

namespace {

// The values of one series s + 2*pi*m that lie in [lower, upper].
class SeriesCollector {
 public:
  SeriesCollector(double lower, double upper, std::vector<double>& out)
      : lower_(lower), upper_(upper), out_(out) {}

  // False when the series alone holds more values than can be listed.
  bool Collect(double s) { return Up(s) && Down(s); }

 private:
  static double Turns(double m, double s) { return std::fma(m, kTwoPi, s); }

  // x is known to lie in the interval on the side the walk came from.
  bool Take(double x) {
    if (lower_ <= x && x <= upper_) {
      if (++taken_ > kMaxListedSolutions) return false;
      out_.push_back(x);
    }
    return true;
  }

  // Upward from s: below the interval nothing is taken, so the first phase
  // only steps; the second takes every value up to the upper bound. Both
  // phases use the repeated, rounded steps of 2*pi while |x| < kExactWalkLimit.
  bool Up(double s) {
    taken_ = 0;
    double x = s;
    std::int64_t m = 0;  // an integer counter stays in a register across calls
    // An interval wholly beyond the exact range takes nothing from it.
    if (lower_ < kExactWalkLimit + 1) {
      while (x < lower_ && x < kExactWalkLimit) {
        x = x + kTwoPi;
        ++m;
      }
      while (x < kExactWalkLimit) {
        if (x > upper_) return true;
        if (!Take(x)) return false;
        x = x + kTwoPi;
        ++m;
      }
    }
    // Far out: jump to the first turn at or above the lower bound.
    double first = std::max(double(m), std::ceil((lower_ - s) / kTwoPi));
    while (first > double(m) && Turns(first - 1, s) >= lower_) first -= 1;
    while (Turns(first, s) < lower_) first += 1;
    for (double k = first;; k += 1) {
      const double v = Turns(k, s);
      if (v > upper_) return true;
      if (!Take(v)) return false;
    }
  }

  bool Down(double s) {
    taken_ = 0;
    double x = s;
    std::int64_t m = 0;  // an integer counter stays in a register across calls
    if (upper_ > -kExactWalkLimit - 1) {
      while (x > upper_ && x > -kExactWalkLimit) {
        x = x - kTwoPi;
        --m;
      }
      while (x > -kExactWalkLimit) {
        if (x < lower_) return true;
        if (!Take(x)) return false;
        x = x - kTwoPi;
        --m;
      }
    }
    double first = std::min(double(m), std::floor((upper_ - s) / kTwoPi));
    while (first < double(m) && Turns(first + 1, s) <= upper_) first += 1;
    while (Turns(first, s) > upper_) first -= 1;
    for (double k = first;; k -= 1) {
      const double v = Turns(k, s);
      if (v < lower_) return true;
      if (!Take(v)) return false;
    }
  }

  double lower_, upper_;
  std::vector<double>& out_;
  std::size_t taken_ = 0;
};

}  // namespace

IntervalSolutions FindIntervalSolutions(EquationState& state, bool radians) {
  IntervalSolutions result;
  state.rThetaMin = Add(Mul(state.rThetaMin, state.rN), state.rK);
  state.rThetaMax = Add(Mul(state.rThetaMax, state.rN), state.rK);
  const double lower = state.rThetaMin;
  const double upper = state.rThetaMax;

  // A NaN bound faults at the first test of the walk.
  if (std::isnan(lower) || std::isnan(upper)) RaiseFault(ArithmeticFault::Kind::InvalidOperation);
  if (!(std::fabs(lower) < kFarBoundLimit) || !(std::fabs(upper) < kFarBoundLimit)) {
    result.status = IntervalSolutions::Status::TooFar;
    return result;
  }
  // A negative n reverses the bounds: nothing can lie between them.
  if (lower > upper) return result;

  std::vector<double> candidates;
  SeriesCollector collect(lower, upper, candidates);
  if (!collect.Collect(state.rSolution1) || !collect.Collect(state.rSolution2)) {
    result.status = IntervalSolutions::Status::TooMany;
    return result;
  }
  std::sort(candidates.begin(), candidates.end());
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
  if (candidates.size() > kMaxListedSolutions) {
    result.status = IntervalSolutions::Status::TooMany;
    return result;
  }

  const double factor = AngleFactor(radians);
  result.values.reserve(candidates.size());
  for (double x : candidates) result.values.push_back(Div(Div(Sub(x, state.rK), state.rN), factor));
  result.arguments = std::move(candidates);
  return result;
}

}  // namespace quelmar
