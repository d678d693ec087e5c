// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/graph_data.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "present/format_result.h"
#include "present/messages.h"
#include "solver/arith.h"
#include "solver/constants.h"

namespace quelmar {

namespace {

enum Fn { kSin, kCos, kTan, kCotan, kSec, kCosec };

// A tick within a millionth of a step outside the view still gets drawn:
// 2*pi over pi/6 need not come out as exactly 12.
constexpr double kTickSlack = 1e-6;

bool HasPoles(const RequestRecord& r) { return r.function >= kTan; }

// Period of f in x: pi for tan and cotan, 2*pi for the others.
double BasePeriod(const RequestRecord& r) {
  return r.function == kTan || r.function == kCotan ? kPi : kTwoPi;
}

double ToX(const RequestRecord& r, double theta) {
  return Add(Mul(r.state.rN, Mul(theta, AngleFactor(r.radians))), r.state.rK);
}

double ToTheta(const RequestRecord& r, double x) {
  return Div(Div(Sub(x, r.state.rK), r.state.rN), AngleFactor(r.radians));
}

// The x range of a theta view, lower end first whatever the sign of n.
void XRange(const RequestRecord& r, GraphView v, double& lo, double& hi) {
  lo = ToX(r, v.lo);
  hi = ToX(r, v.hi);
  if (Gt(lo, hi)) std::swap(lo, hi);
}

// The whole numbers m with lo <= base + m*step <= hi, as a first value and a
// count (the count is 0 when there is none). slack widens the range by that
// fraction of a step, for ticks that fall on the edge of the view.
void StepsWithin(double base, double step, double lo, double hi, double& first,
                 std::uint64_t& count, double slack = 0) {
  first = std::ceil(Sub(Div(Sub(lo, base), step), slack));
  const double last = std::floor(Add(Div(Sub(hi, base), step), slack));
  count = Lt(last, first) ? 0 : static_cast<std::uint64_t>(Add(Sub(last, first), 1.0));
}

// The y half-range: for tan, cotan, sec and cosec the branches run off to
// infinity, so the view is clipped to three amplitudes or twice the line;
// sin and cos are shown whole with a margin, the line too.
double YLimit(const RequestRecord& r) {
  const double a = std::fabs(r.state.rA);
  const double b = std::fabs(r.state.rB);
  const double limit = HasPoles(r) ? std::max(Mul(3.0, a), Mul(2.0, b)) : Mul(1.25, std::max(a, b));
  return Gt(limit, 0.0) ? limit : 1.0;
}

std::string WithUnit(std::string text, bool radians) {
  if (!radians) text += kDegreeMark;
  return text;
}

// 12345 as "12,345" with the thousands separator of the format.
std::string Grouped(std::uint64_t n, const NumberFormat& format) {
  std::string digits = std::to_string(n);
  for (std::ptrdiff_t at = std::ssize(digits) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), 1, format.thousandsSeparator);
  return digits;
}

void SampleCurve(const RequestRecord& r, GraphView v, double yLimit, GraphFrame& out) {
  const double periods = Div(Sub(v.hi, v.lo), GraphPeriod(r));
  const double wanted = std::ceil(Mul(periods, double(kSamplesPerPeriod)));
  const std::int64_t count = std::max<std::int64_t>(kMinSamples, std::int64_t(wanted)) + 1;
  const double step = Div(Sub(v.hi, v.lo), double(count - 1));

  auto inside = [&](double theta, double& y) {
    return CurveValue(r, theta, y) && Le(std::fabs(y), yLimit);
  };
  // The point of the curve nearest to where it leaves the y range between
  // an inside sample and an outside one: bisection keeps the inside end.
  auto edge = [&](double in, double out) {
    double y = 0;
    for (int i = 0; i < 48; ++i) {
      const double mid = Add(in, Mul(Sub(out, in), 0.5));
      if (mid == in || mid == out) break;
      double ym = 0;
      (inside(mid, ym) ? in : out) = mid;
    }
    CurveValue(r, in, y);
    return GraphPoint{in, y};
  };

  std::size_t pole = 0;
  std::vector<GraphPoint> piece;
  auto flush = [&] {
    if (piece.size() >= 2) out.branches.push_back(std::move(piece));
    piece.clear();
  };
  double prevTheta = 0;
  bool prevInside = false;
  for (std::int64_t i = 0; i < count; ++i) {
    const double theta = i == count - 1 ? v.hi : Add(v.lo, Mul(step, double(i)));
    // A pole between the previous sample and this one ends the branch.
    bool crossed = false;
    while (pole < out.poles.size() && Le(out.poles[pole], theta)) {
      if (i > 0 && Gt(out.poles[pole], prevTheta)) crossed = true;
      ++pole;
    }
    if (crossed) {
      flush();
      prevInside = false;
    }
    double y = 0;
    const bool in = inside(theta, y);
    if (in && !prevInside && i > 0 && !crossed) piece.push_back(edge(theta, prevTheta));
    if (in) piece.push_back({theta, y});
    if (!in && prevInside) {
      piece.push_back(edge(prevTheta, theta));
      flush();
    }
    prevTheta = theta;
    prevInside = in;
  }
  flush();
}

void FindPoles(const RequestRecord& r, GraphView v, GraphFrame& out) {
  if (!HasPoles(r)) return;
  double lo = 0;
  double hi = 0;
  XRange(r, v, lo, hi);
  // tan and sec have their poles where cos x = 0, cotan and cosec where sin x = 0.
  const double base = r.function == kTan || r.function == kSec ? kHalfPi : 0.0;
  double first = 0;
  std::uint64_t count = 0;
  StepsWithin(base, kPi, lo, hi, first, count);
  out.poles.reserve(count);
  for (std::uint64_t m = 0; m < count; ++m)
    out.poles.push_back(ToTheta(r, Add(base, Mul(Add(first, double(m)), kPi))));
  std::sort(out.poles.begin(), out.poles.end());
  out.drawPoles = out.poles.size() <= kMaxDrawnPoles;
}

// The interval solutions in view. The listed values are used as they are;
// an interval with too many to list has its solutions in view counted and,
// when there are few enough, computed as s + 2*pi*m.
void FindMarkers(const RequestRecord& r, GraphView v, const NumberFormat& format, GraphFrame& out) {
  const IntervalSolutions& list = r.interval;
  std::vector<double> values;
  if (list.status == IntervalSolutions::Status::Listed) {
    for (double t : list.values)
      if (Le(v.lo, t) && Le(t, v.hi)) values.push_back(t);
    out.solutionsInView = values.size();
  } else if (list.status == IntervalSolutions::Status::TooMany) {
    const double tlo = std::max(v.lo, Div(r.thetaMin, AngleFactor(r.radians)));
    const double thi = std::min(v.hi, Div(r.thetaMax, AngleFactor(r.radians)));
    if (Le(tlo, thi)) {
      double lo = 0;
      double hi = 0;
      XRange(r, GraphView{tlo, thi}, lo, hi);
      // The second series is the first one again when s2 - s1 is 0 or 2*pi.
      const double gap = Sub(r.state.rSolution2, r.state.rSolution1);
      const bool twoSeries = !(Eq(gap, 0.0) || Eq(gap, kTwoPi));
      double first1 = 0;
      double first2 = 0;
      std::uint64_t count1 = 0;
      std::uint64_t count2 = 0;
      StepsWithin(r.state.rSolution1, kTwoPi, lo, hi, first1, count1);
      if (twoSeries) StepsWithin(r.state.rSolution2, kTwoPi, lo, hi, first2, count2);
      out.solutionsInView = count1 + count2;
      if (out.solutionsInView <= kMaxDrawnMarkers) {
        for (std::uint64_t m = 0; m < count1; ++m)
          values.push_back(
              ToTheta(r, Add(r.state.rSolution1, Mul(Add(first1, double(m)), kTwoPi))));
        for (std::uint64_t m = 0; m < count2; ++m)
          values.push_back(
              ToTheta(r, Add(r.state.rSolution2, Mul(Add(first2, double(m)), kTwoPi))));
        std::sort(values.begin(), values.end());
      }
    }
  }
  if (out.solutionsInView > kMaxDrawnMarkers) {
    out.note = Grouped(out.solutionsInView, format) + " solutions in view: zoom in to see them";
    return;
  }
  out.tooltips = out.solutionsInView <= kMaxTooltipMarkers;
  out.solutions.reserve(values.size());
  for (double t : values) {
    std::string text;
    if (out.tooltips) text = WithUnit(FormatResult(t, r.state.iPrecision, format), r.radians);
    out.solutions.push_back({t, r.state.rB, std::move(text)});
  }
}

// Degree steps: 1, 2 and 5 times 0.001 to 1, then 15°, 30°,
// 45°, 90° and 180° times a power of two.
double DegreeStep(double width) {
  auto fits = [width](double step) { return Le(Div(width, step), double(kMaxTicks - 1)); };
  double decade = 1e-3;
  for (int i = 0; i < 4; ++i, decade = Mul(decade, 10.0))
    for (double f : {1.0, 2.0, 5.0})
      if (fits(Mul(f, decade))) return Mul(f, decade);
  for (double s : {15.0, 30.0, 45.0, 90.0})
    if (fits(s)) return s;
  double s = 180.0;
  while (!fits(s)) s = Mul(s, 2.0);
  return s;
}

// "π/6", "2π/3", "-π", "0": the tick p*pi/q in lowest terms.
std::string PiLabel(std::int64_t p, std::int64_t q) {
  if (p == 0) return "0";
  const std::int64_t g = std::gcd(p, q);
  p /= g;
  q /= g;
  std::string text = p < 0 ? "-" : "";
  const std::int64_t ap = std::llabs(p);
  if (ap != 1) text += std::to_string(ap);
  text += "\u03C0";
  if (q != 1) text += "/" + std::to_string(q);
  return text;
}

}  // namespace

