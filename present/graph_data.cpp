// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/graph_data.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "present/equation_text.h"
#include "present/format_result.h"
#include "present/messages.h"
#include "solver/arith.h"
#include "solver/constants.h"
#include "solver/function_table.h"
#include "solver/theta_mapping.h"

namespace quelmar {

namespace {

// A tick within a millionth of a step outside the view still gets drawn:
// 2*pi over pi/6 need not come out as exactly 12.
constexpr double kTickSlack = 1e-6;

bool HasPoles(const RequestRecord& r) { return RowOf(r.function).poles; }

double ToX(const RequestRecord& r, double theta) {
  return XOfTheta(Mul(theta, AngleFactor(r.radians)), r.state.rN, r.state.rK);
}

double ToTheta(const RequestRecord& r, double x) {
  return ThetaOfX(x, r.state.rK, r.state.rN, r.radians);
}

// The x range of a theta view, lower end first whatever the sign of n.
void XRange(const RequestRecord& r, GraphView v, double& lo, double& hi) {
  lo = ToX(r, v.lo);
  hi = ToX(r, v.hi);
  if (Gt(lo, hi)) std::swap(lo, hi);
}

// More steps than this in a range are an overflow: the count would no
// longer be a whole number of the double, let alone fit the integer.
constexpr double kMaxStepCount = 0x1p53;

// The whole numbers m with lo <= base + m*step <= hi, as a first value and a
// count (the count is 0 when there is none). slack widens the range by that
// fraction of a step, for ticks that fall on the edge of the view. Raises the
// overflow fault for more than kMaxStepCount steps.
void StepsWithin(double base, double step, double lo, double hi, double& first,
                 std::uint64_t& count, double slack = 0) {
  first = std::ceil(Sub(Div(Sub(lo, base), step), slack));
  const double last = std::floor(Add(Div(Sub(hi, base), step), slack));
  if (Lt(last, first)) {
    count = 0;
    return;
  }
  const double steps = Add(Sub(last, first), 1.0);
  if (Gt(steps, kMaxStepCount)) RaiseFault(ArithmeticFault::Kind::Overflow);
  // 1 <= steps <= 2^53: the conversion is exact.
  count = static_cast<std::uint64_t>(steps);
}

// Whether theta lies more than `periods` periods p from zero, without
// overflowing for a huge period.
bool FarFromZero(double theta, double p, double periods) {
  return Le(p, Div(DBL_MAX, periods)) && Gt(std::fabs(theta), Mul(p, periods));
}

// A view must be finite with lo < hi; rounding far from zero can collapse it.
GraphView CheckedView(GraphView v) {
  if (!(std::isfinite(v.lo) && std::isfinite(v.hi) && v.lo < v.hi))
    throw GraphViewError(std::string(kGraphBadViewText));
  return v;
}

// The power of two every y of a frame is divided by (see kLargestUnscaledY):
// 1, or that of the larger of |a| and |b|, which brings both to at most 2.
double YScale(const RequestRecord& r) {
  const double m = std::max(std::fabs(r.state.rA), std::fabs(r.state.rB));
  if (Le(m, kLargestUnscaledY)) return 1;
  return std::ldexp(1.0, std::ilogb(m));
}

// The y half-range, divided by scale: for tan, cotan, sec and cosec the
// branches run off to infinity, so the view is clipped to three amplitudes or
// twice the line; sin and cos are shown whole with a margin, the line too.
double YLimit(const RequestRecord& r, double scale) {
  // scale is a power of two: the quotients are exact.
  const double a = Div(std::fabs(r.state.rA), scale);
  const double b = Div(std::fabs(r.state.rB), scale);
  const double limit = HasPoles(r) ? std::max(Mul(3.0, a), Mul(2.0, b)) : Mul(1.25, std::max(a, b));
  return Gt(limit, 0.0) ? limit : 1.0;
}

// A marker's value as the result field writes it, or empty where it cannot
// be written (from 2^63 units of the last decimal on): the marker is drawn
// without its tooltip instead of the view failing.
std::string MarkerText(const RequestRecord& r, double theta, const NumberFormat& format) {
  try {
    return WithUnit(FormatResult(theta, r.state.iPrecision, format), r.radians);
  } catch (const ArithmeticFault&) {
    return {};
  }
}

// 12345 as "12,345" with the thousands separator of the format.
std::string Grouped(std::uint64_t n, const NumberFormat& format) {
  std::string digits = std::to_string(n);
  for (std::ptrdiff_t at = std::ssize(digits) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), 1, format.thousandsSeparator);
  return digits;
}

// The curve's y at theta divided by scale; false at a pole or where the
// value is not a finite double.
bool ScaledCurveValue(const RequestRecord& r, double theta, double scale, double& y);

void SampleCurve(const RequestRecord& r, GraphView v, double yLimit, double plotPixels,
                 GraphFrame& out) {
  const double periods = Div(Sub(v.hi, v.lo), GraphPeriod(r));
  const double wanted = std::ceil(Mul(periods, double(kSamplesPerPeriod)));
  std::int64_t count = std::max<std::int64_t>(kMinSamples, std::int64_t(wanted));
  if (Gt(plotPixels, 0)) {
    // At most kSamplesPerPixel a column, at least kMinSamplesPerPeriod a
    // period; periods <= 2 * kMaxViewPeriods here, plotPixels a widget's.
    const auto columns = std::int64_t(std::ceil(Mul(plotPixels, double(kSamplesPerPixel))));
    const auto fewest = std::int64_t(std::ceil(Mul(periods, double(kMinSamplesPerPeriod))));
    count = std::max(fewest, std::min(count, columns));
  }
  count += 1;
  const double step = Div(Sub(v.hi, v.lo), double(count - 1));

  const double scale = out.yScale;
  auto inside = [&](double theta, double& y) {
    return ScaledCurveValue(r, theta, scale, y) && Le(std::fabs(y), yLimit);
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
    ScaledCurveValue(r, in, scale, y);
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
  const double base = RowOf(r.function).poleBase;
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
        // The series are counted in x; mapped back to theta a value at the
        // edge can round to just outside the view, and is left out.
        // A solution on an open end of the interval is no solution.
        const EquationState& s = r.state;
        auto add = [&](double t) {
          if ((s.bThetaMinOpen && Eq(t, s.rThetaMinAsRead)) ||
              (s.bThetaMaxOpen && Eq(t, s.rThetaMaxAsRead)))
            return;
          if (Le(v.lo, t) && Le(t, v.hi)) values.push_back(t);
        };
        for (std::uint64_t m = 0; m < count1; ++m)
          add(ToTheta(r, Add(r.state.rSolution1, Mul(Add(first1, double(m)), kTwoPi))));
        for (std::uint64_t m = 0; m < count2; ++m)
          add(ToTheta(r, Add(r.state.rSolution2, Mul(Add(first2, double(m)), kTwoPi))));
        std::sort(values.begin(), values.end());
        out.solutionsInView = values.size();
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
    if (out.tooltips) text = MarkerText(r, t, format);
    out.solutions.push_back({t, Div(r.state.rB, out.yScale), std::move(text)});
  }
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
  return ThetaPeriod(RowOf(r.function).period, r.state.rN, r.radians);
}

namespace {

bool ScaledCurveValue(const RequestRecord& r, double theta, double scale, double& y) {
  try {
    const double x = ToX(r, theta);
    double f = 0;
    if (!RowOf(r.function).value(x, f)) return false;
    // scale is a power of two: a/scale is exact, and a/scale*f rounds as a*f.
    y = Mul(Div(r.state.rA, scale), f);
    return std::isfinite(y);
  } catch (const ArithmeticFault&) {
    return false;  // the value overflows: off the chart
  }
}

}  // namespace

bool CurveValue(const RequestRecord& r, double theta, double& y) {
  return ScaledCurveValue(r, theta, 1.0, y);
}

GraphView HomeView(const RequestRecord& r) {
  const double p = GraphPeriod(r);
  const double factor = AngleFactor(r.radians);
  const double lo = Div(r.thetaMin, factor);
  const double hi = Div(r.thetaMax, factor);
  const bool tooFar = r.interval.status == IntervalSolutions::Status::TooFar ||
                      FarFromZero(std::max(std::fabs(lo), std::fabs(hi)), p, kFarViewPeriods);
  if (Lt(lo, hi) && !tooFar && Le(Div(Sub(hi, lo), p), kMaxViewPeriods)) return {lo, hi};
  const double centre = r.outcome == RequestOutcome::Solved ? r.state.rPSolution : ToTheta(r, 0.0);
  if (FarFromZero(centre, p, kUnresolvedPeriods))
    throw GraphViewError(std::string(kGraphTooFarText));
  // Within 2^42 periods of zero a period spans 1024 doubles or more: lo < hi.
  return CheckedView({Sub(centre, p), Add(centre, p)});
}

GraphView ZoomView(const RequestRecord& r, GraphView v, double anchor, double factor) {
  const double p = GraphPeriod(r);
  const double width = Sub(v.hi, v.lo);
  const double wanted =
      std::clamp(Mul(width, factor), Mul(p, kMinViewPeriods), Mul(p, kMaxViewPeriods));
  const double scale = Div(wanted, width);
  return CheckedView(
      {Sub(anchor, Mul(Sub(anchor, v.lo), scale)), Add(anchor, Mul(Sub(v.hi, anchor), scale))});
}

GraphView PanView(GraphView v, double from, double to) {
  const double delta = Sub(from, to);
  return CheckedView({Add(v.lo, delta), Add(v.hi, delta)});
}

double ViewCentre(GraphView v) { return Add(v.lo, Mul(Sub(v.hi, v.lo), 0.5)); }

std::vector<GraphTick> ThetaTicks(GraphView v, bool radians, const NumberFormat& format,
                                  int maxTicks) {
  // Method: walk a ladder of steps from fine to coarse and take the first
  // that puts at most maxTicks - 1 steps across the view and gives ticks of
  // distinct values and labels. Far from zero the doubles are sparse, and
  // the 15 digits of a label coarser still: there the fine steps fail the
  // test and a coarser one is taken. A step that faults fails it too.
  std::vector<GraphTick> ticks;
  double width = 0;
  double reach = 0;
  try {
    width = Sub(CheckedView(v).hi, v.lo);
    reach = std::max(std::fabs(v.lo), std::fabs(v.hi));
  } catch (const std::exception&) {
    return ticks;
  }
  const char sep = format.decimalSeparator;
  // The ticks at the multiples index*step in view, labelled label(index,
  // value), when at most `spans` steps cross the view and they are distinct.
  auto tryStep = [&](double step, double spans, auto label) {
    try {
      if (!Le(Div(width, step), spans)) return false;
      // Indices up to 2^52 stay whole numbers, and index*num below 2^63.
      if (Gt(Div(reach, step), 0x1p52)) return false;
      double first = 0;
      std::uint64_t count = 0;
      StepsWithin(0.0, step, v.lo, v.hi, first, count, kTickSlack);
      ticks.clear();
      for (std::uint64_t m = 0; m < count; ++m) {
        const double index = Add(first, double(m));
        // index = first + m is never -0 (-0 + 0 is +0), nor is the value.
        const double value = Mul(index, step);
        std::string text = label(index, value);
        if (!ticks.empty() && (value <= ticks.back().value || text == ticks.back().label))
          return false;
        ticks.push_back({value, std::move(text)});
      }
      return true;
    } catch (const ArithmeticFault&) {
      return false;
    }
  };
  const double spans = double(maxTicks - 1);
  if (!radians) {
    // 1, 2 and 5 times 0.001 to 1, then 15°, 30°, 45°, 90° and 180° times a
    // power of two; in a view narrower than twelve thousandths (n of 1e10
    // and more) first the finer decades from the one of its width on.
    auto degrees = [&](double, double value) {
      return detail::GeneralForm(value, sep) + std::string(kDegreeMark);
    };
    // A quotient that underflows to 0 has the logarithm -inf: from 10^-324 on.
    const double finest = std::max(-324.0, std::floor(std::log10(Div(width, spans))));
    for (double e = finest; e < -3; e = Add(e, 1.0))
      for (double f : {1.0, 2.0, 5.0})
        if (tryStep(Mul(f, std::pow(10.0, e)), spans, degrees)) return ticks;
    double decade = 1e-3;
    for (int i = 0; i < 4; ++i, decade = Mul(decade, 10.0))
      for (double f : {1.0, 2.0, 5.0})
        if (tryStep(Mul(f, decade), spans, degrees)) return ticks;
    for (double s : {15.0, 30.0, 45.0, 90.0})
      if (tryStep(s, spans, degrees)) return ticks;
    for (double s = 180.0; s <= DBL_MAX / 2; s *= 2.0)
      if (tryStep(s, spans, degrees)) return ticks;
    ticks.clear();
    return ticks;
  }
  // Steps num*pi/den: pi/12 halved while the view is narrow (and then with
  // half as many ticks, so that the labels stay short), pi/12, pi/6, pi/4,
  // pi/2, pi and pi doubled up to 1024pi; then 1, 2 and 5 times powers of
  // ten from 5000 on, labelled as decimals.
  auto piStep = [&](std::int64_t num, std::int64_t den, double spansAllowed) {
    const double step = Div(Mul(double(num), kPi), double(den));
    return tryStep(step, spansAllowed, [num, den](double index, double) {
      return PiLabel(std::int64_t(index) * num, den);
    });
  };
  constexpr std::int64_t kFinestDen = std::int64_t{1} << 40;
  std::int64_t den = 12;
  while (den < kFinestDen) den *= 2;
  for (; den > 12; den /= 2)
    if (piStep(1, den, spans / 2)) return ticks;
  const std::pair<std::int64_t, std::int64_t> ladder[] = {{1, 12}, {1, 6}, {1, 4}, {1, 2}};
  for (auto [num, d] : ladder)
    if (piStep(num, d, spans)) return ticks;
  for (std::int64_t num = 1; num <= 1024; num *= 2)
    if (piStep(num, 1, spans)) return ticks;
  auto decimal = [sep](double, double value) { return detail::GeneralForm(value, sep); };
  for (double decade = 1000.0; decade <= DBL_MAX / 10; decade *= 10.0)
    for (double f : {1.0, 2.0, 5.0})
      if (Gt(Mul(f, decade), Mul(1024.0, kPi)) && tryStep(Mul(f, decade), spans, decimal))
        return ticks;
  ticks.clear();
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
    // first <= -1 (the step is at most the limit), and first + m is never
    // -0 (-0 + 0 is +0): no tick is -0.
    const double value = scaled(Mul(Add(first, double(m)), f));
    ticks.push_back({value, detail::GeneralForm(value, format.decimalSeparator)});
  }
  return ticks;
}

