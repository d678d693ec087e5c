// SPDX-License-Identifier: GPL-3.0-or-later
// What the solution graph draws for one solve request: the curve
// y = a*f(n*theta + k) in branches, its poles, the line y = b, the markers of
// the solutions, and the ticks of the theta axis. Everything is in the display
// unit of the request (degrees or radians); the window only shows it.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "input/number_format.h"
#include "present/solve_request.h"

namespace quelmar {

// Samples per period of the curve in view, and at least this many in all,
// so that no peak is cut at any zoom.
inline constexpr std::int64_t kSamplesPerPeriod = 64;
inline constexpr std::int64_t kMinSamples = 512;
// Sampled to a plot's width: samples a pixel column, and the fewest a period.
inline constexpr std::int64_t kSamplesPerPixel = 4;
inline constexpr std::int64_t kMinSamplesPerPeriod = 8;
// The widest view, in periods of the curve; intervals longer than this open
// on two periods around the principal solution instead.
inline constexpr double kMaxViewPeriods = 6000;
// The narrowest view, in periods.
inline constexpr double kMinViewPeriods = 1.0 / 256;
// Beyond 2^32 periods from zero a double no longer resolves a period finely
// enough to draw it; such intervals open on the principal solution.
inline constexpr double kFarViewPeriods = 4294967296.0;
// Beyond 2^42 periods from zero a period spans fewer than 1024 doubles and
// its curve would be drawn as a staircase: a home view around such a centre
// is not drawn at all.
inline constexpr double kUnresolvedPeriods = 0x1p42;
// Above this many markers in view they carry no tooltips; above the second
// figure none is drawn and the chart asks to zoom in.
inline constexpr std::size_t kMaxTooltipMarkers = 500;
inline constexpr std::size_t kMaxDrawnMarkers = 10000;
// Pole lines are drawn while there are at most this many in view; beyond it
// they would cover the plot.
inline constexpr std::size_t kMaxDrawnPoles = 400;
// The theta axis has at most this many ticks.
inline constexpr int kMaxTicks = 13;
// The y axis has at most this many tick steps from 0 to either end.
inline constexpr int kMaxYHalfSteps = 4;

// Up to 2^1000 the chart shows y as it is; above, every y of a frame is
// divided by a power of two, so that the chart's range stays finite.
inline constexpr double kLargestUnscaledY = 0x1p1000;

// Why a view cannot be drawn, besides an arithmetic fault of its values.
inline constexpr std::string_view kGraphTooFarText = "Solutions too far from 0";
inline constexpr std::string_view kGraphBadViewText = "View out of range";

// A view that cannot be drawn: around a centre too far from zero a period
// spans too few doubles, a view wider than the widest is no zoom step's,
// and a view must be finite with lo < hi.
class GraphViewError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct GraphView {
  double lo = 0;
  double hi = 0;
};

struct GraphPoint {
  double theta;
  double y;
};

struct GraphMarker {
  double theta;
  double y;
  std::string text;  // the value as the result field shows it
};

struct GraphTick {
  double value;
  std::string label;
};

struct GraphFrame {
  GraphView view;
  // Every y below (points, markers, b, the y limit and the y ticks' values)
  // is the curve's y divided by this power of two; the y ticks' labels are
  // the curve's own values.
  double yScale = 1;
  double yLimit = 1;  // the y axis spans [-yLimit, yLimit]
  std::vector<GraphTick> yTicks;
  // One polyline per branch piece: no piece crosses a pole or leaves the y range.
  std::vector<std::vector<GraphPoint>> branches;
  std::vector<double> poles;  // theta of each pole in view, ascending
  bool drawPoles = false;     // at most kMaxDrawnPoles in view
  double b = 0;
  std::string bLabel;                  // "y = 1"
  std::vector<GraphMarker> solutions;  // interval solutions in view
  bool hasPrincipal = false;           // the principal solution lies in view
  GraphMarker principal{0, 0, {}};
  std::uint64_t solutionsInView = 0;  // counted even when not drawn
  bool tooltips = false;
  std::string note;  // "12,000 solutions in view: zoom in to see them", or empty
  std::vector<GraphTick> ticks;
};

// The period of a*f(n*theta + k) in the display unit: 2*pi (pi for tan and
// cotan) over |n|, converted from radians.
double GraphPeriod(const RequestRecord& r);

// The interval [theta1; theta2], or two periods around the principal solution
// when the interval is a single point, longer than kMaxViewPeriods or too far
// from zero. Without a solution the centre is where n*theta + k = 0. Throws
// GraphViewError when that centre is more than kUnresolvedPeriods periods
// from zero.
GraphView HomeView(const RequestRecord& r);

// factor < 1 zooms in, > 1 out, keeping anchor where it is; the width stays
// between kMinViewPeriods and kMaxViewPeriods periods. Throws GraphViewError
// when the new view has no positive width.
GraphView ZoomView(const RequestRecord& r, GraphView v, double anchor, double factor);
// The view dragged so that what was at theta `from` comes to `to`. Throws
// GraphViewError when the new view has no positive width.
GraphView PanView(GraphView v, double from, double to);
double ViewCentre(GraphView v);

// Everything drawn for the request in view v. Throws ArithmeticFault when the
// request's values cannot be drawn (an infinite parameter, for instance), and
// GraphViewError for a view without positive width or wider than twice
// kMaxViewPeriods periods.
//
// plotPixels, when given, is the plot's width in pixels: the curve is then
// sampled to it, kSamplesPerPixel samples a pixel column (never fewer than
// kMinSamplesPerPeriod a period, so that a view of many periods still shows
// each one's peaks), instead of kSamplesPerPeriod a period of the view.
GraphFrame BuildGraphFrame(const RequestRecord& r, GraphView v, const NumberFormat& format,
                           double plotPixels = 0);

// The y of the curve at theta (display unit); false at a pole or where the
// value is not a finite double.
bool CurveValue(const RequestRecord& r, double theta, double& y);

// Ticks of the theta axis in view, at most maxTicks (2 or more): degrees at
// multiples of 15°, 30°, 45°, 90°, 180°, ... (smaller decimal steps when
// zoomed in); radians at multiples of pi/12, pi/6, pi/4, pi/2, pi, 2pi, ...
// up to 1024pi, labelled "π/6", "π/2", "3π/2", and beyond at 1, 2 or 5
// times a power of ten. The values increase strictly and no two neighbours
// have the same label: where the doubles of a view far from zero cannot
// tell a step apart, the next coarser one is taken. Never throws; a view
// that no step can label gets no ticks.
std::vector<GraphTick> ThetaTicks(GraphView v, bool radians, const NumberFormat& format,
                                  int maxTicks = kMaxTicks);

// Ticks of the y axis over [-limit; limit] (limit > 0): the multiples of the
// smallest step of 1, 2 or 5 times a power of ten with at most
// kMaxYHalfSteps steps from 0 to limit, labelled as results are written.
std::vector<GraphTick> YTicks(double limit, const NumberFormat& format);

}  // namespace quelmar
