// SPDX-License-Identifier: GPL-3.0-or-later
// The unit circle of whole requests: for each function and sign of q, the
// line, the angles of one turn with their labels, the reference angle and
// its arc, and the shaded quadrants; then the requests without solution.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "input/text_fields.h"
#include "present/recording_view.h"
#include "present/text_request.h"
#include "present/unit_circle.h"

namespace quelmar {
namespace {

RequestRecord Solve(const char* function, const char* a, const char* b, bool radians,
                    const char* k = "0") {
  return SolveTexts(function, {a, b, "1", k, "0", radians ? "6" : "360"}, radians);
}

std::string Quadrants(const UnitCircle& c) {
  static const char* kNames[4] = {"I", "II", "III", "IV"};
  std::string out;
  for (int i = 0; i < 4; ++i)
    if (c.quadrants[i]) out += out.empty() ? kNames[i] : std::string(" ") + kNames[i];
  return out;
}

std::string Labels(const UnitCircle& c) {
  std::string out;
  for (const CircleAngle& a : c.angles) out += (out.empty() ? "" : " ; ") + a.label;
  return out;
}

constexpr double kDeg = 3.14159265358979323846 / 180;

struct CircleCase {
  const char* why;
  const char* function;
  const char* a;
  const char* b;
  bool radians;
  const char* k;
  CircleLine line;
  const char* lineLabel;
  const char* relation;
  const char* labels;             // the angles of one turn, ascending
  std::array<double, 2> degrees;  // their values, the second NaN for one angle
  const char* reference;
  double arcFromDegrees;  // where the reference arc starts
  const char* quadrants;
};

void PrintTo(const CircleCase& c, std::ostream* os) { *os << c.why; }

class UnitCircleSolved : public ::testing::TestWithParam<CircleCase> {};

TEST_P(UnitCircleSolved, AnglesLineArcAndQuadrants) {
  const CircleCase& c = GetParam();
  const RequestRecord r = Solve(c.function, c.a, c.b, c.radians, c.k);
  ASSERT_EQ(r.outcome, RequestOutcome::Solved);
  const UnitCircle u = BuildUnitCircle(&r, NumberFormat{});
  ASSERT_TRUE(u.drawn);
  EXPECT_TRUE(u.solvable);
  EXPECT_TRUE(u.hasLine);
  EXPECT_EQ(u.line, c.line);
  EXPECT_EQ(u.lineLabel, c.lineLabel);
  EXPECT_EQ(u.relation, c.relation);
  EXPECT_EQ(Labels(u), c.labels);
  const std::size_t count = std::isnan(c.degrees[1]) ? 1 : 2;
  ASSERT_EQ(u.angles.size(), count);
  for (std::size_t i = 0; i < count; ++i) {
    const double x = c.degrees[i] * kDeg;
    EXPECT_NEAR(u.angles[i].x, x, 1e-12) << i;
    EXPECT_NEAR(u.angles[i].cx, std::cos(x), 1e-12) << i;
    EXPECT_NEAR(u.angles[i].cy, std::sin(x), 1e-12) << i;
  }
  EXPECT_EQ(u.referenceLabel, c.reference);
  EXPECT_NEAR(u.arcFrom, c.arcFromDegrees * kDeg, 1e-12);
  // The arc is the reference angle, and it ends or starts at the first
  // angle's side.
  EXPECT_DOUBLE_EQ(u.arcSpan, u.reference);
  const double first = u.angles[0].x;
  EXPECT_TRUE(std::fabs(u.arcFrom - first) < 1e-12 ||
              std::fabs(u.arcFrom + u.arcSpan - first) < 1e-12)
      << u.arcFrom << " " << u.arcSpan << " " << first;
  EXPECT_EQ(Quadrants(u), c.quadrants);
}

const double kNone = std::nan("");

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, UnitCircleSolved, ::testing::Values(
    // Two angles in quadrants I and II; the arc from the axis up to 30°.
    CircleCase{"SinPositive", "sin", "2", "1", false, "0", CircleLine::Horizontal, "y = 1/2", "sin x = 1/2", "x₁ = 30° ; x₂ = 150°", {30, 150}, "30°", 0, "I II"},
    // Below the axis: the arc starts at 180° and runs to the first angle.
    CircleCase{"SinNegative", "sin", "2", "-1", false, "0", CircleLine::Horizontal, "y = -1/2", "sin x = -1/2", "x₁ = 210° ; x₂ = 330°", {210, 330}, "30°", 180, "III IV"},
    // The line touches the circle: one angle, named without a subscript.
    CircleCase{"SinOne", "sin", "1", "1", false, "0", CircleLine::Horizontal, "y = 1", "sin x = 1", "x = 90°", {90, kNone}, "90°", 0, "I II"},
    // q = 0: both angles on the axis, no quadrant has the sign of 0.
    CircleCase{"SinZero", "sin", "3", "0", false, "0", CircleLine::Horizontal, "y = 0", "sin x = 0", "x₁ = 0° ; x₂ = 180°", {0, 180}, "0°", 0, ""},
    CircleCase{"CosPositive", "cos", "2", "1", false, "0", CircleLine::Vertical, "cos x = 1/2", "cos x = 1/2", "x₁ = 60° ; x₂ = 300°", {60, 300}, "60°", 0, "I IV"},
    // The first angle in quadrant II: the arc runs from it to 180°.
    CircleCase{"CosNegative", "cos", "2", "-√3", false, "0", CircleLine::Vertical, "cos x = −√3/2", "cos x = −√3/2", "x₁ = 150° ; x₂ = 210°", {150, 210}, "30°", 150, "II III"},
    CircleCase{"CosZero", "cos", "1", "0", false, "0", CircleLine::Vertical, "cos x = 0", "cos x = 0", "x₁ = 90° ; x₂ = 270°", {90, 270}, "90°", 0, ""},
    // tan: the two angles half a turn apart, on one ray through the point (1, q).
    CircleCase{"TanPositive", "tan", "1", "1", false, "0", CircleLine::Tangent, "tan x = 1", "tan x = 1", "x₁ = 45° ; x₂ = 225°", {45, 225}, "45°", 0, "I III"},
    CircleCase{"TanNegative", "tan", "1", "-1", false, "0", CircleLine::Tangent, "tan x = -1", "tan x = -1", "x₁ = 135° ; x₂ = 315°", {135, 315}, "45°", 135, "II IV"},
    // cotan is tan of a/b; its own value comes first.
    CircleCase{"CotanNegative", "cotan", "1", "-√3", false, "0", CircleLine::Tangent, "tan x = −√3/3", "cotan x = −√3, so tan x = −√3/3", "x₁ = 150° ; x₂ = 330°", {150, 330}, "30°", 150, "II IV"},
    // cot x = 0: tan is infinite, the ray stands upright; cot 0 has no sign.
    CircleCase{"CotanZero", "cotan", "2", "0", false, "0", CircleLine::Tangent, "tan x = ∞", "cotan x = 0, so tan x = ∞", "x₁ = 90° ; x₂ = 270°", {90, 270}, "90°", 0, ""},
    CircleCase{"SecPositive", "sec", "1", "2", false, "0", CircleLine::Vertical, "cos x = 1/2", "sec x = 2, so cos x = 1/2", "x₁ = 60° ; x₂ = 300°", {60, 300}, "60°", 0, "I IV"},
    CircleCase{"SecNegative", "sec", "-1", "1", false, "0", CircleLine::Vertical, "cos x = -1", "sec x = -1, so cos x = -1", "x = 180°", {180, kNone}, "0°", 180, "II III"},
    CircleCase{"CosecNegative", "cosec", "1", "-2", false, "0", CircleLine::Horizontal, "y = -1/2", "cosec x = -2, so sin x = -1/2", "x₁ = 210° ; x₂ = 330°", {210, 330}, "30°", 180, "III IV"},
    CircleCase{"CosecPositive", "cosec", "√2", "2", false, "0", CircleLine::Horizontal, "y = √2/2", "cosec x = 2/√2, so sin x = √2/2", "x₁ = 45° ; x₂ = 135°", {45, 135}, "45°", 0, "I II"},
    // b/a beyond the doubles: the function's own value stays the fraction
    // (the quotient used to fault and left a solved request without a picture).
    CircleCase{"CotanTinyA", "cotan", "1e-321", "1", false, "0", CircleLine::Tangent, "tan x = 9.98E-322", "cotan x = 1/9.98E-322, so tan x = 9.98E-322", "x₁ = 0° ; x₂ = 180°", {0, 180}, "5.72E-320°", 0, "I III"},
    CircleCase{"CosecTinyNegativeA", "cosec", "-1e-321", "1", false, "0", CircleLine::Horizontal, "y = -9.98E-322", "cosec x = 1/(-9.98E-322), so sin x = -9.98E-322", "x₁ = 0° ; x₂ = 180°", {0, 180}, "5.72E-320°", 0, "III IV"},
    // A quotient an ulp below 1 is not 1: two angles, 1.2E-6° either side of
    // the right angle, both written 90°.
    CircleCase{"SinJustBelowOne", "sin", "1", "0.9999999999999998", false, "0", CircleLine::Horizontal, "y = 1", "sin x = 1", "x₁ = 90° ; x₂ = 90°", {std::asin(0.9999999999999998) / kDeg, 180 - std::asin(0.9999999999999998) / kDeg}, "90°", 0, "I II"},
    // Radians: multiples of pi, also when k has no exact form.
    CircleCase{"RadiansExact", "sin", "2", "1", true, "0", CircleLine::Horizontal, "y = 1/2", "sin x = 1/2", "x₁ = π/6 ; x₂ = 5π/6", {30, 150}, "π/6", 0, "I II"},
    CircleCase{"RadiansIrregularK", "tan", "-1", "1", true, "0.3", CircleLine::Tangent, "tan x = -1", "tan x = -1", "x₁ = 3π/4 ; x₂ = 7π/4", {135, 315}, "π/4", 135, "II IV"},
    // No standard value: q as the fraction of the whole a and b, the angles in decimals at the precision.
    CircleCase{"NotStandard", "sin", "3", "1", false, "0", CircleLine::Horizontal, "y = 1/3", "sin x = 1/3", "x₁ = 19.471° ; x₂ = 160.529°", {19.47122063449069, 160.5287793655093}, "19.471°", 0, "I II"},
    CircleCase{"NotStandardRadians", "cos", "-4", "1", true, "0", CircleLine::Vertical, "cos x = -1/4", "cos x = -1/4", "x₁ = 1.823 ; x₂ = 4.46", {104.47751218592992, 255.52248781407008}, "1.318", 104.47751218592992, "II III"}
));
// clang-format on

struct TypedCase {
  const char* why;
  const char* function;
  std::array<std::string, 4> texts;  // a, b, n, k
  bool radians;
  int precision;
  const char* lineLabel;
  const char* relation;
  const char* argument;
  const char* reference;
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.why; }

class UnitCircleAsTyped : public ::testing::TestWithParam<TypedCase> {};

TEST_P(UnitCircleAsTyped, QTheReferenceAngleOfItAndX) {
  const TypedCase& c = GetParam();
  const auto& t = c.texts;
  const RequestRecord r = SolveTexts(c.function, {t[0], t[1], t[2], t[3], "0", "360"}, c.radians,
                                     NumberFormat{}, c.precision);
  ASSERT_EQ(r.outcome, RequestOutcome::Solved);
  const UnitCircle u = BuildUnitCircle(&r, NumberFormat{});
  EXPECT_EQ(u.lineLabel, c.lineLabel);
  EXPECT_EQ(u.relation, c.relation);
  EXPECT_EQ(u.argument, c.argument);
  EXPECT_EQ(u.referenceLabel, c.reference);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, UnitCircleAsTyped, ::testing::Values(
    // cot's own value was the decimal 1.732.
    TypedCase{"CotanRootThree", "cotan", {"1", "√3", "1", "0"}, false, 3, "tan x = √3/3", "cotan x = √3, so tan x = √3/3", "x = θ", "30°"},
    // q was 0.7 at 1 decimal beside the 41.8° of 2/3 (sin⁻¹ 0.7 is 44.4°).
    TypedCase{"WholeAAndBAtOneDecimal", "sin", {"3", "2", "1", "0"}, false, 1, "y = 2/3", "sin x = 2/3", "x = θ", "41.8°"},
    // Decimals keep the working's digits, of which the reference angle is the arcsine.
    TypedCase{"DecimalsAtOneDecimal", "sin", {"3.1", "2.2", "1", "0"}, false, 1, "y = 0.71", "sin x = 0.71", "x = θ", "45.2°"},
    // The line was "x = -1/2" beside "cos x", and nowhere said x = θ/2.
    TypedCase{"CosOfHalfTheta", "cos", {"1", "-1/2", "1/2", "0"}, false, 3, "cos x = −1/2", "cos x = −1/2", "x = θ/2", "60°"},
    TypedCase{"ArgumentWithK", "tan", {"1", "1", "3", "30"}, false, 3, "tan x = 1", "tan x = 1", "x = 3θ + 30°", "45°"}
));
// clang-format on

struct UnsolvedCase {
  const char* why;
  const char* function;
  const char* a;
  const char* b;
  bool hasLine;
  const char* lineLabel;
  double lineAt;
  bool beyond;
  const char* reason;
};

void PrintTo(const UnsolvedCase& c, std::ostream* os) { *os << c.why; }

class UnitCircleUnsolved : public ::testing::TestWithParam<UnsolvedCase> {};

TEST_P(UnitCircleUnsolved, LineOutsideTheCircle) {
  const UnsolvedCase& c = GetParam();
  const RequestRecord r = Solve(c.function, c.a, c.b, false);
  ASSERT_EQ(r.outcome, RequestOutcome::NoSolution);
  const UnitCircle u = BuildUnitCircle(&r, NumberFormat{});
  ASSERT_TRUE(u.drawn);
  EXPECT_FALSE(u.solvable);
  EXPECT_TRUE(u.angles.empty());
  EXPECT_EQ(Quadrants(u), "");
  EXPECT_EQ(u.hasLine, c.hasLine);
  EXPECT_EQ(u.lineLabel, c.lineLabel);
  EXPECT_EQ(u.reason, c.reason);
  if (c.hasLine) {
    EXPECT_EQ(u.lineAt, c.lineAt);
    EXPECT_EQ(u.lineBeyond, c.beyond);
    // The picture holds the line drawn.
    EXPECT_GT(u.extent, std::fabs(u.lineAt));
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, UnitCircleUnsolved, ::testing::Values(
    UnsolvedCase{"SinAboveOne", "sin", "1", "2", true, "y = 2", 2, false, "The line y = 2 lies outside the circle: sin x only takes values from -1 to 1."},
    // cosec 0.5 is sin 2.
    UnsolvedCase{"CosecBelowOne", "cosec", "2", "1", true, "y = 2", 2, false, "The line y = 2 lies outside the circle: sin x only takes values from -1 to 1."},
    // Far out: drawn at the picture's edge on its own side, labelled with its value.
    UnsolvedCase{"CosFarLeft", "cos", "1", "-1000", true, "cos x = -1000", -2.2, true, "The line cos x = -1000 lies outside the circle: cos x only takes values from -1 to 1."},
    UnsolvedCase{"SecNarrow", "sec", "3", "1", true, "cos x = 3", 2.2, true, "The line cos x = 3 lies outside the circle: cos x only takes values from -1 to 1."},
    // No quotient, no line: the picture has no reason of its own to give.
    UnsolvedCase{"SinZeroA", "sin", "0.0", "1", false, "", 0, false, ""},
    UnsolvedCase{"CosecZeroB", "cosec", "1", "0", false, "", 0, false, ""}
));
// clang-format on

// A font of fixed advance: the window's default font writes the labels
// about this wide and high.
CircleTextSize Measure(std::string_view text) {
  double points = 0;
  for (const char c : text) points += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return {7.5 * points, 17};
}

bool Overlap(const CircleLabel& a, const CircleLabel& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Every standard value of every function, in both units and at the two
// sizes the window shows the circle at (its default, and the picture's own
// size hint): no label covers another or an angle's point, each stays in
// the picture, and an angle's label stays beside its point.
TEST(UnitCircle, LabelsCoverNoOtherLabel) {
  struct Values {
    const char* function;
    std::vector<const char*> b;  // with a = 1
  };
  const std::vector<Values> all = {
      {"sin", {"0", "1/2", "-1/2", "√2/2", "-√2/2", "√3/2", "-√3/2", "1", "-1"}},
      {"cos", {"0", "1/2", "-1/2", "√2/2", "-√2/2", "√3/2", "-√3/2", "1", "-1"}},
      {"tan", {"0", "√3/3", "-√3/3", "1", "-1", "√3", "-√3"}},
      {"cotan", {"0", "√3/3", "-√3/3", "1", "-1", "√3", "-√3"}},
      {"sec", {"1", "-1", "2", "-2", "√2", "-√2", "2√3/3", "-2√3/3"}},
      {"cosec", {"1", "-1", "2", "-2", "√2", "-√2", "2√3/3", "-2√3/3"}},
  };
  struct Size {
    double side, margin;
  };
  for (const Values& v : all)
    for (const char* b : v.b)
      for (const bool radians : {false, true})
        for (const Size size : {Size{450, 200}, Size{395, 42}}) {
          const RequestRecord r = Solve(v.function, "1", b, radians);
          ASSERT_EQ(r.outcome, RequestOutcome::Solved) << v.function << " " << b;
          const UnitCircle c = BuildUnitCircle(&r, NumberFormat{});
          const std::vector<CircleLabel> labels =
              PlaceCircleLabels(c, size.side, size.margin, Measure);
          const std::string where = std::string(v.function) + " x = " + b +
                                    (radians ? " radians" : " degrees") + " at " +
                                    std::to_string(int(size.side));
          // Numerals, two 1s, the angles, the line and, with an arc, the reference.
          EXPECT_EQ(labels.size(), 6 + c.angles.size() + 1 + (c.arcSpan > 0)) << where;
          std::size_t angle = 0;
          for (std::size_t i = 0; i < labels.size(); ++i) {
            const CircleLabel& l = labels[i];
            EXPECT_TRUE(l.free) << where << ": " << l.text;
            EXPECT_GE(l.x, -size.margin) << where << ": " << l.text;
            EXPECT_LE(l.x + l.width, size.side + size.margin) << where << ": " << l.text;
            EXPECT_GE(l.y, 0) << where << ": " << l.text;
            EXPECT_LE(l.y + l.height, size.side) << where << ": " << l.text;
            for (std::size_t j = 0; j < i; ++j)
              EXPECT_FALSE(Overlap(l, labels[j]))
                  << where << ": " << l.text << " over " << labels[j].text;
            for (const CircleAngle& a : c.angles) {
              const double px = CirclePixelX(c, size.side, a.cx);
              const double py = CirclePixelY(c, size.side, a.cy);
              EXPECT_FALSE(Overlap(l, CircleLabel{{}, "", px - 5, py - 5, 10, 10}))
                  << where << ": " << l.text << " over the point of " << a.label;
            }
            if (l.kind != CircleLabelKind::Angle) continue;
            // Its box within a third of the radius of its point.
            const CircleAngle& a = c.angles[angle++];
            const double px = CirclePixelX(c, size.side, a.cx);
            const double py = CirclePixelY(c, size.side, a.cy);
            const double reach = size.side / (2 * c.extent) / 3;
            const double dx = std::max({l.x - px, px - l.x - l.width, 0.0});
            const double dy = std::max({l.y - py, py - l.y - l.height, 0.0});
            EXPECT_LE(std::hypot(dx, dy), reach) << where << ": " << l.text;
          }
          EXPECT_EQ(angle, c.angles.size()) << where;
        }
}

TEST(UnitCircle, NothingForARequestThatWasNotSolved) {
  EXPECT_FALSE(BuildUnitCircle(nullptr, NumberFormat{}).drawn);
  const RequestRecord error = Solve("sin", "", "1", false);
  ASSERT_EQ(error.outcome, RequestOutcome::InputError);
  EXPECT_FALSE(BuildUnitCircle(&error, NumberFormat{}).drawn);
}

}  // namespace
}  // namespace quelmar