GraphFrame BuildGraphFrame(const RequestRecord& r, GraphView v, const NumberFormat& format,
                           double plotPixels) {
  CheckedView(v);
  // The samples, poles and markers of a view are counted in its periods.
  if (Gt(Div(Sub(v.hi, v.lo), GraphPeriod(r)), Mul(2.0, kMaxViewPeriods)))
    throw GraphViewError(std::string(kGraphBadViewText));
  GraphFrame out;
  out.view = v;
  out.yScale = YScale(r);
  out.yLimit = YLimit(r, out.yScale);
  // The ticks are those of the curve's own y range, at most the largest
  // double, each value then divided by the scale (exact: a power of two).
  const double realLimit =
      Le(out.yLimit, Div(DBL_MAX, out.yScale)) ? Mul(out.yLimit, out.yScale) : DBL_MAX;
  out.yTicks = YTicks(realLimit, format);
  for (GraphTick& t : out.yTicks) t.value = Div(t.value, out.yScale);
  out.b = Div(r.state.rB, out.yScale);
  out.bLabel = "y = " + WriteEquation(r.state, r.radians, r.state.iPrecision, format).b;
  FindPoles(r, v, out);
  SampleCurve(r, v, out.yLimit, plotPixels, out);
  if (r.outcome == RequestOutcome::Solved) {
    FindMarkers(r, v, format, out);
    if (Le(v.lo, r.state.rPSolution) && Le(r.state.rPSolution, v.hi)) {
      out.hasPrincipal = true;
      out.principal = {r.state.rPSolution, out.b, MarkerText(r, r.state.rPSolution, format)};
    }
  }
  out.ticks = ThetaTicks(v, r.radians, format);
  return out;
}

}  // namespace quelmar
