// SPDX-License-Identifier: GPL-3.0-or-later
// Method: the general solution already holds everything the circle shows in
// x: the quotient q, the reference angle c = f^-1(|q|), the families in x
// (one or two, of period pi or 2*pi) and their exact forms in units of pi.
// The angles of one turn are the members of the families in [0, 2*pi); the
// reference arc lies between the horizontal axis and the first of them. An
// equation without solution has no general solution: its quotient is taken
// again from a and b, and a finite one beyond +-1 is the line outside the
// circle.
//
// The labels are placed in the order of what they show: the numerals and
// the axes' 1 first, where they always stand, then the angles, the line and
// the reference angle, each at the first of a short list of places that
// meets no box already placed. A few dozen boxes in all.
#include "present/unit_circle.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "present/equation_text.h"
#include "present/exact_text.h"
#include "present/format_result.h"
#include "present/messages.h"
#include "solver/arith.h"
#include "solver/constants.h"
#include "solver/exact_interval.h"
#include "solver/function_table.h"
#include "solver/general_solution.h"

namespace quelmar {

namespace {

constexpr std::string_view kSubscripts[2] = {"₁", "₂"};

// The picture shows at least the circle and its labels, 1.4 units from the
// centre; a line further out widens it up to kMaxLine plus the margin, and
// one beyond kMaxLine is drawn at kMaxLine with its true value in the label.
constexpr double kMinExtent = 1.4;
constexpr double kMaxLine = 2.2;
constexpr double kLineMargin = 0.25;

// Labels, in circle units: the angles' this far out from the centre, the
// reference angle's beside the middle of its arc, the numerals this far in
// from the picture's corners; a line's label moves along the line in steps
// of kLineStep. In pixels: the gap between a label and its point, and the
// radius of an angle's point.
constexpr double kLabelRadius = 1.14;
constexpr double kArcLabelRadius = 0.45;
constexpr double kNumeralInset = 0.15;
constexpr double kLineStep = 0.1;
constexpr double kLabelGap = 4;
constexpr double kPointRadius = 5;

class Texts {
 public:
  Texts(const RequestRecord& r, const NumberFormat& format)
      : r_(r),
        format_(format),
        words_(WriteEquation(r.state, r.radians, r.state.iPrecision, format)) {}

  // At the request's precision; a value no result field can show (an
  // infinite tan value, 1E300) as ∞ or in 15 significant digits.
  std::string Num(double v) const {
    if (std::isinf(v)) return v < 0 ? "-∞" : "∞";
    if (std::isnan(v)) return "NaN";
    try {
      return FormatResult(v, r_.state.iPrecision, format_);
    } catch (const ArithmeticFault&) {
      return detail::GeneralForm(v, format_.decimalSeparator);
    }
  }
  // An angle x in radians, in the display unit.
  std::string Angle(double x) const {
    return WithUnit(Num(Div(x, AngleFactor(r_.radians))), r_.radians);
  }
  std::string Exact(Rational piUnits) const {
    return ExactAngleText(piUnits, r_.radians, format_.decimalSeparator);
  }
  // A value of q or of the function: with the working's decimals at least,
  // so that the reference angle drawn beside it is the angle of q as
  // written (sin⁻¹ 0.7 is 44.4°, not the 41.8° of 2/3).
  std::string Value(double v) const {
    if (std::isinf(v)) return v < 0 ? "-∞" : "∞";
    const std::int32_t p = r_.state.iPrecision;
    return ValueText(v, p > kWorkingPrecision ? p : kWorkingPrecision, format_);
  }
  // top/bottom where both parameters are exact, as the equation writes them:
  // "2/3" of two whole numbers in lowest terms, "√3" over 1, "(√3/2)/2";
  // none where one of them is a decimal.
  std::optional<std::string> ExactQuotient(double top, const std::string& topText, double bottom,
                                           const std::string& bottomText) const {
    const auto t = ExactParam(top, topText), b = ExactParam(bottom, bottomText);
    if (!t || !b) return std::nullopt;
    if (Eq(bottom, 1)) return t;
    if (Whole(top) && Whole(bottom)) {
      // Whole numbers below 2^53: the conversions are exact.
      const auto q =
          MakeRational(static_cast<std::int64_t>(top), static_cast<std::int64_t>(bottom));
      if (!q) return std::nullopt;
      return q->den == 1 ? std::to_string(q->num)
                         : std::to_string(q->num) + "/" + std::to_string(q->den);
    }
    return FractionOf(*t, *b);
  }
  const EquationWords& Words() const { return words_; }
  std::string Signed(std::string text) const {
    return WithMinusSign(std::move(text), words_.typed);
  }

