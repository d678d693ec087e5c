// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/explain.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "input/parse_parameter.h"
#include "present/exact_text.h"
#include "present/format_result.h"
#include "present/messages.h"
#include "solver/arith.h"
#include "solver/constants.h"
#include "solver/function_table.h"
#include "solver/general_solution.h"

namespace quelmar {

namespace {

constexpr std::string_view kIntegers = ", m ∈ ℤ";
constexpr std::int32_t kWorkingPrecision = 3;
constexpr double kHalfUnits[4] = {0.5, 0.05, 0.005, 0.0005};  // by precision

// The pieces one after the other, in one allocation: an explanation is a few
// dozen short texts, and building each through temporaries cost more than
// all its arithmetic.
std::string Join(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (std::string_view p : parts) size += p.size();
  std::string out;
  out.reserve(size);
  for (std::string_view p : parts) out.append(p);
  return out;
}

void Append(std::string& out, std::initializer_list<std::string_view> parts) {
  std::size_t size = out.size();
  for (std::string_view p : parts) size += p.size();
  out.reserve(size);
  for (std::string_view p : parts) out.append(p);
}

bool IsSymbolic(std::string_view text) {
  return text.find("π") != std::string_view::npos || text.find("√") != std::string_view::npos;
}

// The numbers of one explanation, and the texts of the equation that
// several lines repeat, each formatted once.
class Writer {
 public:
  Writer(const EquationState& state, bool radians, std::int32_t precision,
         const NumberFormat& format)
      : s_(state),
        radians_(radians),
        precision_(precision),
        working_(std::max(precision, kWorkingPrecision)),
        format_(format) {
    unit_ = radians_ ? "" : std::string(kDegreeMark);
    a_ = Param(s_.rA, s_.sA);
    b_ = Param(s_.rB, s_.sB);
    n_ = Param(s_.rN, s_.sN);
    if (s_.rK != 0) {
      kMagnitude_ = IsSymbolic(s_.sK) ? s_.sK : Num(std::fabs(Div(s_.rK, AngleFactor(radians_))));
      if (kMagnitude_.front() == '-') kMagnitude_.erase(0, 1);
      kMagnitude_ += unit_;
    }
    argument_ = s_.rN == 1 ? "θ" : s_.rN == -1 ? "-θ" : n_ + "θ";
    if (s_.rK != 0) Append(argument_, {s_.rK < 0 ? " - " : " + ", kMagnitude_});
  }

  bool radians() const { return radians_; }
  const std::string& unit() const { return unit_; }
  const std::string& a() const { return a_; }
  const std::string& b() const { return b_; }
  const std::string& argument() const { return argument_; }  // "3θ + 30°"

  // At the precision; a value beyond what a result field can show (1E300,
  // an infinite quotient of tan) in 15 significant digits or as ∞ instead
  // of a fault, since the request itself went through.
  std::string Num(double v) const { return At(v, precision_); }
  // A value of the working between the equation and its families (the
  // quotient, the arcs and the solutions in x): with at least three
  // decimals, since at fewer arcsin(0.5) would read "1" beside π/6.
  std::string Work(double v) const { return At(v, working_); }
  std::string At(double v, std::int32_t precision) const {
    try {
      return FormatResult(v, precision, format_);
    } catch (const ArithmeticFault&) {
      if (std::isnan(v)) return "NaN";
      if (std::isinf(v)) return v < 0 ? "-∞" : "∞";
      return detail::GeneralForm(v, format_.decimalSeparator);
    }
  }
  std::int32_t precision() const { return precision_; }
  std::int32_t working() const { return working_; }
  // A value in the display unit, at the precision or at the one given.
  std::string Angle(double v) const { return Num(v) + unit_; }
  std::string Angle(double v, std::int32_t precision) const { return At(v, precision) + unit_; }
  // A value of x, in radians, in the display unit, as a working value.
  std::string AngleOfX(double x) const { return Work(Div(x, AngleFactor(radians_))) + unit_; }
  std::string Exact(Rational piUnits) const {
    return radians_ ? PiText(piUnits) : DegreeText(piUnits);
  }

