// SPDX-License-Identifier: GPL-3.0-or-later
// What the solution graph draws: the sampled curve against the standard
// library, branches and poles, the y range, markers, view and ticks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "input/text_fields.h"
#include "present/graph_data.h"
#include "present/recording_view.h"
#include "present/text_request.h"
#include "solver/constants.h"

namespace quelmar {
namespace {

RequestRecord Solve(const char* function, std::array<std::string, 6> texts, bool radians = false,
                    int precision = 3) {
  return SolveTexts(function, std::move(texts), radians, NumberFormat{}, precision);
}

// a*f(n*theta + k) with the standard library, theta in the display unit.
double Expected(const std::string& f, double a, double n, double k, double theta, bool radians) {
  const double x = n * (theta * (radians ? 1.0 : kDegree)) + k;
  if (f == "sin") return a * std::sin(x);
  if (f == "cos") return a * std::cos(x);
  if (f == "tan") return a * std::tan(x);
  if (f == "cotan") return a * (std::cos(x) / std::sin(x));
  if (f == "sec") return a * (1 / std::cos(x));
  return a * (1 / std::sin(x));
}

struct CurveCase {
  const char* function;
  std::array<std::string, 6> texts;  // a, b, n, k, theta1, theta2
  bool radians;
  double k;       // k in radians, as the test computes it
  double period;  // in the display unit
};

void PrintTo(const CurveCase& c, std::ostream* os) {
  *os << c.function << (c.radians ? " rad" : " deg") << " n=" << c.texts[2];
}

class GraphCurve : public ::testing::TestWithParam<CurveCase> {};

// Every drawn point lies on the curve, inside the y range, and no two
// neighbours are further apart than 1/64 of a period. The chart's y range,
// twice the limit, is a finite double, labelled by at least three ticks.
TEST_P(GraphCurve, PointsLieOnTheCurveDensely) {
  const CurveCase& c = GetParam();
  const RequestRecord r = Solve(c.function, c.texts, c.radians);
  ASSERT_TRUE(r.complete);
  const GraphFrame frame = BuildGraphFrame(r, HomeView(r), NumberFormat{});
  ASSERT_FALSE(frame.branches.empty());
  const double a = std::stod(c.texts[0]);
  const double n = std::stod(c.texts[2]);
  EXPECT_DOUBLE_EQ(GraphPeriod(r), c.period);
  std::size_t points = 0;
  for (const auto& branch : frame.branches) {
    for (std::size_t i = 0; i < branch.size(); ++i) {
      const GraphPoint& p = branch[i];
      EXPECT_DOUBLE_EQ(p.y * frame.yScale, Expected(c.function, a, n, c.k, p.theta, c.radians))
          << p.theta;
      EXPECT_LE(std::fabs(p.y), frame.yLimit);
      if (i > 0) {
        EXPECT_LE(p.theta - branch[i - 1].theta, c.period / 64 * (1 + 1e-9));
      }
    }
    points += branch.size();
  }
  EXPECT_GE(points, 64 * (frame.view.hi - frame.view.lo) / c.period * 0.9);
  EXPECT_TRUE(std::isfinite(2 * frame.yLimit)) << frame.yLimit;
  ASSERT_GE(frame.yTicks.size(), 3u);
  for (std::size_t i = 1; i < frame.yTicks.size(); ++i)
    EXPECT_LT(frame.yTicks[i - 1].value, frame.yTicks[i].value) << frame.yTicks[i].label;
  EXPECT_LE(frame.yTicks.back().value, frame.yLimit);
}

struct PlotWidthCase {
  const char* why;
  std::array<std::string, 6> texts;
  double pixels;
  double samples;  // the samples the view gets, within the last one
};

void PrintTo(const PlotWidthCase& c, std::ostream* os) { *os << c.why; }

class GraphSampledToWidth : public ::testing::TestWithParam<PlotWidthCase> {};

// Sampled to the plot's width: evenly, as many samples as the rule gives,
// each still on the curve.
TEST_P(GraphSampledToWidth, SamplesForThePlot) {
  const PlotWidthCase& c = GetParam();
  const RequestRecord r = Solve("sin", c.texts);
  const GraphFrame frame = BuildGraphFrame(r, HomeView(r), NumberFormat{}, c.pixels);
  ASSERT_EQ(frame.branches.size(), 1u);
  const auto& branch = frame.branches[0];
  EXPECT_EQ(double(branch.size()), c.samples + 1);
  const double step = (frame.view.hi - frame.view.lo) / c.samples;
  for (std::size_t i = 1; i < branch.size(); ++i)
    ASSERT_NEAR(branch[i].theta - branch[i - 1].theta, step, step * 1e-6) << i;
  for (const GraphPoint& p : branch) ASSERT_DOUBLE_EQ(p.y, std::sin(p.theta * kDegree)) << p.theta;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, GraphSampledToWidth, ::testing::Values(
    // One period: 64 a period, at least 512, are fewer than 4 a pixel.
    PlotWidthCase{"FewPeriods", {"1", "0.5", "1", "0", "0", "360"}, 800, 512},
    // 100 periods: 6,400 samples would be 8 a pixel; 4 a pixel are 32 a period.
    PlotWidthCase{"FourAPixel", {"1", "0.5", "1", "0", "0", "36000"}, 800, 3200},
    // 5,000 periods: 4 a pixel would miss peaks; 8 a period keep them.
    PlotWidthCase{"EightAPeriod", {"1", "0.5", "1", "0", "0", "1800000"}, 878, 40000},
    // Without a width, 64 a period, as before.
    PlotWidthCase{"NoWidth", {"1", "0.5", "1", "0", "0", "36000"}, 0, 6400}
));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, GraphCurve, ::testing::Values(
    CurveCase{"sin",   {"2", "1", "3", "30", "0", "360"}, false, 30 * kDegree, 120},
    CurveCase{"cos",   {"-1.5", "0.5", "1", "0", "-180", "540"}, false, 0, 360},
    CurveCase{"sin",   {"1", "0.5", "2", "1", "0", "2π"}, true, 1, kPi},
    CurveCase{"cos",   {"1", "0.5", "30", "0", "0", "360"}, false, 0, 12},
    CurveCase{"tan",   {"1", "1", "1", "0", "0", "360"}, false, 0, 180},
    CurveCase{"cotan", {"2", "1", "1", "0.5", "-π", "π"}, true, 0.5, kPi},
    CurveCase{"sec",   {"1", "2", "2", "0", "0", "360"}, false, 0, 180},
    CurveCase{"cosec", {"0.5", "-1", "1", "0", "0", "2π"}, true, 0, 2 * kPi},
    // Amplitudes near the largest double: 1.25a and the range 6a overflow
    // unless the chart's y is scaled down.
    CurveCase{"sin",   {"1e308", "1", "1", "0", "0", "360"}, false, 0, 360},
    CurveCase{"tan",   {"3e307", "1", "1", "0", "0", "360"}, false, 0, 180}));
// clang-format on

// tan(theta) over [0; 360] has poles at 90 and 270: three branches, none of
// which reaches across a pole, each running to the edge of the y range.
TEST(GraphPoles, BranchesStopAtPoles) {
  const RequestRecord r = Solve("tan", {"1", "1", "1", "0", "0", "360"});
  const GraphFrame frame = BuildGraphFrame(r, HomeView(r), NumberFormat{});
  ASSERT_EQ(frame.poles.size(), 2u);
  EXPECT_DOUBLE_EQ(frame.poles[0], 90);
  EXPECT_DOUBLE_EQ(frame.poles[1], 270);
  EXPECT_TRUE(frame.drawPoles);
  ASSERT_EQ(frame.branches.size(), 3u);
  for (const auto& branch : frame.branches)
    for (double pole : frame.poles)
      EXPECT_FALSE(branch.front().theta < pole && pole < branch.back().theta) << pole;
  // The middle branch runs from -yLimit to +yLimit, to within a hair.
  EXPECT_NEAR(frame.branches[1].front().y, -frame.yLimit, 1e-6 * frame.yLimit);
  EXPECT_NEAR(frame.branches[1].back().y, frame.yLimit, 1e-6 * frame.yLimit);

  // A line far above the curve widens the y range so much that the samples
  // next to a pole lie inside it on both sides: the branches still part.
  const RequestRecord high = Solve("tan", {"1", "1000", "1", "0", "0", "350"});
  const GraphFrame tall = BuildGraphFrame(high, HomeView(high), NumberFormat{});
  ASSERT_EQ(tall.branches.size(), 3u);
  EXPECT_LT(tall.branches[0].back().theta, 90);
  EXPECT_GT(tall.branches[1].front().theta, 90);
}

// With n and k the poles move: cosec(2theta + 30°) has poles where
// 2theta + 30 = 180m, and sec(theta) in radians where theta = pi/2 + pi*m.
TEST(GraphPoles, PolesFollowNAndK) {
  const RequestRecord cosec = Solve("cosec", {"1", "2", "2", "30", "0", "180"});
  const GraphFrame f1 = BuildGraphFrame(cosec, HomeView(cosec), NumberFormat{});
  ASSERT_EQ(f1.poles.size(), 2u);
  EXPECT_DOUBLE_EQ(f1.poles[0], 75);
  EXPECT_DOUBLE_EQ(f1.poles[1], 165);
  const RequestRecord sec = Solve("sec", {"1", "2", "1", "0", "-π", "π"}, true);
  const GraphFrame f2 = BuildGraphFrame(sec, HomeView(sec), NumberFormat{});
  ASSERT_EQ(f2.poles.size(), 2u);
  EXPECT_DOUBLE_EQ(f2.poles[0], -kHalfPi);
  EXPECT_DOUBLE_EQ(f2.poles[1], kHalfPi);
  const RequestRecord sin = Solve("sin", {"1", "0.5", "1", "0", "0", "360"});
  EXPECT_TRUE(BuildGraphFrame(sin, HomeView(sin), NumberFormat{}).poles.empty());
}

struct PoleCase {
  const char* name;
  const char* function;
  std::array<std::string, 6> texts;  // degrees
  GraphView view;
  std::size_t count;
  double first, last;  // the outer poles, when any
  bool drawn;
};

void PrintTo(const PoleCase& c, std::ostream* os) { *os << c.name; }

class GraphPoleCount : public ::testing::TestWithParam<PoleCase> {};

// Every pole in view is found, whatever the sign of n; the lines are drawn
// up to kMaxDrawnPoles.
TEST_P(GraphPoleCount, AllInViewAndDrawnUpToTheLimit) {
  const PoleCase& c = GetParam();
  const RequestRecord r = Solve(c.function, c.texts);
  const GraphFrame frame = BuildGraphFrame(r, c.view, NumberFormat{});
  ASSERT_EQ(frame.poles.size(), c.count);
  EXPECT_NEAR(frame.poles.front(), c.first, 1e-9);
  EXPECT_NEAR(frame.poles.back(), c.last, 1e-9);
  EXPECT_EQ(frame.drawPoles, c.drawn);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, GraphPoleCount, ::testing::Values(
    // n < 0 turns the x range around: its ends must be put in order.
    PoleCase{"NegativeN",  "tan", {"1", "1", "-1", "0", "0", "360"}, {0, 360}, 2, 90, 270, true},
    PoleCase{"OnePole",    "tan", {"1", "1", "1", "0", "0", "180"}, {0, 180}, 1, 90, 90, true},
    PoleCase{"AtTheLimit", "tan", {"1", "1", "1", "0", "0", "72000"}, {0, 72000}, 400, 90, 71910, true},
    PoleCase{"PastIt",     "tan", {"1", "1", "1", "0", "0", "72180"}, {0, 72180}, 401, 90, 72090, false}));
// clang-format on

struct MarkerCountCase {
  const char* name;
  const char* function;
  std::array<std::string, 6> texts;  // degrees
  GraphView view;
  std::size_t count;
  bool tooltips;
};

void PrintTo(const MarkerCountCase& c, std::ostream* os) { *os << c.name; }

class GraphMarkerCount : public ::testing::TestWithParam<MarkerCountCase> {};

// One marker per solution in view, in increasing order, with tooltips up
// to kMaxTooltipMarkers of them.
TEST_P(GraphMarkerCount, OnePerSolution) {
  const MarkerCountCase& c = GetParam();
  const RequestRecord r = Solve(c.function, c.texts);
  const GraphFrame frame = BuildGraphFrame(r, c.view, NumberFormat{});
  ASSERT_EQ(frame.solutions.size(), c.count);
  EXPECT_EQ(frame.solutionsInView, c.count);
  for (std::size_t i = 1; i < frame.solutions.size(); ++i)
    EXPECT_LT(frame.solutions[i - 1].theta, frame.solutions[i].theta) << i;
  EXPECT_EQ(frame.tooltips, c.tooltips);
  EXPECT_EQ(frame.solutions.back().text.empty(), !c.tooltips);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, GraphMarkerCount, ::testing::Values(
    // cos = 1 has one series: 0, 360, ..., 7200 once each, also where the
    // interval is too long to list and the markers are computed.
    MarkerCountCase{"CosOneComputed", "cos", {"1", "1", "1", "0", "0", "36000000"}, {0, 7200}, 21, true},
    MarkerCountCase{"TooltipsAtTheLimit", "sin", {"1", "0.5", "1", "0", "0", "89999"}, {0, 89999}, 500, true},
    // An open end computed too: 21 markers from 35992800° to 36000000° closed, 20 with the end open.
    MarkerCountCase{"ComputedClosedEnd", "cos", {"1", "1", "1", "0", "0", "36000000"}, {35992800, 36000000}, 21, true},
    MarkerCountCase{"ComputedOpenEnd", "cos", {"1", "1", "1", "0", "0", "36000000)"}, {35992800, 36000000}, 20, true},
    MarkerCountCase{"TooltipsPastIt", "sin", {"1", "0.5", "1", "0", "0", "90030"}, {0, 90030}, 501, false}));
// clang-format on

struct YCase {
  const char* function;
  const char* a;
  const char* b;
  double limit;
};

void PrintTo(const YCase& c, std::ostream* os) {
  *os << c.function << " a=" << c.a << " b=" << c.b;
}

class GraphYRange : public ::testing::TestWithParam<YCase> {};

TEST_P(GraphYRange, ClipsToAReadableRange) {
  const YCase& c = GetParam();
  const RequestRecord r = Solve(c.function, {c.a, c.b, "1", "0", "0", "360"});
  EXPECT_DOUBLE_EQ(BuildGraphFrame(r, HomeView(r), NumberFormat{}).yLimit, c.limit);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, GraphYRange, ::testing::Values(
    YCase{"tan",   "2",  "1",  6},
    YCase{"cotan", "1",  "-5", 10},
    YCase{"sec",   "-1", "2",  4},
    YCase{"cosec", "3",  "1",  9},
    YCase{"sin",   "2",  "1",  2.5},
    YCase{"cos",   "1",  "3",  3.75}));  // no solution: the line is still in view
// clang-format on

// The markers are the interval solutions with the result field's texts; the
// principal solution has its own marker.
TEST(GraphMarkers, AreTheIntervalSolutions) {
  const RequestRecord r = Solve("sin", {"2", "1", "3", "30", "0", "360"});
  const GraphFrame frame = BuildGraphFrame(r, HomeView(r), NumberFormat{});
  ASSERT_EQ(frame.solutions.size(), r.interval.values.size());
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < frame.solutions.size(); ++i) {
    EXPECT_EQ(frame.solutions[i].theta, r.interval.values[i]);
    EXPECT_EQ(frame.solutions[i].y, 1);
    texts.push_back(frame.solutions[i].text);
  }
  // As the result field shows them: the exact request lists 0 as 0.
  EXPECT_EQ(texts, (std::vector<std::string>{"0°", "40°", "120°", "160°", "240°", "280°", "360°"}));
  EXPECT_TRUE(frame.tooltips);
  EXPECT_TRUE(frame.hasPrincipal);
  EXPECT_EQ(frame.principal.text, "0°");
  EXPECT_EQ(frame.bLabel, "y = 1");
  // Zoomed in on [100; 200] only 120 and 160 are in view.
  const GraphFrame zoomed = BuildGraphFrame(r, GraphView{100, 200}, NumberFormat{});
  ASSERT_EQ(zoomed.solutions.size(), 2u);
  EXPECT_EQ(zoomed.solutions[0].text, "120°");
  EXPECT_FALSE(zoomed.hasPrincipal);
}