double GraphPeriod(const RequestRecord& r) {
  return Div(Div(BasePeriod(r), std::fabs(r.state.rN)), AngleFactor(r.radians));
}

bool CurveValue(const RequestRecord& r, double theta, double& y) {
  try {
    const double x = ToX(r, theta);
    double f = 0;
    switch (r.function) {
      case kSin:
        f = std::sin(x);
        break;
      case kCos:
        f = std::cos(x);
        break;
      case kTan:
        f = std::tan(x);
        break;
      case kCotan: {
        const double s = std::sin(x);
        if (s == 0) return false;
        f = Div(std::cos(x), s);
        break;
      }
      case kSec: {
        const double c = std::cos(x);
        if (c == 0) return false;
        f = Div(1.0, c);
        break;
      }
      default: {
        const double s = std::sin(x);
        if (s == 0) return false;
        f = Div(1.0, s);
        break;
      }
    }
    y = Mul(r.state.rA, f);
    return std::isfinite(y);
  } catch (const ArithmeticFault&) {
    return false;  // the value overflows: off the chart
  }
}

GraphView HomeView(const RequestRecord& r) {
  const double p = GraphPeriod(r);
  const double factor = AngleFactor(r.radians);
  const double lo = Div(r.thetaMin, factor);
  const double hi = Div(r.thetaMax, factor);
  const bool tooFar = r.interval.status == IntervalSolutions::Status::TooFar ||
                      Gt(Div(std::max(std::fabs(lo), std::fabs(hi)), p), kFarViewPeriods);
  if (Lt(lo, hi) && !tooFar && Le(Div(Sub(hi, lo), p), kMaxViewPeriods)) return {lo, hi};
  const double centre = r.outcome == RequestOutcome::Solved ? r.state.rPSolution : ToTheta(r, 0.0);
  return {Sub(centre, p), Add(centre, p)};
}

