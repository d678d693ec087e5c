// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/explain.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "input/parse_parameter.h"
#include "present/format_result.h"
#include "present/messages.h"
#include "solver/arith.h"
#include "solver/constants.h"
#include "solver/general_solution.h"
#include "solver/solve_core.h"

namespace quelmar {

namespace {

constexpr std::string_view kIntegers = ", m ∈ ℤ";
constexpr const char* kDirectNames[3] = {"sin", "cos", "tan"};
constexpr const char* kInverseNames[3] = {"arcsin", "arccos", "arctan"};

bool IsSymbolic(std::string_view text) {
  return text.find("π") != std::string_view::npos || text.find("√") != std::string_view::npos;
}

// "π/6", "-5π/6", "2π", "0": a value in units of pi.
std::string PiText(Rational v) {
  if (v.num == 0) return "0";
  std::string out = v.num < 0 ? "-" : "";
  const std::int64_t p = v.num < 0 ? -v.num : v.num;
  if (p != 1) out += std::to_string(p);
  out += "π";
  if (v.den != 1) out += "/" + std::to_string(v.den);
  return out;
}

// "30°", "100/3°": a value in units of pi as degrees.
std::string DegreeText(Rational v) {
  const Rational d = Times(v, Rational{180, 1}).value_or(Rational{0, 1});
  std::string out = std::to_string(d.num);
  if (d.den != 1) out += "/" + std::to_string(d.den);
  return out + std::string(kDegreeMark);
}

bool WholeDegrees(Rational v) {
  const auto d = Times(v, Rational{180, 1});
  return d && d->den == 1;
}

// "√3/2", "-1/2", "1", "0".
std::string SurdText(Surd s) {
  if (s.num == 0) return "0";
  if (s.den == 0) return s.num < 0 ? "-∞" : "∞";
  std::string out = s.num < 0 ? "-" : "";
  const int p = s.num < 0 ? -s.num : s.num;
  if (s.root == 1)
    out += std::to_string(p);
  else
    out += (p != 1 ? std::to_string(p) : "") + "√" + std::to_string(s.root);
  if (s.den != 1) out += "/" + std::to_string(s.den);
  return out;
}

// Formats the numbers of one explanation.
class Writer {
 public:
  Writer(const EquationState& state, bool radians, std::int32_t precision,
         const NumberFormat& format)
      : s_(state), radians_(radians), precision_(precision), format_(format) {}

  bool radians() const { return radians_; }
  // At the precision; a value beyond what a result field can show (1E300,
  // an infinite quotient of tan) in 15 significant digits or as ∞ instead
  // of a fault, since the request itself went through.
  std::string Num(double v) const {
    try {
      return FormatResult(v, precision_, format_);
    } catch (const ArithmeticFault&) {
      if (std::isnan(v)) return "NaN";
      if (std::isinf(v)) return v < 0 ? "-∞" : "∞";
      return detail::GeneralForm(v, format_.decimalSeparator);
    }
  }
  std::string Unit() const { return radians_ ? "" : std::string(kDegreeMark); }
  // A value in the display unit.
  std::string Angle(double v) const { return Num(v) + Unit(); }
  // A value of x, in radians, in the display unit.
  std::string AngleOfX(double x) const { return Angle(Div(x, AngleFactor(radians_))); }
  std::string Exact(Rational piUnits) const {
    return radians_ ? PiText(piUnits) : DegreeText(piUnits);
  }
  // A parameter as typed when symbolic, else formatted: "√3", "2π/3", "0.5".
  std::string Param(double value, const std::string& text) const {
    return IsSymbolic(text) ? text : Num(value);
  }
  // The same in a denominator: "(-2)" for a negative one.
  std::string Denominator(double value, const std::string& text) const {
    const std::string t = Param(value, text);
    return t.front() == '-' ? "(" + t + ")" : t;
  }
  // |k| in the display unit, as typed when symbolic.
  std::string KMagnitude() const {
    std::string t = IsSymbolic(s_.sK) ? s_.sK : Num(std::fabs(KDisplay()));
    if (!t.empty() && t.front() == '-') t.erase(0, 1);
    return t + Unit();
  }
  double KDisplay() const { return Div(s_.rK, AngleFactor(radians_)); }