 private:
  // Whole numbers of up to 15 digits, as a field writes them.
  static bool Whole(double v) { return std::fabs(v) < 1e15 && std::floor(v) == v; }
  // A parameter's exact text: its typed form, or a whole number.
  std::optional<std::string> ExactParam(double v, const std::string& text) const {
    if (auto typed = TypedExactText(text, format_)) return typed;
    if (Whole(v)) return ValueText(v, 0, format_);
    return std::nullopt;
  }

  const RequestRecord& r_;
  const NumberFormat& format_;
  EquationWords words_;
};

CircleLine LineOf(Function direct) {
  return direct == Function::Sin   ? CircleLine::Horizontal
         : direct == Function::Cos ? CircleLine::Vertical
                                   : CircleLine::Tangent;
}

// Where the line goes and how wide the picture is, for a value v of the line.
void PlaceLine(UnitCircle& c, double v) {
  const double magnitude = std::fabs(v);
  c.lineBeyond = !(magnitude <= kMaxLine);
  c.lineAt = c.lineBeyond ? std::copysign(kMaxLine, v) : v;
  // magnitude <= kMaxLine here or the constant is taken: no fault.
  c.extent = std::max(kMinExtent, std::min(magnitude, kMaxLine) + kLineMargin);
}

std::string LineLabel(CircleLine line, std::string_view value) {
  const std::string v(value);
  switch (line) {
    case CircleLine::Horizontal:
      return "y = " + v;
    case CircleLine::Vertical:
      return "cos x = " + v;
    default:
      return "tan x = " + v;
  }
}

// q of a value that is no standard one: exact where the equation's texts
// are ("2/3", "√5/3"), else the decimal.
std::string QuotientText(const RequestRecord& r, const Texts& t, double q) {
  const bool reduced = RowOf(r.function).reciprocal;
  const EquationState& s = r.state;
  const auto exact =
      reduced ? t.ExactQuotient(s.rA, s.sA, s.rB, s.sB) : t.ExactQuotient(s.rB, s.sB, s.rA, s.sA);
  return exact ? *exact : t.Value(q);
}

// "sin x = 1/2", or for cotan, sec and cosec their own value first:
// "cosec x = 2, so sin x = 1/2".
std::string Relation(const RequestRecord& r, Function direct, const Texts& t, std::string_view q) {
  const std::string ownName(RowOf(r.function).name);
  std::string out;
  if (RowOf(r.function).reciprocal) {
    const double a = r.state.rA, b = r.state.rB;
    // a = 0 gives an infinite value of the function itself (cotan with
    // a = 0 solves tan x = 0); a quotient beyond the doubles (a = 1E-321)
    // stays the fraction the request gives.
    const auto exact = t.ExactQuotient(b, r.state.sB, a, r.state.sA);
    const std::string own = Eq(a, 0)         ? "∞"
                            : exact          ? *exact
                            : DivFault(b, a) ? FractionOf(t.Num(b), t.Num(a))
                                             : t.Value(Div(b, a));
    out = ownName + " x = " + own + ", so ";
  }
  out += std::string(RowOf(direct).name) + " x = " + std::string(q);
  return out;
}

// The first angle's side and the horizontal axis enclose the reference
// angle; the arc runs from the smaller of the two angles.
void PlaceArc(UnitCircle& c, double first) {
  const double ref = c.reference;
  if (Le(first, kHalfPi))
    c.arcFrom = 0;
  else if (Le(first, kPi))
    c.arcFrom = Sub(kPi, ref);
  else if (Le(first, Add(kPi, kHalfPi)))
    c.arcFrom = kPi;
  else
    c.arcFrom = Sub(kTwoPi, ref);
  c.arcSpan = ref;
}

void Solved(UnitCircle& c, const RequestRecord& r, const GeneralSolution& g, const Texts& t) {
  const Function direct = RowOf(g.function).direct;
  c.solvable = true;
  c.q = g.q;
  c.hasLine = true;  // a solvable sin or cos has |q| <= 1; tan takes any q
  PlaceLine(c, g.q);
  const std::string q = g.standardQ ? SurdText(g.exactQ) : QuotientText(r, t, g.q);
  c.lineLabel = LineLabel(c.line, q);
  c.relation = Relation(r, direct, t, q);

  // The members of each family in one turn: one for a period of 2*pi, two
  // for a period of pi.
  struct Member {
    double x;
    Rational exact;
  };
  std::vector<Member> members;
  for (int i = 0; i < g.count; ++i) {
    double x = g.x[i].base;
    Rational exact = g.exactX[i].base;
    // base in [0, period) and period pi or 2*pi: at most two steps, each
    // below 2*pi, none can fault.
    while (Lt(x, kTwoPi)) {
      members.push_back({x, exact});
      x = Add(x, g.x[i].period);
      if (g.exactArgument) exact = Plus(exact, g.exactX[i].period).value_or(Rational{});
    }
  }
  std::sort(members.begin(), members.end(),
            [](const Member& a, const Member& b) { return a.x < b.x; });
  const bool one = members.size() == 1;
  for (std::size_t i = 0; i < members.size(); ++i) {
    const Member& m = members[i];
    CircleAngle a;
    a.x = m.x;
    // x in [0, 2*pi): finite, cos and sin of it cannot fault.
    a.cx = std::cos(m.x);
    a.cy = std::sin(m.x);
    a.label = "x" + std::string(one ? "" : kSubscripts[i]) + " = " +
              (g.exactArgument ? t.Exact(m.exact) : t.Angle(m.x));
    c.angles.push_back(std::move(a));
  }

  // A standard quotient has exact angles; its reference arc is the exact one
  // too, not the inverse of a double, which may lie beside it (1/√2 as
  // typed is √2/2, a unit away from the double of √2/2).
  const std::optional<double> exactReference =
      g.standardQ ? NearestInUnit(g.exactC, /*radians=*/true) : std::nullopt;
  c.reference = exactReference.value_or(g.c);
  c.referenceLabel = g.standardQ ? t.Exact(g.exactC) : t.Angle(g.c);
  if (!c.angles.empty()) PlaceArc(c, c.angles.front().x);

  // The sign of the equation's own value: cot x = 0 has none, although tan
  // is infinite there.
  if (!g.cotanRoots && !Eq(g.q, 0)) {
    const bool positive = Gt(g.q, 0);
    for (int i = 0; i < 4; ++i) c.quadrants[i] = RowOf(direct).quadrant.positiveIn[i] == positive;
  }
}

// Without solution: the line of a finite quotient, and why it misses the
// circle when that is the reason.
void Unsolved(UnitCircle& c, const RequestRecord& r, const Texts& t) {
  const Function direct = RowOf(r.function).direct;
  const bool reduced = RowOf(r.function).reciprocal;
  const double top = reduced ? r.state.rA : r.state.rB;
  const double bottom = reduced ? r.state.rB : r.state.rA;
  // A zero or non-finite divisor, an overflow or NaN: no line to draw.
  if (std::isnan(top) || std::isnan(bottom) || Eq(bottom, 0) || DivFault(top, bottom)) return;
  const double q = Div(top, bottom);
  if (!std::isfinite(q)) return;
  c.q = q;
  c.hasLine = true;
  PlaceLine(c, q);
  const std::string value = QuotientText(r, t, q);
  c.lineLabel = LineLabel(c.line, value);
  c.relation = Relation(r, direct, t, value);
  if (direct != Function::Tan && Gt(std::fabs(q), 1))
    c.reason = "The line " + c.lineLabel +
               " lies outside the circle: " + std::string(RowOf(direct).name) +
               " x only takes values from -1 to 1.";
}

}  // namespace

UnitCircle BuildUnitCircle(const RequestRecord* r, const NumberFormat& format) {
  UnitCircle c;
  if (!r || !r->complete || r->outcome == RequestOutcome::InputError) return c;
  const Texts t(*r, format);
  c.line = LineOf(RowOf(r->function).direct);
  try {
    if (r->outcome == RequestOutcome::Solved) {
      const GeneralSolution g = SolveGeneral(r->state, r->radians);
      if (!g.solvable) return UnitCircle{};
      Solved(c, *r, g, t);
    } else {
      Unsolved(c, *r, t);
    }
  } catch (const ArithmeticFault&) {
    // A value the circle cannot hold (a period in theta that overflows, say):
    // no picture rather than half of one.
    return UnitCircle{};
  }
  c.argument = "x = " + t.Words().argument;
  // One minus sign with the equation's.
  for (std::string* text : {&c.lineLabel, &c.relation, &c.referenceLabel, &c.reason})
    *text = t.Signed(std::move(*text));
  for (CircleAngle& a : c.angles) a.label = t.Signed(std::move(a.label));
  c.drawn = true;
  return c;
}

double CirclePixelX(const UnitCircle& c, double side, double x) {
  // extent >= kMinExtent > 0 and x within a few extents: no fault.
  return (x / c.extent + 1) * side / 2;
}

double CirclePixelY(const UnitCircle& c, double side, double y) {
  return (1 - y / c.extent) * side / 2;
}

std::vector<CircleLabel> PlaceCircleLabels(const UnitCircle& c, double side, double margin,
                                           const MeasureCircleText& measure) {
  std::vector<CircleLabel> placed;
  if (!c.drawn) return placed;
  // Raw arithmetic from here on: the circle's values are bounded (angles in
  // [0, 2*pi), |lineAt| <= kMaxLine, extent at most kMaxLine + kLineMargin)
  // and the sizes are the window's own, so nothing here can fault.
  // The angles' points and the tangent's point (1, q), which no label may
  // cover, and the line of q, which only its own label may touch.
  std::vector<CircleLabel> points;
  auto point = [&](double x, double y) {
    points.push_back({CircleLabelKind::Angle, "", CirclePixelX(c, side, x) - kPointRadius,
                      CirclePixelY(c, side, y) - kPointRadius, 2 * kPointRadius, 2 * kPointRadius,
                      true});
  };
  for (const CircleAngle& a : c.angles) point(a.cx, a.cy);
  if (c.hasLine && c.line == CircleLine::Tangent && !c.lineBeyond) point(1, c.lineAt);
  CircleLabel line{CircleLabelKind::Line, "", 0, 0, 0, 0, true};
  if (c.hasLine) {
    if (c.line == CircleLine::Horizontal)
      line = {CircleLabelKind::Line, "", 0, CirclePixelY(c, side, c.lineAt) - 1, side, 2, true};
    else
      line = {CircleLabelKind::Line,
              "",
              CirclePixelX(c, side, c.line == CircleLine::Vertical ? c.lineAt : 1) - 1,
              0,
              2,
              side,
              true};
  }
  auto inside = [&](const CircleLabel& b) {
    return b.x >= -margin && b.x + b.width <= side + margin && b.y >= 0 && b.y + b.height <= side;
  };
  auto meets = [](const CircleLabel& a, const CircleLabel& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
  };
  auto freeAt = [&](const CircleLabel& b) {
    if (!inside(b)) return false;
    for (const CircleLabel& p : placed)
      if (meets(p, b)) return false;
    for (const CircleLabel& p : points)
      if (meets(p, b)) return false;
    return b.kind == CircleLabelKind::Line || !meets(line, b);
  };
  // The box of a text beside the circle's point (x, y), away from it in
  // the picture's direction (dx, dy), y down: to its right for dx > 0.3,
  // its left for dx < -0.3, centred on it between.
  auto beside = [&](CircleLabelKind kind, const std::string& text, double x, double y, double dx,
                    double dy, double gap = kLabelGap) {
    const CircleTextSize size = measure(text);
    const double px = CirclePixelX(c, side, x), py = CirclePixelY(c, side, y);
    CircleLabel b{kind, text, 0, 0, size.width, size.height, true};
    b.x = dx > 0.3 ? px + gap : dx < -0.3 ? px - gap - size.width : px - size.width / 2;
    b.y = dy > 0.3 ? py + gap : dy < -0.3 ? py - gap - size.height : py - size.height / 2;
    return b;
  };
  // The first free one of the places, else the first, not free.
  auto place = [&](std::vector<CircleLabel> places) {
    for (CircleLabel& b : places)
      if (freeAt(b)) {
        placed.push_back(std::move(b));
        return;
      }
    places.front().free = false;
    placed.push_back(std::move(places.front()));
  };

  // The numerals, centred in the picture's corners, and 1 on both axes.
  static constexpr std::string_view kNumerals[4] = {"I", "II", "III", "IV"};
  const double corner = c.extent - kNumeralInset;
  for (int i = 0; i < 4; ++i) {
    const double sx = i == 0 || i == 3 ? 1 : -1, sy = i < 2 ? 1 : -1;
    place({beside(CircleLabelKind::Numeral, std::string(kNumerals[i]), sx * corner, sy * corner, 0,
                  0)});
  }
  // 1 on each axis beside the axis' point of the circle, clear of an
  // angle's point there.
  const double clear = kLabelGap + kPointRadius;
  place({beside(CircleLabelKind::AxisOne, "1", 1, 0, 0.5, 0.5, clear),
         beside(CircleLabelKind::AxisOne, "1", 1, 0, -0.5, 0.5, clear),
         beside(CircleLabelKind::AxisOne, "1", 1, 0, 0.5, -0.5, clear)});
  place({beside(CircleLabelKind::AxisOne, "1", 0, 1, 0.5, -0.5, clear),
         beside(CircleLabelKind::AxisOne, "1", 0, 1, -0.5, -0.5, clear),
         beside(CircleLabelKind::AxisOne, "1", 0, 1, 0.5, 0.5, clear)});

  // Each angle's label outside its point, then a little round the circle
  // either way, then further out.
  for (const CircleAngle& a : c.angles) {
    std::vector<CircleLabel> places;
    for (const double r : {kLabelRadius, kLabelRadius + 0.16})
      for (const double turn : {0.0, 0.14, -0.14, 0.28, -0.28, 0.42, -0.42}) {
        // x in [0, 2*pi) and a small turn: finite.
        const double at = a.x + turn;
        places.push_back(beside(CircleLabelKind::Angle, a.label, r * std::cos(at), r * std::sin(at),
                                a.cx, -a.cy));
      }
    place(std::move(places));
  }

  // The line's label: past its end, then along it.
  if (c.hasLine && !c.lineLabel.empty()) {
    std::vector<CircleLabel> places;
    const double e = c.extent;
    switch (c.line) {
      case CircleLine::Horizontal:
        places.push_back(beside(CircleLabelKind::Line, c.lineLabel, e, c.lineAt, 1, 0));
        for (double x = e; x >= -e; x -= kLineStep)
          for (const double dy : {-1.0, 1.0})
            places.push_back(beside(CircleLabelKind::Line, c.lineLabel, x, c.lineAt, -1, dy));
        break;
      case CircleLine::Vertical:
        for (double y = e; y >= -e; y -= kLineStep)
          for (const double dx : {c.lineAt < 0 ? -1.0 : 1.0, c.lineAt < 0 ? 1.0 : -1.0})
            places.push_back(beside(CircleLabelKind::Line, c.lineLabel, c.lineAt, y, dx, 1));
        break;
      case CircleLine::Tangent:
        places.push_back(
            beside(CircleLabelKind::Line, c.lineLabel, 1, c.lineAt, 1, c.lineAt < 0 ? 0.5 : -0.5));
        for (const double dx : {1.0, -1.0})
          for (double y = e; y >= -e; y -= kLineStep)
            places.push_back(beside(CircleLabelKind::Line, c.lineLabel, 1, y, dx, 1));
        break;
    }
    place(std::move(places));
  }

  // The reference angle's label beside the middle of its arc, then further
  // out along that direction.
  if (c.arcSpan > 0) {
    const double mid = c.arcFrom + c.arcSpan / 2;
    const double mx = std::cos(mid), my = std::sin(mid);
    std::vector<CircleLabel> places;
    for (const double r :
         {kArcLabelRadius, kArcLabelRadius + 0.15, kArcLabelRadius + 0.3, kArcLabelRadius - 0.15})
      for (const double turn : {0.0, 0.3, -0.3})
        places.push_back(beside(CircleLabelKind::Reference, c.referenceLabel,
                                r * std::cos(mid + turn), r * std::sin(mid + turn), mx, -my));
    place(std::move(places));
  }
  return placed;
}

}  // namespace quelmar