GraphView ZoomView(const RequestRecord& r, GraphView v, double anchor, double factor) {
  const double p = GraphPeriod(r);
  const double width = Sub(v.hi, v.lo);
  const double wanted =
      std::clamp(Mul(width, factor), Mul(p, kMinViewPeriods), Mul(p, kMaxViewPeriods));
  const double scale = Div(wanted, width);
  return {Sub(anchor, Mul(Sub(anchor, v.lo), scale)), Add(anchor, Mul(Sub(v.hi, anchor), scale))};
}

GraphView PanView(GraphView v, double from, double to) {
  const double delta = Sub(from, to);
  return {Add(v.lo, delta), Add(v.hi, delta)};
}

double ViewCentre(GraphView v) { return Add(v.lo, Mul(Sub(v.hi, v.lo), 0.5)); }

std::vector<GraphTick> ThetaTicks(GraphView v, bool radians, const NumberFormat& format) {
  std::vector<GraphTick> ticks;
  const double width = Sub(v.hi, v.lo);
  if (!radians) {
    const double step = DegreeStep(width);
    const int precision = Lt(step, 1.0) ? 3 : 0;
    double first = 0;
    std::uint64_t count = 0;
    StepsWithin(0.0, step, v.lo, v.hi, first, count, kTickSlack);
    for (std::uint64_t m = 0; m < count; ++m) {
      const double value = Mul(Add(first, double(m)), step);
      ticks.push_back({value, FormatResult(value, precision, format) + std::string(kDegreeMark)});
    }
    return ticks;
  }
  // Steps num*pi/den: pi/12 halved while the view is narrow, then pi/12,
  // pi/6, pi/4, pi/2, pi and pi doubled.
  std::int64_t num = 1;
  std::int64_t den = 12;
  auto steps = [width](std::int64_t n, std::int64_t d) {
    return Div(width, Div(Mul(double(n), kPi), double(d)));
  };
  auto fits = [&](std::int64_t n, std::int64_t d) {
    return Le(steps(n, d), double(kMaxTicks - 1));
  };
  if (fits(num, den)) {
    // Finer than pi/12 only in narrow views, and then with fewer ticks, so
    // that the labels stay short.
    while (den < (std::int64_t{1} << 40) && Le(steps(num, den * 2), double(kMaxTicks - 1) / 2))
      den *= 2;
  } else {
    const std::pair<std::int64_t, std::int64_t> ladder[] = {{1, 6}, {1, 4}, {1, 2}, {1, 1}};
    for (auto [n, d] : ladder) {
      num = n;
      den = d;
      if (fits(num, den)) break;
    }
    while (!fits(num, den) && num < (std::int64_t{1} << 50)) num *= 2;
  }
  auto stepOf = [&] { return Div(Mul(double(num), kPi), double(den)); };
  const double step = stepOf();
  double first = 0;
  std::uint64_t count = 0;
  StepsWithin(0.0, step, v.lo, v.hi, first, count, kTickSlack);
  for (std::uint64_t m = 0; m < count; ++m) {
    const double index = Add(first, double(m));
    const double value = Mul(index, step);
    // Beyond 2^53 the numerator is no longer a whole number of the double.
    if (Lt(std::fabs(Mul(index, double(num))), 9007199254740992.0))
      ticks.push_back({value, PiLabel(std::int64_t(index) * num, den)});
    else
      ticks.push_back({value, FormatResult(value, 0, format)});
  }
  return ticks;
}