// Many markers lose their tooltips; too many are counted, not drawn. An
// interval too long to list still has its solutions in view drawn.
TEST(GraphMarkers, ThinOutWhenDense) {
  NumberFormat format;
  const RequestRecord many = Solve("sin", {"1", "0.5", "1", "0", "0", "360000"});
  ASSERT_EQ(many.interval.values.size(), 2000u);
  const GraphFrame f1 = BuildGraphFrame(many, HomeView(many), format);
  EXPECT_EQ(f1.solutions.size(), 2000u);
  EXPECT_FALSE(f1.tooltips);
  EXPECT_TRUE(f1.solutions.front().text.empty());

  const RequestRecord huge = Solve("sin", {"1", "0.5", "1", "0", "0", "3600000"});
  ASSERT_EQ(huge.interval.status, IntervalSolutions::Status::TooMany);
  const GraphFrame f2 = BuildGraphFrame(huge, GraphView{0, 360 * 6000}, format);
  EXPECT_EQ(f2.solutionsInView, 12000u);
  EXPECT_TRUE(f2.solutions.empty());
  EXPECT_EQ(f2.note, "12,000 solutions in view: zoom in to see them");
  const GraphFrame f3 = BuildGraphFrame(huge, GraphView{3600, 4320}, format);
  ASSERT_EQ(f3.solutions.size(), 4u);
  EXPECT_NEAR(f3.solutions[0].theta, 3630, 1e-9);
  EXPECT_NEAR(f3.solutions[3].theta, 4110, 1e-9);
  EXPECT_EQ(f3.solutions[3].text, "4110°");
  EXPECT_TRUE(f3.note.empty());
}

