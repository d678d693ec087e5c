// SPDX-License-Identifier: GPL-3.0-or-later
// Method: the general solution already holds everything the circle shows in
// x: the quotient q, the reference angle c = f^-1(|q|), the families in x
// (one or two, of period pi or 2*pi) and their exact forms in units of pi.
// The angles of one turn are the members of the families in [0, 2*pi); the
// reference arc lies between the horizontal axis and the first of them. An
// equation without solution has no general solution: its quotient is taken
// again from a and b, and a finite one beyond +-1 is the line outside the
// circle.
#include "present/unit_circle.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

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

class Texts {
 public:
  Texts(const RequestRecord& r, const NumberFormat& format) : r_(r), format_(format) {}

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

 private:
  const RequestRecord& r_;
  const NumberFormat& format_;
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
      return "x = " + v;
    default:
      return "tan x = " + v;
  }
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
    const std::string own = Eq(a, 0)         ? "∞"
                            : DivFault(b, a) ? FractionOf(t.Num(b), t.Num(a))
                                             : t.Num(Div(b, a));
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
  const std::string q = g.standardQ ? SurdText(g.exactQ) : t.Num(g.q);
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
  const std::string value = t.Num(q);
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
  c.drawn = true;
  return c;
}

}  // namespace quelmar