std::vector<GraphTick> YTicks(double limit, const NumberFormat& format) {
  // The decade at or just below limit / kMaxYHalfSteps; of 1, 2, 5 and 10
  // times it the first that fits is the step f * 10^e. A step below one is
  // written as f / 10^-e so that 0.5 and 1.5 come out exact.
  const double e = std::floor(std::log10(Div(limit, double(kMaxYHalfSteps))));
  const bool fine = Lt(e, 0.0) && Lt(-e, 300.0);  // 10^-e is a finite double
  auto scaled = [&](double f) {
    return fine ? Div(f, std::pow(10.0, -e)) : Mul(f, std::pow(10.0, e));
  };
  double f = 1;
  for (double candidate : {1.0, 2.0, 5.0, 10.0}) {
    f = candidate;
    if (Le(Div(limit, scaled(f)), double(kMaxYHalfSteps))) break;
  }
  const double step = scaled(f);
  double first = 0;
  std::uint64_t count = 0;
  StepsWithin(0.0, step, Sub(0.0, limit), limit, first, count);
  std::vector<GraphTick> ticks;
  ticks.reserve(count);
  for (std::uint64_t m = 0; m < count; ++m) {
    // Adding 0 turns -0 into 0.
    const double value = Add(scaled(Mul(Add(first, double(m)), f)), 0.0);
    ticks.push_back({value, detail::GeneralForm(value, format.decimalSeparator)});
  }
  return ticks;
}

GraphFrame BuildGraphFrame(const RequestRecord& r, GraphView v, const NumberFormat& format) {
  GraphFrame out;
  out.view = v;
  out.yLimit = YLimit(r);
  out.yTicks = YTicks(out.yLimit, format);
  out.b = r.state.rB;
  out.bLabel = "y = " + r.state.sB;
  FindPoles(r, v, out);
  SampleCurve(r, v, out.yLimit, out);
  if (r.outcome == RequestOutcome::Solved) {
    FindMarkers(r, v, format, out);
    if (Le(v.lo, r.state.rPSolution) && Le(r.state.rPSolution, v.hi)) {
      out.hasPrincipal = true;
      out.principal = {
          r.state.rPSolution, r.state.rB,
          WithUnit(FormatResult(r.state.rPSolution, r.state.iPrecision, format), r.radians)};
    }
  }
  out.ticks = ThetaTicks(v, r.radians, format);
  return out;
}

}  // namespace quelmar
