// SPDX-License-Identifier: GPL-3.0-or-later
// The unit circle of a solve request, as a textbook draws it for
// a*f(x) = b with x = n*theta + k: the value q that the direct function takes
// (sin x = q for sin and cosec, cos x = q for cos and sec, tan x = q for tan
// and cotan), the line that shows it (y = q, x = q, or the tangent line x = 1
// met at (1, q)), the angles of one turn where the function takes it, the
// reference angle, and the quadrants where the function has the sign of q.
//
// Coordinates are those of the circle, radius 1, y up; angles are x in
// radians, counter-clockwise from the positive horizontal axis. Labels are
// in the display unit of the request, exact where the quotient is a standard
// value ("30°", "5π/6"), at the request's precision otherwise; q is exact
// where the equation's texts are ("√3", "2/3"), else a decimal with the
// working's three decimals at least, so that the reference angle beside it
// is the one of the q written. The texts take the equation's minus sign
// (present/equation_text.h). The window only draws what this computes, the
// places of the labels included (PlaceCircleLabels).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "input/number_format.h"
#include "present/solve_request.h"

namespace quelmar {

// Which line shows q: y = q for sin and cosec, x = q for cos and sec, the
// tangent x = 1 at (1, 0), met by the ray of the angle at (1, q), for tan
// and cotan.
enum class CircleLine { Horizontal, Vertical, Tangent };

struct CircleAngle {
  double x = 0;       // radians, in [0, 2*pi)
  double cx = 0;      // cos x: the point on the circle
  double cy = 0;      // sin x
  std::string label;  // "x₁ = 30°", "x = π/2"
};

struct UnitCircle {
  bool drawn = false;  // false: no request, or one that reached no function value
  bool solvable = false;
  CircleLine line = CircleLine::Horizontal;
  bool hasLine = false;  // q is a finite number; tan and cotan: also when infinite
  double q = 0;          // the direct function's value, b/a (a/b for cotan, sec, cosec)
  // Where the line is drawn: q, or the edge of the picture for a q beyond it
  // (then lineBeyond); for the tangent line, the height of the point (1, q).
  double lineAt = 0;
  bool lineBeyond = false;
  // "y = 1/2", "cos x = -√3/2", "tan x = 1": the vertical line by the
  // function, since x names the argument.
  std::string lineLabel;
  std::string relation;  // "sin x = 1/2", "cosec x = 2, so sin x = 1/2"
  std::string argument;  // what x stands for: "x = θ/2", "x = 3θ + 30°"
  // Half the side of the square the picture shows, in circle units: room
  // for the circle, its labels and a line a little outside it.
  double extent = 1.4;

  std::vector<CircleAngle> angles;  // one turn, ascending; empty without solution
  // The reference angle f^-1(|q|) in [0, pi/2] and the arc that shows it,
  // between the horizontal axis and the first angle's side: from `arcFrom`
  // counter-clockwise over `arcSpan` radians (0: nothing to draw).
  double reference = 0;
  std::string referenceLabel;  // "30°", "π/6", "0.412"
  double arcFrom = 0;
  double arcSpan = 0;
  // Quadrants I to IV (counter-clockwise from the upper right) where the
  // function has the sign of q; none for q = 0.
  bool quadrants[4] = {false, false, false, false};
  // Without solution: why the line does not meet the circle, or empty when
  // the reason is not one the picture shows (a = 0, a value not a number).
  std::string reason;
};

// The circle of a request that ended solved or without solution; anything
// else (an input error, a fault, null) gives drawn = false.
UnitCircle BuildUnitCircle(const RequestRecord* r, const NumberFormat& format);

// The size of a text as the window's font writes it, in pixels.
struct CircleTextSize {
  double width = 0, height = 0;
};
using MeasureCircleText = std::function<CircleTextSize(std::string_view)>;

// What a label of the picture names; the window gives each its colour.
enum class CircleLabelKind { Numeral, AxisOne, Line, Reference, Angle };

// A label and its box in pixels, from the top left corner of the picture's
// square, y down.
struct CircleLabel {
  CircleLabelKind kind = CircleLabelKind::Numeral;
  std::string text;
  double x = 0, y = 0, width = 0, height = 0;
  bool free = true;  // it covers no other label and no angle's point
};

// The labels of a drawn circle in a square of `side` pixels, with `margin`
// pixels to spare left and right of it: the quadrant numerals in the
// corners, 1 on both axes, then each angle's label, the line's and the
// reference angle's, each at the first of its places (beside its point,
// then a little further round or out; along its line) that leaves the
// picture and covers no label placed before it and no angle's point. A
// label with no such place takes its first one, not free.
std::vector<CircleLabel> PlaceCircleLabels(const UnitCircle& circle, double side, double margin,
                                           const MeasureCircleText& measure);

// Where the circle's point (x, y) lies in that square.
double CirclePixelX(const UnitCircle& circle, double side, double x);
double CirclePixelY(const UnitCircle& circle, double side, double y);

}  // namespace quelmar