// A marker computed from its series in x can map back to a theta just
// outside the view (here 1035366.6666666665 for a view from
// 1035366.6666666666): it is left out.
TEST(GraphMarkers, OnlyInsideTheView) {
  const RequestRecord r = Solve("sin", {"1", "0.5", "3", "10", "0", "3600000"});
  ASSERT_EQ(r.interval.status, IntervalSolutions::Status::TooMany);
  const GraphView v{1035366.6666666666, 1035466.6666666666};
  const GraphFrame frame = BuildGraphFrame(r, v, NumberFormat{});
  ASSERT_FALSE(frame.solutions.empty());
  EXPECT_EQ(frame.solutionsInView, frame.solutions.size());
  for (const GraphMarker& m : frame.solutions) {
    EXPECT_GE(m.theta, v.lo);
    EXPECT_LE(m.theta, v.hi);
  }
}

// Panned to 1e19 rad, the markers' values reach 2^63 thousandths, which the
// result field cannot write: they are drawn without tooltips, and the view
// draws instead of failing.
TEST(GraphMarkers, ValuesTooLargeToWriteHaveNoTooltip) {
  const RequestRecord r = Solve("sin", {"1", "0.5", "1e-10", "0", "0", "1e20"}, true);
  ASSERT_EQ(r.interval.status, IntervalSolutions::Status::TooMany);
  const GraphView v = PanView(HomeView(r), 1e19, 0);
  const GraphFrame frame = BuildGraphFrame(r, v, NumberFormat{});
  ASSERT_FALSE(frame.solutions.empty());
  EXPECT_TRUE(frame.tooltips);
  for (const GraphMarker& m : frame.solutions) EXPECT_EQ(m.text, "") << m.theta;
}