  // "3θ + 30°"
  std::string Argument() const {
    std::string out;
    if (s_.rN == 1)
      out = "θ";
    else if (s_.rN == -1)
      out = "-θ";
    else
      out = Param(s_.rN, s_.sN) + "θ";
    if (s_.rK != 0) out += (s_.rK < 0 ? " - " : " + ") + KMagnitude();
    return out;
  }

  // "(x - 30°)/3" for the way back from x to theta.
  std::string Back(const std::string& x) const {
    std::string out = x;
    if (s_.rK != 0) out += (s_.rK < 0 ? " + " : " - ") + KMagnitude();
    if (s_.rN == 1) return out;
    if (s_.rK != 0) out = "(" + out + ")";
    return out + "/" + Denominator(s_.rN, s_.sN);
  }

 private:
  const EquationState& s_;
  bool radians_;
  std::int32_t precision_;
  const NumberFormat& format_;
};

std::string FamiliesText(std::string_view var,
                         const std::vector<std::pair<std::string, std::string>>& families) {
  std::string out;
  for (const auto& [base, period] : families) {
    if (!out.empty()) out += " or ";
    out += std::string(var) + " = " + base + " + " + period + "·m";
  }
  return out;
}

// " = √3/2" beside a number when the exact form says more than it.
std::string Beside(const std::string& shown, const std::string& exact) {
  return exact == shown ? "" : " = " + exact;
}

std::string ReasonText(const EquationState& s, const Writer& w) {
  const int f = FunctionIndex(s.sFunction);
  if (f < 0) return "";
  const std::string name(FunctionNames[f]);
  const int direct = DirectFunction(f);
  const bool reduced = f >= 3;
  const std::string quotient = reduced ? "a/b" : "b/a";
  if (reduced && Eq(s.rB, 0)) {
    if (f != 3) return name + "(x) is never 0, so a·" + name + "(x) = 0 has no solution.";
    if (s.rA == 0) return "a = 0 and b = 0: a/b = 0/0 is not defined.";
    return "a = " + w.Num(s.rA) + " is not a finite number.";
  }
  if (!reduced && s.rA == 0) {
    if (s.rB == 0) return "a = 0 and b = 0: b/a = 0/0 is not defined.";
    return "a = 0: a·" + name + "(x) is 0 for every x, never " + w.Num(s.rB) + ".";
  }
  double q = 0;
  try {
    q = reduced ? Div(s.rA, s.rB) : Div(s.rB, s.rA);
  } catch (const ArithmeticFault& fault) {
    if (fault.kind() == ArithmeticFault::Kind::Overflow)
      return quotient + " is too large for a double.";
    return quotient + " = ∞/∞ is not defined.";
  }
  if (std::isnan(q)) return "a or b is not a number.";
  if (direct != 2 && std::fabs(q) > 1) {
    if (reduced) {
      const std::string other = f == 4 ? "cos" : "sin";
      return name + "(x) = b/a = " + w.Num(Div(s.rB, s.rA)) + ", but " + name +
             "(x) is never between -1 and 1, since |" + other + "(x)| ≤ 1.";
    }
    return "|b/a| = " + w.Num(std::fabs(q)) + " > 1, but |" + name + "(x)| ≤ 1 for every x.";
  }
  if (direct == 1)
    return "cos(x) = " + quotient +
           " is so close to 0 (below about 5.6E-309) that arccos of it "
           "cannot be computed.";
  return "No solution could be computed for " + quotient + ".";
}

void AddSteps(const EquationState& s, const GeneralSolution& g, const Writer& w,
              std::string_view intervalText, const std::string& generalFamilies,
              const NumberFormat& format, std::int32_t precision, Explanation& e) {
  const int direct = DirectFunction(g.function);
  const std::string name(FunctionNames[g.function]);
  const std::string dname = kDirectNames[direct];
  const bool radians = w.radians();
  const std::string q = w.Num(g.q);
  const std::string exactQ = g.standardQ ? SurdText(g.exactQ) : q;

  // 1. The division by a, and the swap of the reduced functions.
  std::string step = "Divide by a: ";
  if (g.cotanRoots) {
    step += name + "(x) = 0/" + w.Denominator(s.rA, s.sA) + " = 0";
  } else if (g.function >= 3) {
    const std::string ba = w.Param(s.rB, s.sB) + "/" + w.Denominator(s.rA, s.sA);
    const std::string ab = w.Param(s.rA, s.sA) + "/" + w.Denominator(s.rB, s.sB);
    step += name + "(x) = " + ba + ", so " + dname + "(x) = " + ab + " = " + q;
    if (exactQ != ab) step += Beside(q, exactQ);
  } else if (s.rA == 1) {
    step += dname + "(x) = " + q + Beside(q, exactQ);
  } else {
    const std::string ba = w.Param(s.rB, s.sB) + "/" + w.Denominator(s.rA, s.sA);
    step += dname + "(x) = " + ba + " = " + q;
    if (exactQ != ba) step += Beside(q, exactQ);
  }
  e.steps.push_back(step + ", with x = " + w.Argument() + ".");

  // 2. The principal value.
  const std::string x0 = w.AngleOfX(g.x0);
  const std::string x0Exact = g.standardQ ? Beside(x0, w.Exact(g.exactX0)) : "";
  if (g.cotanRoots)
    e.steps.push_back("Principal value: cotan(x) = 0 where cos(x) = 0, first at x₀ = " + x0 +
                      x0Exact + ".");
  else
    e.steps.push_back("Principal value: x₀ = " + std::string(kInverseNames[direct]) + "(" + q +
                      ") = " + x0 + x0Exact + ".");

  // 3. The solutions in one turn.
  const std::string half = radians ? "π" : "180°", full = radians ? "2π" : "360°";
  const std::string c = w.AngleOfX(g.c);
  std::vector<std::pair<std::string, std::string>> xFamilies, xExact;
  for (int i = 0; i < g.count; ++i) {
    xFamilies.emplace_back(w.AngleOfX(g.x[i].base), w.AngleOfX(g.x[i].period));
    if (g.standardQ) xExact.emplace_back(w.Exact(g.exactX[i].base), w.Exact(g.exactX[i].period));
  }
  const std::string s1 = w.AngleOfX(g.x[0].base);
  step = "In one turn " + (g.cotanRoots ? name + "(x) = 0" : dname + "(x) = " + q) + " holds ";
  const bool positive = g.q > 0;
  if (g.count == 1 && g.x[0].period == kTwoPi) {
    step += "only at x = " + s1;
  } else if (g.count == 1 && direct != 2) {
    step +=
        "at x = " + s1 + " and x = " + w.AngleOfX(Add(g.x[0].base, kPi)) + ", half a turn apart";
  } else if (direct == 2) {
    const std::string s2 = w.AngleOfX(Add(g.x[0].base, kPi));
    if (g.q == 0)
      step += "at x = " + s1 + " and x = " + s2;
    else if (positive)
      step += "at x = " + c + " and x = " + half + " + " + c + " = " + s2;
    else
      step += "at x = " + half + " - " + c + " = " + s1 + " and x = " + full + " - " + c + " = " +
              w.AngleOfX(Sub(kTwoPi, g.c));
    step += ", half a turn apart";
  } else {
    const std::string s2 = w.AngleOfX(g.x[1].base);
    if (direct == 0)
      step += positive ? "at x = " + c + " and x = " + half + " - " + c + " = " + s2
                       : "at x = " + half + " + " + c + " = " + s1 + " and x = " + full + " - " +
                             c + " = " + s2;
    else
      step += positive ? "at x = " + c + " and x = " + full + " - " + c + " = " + s2
                       : "at x = " + half + " - " + c + " = " + s1 + " and x = " + half + " + " +
                             c + " = " + s2;
  }
  step += ", so " + FamiliesText("x", xFamilies);
  if (g.standardQ && xExact != xFamilies) step += " (exactly " + FamiliesText("x", xExact) + ")";
  e.steps.push_back(step + ".");

  // 4. Back to theta.
  step = "Back to θ = " + w.Back("x") + ": " + generalFamilies + std::string(kIntegers);
  e.steps.push_back(step + ".");

  // 5. The principal solution.
  e.steps.push_back("Principal solution: θ₀ = " + w.Back("x₀") + " = " + w.Angle(s.rPSolution) +
                    ".");

  // 6. The interval.
  if (!intervalText.empty()) {
    std::string bounds[2];
    const std::string* texts[2] = {&s.sThetaMin, &s.sThetaMax};
    for (int i = 0; i < 2; ++i) {
      double v = 0;
      std::string error;
      ParseParameter(*texts[i], v, error, format);
      bounds[i] = IsSymbolic(*texts[i]) ? *texts[i] + w.Unit() : w.Angle(v);
    }
    (void)precision;
    step = "In [" + bounds[0] + "; " + bounds[1] + "]: " + std::string(intervalText);
    e.steps.push_back(step + ".");
  }
}

}  // namespace

std::string EquationText(const EquationState& s, bool radians, std::int32_t precision,
                         const NumberFormat& format) {
  const int f = FunctionIndex(s.sFunction);
  if (f < 0) return "";
  const Writer w(s, radians, precision, format);
  std::string out;
  if (s.rA == -1)
    out = "-";
  else if (s.rA != 1)
    out = w.Param(s.rA, s.sA) + "·";
  out += std::string(FunctionNames[f]) + "(" + w.Argument() + ") = " + w.Param(s.rB, s.sB);
  return out;
}

Explanation Explain(const EquationState& s, bool radians, std::int32_t precision,
                    const NumberFormat& format, std::string_view intervalText) {
  Explanation e;
  e.equation = EquationText(s, radians, precision, format);
  const Writer w(s, radians, precision, format);
  const GeneralSolution g = SolveGeneral(s, radians);
  if (!g.solvable) {
    e.reason = ReasonText(s, w);
    return e;
  }
  e.solvable = true;

  // The families in theta, ascending by their base as shown.
  struct Row {
    SolutionFamily family;
    ExactFamily exact;
  };
  std::vector<Row> rows;
  for (int i = 0; i < g.count; ++i) {
    Row r;
    r.family.base = g.theta[i].base;
    r.family.period = g.theta[i].period;
    r.family.periodText = w.Angle(r.family.period);
    r.family.baseText = w.Angle(r.family.base);
    if (r.family.baseText == r.family.periodText ||
        RoundToInt64(Mul(std::pow(10.0, precision), r.family.base)) == 0) {
      r.family.base = 0;
      r.family.baseText = "0" + w.Unit();
    }
    if (g.exact) r.exact = {w.Exact(g.exactTheta[i].base), w.Exact(g.exactTheta[i].period)};
    rows.push_back(std::move(r));
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [](const Row& a, const Row& b) { return a.family.base < b.family.base; });

  std::vector<std::pair<std::string, std::string>> shown, exact;
  bool fractional = false;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    e.general.push_back(rows[i].family);
    shown.emplace_back(rows[i].family.baseText, rows[i].family.periodText);
    if (g.exact) {
      e.exact.push_back(rows[i].exact);
      exact.emplace_back(rows[i].exact.base, rows[i].exact.period);
    }
  }
  if (g.exact)
    for (int i = 0; i < g.count; ++i)
      fractional = fractional || !WholeDegrees(g.exactTheta[i].base) ||
                   !WholeDegrees(g.exactTheta[i].period);
  const std::string families = FamiliesText("θ", shown);
  e.generalLine = families + std::string(kIntegers);
  if (g.exact && (radians || fractional))
    e.exactLine = FamiliesText("θ", exact) + std::string(kIntegers);

  AddSteps(s, g, w, intervalText, families, format, precision, e);
  return e;
}

}  // namespace quelmar