  // A parameter as typed when symbolic, else formatted: "√3", "2π/3", "0.5".
  std::string Param(double value, const std::string& text) const {
    return IsSymbolic(text) ? text : Num(value);
  }
  // A parameter text in a denominator: "(-2)" for a negative one.
  static std::string Denominator(const std::string& text) {
    return text.front() == '-' ? Join({"(", text, ")"}) : text;
  }

  // "(x - 30°)/3" for the way back from x to theta.
  std::string Back(std::string_view x) const {
    std::string out(x);
    if (s_.rK != 0) Append(out, {s_.rK < 0 ? " + " : " - ", kMagnitude_});
    if (s_.rN == 1) return out;
    if (s_.rK != 0) out = Join({"(", out, ")"});
    return Join({out, "/", Denominator(n_)});
  }

 private:
  const EquationState& s_;
  bool radians_;
  std::int32_t precision_, working_;
  const NumberFormat& format_;
  std::string unit_, a_, b_, n_, kMagnitude_, argument_;
};

using Pairs = std::vector<std::pair<std::string, std::string>>;

// "x = 30° + 360°·m or x = 150° + 360°·m".
std::string FamiliesText(std::string_view var, const Pairs& families) {
  std::string out;
  out.reserve(64);
  for (const auto& [base, period] : families) {
    if (!out.empty()) out += " or ";
    Append(out, {var, " = ", base, " + ", period, "·m"});
  }
  return out;
}

// " = √3/2" beside a number when the exact form says more than it.
std::string Beside(const std::string& shown, const std::string& exact) {
  return exact == shown ? "" : " = " + exact;
}

std::string ReasonText(const EquationState& s, const Writer& w) {
  const auto f = FindFunction(s.sFunction);
  if (!f) return "";
  const FunctionRow& row = RowOf(*f);
  const std::string name(row.name);
  const Function direct = row.direct;
  const bool reduced = row.reciprocal;
  const std::string quotient = reduced ? "a/b" : "b/a";
  if (reduced && Eq(s.rB, 0)) {
    if (*f != Function::Cotan)
      return name + "(x) is never 0, so a·" + name + "(x) = 0 has no solution.";
    if (s.rA == 0) return "a = 0 and b = 0: a/b = 0/0 is not defined.";
    return "a = " + w.Num(s.rA) + " is not a finite number.";
  }
  if (!reduced && s.rA == 0) {
    if (s.rB == 0) return "a = 0 and b = 0: b/a = 0/0 is not defined.";
    return "a = 0: a·" + name + "(x) is 0 for every x, never " + w.Num(s.rB) + ".";
  }
  // The zero divisors are handled above: an overflow or inf/inf is left.
  const double top = reduced ? s.rA : s.rB, bottom = reduced ? s.rB : s.rA;
  if (const auto fault = DivFault(top, bottom)) {
    if (*fault == ArithmeticFault::Kind::Overflow) return quotient + " is too large for a double.";
    return quotient + " = ∞/∞ is not defined.";
  }
  const double q = Div(top, bottom);
  if (std::isnan(q)) return "a or b is not a number.";
  if (direct != Function::Tan && std::fabs(q) > 1) {
    if (reduced) {
      const std::string other(RowOf(direct).name);
      return name + "(x) = b/a = " + w.Num(Div(s.rB, s.rA)) + ", but " + name +
             "(x) is never between -1 and 1, since |" + other + "(x)| ≤ 1.";
    }
    return "|b/a| = " + w.Num(std::fabs(q)) + " > 1, but |" + name + "(x)| ≤ 1 for every x.";
  }
  if (direct == Function::Cos)
    return "cos(x) = " + quotient +
           " is so close to 0 (below about 5.6E-309) that arccos of it cannot be computed.";
  return "No solution could be computed for " + quotient + ".";
}

// 1. The division by a, and the swap of cotan, sec and cosec.
std::string DivideStep(const EquationState& s, const GeneralSolution& g, const Writer& w,
                       const std::string& q) {
  const FunctionRow& row = RowOf(g.function);
  const std::string_view name = row.name;
  const std::string_view dname = RowOf(row.direct).name;
  const std::string exactQ = g.standardQ ? SurdText(g.exactQ) : q;
  std::string step = "Divide by a: ";
  step.reserve(96);
  if (g.cotanRoots) {
    Append(step, {name, "(x) = 0/", Writer::Denominator(w.a()), " = 0"});
  } else if (row.reciprocal) {
    const std::string ab = Join({w.a(), "/", Writer::Denominator(w.b())});
    Append(step, {name, "(x) = ", w.b(), "/", Writer::Denominator(w.a()), ", so ", dname,
                  "(x) = ", ab, " = ", q, exactQ != ab ? Beside(q, exactQ) : ""});
  } else if (s.rA == 1) {
    Append(step, {dname, "(x) = ", q, Beside(q, exactQ)});
  } else {
    const std::string ba = Join({w.b(), "/", Writer::Denominator(w.a())});
    Append(step, {dname, "(x) = ", ba, " = ", q, exactQ != ba ? Beside(q, exactQ) : ""});
  }
  Append(step, {", with x = ", w.argument(), "."});
  return step;
}

// 3. The solutions in one turn and the families in x.
std::string TurnStep(const GeneralSolution& g, const Writer& w, const std::string& q) {
  const Function direct = RowOf(g.function).direct;
  const bool radians = w.radians();
  const std::string_view half = radians ? "π" : "180°", full = radians ? "2π" : "360°";
  // In degrees the values of x of a standard quotient are whole degrees,
  // written alike exactly and at any precision: no exact form beside them.
  const bool exactBeside = g.standardQ && radians;
  Pairs xFamilies, xExact;
  xFamilies.reserve(g.count);
  for (int i = 0; i < g.count; ++i) {
    xFamilies.emplace_back(w.AngleOfX(g.x[i].base), w.AngleOfX(g.x[i].period));
    if (exactBeside) xExact.emplace_back(PiText(g.exactX[i].base), PiText(g.exactX[i].period));
  }
  const std::string& s1 = xFamilies[0].first;
  std::string step;
  step.reserve(200);
  if (g.cotanRoots)
    Append(step, {"In one turn cotan(x) = 0 holds "});
  else
    Append(step, {"In one turn ", RowOf(direct).name, "(x) = ", q, " holds "});
  const bool positive = g.q > 0;
  if (g.count == 1 && g.x[0].period == kTwoPi) {
    Append(step, {"only at x = ", s1});
  } else if (g.count == 1 && direct != Function::Tan) {
    Append(step,
           {"at x = ", s1, " and x = ", w.AngleOfX(Add(g.x[0].base, kPi)), ", half a turn apart"});
  } else if (direct == Function::Tan) {
    const std::string c = w.AngleOfX(g.c);
    if (g.q == 0)
      Append(step, {"at x = ", s1, " and x = ", w.AngleOfX(Add(g.x[0].base, kPi))});
    else if (positive)
      Append(step, {"at x = ", c, " and x = ", half, " + ", c, " = ", w.AngleOfX(Add(kPi, g.c))});
    else
      Append(step, {"at x = ", half, " - ", c, " = ", s1, " and x = ", full, " - ", c, " = ",
                    w.AngleOfX(Sub(kTwoPi, g.c))});
    step += ", half a turn apart";
  } else {
    const std::string c = w.AngleOfX(g.c);
    const std::string& s2 = xFamilies[1].first;
    if (positive)
      Append(step, {"at x = ", c, " and x = ", direct == Function::Sin ? half : full, " - ", c,
                    " = ", s2});
    else
      Append(step, {"at x = ", half, direct == Function::Sin ? " + " : " - ", c, " = ", s1,
                    " and x = ", direct == Function::Sin ? full : half,
                    direct == Function::Sin ? " - " : " + ", c, " = ", s2});
  }
  Append(step, {", so ", FamiliesText("x", xFamilies)});
  if (exactBeside && xExact != xFamilies)
    Append(step, {" (exactly ", FamiliesText("x", xExact), ")"});
  step += ".";
  return step;
}

void AddSteps(const EquationState& s, const GeneralSolution& g, const Writer& w,
              std::string_view intervalText, const std::string& generalFamilies,
              const NumberFormat& format, Explanation& e) {
  const FunctionRow& row = RowOf(g.function);
  const std::string q = w.Work(g.q);
  e.steps.reserve(6);
  e.steps.push_back(DivideStep(s, g, w, q));
  // From here on the quotient is written exactly when it is standard.
  const std::string exactQ = g.standardQ ? SurdText(g.exactQ) : q;

  // 2. The principal value.
  const std::string x0 = w.AngleOfX(g.x0);
  const std::string x0Exact = g.standardQ && w.radians() ? Beside(x0, PiText(g.exactX0)) : "";
  if (g.cotanRoots)
    e.steps.push_back(
        Join({"Principal value: cotan(x) = 0 where cos(x) = 0, first at x₀ = ", x0, x0Exact, "."}));
  else
    e.steps.push_back(
        Join({"Principal value: x₀ = ", row.inverseName, "(", exactQ, ") = ", x0, x0Exact, "."}));

  e.steps.push_back(TurnStep(g, w, exactQ));

  // 4. Back to theta (left out when the families in theta are), and 5. the
  // principal solution.
  if (!generalFamilies.empty())
    e.steps.push_back(
        Join({"Back to θ = ", w.Back("x"), ": ", generalFamilies, std::string(kIntegers), "."}));
  e.steps.push_back(
      Join({"Principal solution: θ₀ = ", w.Back("x₀"), " = ", w.Angle(s.rPSolution), "."}));

  // 6. The interval, with its bounds as they were typed or formatted.
  if (!intervalText.empty()) {
    std::string bounds[2];
    const std::string* texts[2] = {&s.sThetaMin, &s.sThetaMax};
    for (int i = 0; i < 2; ++i) {
      if (IsSymbolic(*texts[i])) {
        bounds[i] = *texts[i] + w.unit();
      } else {
        double v = 0;
        std::string error;
        ParseParameter(*texts[i], v, error, format, i == 0 ? Field::ThetaMin : Field::ThetaMax,
                       w.radians());
        bounds[i] = w.Angle(v);
      }
    }
    e.steps.push_back(Join({"In [", bounds[0], "; ", bounds[1], "]: ", intervalText, "."}));
  }
}

// "2·sin(3θ + 30°) = √3", a of 1 or -1 written as the sign alone.
std::string EquationOf(const EquationState& s, Function f, const Writer& w) {
  return Join({s.rA == -1  ? "-"
               : s.rA == 1 ? ""
                           : w.a(),
               s.rA == -1 || s.rA == 1 ? "" : "·", RowOf(f).name, "(", w.argument(),
               ") = ", w.b()});
}

// The families in theta into e (general, exact, generalLine, exactLine),
// ascending by their base as shown; returns the families as the steps show
// them.
std::string AddFamilies(const GeneralSolution& g, const Writer& w, bool radians, Explanation& e) {
  struct Row {
    SolutionFamily family;
    ExactFamily exact;
  };
  Row rows[2];
  // Two families apart in x can meet in theta when k is so large that x - k
  // keeps no digit of the base solutions: one family then, and a note,
  // rather than the same family twice.
  int count = g.count;
  if (count == 2 && g.theta[0].base == g.theta[1].base && g.theta[0].period == g.theta[1].period) {
    count = 1;
    e.note =
        Join({"k is so large that its double keeps no digit of the solutions in x: both "
              "families in x give the same values of θ."});
  }
  auto write = [&](std::int32_t precision) {
    for (int i = 0; i < count; ++i) {
      Row& r = rows[i];
      r.family.base = g.theta[i].base;
      r.family.period = g.theta[i].period;
      r.family.periodText = w.Angle(r.family.period, precision);
      r.family.baseText = w.Angle(r.family.base, precision);
      // A base within half a unit of the last shown digit below the period
      // is the start of the next period: written as 0. (Only then: at 0
      // decimals a base of π/6 and a period of π/3 are both "1", yet the
      // base is not 0.)
      if (r.family.baseText == r.family.periodText &&
          Le(Sub(r.family.period, r.family.base), kHalfUnits[precision])) {
        r.family.base = 0;
        r.family.baseText = "0" + w.unit();
      }
      if (g.exact) r.exact = {w.Exact(g.exactTheta[i].base), w.Exact(g.exactTheta[i].period)};
    }
    if (count == 2 && rows[1].family.base < rows[0].family.base) std::swap(rows[0], rows[1]);
  };
  // At the precision, or with the working's digits where the precision
  // writes two different families alike (at 0 decimals 1.627 and 2.038 of
  // a period of 2.094 are both "0").
  write(w.precision());
  if (count == 2 && rows[0].family.baseText == rows[1].family.baseText) write(w.working());

  Pairs shown, exact;
  shown.reserve(count);
  exact.reserve(count);
  bool fractional = false;
  e.general.reserve(count);
  if (g.exact) e.exact.reserve(count);
  for (int i = 0; i < count; ++i) {
    shown.emplace_back(rows[i].family.baseText, rows[i].family.periodText);
    e.general.push_back(std::move(rows[i].family));
    if (g.exact) {
      exact.emplace_back(rows[i].exact.base, rows[i].exact.period);
      e.exact.push_back(std::move(rows[i].exact));
      fractional = fractional || !WholeDegrees(g.exactTheta[i].base) ||
                   !WholeDegrees(g.exactTheta[i].period);
    }
  }
  std::string families = FamiliesText("θ", shown);
  e.generalLine = Join({families, kIntegers});
  if (g.exact && (radians || fractional)) e.exactLine = Join({FamiliesText("θ", exact), kIntegers});
  return families;
}

}  // namespace

std::string EquationText(const EquationState& s, bool radians, std::int32_t precision,
                         const NumberFormat& format) {
  const auto f = FindFunction(s.sFunction);
  if (!f) return "";
  return EquationOf(s, *f, Writer(s, radians, precision, format));
}

Explanation Explain(const EquationState& s, bool radians, std::int32_t precision,
                    const NumberFormat& format, std::string_view intervalText) {
  Explanation e;
  const auto f = FindFunction(s.sFunction);
  if (!f) return e;
  const Writer w(s, radians, precision, format);
  try {
    e.equation = EquationOf(s, *f, w);
    const GeneralSolution g = SolveGeneral(s, radians);
    if (!g.solvable) {
      e.reason = ReasonText(s, w);
      return e;
    }
    e.solvable = true;
    std::string families;
    if (g.thetaFault) {
      e.note = Join({"The families in θ are left out: ", ArithmeticFault::MessageOf(*g.thetaFault),
                     " in their period."});
    } else {
      families = AddFamilies(g, w, radians, e);
    }
    AddSteps(s, g, w, intervalText, families, format, e);
  } catch (const ArithmeticFault& fault) {
    // The request went through: what is written so far stays, the rest is
    // left out with the reason.
    if (!e.note.empty()) e.note += " ";
    e.note += Join({"The rest of the explanation is left out: ", fault.what(), "."});
  }
  return e;
}

}  // namespace quelmar