// Without a solution the curve and the line are drawn, no markers.
TEST(GraphMarkers, NoneWithoutSolution) {
  const RequestRecord r = Solve("sin", {"1", "2", "1", "0", "0", "360"});
  ASSERT_EQ(r.outcome, RequestOutcome::NoSolution);
  const GraphFrame frame = BuildGraphFrame(r, HomeView(r), NumberFormat{});
  EXPECT_FALSE(frame.branches.empty());
  EXPECT_TRUE(frame.solutions.empty());
  EXPECT_FALSE(frame.hasPrincipal);
  EXPECT_EQ(frame.bLabel, "y = 2");
}

struct HomeCase {
  const char* name;
  const char* function;
  std::array<std::string, 6> texts;
  double lo, hi;
};

void PrintTo(const HomeCase& c, std::ostream* os) { *os << c.name; }

class GraphHome : public ::testing::TestWithParam<HomeCase> {};

TEST_P(GraphHome, OpensOnTheIntervalOrThePrincipalSolution) {
  const HomeCase& c = GetParam();
  const GraphView v = HomeView(Solve(c.function, c.texts));
  EXPECT_NEAR(v.lo, c.lo, 1e-9);
  EXPECT_NEAR(v.hi, c.hi, 1e-9);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, GraphHome, ::testing::Values(
    HomeCase{"Interval",   "sin", {"1", "0.5", "1", "0", "-90", "400"}, -90, 400},
    HomeCase{"Point",      "sin", {"1", "0.5", "1", "0", "45", "45"}, 30 - 360, 30 + 360},
    HomeCase{"TooLong",    "sin", {"1", "0.5", "2", "0", "0", "10000000"}, 15 - 180, 15 + 180},
    HomeCase{"TooFar",     "sin", {"1", "0.5", "1", "0", "100000000000000000000", "200000000000000000000"}, 30 - 360, 30 + 360},
    HomeCase{"NoSolution", "sin", {"1", "2", "1", "90", "5", "5"}, -90 - 360, -90 + 360},
    // 2.8e12 periods out, 1° still spans 8 doubles: drawn around θ₀.
    HomeCase{"FarButResolved", "sin", {"1", "1", "1", "1E15", "0", "0"}, -999999999999910.0 - 360, -999999999999910.0 + 360}));
