// SPDX-License-Identifier: GPL-3.0-or-later
// The texts on the solution graph's plot: where the line's label goes, and
// the notes on interval ends the view does not show.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "present/graph_labels.h"
#include "present/text_request.h"

namespace quelmar {
namespace {

RequestRecord Solve(const char* function, std::array<std::string, 6> texts, bool radians = false) {
  return SolveTexts(function, std::move(texts), radians);
}

constexpr double kWidth = 800, kHeight = 400;
constexpr double kLabelWidth = 40, kLabelHeight = 14, kRadius = 7.5;

enum class Place { RightAbove, RightBelow, FurtherLeft, Covered };

struct LabelCase {
  const char* why;
  const char* function;
  std::array<std::string, 6> texts;
  Place place;
};

void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.why; }

class LineLabel : public ::testing::TestWithParam<LabelCase> {};

// The place the label gets, and for a free one, no sample of the curve and
// no marker inside it.
TEST_P(LineLabel, CoversNoCurveAndNoMarker) {
  const LabelCase& c = GetParam();
  const RequestRecord r = Solve(c.function, c.texts);
  ASSERT_EQ(r.outcome, RequestOutcome::Solved);
  const GraphFrame f = BuildGraphFrame(r, HomeView(r), NumberFormat{});
  const PlotBox plot{f.view.lo, f.view.hi, -f.yLimit, f.yLimit, kWidth, kHeight};
  const LabelBox b = PlaceLineLabel(f, plot, kLabelWidth, kLabelHeight, kRadius);
  EXPECT_EQ(b.width, kLabelWidth);
  EXPECT_EQ(b.height, kLabelHeight);
  const double right = kWidth - 6 - kLabelWidth;
  const double line = (f.yLimit - f.b) / (2 * f.yLimit) * kHeight;
  switch (c.place) {
    case Place::RightAbove:
      EXPECT_TRUE(b.free);
      EXPECT_EQ(b.x, right);
      EXPECT_LT(b.y + b.height, line);
      break;
    case Place::RightBelow:
      EXPECT_TRUE(b.free);
      EXPECT_EQ(b.x, right);
      EXPECT_GT(b.y, line);
      break;
    case Place::FurtherLeft:
      EXPECT_TRUE(b.free);
      EXPECT_LT(b.x, right);
      break;
    case Place::Covered:
      EXPECT_FALSE(b.free);
      EXPECT_EQ(b.x, right);
      EXPECT_LT(b.y + b.height, line);
      break;
  }
  if (!b.free) return;
  auto px = [&](double theta) {
    return (theta - plot.thetaLo) / (plot.thetaHi - plot.thetaLo) * kWidth;
  };
  auto py = [&](double y) { return (plot.yHi - y) / (plot.yHi - plot.yLo) * kHeight; };
  for (const auto& branch : f.branches)
    for (const GraphPoint& p : branch) {
      const double x = px(p.theta), y = py(p.y);
      EXPECT_FALSE(x >= b.x && x <= b.x + b.width && y >= b.y && y <= b.y + b.height)
          << p.theta << " " << p.y;
    }
  for (const GraphMarker& m : f.solutions) {
    const double x = px(m.theta), y = py(m.y);
    EXPECT_FALSE(x + kRadius >= b.x && x - kRadius <= b.x + b.width && y + kRadius >= b.y &&
                 y - kRadius <= b.y + b.height)
        << m.theta;
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, LineLabel, ::testing::Values(
    // The curve ends below the line, far from both markers: the right end.
    LabelCase{"ClearAtTheRightEnd", "sin", {"1", "0.5", "1", "0", "0", "360"}, Place::RightAbove},
    // At the right end the curve runs just above the line: below it.
    LabelCase{"CurveJustAboveTheLine", "sin", {"1", "0.9", "1", "0", "0", "90"}, Place::RightBelow},
    // A marker on the right end and the curve rising through the line there:
    // the label moves left to where the curve dips.
    LabelCase{"MarkerAtTheRightEnd", "sin", {"2", "1", "3", "30", "0", "360"}, Place::FurtherLeft},
    // A curve that fills the plot leaves no free place.
    LabelCase{"CurveEverywhere", "sin", {"1", "0.5", "400", "0", "0", "360"}, Place::Covered}
));
// clang-format on

struct NotesCase {
  const char* why;
  std::array<std::string, 6> texts;
  bool radians;
  GraphView view;  // {0, 0}: the home view
  const char* left;
  const char* right;
};

void PrintTo(const NotesCase& c, std::ostream* os) { *os << c.why; }

class OffView : public ::testing::TestWithParam<NotesCase> {};

TEST_P(OffView, SaysWhereTheIntervalLies) {
  const NotesCase& c = GetParam();
  const RequestRecord r = Solve("sin", c.texts, c.radians);
  ASSERT_EQ(r.outcome, RequestOutcome::Solved);
  const GraphView v = c.view.lo == 0 && c.view.hi == 0 ? HomeView(r) : c.view;
  const OffViewNotes notes = OffViewBounds(r, v, NumberFormat{});
  EXPECT_EQ(notes.left, c.left);
  EXPECT_EQ(notes.right, c.right);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, OffView, ::testing::Values(
    NotesCase{"HomeViewIsTheInterval", {"1", "0.5", "1", "0", "0", "360"}, false, {0, 0}, "", ""},
    // Too long to show: two periods around the principal solution, the end far right.
    NotesCase{"LongInterval", {"1", "0.5", "1", "0", "0", "1e9"}, false, {0, 0}, "", "θ₂ = 1000000000° →"},
    NotesCase{"ZoomedIn", {"1", "0.5", "1", "0", "0", "360"}, false, {100, 200}, "← θ₁ = 0°", "θ₂ = 360° →"},
    NotesCase{"PannedPastTheEnd", {"1", "0.5", "1", "0", "0", "360"}, false, {400, 500}, "← θ₁ = 0°, θ₂ = 360°", ""},
    NotesCase{"PannedBeforeTheStart", {"1", "0.5", "1", "0", "0", "360"}, false, {-500, -400}, "", "θ₁ = 0°, θ₂ = 360° →"},
    NotesCase{"Radians", {"1", "0.5", "1", "0", "0", "2π"}, true, {1, 2}, "← θ₁ = 0", "θ₂ = 6.283 →"}
));
// clang-format on

TEST(OffView, NothingWithoutSolution) {
  const RequestRecord r = Solve("sin", {"1", "2", "1", "0", "0", "360"});
  ASSERT_EQ(r.outcome, RequestOutcome::NoSolution);
  const OffViewNotes notes = OffViewBounds(r, {100, 200}, NumberFormat{});
  EXPECT_EQ(notes.left, "");
  EXPECT_EQ(notes.right, "");
}

}  // namespace
}  // namespace quelmar