// clang-format on

struct FarCase {
  const char* name;
  std::array<std::string, 6> texts;  // sin: a, b, n, k, theta1, theta2
  bool radians;
};

void PrintTo(const FarCase& c, std::ostream* os) { *os << c.name; }

class GraphHomeTooFar : public ::testing::TestWithParam<FarCase> {};

// A principal solution so far from zero that a period spans only a few
// doubles would be drawn as a staircase, or in a view of width 0: the home
// view refuses it with its own message, which the window shows.
TEST_P(GraphHomeTooFar, IsNotDrawn) {
  const FarCase& c = GetParam();
  const RequestRecord r = Solve("sin", c.texts, c.radians);
  ASSERT_EQ(r.outcome, RequestOutcome::Solved);
  try {
    const GraphView v = HomeView(r);
    ADD_FAILURE() << "home view [" << v.lo << "; " << v.hi << "]";
  } catch (const GraphViewError& e) {
    EXPECT_STREQ(e.what(), "Solutions too far from 0");
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, GraphHomeTooFar, ::testing::Values(
    FarCase{"StaircaseRadians", {"2", "1", "3", "1E15", "11", "11"}, true},    // 33 doubles a period
    FarCase{"ZeroWidthDegrees", {"5", "1", "1e10", "3.6e24", "0", "1"}, false}));  // a period below one ulp
// clang-format on

TEST(GraphZoom, KeepsTheAnchorAndItsLimits) {
  const RequestRecord r = Solve("sin", {"1", "0.5", "1", "0", "0", "360"});
  const GraphView in = ZoomView(r, GraphView{0, 360}, 90, 0.5);
  EXPECT_DOUBLE_EQ(in.lo, 45);
  EXPECT_DOUBLE_EQ(in.hi, 225);
  const GraphView tiny = ZoomView(r, GraphView{0, 1}, 0, 1e-6);
  EXPECT_DOUBLE_EQ(tiny.hi - tiny.lo, 360 * kMinViewPeriods);
  const GraphView wide = ZoomView(r, GraphView{0, 360}, 0, 1e9);
  EXPECT_DOUBLE_EQ(wide.hi - wide.lo, 360 * kMaxViewPeriods);
  const GraphView moved = PanView(GraphView{0, 360}, 100, 130);
  EXPECT_DOUBLE_EQ(moved.lo, -30);
  EXPECT_DOUBLE_EQ(moved.hi, 330);
}

struct TickCase {
  const char* name;
  GraphView view;
  bool radians;
  std::vector<std::string> labels;
};

void PrintTo(const TickCase& c, std::ostream* os) { *os << c.name; }

class GraphTicks : public ::testing::TestWithParam<TickCase> {};

TEST_P(GraphTicks, LabelsInTheUnit) {
  const TickCase& c = GetParam();
  std::vector<std::string> labels;
  for (const GraphTick& t : ThetaTicks(c.view, c.radians, NumberFormat{',', '.'}))
    labels.push_back(t.label);
  EXPECT_EQ(labels, c.labels);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, GraphTicks, ::testing::Values(
    TickCase{"TurnRadians", {0, 2 * kPi}, true, {"0", "π/6", "π/3", "π/2", "2π/3", "5π/6", "π", "7π/6", "4π/3", "3π/2", "5π/3", "11π/6", "2π"}},
    TickCase{"FourTurnsRadians", {-2 * kPi, 6 * kPi}, true, {"-2π", "-π", "0", "π", "2π", "3π", "4π", "5π", "6π"}},
    TickCase{"NarrowRadians", {0.1, 0.6}, true, {"π/24", "π/12", "π/8", "π/6"}},
    TickCase{"WideRadians", {0, 40 * kPi}, true, {"0", "4π", "8π", "12π", "16π", "20π", "24π", "28π", "32π", "36π", "40π"}},
    TickCase{"TurnDegrees", {0, 360}, false, {"0°", "30°", "60°", "90°", "120°", "150°", "180°", "210°", "240°", "270°", "300°", "330°", "360°"}},
    TickCase{"QuarterDegrees", {-10, 100}, false, {"0°", "15°", "30°", "45°", "60°", "75°", "90°"}},
    TickCase{"WideDegrees", {0, 3600}, false, {"0°", "360°", "720°", "1080°", "1440°", "1800°", "2160°", "2520°", "2880°", "3240°", "3600°"}},
    TickCase{"FineDegrees", {0.2, 0.71}, false, {"0,2°", "0,25°", "0,3°", "0,35°", "0,4°", "0,45°", "0,5°", "0,55°", "0,6°", "0,65°", "0,7°"}},
    // Beyond 1024π decimal steps: short labels instead of 281474976710656π.
    TickCase{"LongRadians", {0, 100000}, true, {"0", "10000", "20000", "30000", "40000", "50000", "60000", "70000", "80000", "90000", "100000"}},
    // 2.8e284 steps of 2^50π: the count used to overflow its integer.
    TickCase{"HugeRadians", {0, 1e300}, true, {"0", "1E299", "2E299", "3E299", "4E299", "5E299", "6E299", "7E299", "8E299", "9E299", "1E300"}},
    // Near 1e15 a tenth of a degree is less than a double apart and its
    // 15 digits repeat: whole degrees instead.
    // n = 1e10: a home view 7.2e-8° wide held no multiple of 0.001°.
    TickCase{"TinyDegrees", {-0.0055000359999999998, -0.0054999639999999995}, false, {"-0,00550003°", "-0,00550002°", "-0,00550001°", "-0,0055°", "-0,00549999°", "-0,00549998°", "-0,00549997°"}},
    TickCase{"FarNarrowDegrees", {-999999999999911.12, -999999999999908.88}, false, {"-999999999999911°", "-999999999999910°", "-999999999999909°"}}));
// clang-format on

struct ZoomTickCase {
  const char* name;
  const char* function;
  std::array<std::string, 6> texts;
  bool radians;
  double factor;  // each zoom step, about the view's centre
};

void PrintTo(const ZoomTickCase& c, std::ostream* os) { *os << c.name; }

class GraphTickBounds : public ::testing::TestWithParam<ZoomTickCase> {};

// From the home view through twenty zoom steps every view has between one
// and kMaxTicks ticks, strictly increasing, no two neighbours alike.
TEST_P(GraphTickBounds, WhileZooming) {
  const ZoomTickCase& c = GetParam();
  const RequestRecord r = Solve(c.function, c.texts, c.radians);
  GraphView v = HomeView(r);
  for (int step = 0; step <= 20; ++step) {
    const std::vector<GraphTick> ticks = ThetaTicks(v, c.radians, NumberFormat{});
    ASSERT_FALSE(ticks.empty()) << step;
    EXPECT_LE(ticks.size(), std::size_t(kMaxTicks)) << step;
    for (std::size_t i = 1; i < ticks.size(); ++i) {
      EXPECT_LT(ticks[i - 1].value, ticks[i].value) << step << " " << ticks[i].label;
      EXPECT_NE(ticks[i - 1].label, ticks[i].label) << step;
    }
    v = ZoomView(r, v, ViewCentre(v), c.factor);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, GraphTickBounds, ::testing::Values(
    // Periods of 1e15π: the π multiples ran to thousands of ticks.
    ZoomTickCase{"WideRadiansOut", "tan", {"1", "1", "1e-15", "π/4", "0", "1e20"}, true, 1.25},
    // 2.8e12 periods from zero: fine steps no longer part the doubles.
    ZoomTickCase{"FarDegreesIn", "sin", {"1", "1", "1", "1E15", "0", "0"}, false, 0.8}));
// clang-format on

struct YTickCase {
  double limit;
  std::vector<std::string> labels;
};

void PrintTo(const YTickCase& c, std::ostream* os) { *os << "limit " << c.limit; }

class GraphYTicks : public ::testing::TestWithParam<YTickCase> {};

// Steps of 1, 2 or 5 times a power of ten, symmetric about 0, never past the
// range, in the decimal separator of the format.
TEST_P(GraphYTicks, AreRoundSteps) {
  const YTickCase& c = GetParam();
  std::vector<std::string> labels;
  for (const GraphTick& t : YTicks(c.limit, NumberFormat{',', '.'})) {
    EXPECT_LE(std::fabs(t.value), c.limit) << t.label;
    labels.push_back(t.label);
  }
  EXPECT_EQ(labels, c.labels);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, GraphYTicks, ::testing::Values(
    YTickCase{1.25,    {"-1", "-0,5", "0", "0,5", "1"}},                   // sin, a = 1
    YTickCase{1.875,   {"-1,5", "-1", "-0,5", "0", "0,5", "1", "1,5"}},
    YTickCase{4,       {"-4", "-3", "-2", "-1", "0", "1", "2", "3", "4"}},  // four steps fit exactly
    YTickCase{6,       {"-6", "-4", "-2", "0", "2", "4", "6"}},             // tan, a = 2
    YTickCase{9.99,    {"-5", "0", "5"}},
    YTickCase{1250,    {"-1000", "-500", "0", "500", "1000"}},
    YTickCase{1.25e-4, {"-0,0001", "-0,00005", "0", "0,00005", "0,0001"}},
    YTickCase{1.25e300, {"-1E300", "-5E299", "0", "5E299", "1E300"}}));
// clang-format on

}  // namespace
}  // namespace quelmar
