// SPDX-License-Identifier: GPL-3.0-or-later
// The working of an explanation, in the order and the notation a textbook
// uses, for 2·sin(3θ + 30°) = 1 on [0°; 360°]:
//
//   sin(3θ + 30°) = 1/2                     divided by a (when a is not 1);
//                                           cotan, sec, cosec turned over
//   Reference angle: sin⁻¹(1/2) = 30°       the inverse of |quotient|
//   sin is positive in quadrants I and II: 3θ + 30° = 30° + 360°·m or
//     3θ + 30° = 150° + 360°·m              where the function has the
//                                           quotient's sign (cos as ±, tan
//                                           one family)
//   θ = 120°·m or θ = 40° + 120°·m, m ∈ ℤ   the families in θ
//   0° ≤ θ ≤ 360° gives 30° ≤ 3θ + 30° ≤ 1110°: m = 0, 1, 2, 3 for ...
//                                           the argument's interval, and
//                                           the m of each family inside it
//   θ = 0°, 40°, 120°, 160°, 240°, 280°, 360°
//                                           the solutions in the interval
//
// and a last line when the principal solution lies outside the interval.
// A value is written exactly wherever it is exact: multiples of π in
// radians, degrees as decimals that end (22.5°, never 45/2°); otherwise as a
// decimal, with at least three decimals in the working and at the precision
// in θ. The integer of every family is m.
#include "present/explain.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <utility>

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

constexpr std::string_view kIntegers = ", m ∈ ℤ";
constexpr double kHalfUnits[4] = {0.5, 0.05, 0.005, 0.0005};  // by precision

constexpr std::string_view kQuadrantNames[4] = {"I", "II", "III", "IV"};

// "I and II": the two quadrants where the function of `rule` is positive,
// or the two where it is negative.
std::string QuadrantsText(const QuadrantRule& rule, bool positive) {
  std::string out;
  for (int i = 0; i < 4; ++i) {
    if (rule.positiveIn[i] != positive) continue;
    if (!out.empty()) out += " and ";
    out += kQuadrantNames[i];
  }
  return out;
}

// A family's list of m is written out up to this many values, and as
// "m = 0, 1, …, 99" beyond.
constexpr std::size_t kListedMs = 6;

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

// "22.5", "-0.125", "30": a rational whose denominator has no prime
// factor but 2 and 5, appended as the decimal it is exactly; false, with
// nothing appended, for 1/3, and for more than 15 decimals.
bool AppendEndingDecimal(std::string& out, Rational v, char separator) {
  std::int64_t den = v.den;
  int twos = 0, fives = 0;
  while (den % 2 == 0) den /= 2, ++twos;
  while (den % 5 == 0) den /= 5, ++fives;
  const int digits = std::max(twos, fives);
  if (den != 1 || digits > 15) return false;
  // num/den = num*scale/10^digits; scale is at most 5^15 < 2^35, and a
  // numerator below 2^27 keeps the product inside 64 bits.
  std::int64_t scale = 1;
  for (int i = 0; i < digits - twos; ++i) scale *= 2;
  for (int i = 0; i < digits - fives; ++i) scale *= 5;
  const std::int64_t magnitude = v.num < 0 ? -v.num : v.num;
  if (magnitude >= (std::int64_t{1} << 27)) return false;
  char buf[24];
  const std::size_t size =
      static_cast<std::size_t>(std::to_chars(buf, buf + sizeof buf, magnitude * scale).ptr - buf);
  const std::string_view text(buf, size);
  const auto fraction = static_cast<std::size_t>(digits);
  if (v.num < 0) out.push_back('-');
  if (fraction == 0) {
    out.append(text);
  } else if (size <= fraction) {
    // Below 1: "0", the separator, the zeros after it, the digits.
    out.push_back('0');
    out.push_back(separator);
    out.append(fraction - size, '0');
    out.append(text);
  } else {
    out.append(text.substr(0, size - fraction));
    out.push_back(separator);
    out.append(text.substr(size - fraction));
  }
  return true;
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
    unit_ = UnitMark(radians_);
    exactN_ = quelmar::ExactN(s_);
    exactK_ = quelmar::ExactK(s_, radians_);
    words_ = WriteEquation(s_, radians_, precision_, format_);
  }

  bool radians() const { return radians_; }
  const std::string& unit() const { return unit_; }
  const std::string& a() const { return words_.a; }
  const std::string& b() const { return words_.b; }
  const std::string& argument() const { return words_.argument; }  // "3θ + 30°"
  const EquationWords& words() const { return words_; }
  // A text of the working in the equation's minus sign.
  std::string Signed(std::string text) const {
    return WithMinusSign(std::move(text), words_.typed);
  }
  std::int32_t precision() const { return precision_; }
  std::int32_t working() const { return working_; }
  char separator() const { return format_.decimalSeparator; }

  // At the precision; a value beyond what a result field can show (1E300,
  // an infinite quotient of tan) in 15 significant digits or as ∞ instead
  // of a fault, since the request itself went through.
  std::string Num(double v) const { return At(v, precision_); }
  // A value of the working between the equation and its families (the
  // quotient, the arcs and the solutions in x): with at least three
  // decimals, since at fewer sin⁻¹(0.3) would read "3.0E-1".
  std::string Work(double v) const { return At(v, working_); }
  std::string At(double v, std::int32_t precision) const {
    return ValueText(v, precision, format_);
  }
  // The same appended to out, without a text of its own on the common road:
  // a value a result field can write is formatted in place.
  void AppendAt(std::string& out, double v, std::int32_t precision) const {
    const std::size_t size = out.size();
    try {
      AppendFormattedResult(out, v, precision, format_);
    } catch (const ArithmeticFault&) {
      out.resize(size);
      out += ValueText(v, precision, format_);
    }
  }
  // A value in the display unit, at the precision or at the one given.
  std::string Angle(double v) const { return Num(v) + unit_; }
  std::string Angle(double v, std::int32_t precision) const { return At(v, precision) + unit_; }
  // A value in the display unit as a working value.
  std::string WorkAngle(double v) const { return Work(v) + unit_; }
  // A value of x, in radians, in the display unit, as a working value.
  std::string AngleOfX(double x) const { return Work(Div(x, AngleFactor(radians_))) + unit_; }

  // An exact value in units of pi as the display writes it: "5π/6" in
  // radians, "22.5°" in degrees; none for degrees that do not end (100/3°).
  std::optional<std::string> Exact(Rational piUnits) const {
    std::string text;
    if (!AppendExact(text, piUnits)) return std::nullopt;
    return text;
  }
  // The same appended to out; false, with nothing appended, where there is
  // none.
  bool AppendExact(std::string& out, Rational piUnits) const {
    if (radians_) {
      out += PiText(piUnits);
      return true;
    }
    const auto degrees = Times(piUnits, Rational{180, 1});
    if (!degrees || !AppendEndingDecimal(out, *degrees, format_.decimalSeparator)) return false;
    out += unit_;
    return true;
  }
  // The exact value where there is one that can be written, else the
  // decimal that `decimal()` writes (only then formatted: formatting is
  // most of an explanation's cost).
  template <typename Decimal>
  std::string ExactOr(const std::optional<Rational>& piUnits, Decimal&& decimal) const {
    if (piUnits)
      if (auto text = Exact(*piUnits)) return std::move(*text);
    return decimal();
  }
  // A bound in units of pi where the request reads it as an exact rational
  // (ExactBound) and written exactly: a fraction of a degree (degrees) or
  // of pi (radians) with a denominator up to kMaxExactDenominator; a bound
  // of more digits is written as a working value (10.123°).
  std::optional<Rational> ExactRead(const std::optional<TypedExact>& typed) const {
    const auto bound = ExactBound(typed);
    if (!bound) return std::nullopt;
    const Rational& shown = radians_ ? bound->pi : bound->rational;
    const Rational& other = radians_ ? bound->rational : bound->pi;
    if (other.num != 0 || shown.den > kMaxExactDenominator) return std::nullopt;
    return radians_ ? std::optional<Rational>(shown) : Over(shown, Rational{180, 1});
  }

  // n as a fraction and k in units of pi, where they are exact.
  const std::optional<Rational>& ExactN() const { return exactN_; }
  const std::optional<Rational>& ExactK() const { return exactK_; }

 private:
  const EquationState& s_;
  bool radians_;
  std::int32_t precision_, working_;
  const NumberFormat& format_;
  std::string unit_;
  EquationWords words_;
  std::optional<Rational> exactN_, exactK_;
};

// "|b/a| = 2": at the precision, or with all the digits a double has when
// the precision rounds it to the 1 it was compared with.
std::string BeyondOne(const Writer& w, double magnitude) {
  std::string text = w.Num(magnitude);
  if (text != "1") return text;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.17g", magnitude);
  text = buf;
  std::replace(text.begin(), text.end(), '.', w.separator());
  return text;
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
    // rA == 0 only picks the wording; a NaN a compares unequal, raising nothing.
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
    return "|b/a| = " + BeyondOne(w, std::fabs(q)) + " > 1, but |" + name + "(x)| ≤ 1 for every x.";
  }
  if (direct == Function::Cos)
    return "cos(x) = " + quotient +
           " is so close to 0 (below about 5.6E-309) that arccos of it cannot be computed.";
  return "No solution could be computed for " + quotient + ".";
}

// One family as the working writes it: the base and period in x (radians)
// or in θ (display unit), each with its exact value in units of pi where
// there is one.
struct Written {
  double base = 0, period = 0;
  std::optional<Rational> exactBase, exactPeriod;
  std::string baseText, periodText;
};

// "3θ + 30° = 30° + 360°·m", "θ = 120°·m": a base of 0 is left out.
void AppendFamily(std::string& out, std::string_view lhs, const Written& f) {
  Append(out, {lhs, " = "});
  if (f.baseText != "0" && f.baseText != "0°") Append(out, {f.baseText, " + "});
  Append(out, {f.periodText, "·m"});
}

// Whether the precision writes a value in units of pi exactly: a decimal
// number of degrees with at most that many decimals (never a nonzero
// multiple of pi in radians).
bool ShownExactly(Rational piUnits, bool radians, std::int32_t precision) {
  if (radians) return piUnits.num == 0;
  const auto degrees = Times(piUnits, Rational{180, 1});
  if (!degrees) return false;
  std::int64_t scale = 1;
  for (std::int32_t i = 0; i < precision; ++i) scale *= 10;
  return scale % degrees->den == 0;
}

std::string FamiliesText(std::string_view lhs, const std::vector<Written>& families) {
  std::string out;
  out.reserve(96);
  for (const Written& f : families) {
    if (!out.empty()) out += " or ";
    AppendFamily(out, lhs, f);
  }
  return out;
}

// The period of a family in x in units of pi: a whole turn or half of one.
Rational TurnsOf(const Family& x) { return x.period == kPi ? Rational{1, 1} : Rational{2, 1}; }

// The families of the argument, with the bases as the working writes them:
// for cos with two families the second at -c (or -(π - c)), so that one
// "±" covers both.
std::vector<Written> ArgumentFamilies(const GeneralSolution& g, const Writer& w) {
  std::vector<Written> out(g.count);
  const bool plusMinus = RowOf(g.function).direct == Function::Cos && g.count == 2;
  for (int i = 0; i < g.count; ++i) {
    Written& f = out[i];
    f.base = g.x[i].base;
    f.period = g.x[i].period;
    f.exactPeriod = TurnsOf(g.x[i]);
    if (g.exactArgument) f.exactBase = g.exactX[i].base;
    if (plusMinus && i == 1) {
      // x[1] lies in (pi, 2*pi): one turn back is in (-pi, 0).
      f.base = Sub(f.base, f.period);
      if (f.exactBase) f.exactBase = Minus(*f.exactBase, *f.exactPeriod);
    }
    f.baseText = w.ExactOr(f.exactBase, [&] { return w.AngleOfX(f.base); });
    f.periodText = w.ExactOr(f.exactPeriod, [&] { return w.AngleOfX(f.period); });
  }
  return out;
}

// 1. The equation divided by a, and cotan, sec, cosec turned into tan,
// cos, sin.
std::string DividedStep(const EquationState& s, const GeneralSolution& g, const Writer& w) {
  const FunctionRow& row = RowOf(g.function);
  const std::string_view name = row.name;
  const std::string_view direct = RowOf(row.direct).name;
  const std::string& arg = w.argument();
  const std::string exactQ = g.standardQ ? SurdText(g.exactQ) : "";
  // " = √3/2" or " = 0.866" after a quotient written as a fraction, unless
  // that is the value itself, in either minus sign.
  auto value = [&](const std::string& fraction) {
    const std::string v = g.standardQ ? exactQ : w.Work(g.q);
    return w.Signed(v) == w.Signed(fraction) ? std::string() : Join({" = ", v});
  };
  std::string step;
  step.reserve(96);
  if (g.cotanRoots) {
    Append(step, {name, "(", arg, ") = 0"});
  } else if (row.reciprocal) {
    const std::string reciprocal = s.rA == 1 ? w.b() : FractionOf(w.b(), w.a());
    const std::string turned = FractionOf(s.rA == 1 ? std::string("1") : w.a(), w.b());
    Append(step, {name, "(", arg, ") = ", reciprocal, ", so ", direct, "(", arg, ") = ", turned,
                  value(turned)});
  } else {
    const std::string quotient = s.rA == 1 ? w.b() : FractionOf(w.b(), w.a());
    Append(step, {direct, "(", arg, ") = ", quotient, value(quotient)});
  }
  return step;
}

// 2. The reference angle: the inverse function of |q|, in the first quadrant.
std::string ReferenceStep(const GeneralSolution& g, const Writer& w) {
  const FunctionRow& row = RowOf(RowOf(g.function).direct);
  std::optional<Rational> exactC;
  if (g.standardQ) exactC = g.exactC;
  const std::string c = w.ExactOr(exactC, [&] { return w.AngleOfX(g.c); });
  if (g.cotanRoots) return Join({"Reference angle: cotan⁻¹(0) = ", c});
  std::string magnitude;
  if (g.standardQ) {
    Surd m = g.exactQ;
    if (m.num < 0) m.num = -m.num;
    magnitude = SurdText(m);
  } else {
    magnitude = w.Work(std::fabs(g.q));
  }
  return Join({"Reference angle: ", row.name, "⁻¹(", magnitude, ") = ", c});
}

// 3. Where the function takes the quotient, and the families of the argument.
std::string QuadrantStep(const GeneralSolution& g, const Writer& w,
                         const std::vector<Written>& families) {
  const FunctionRow& row = RowOf(RowOf(g.function).direct);
  const bool isCos = row.function == Function::Cos;
  const std::string_view name = g.cotanRoots ? "cotan" : row.name;
  const Written& first = families[0];
  std::string step;
  step.reserve(160);
  const bool zero = g.cotanRoots || (g.standardQ && g.exactQ.num == 0);
  if (zero) {
    // One family of half a turn: the two zeros of one turn.
    std::optional<Rational> second;
    if (first.exactBase) second = Plus(*first.exactBase, Rational{1, 1});
    Append(step, {name, " is 0 at ", first.baseText == "0" ? "0" + w.unit() : first.baseText,
                  " and ", w.ExactOr(second, [&] { return w.AngleOfX(Add(first.base, kPi)); })});
  } else if (g.count == 1 && row.function != Function::Tan) {
    Append(step, {name, " is ", g.q > 0 ? "1" : "-1", " only at ",
                  first.baseText == "0" ? "0" + w.unit() : first.baseText});
  } else {
    Append(step, {name, " is ", g.q > 0 ? "positive" : "negative", " in quadrants ",
                  QuadrantsText(row.quadrant, g.q > 0)});
  }
  step += ": ";
  if (isCos && g.count == 2) {
    Written both = first;
    both.baseText = "±" + first.baseText;
    AppendFamily(step, w.argument(), both);
  } else {
    step += FamiliesText(w.argument(), families);
  }
  return step;
}

// Which argument family a listed solution x (radians) belongs to, and its m.
struct Member {
  int family;
  std::int64_t m;
};

Member MemberOf(double x, const std::vector<Written>& families) {
  Member best{0, 0};
  double bestGap = 0;
  for (int i = 0; i < static_cast<int>(families.size()); ++i) {
    const Written& f = families[i];
    const double t = Div(Sub(x, f.base), f.period);
    const std::int64_t m = RoundToInt64(t);
    const double gap = std::fabs(Sub(t, static_cast<double>(m)));
    if (i == 0 || gap < bestGap) {
      best = {i, m};
      bestGap = gap;
    }
  }
  return best;
}

// "m = 0, 1, 2, 3", "m = -2, -1, …, 997".
std::string MsText(const std::vector<std::int64_t>& ms) {
  std::string out = "m = ";
  const bool run =
      ms.size() > kListedMs && ms.back() - ms.front() + 1 == static_cast<std::int64_t>(ms.size());
  for (std::size_t i = 0; i < ms.size(); ++i) {
    if (run && i == 2) {
      Append(out, {", …, ", std::to_string(ms.back())});
      break;
    }
    if (i > 0) out += ", ";
    out += std::to_string(ms[i]);
  }
  return out;
}

// The families in theta into e (general, exact, generalLine, exactLine),
// ascending by their base as shown; returns them as the working writes
// them (exact values where they end).
std::vector<Written> AddFamilies(const GeneralSolution& g, const Writer& w, bool radians,
                                 Explanation& e) {
  struct Row {
    SolutionFamily family;
    ExactFamily exact;
    ExactPiFamily exactPi;
    double base = 0;  // as computed, before a base written like the period became 0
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
      r.family.base = r.base = g.theta[i].base;
      r.family.period = g.theta[i].period;
      r.family.periodText = w.Angle(r.family.period, precision);
      r.family.baseText = w.Angle(r.family.base, precision);
      if (g.exact) {
        r.exactPi = g.exactTheta[i];
        // Degrees as decimals that end (29.5°), a fraction only where no
        // decimal is exact (35/3°).
        r.exact = {w.ExactOr(r.exactPi.base, [&] { return DegreeText(r.exactPi.base); }),
                   w.ExactOr(r.exactPi.period, [&] { return DegreeText(r.exactPi.period); })};
      }
      // An exact period is written exactly where the digits would round it:
      // π/3, not 1 at 0 decimals. With a fraction n it is exact even where
      // the base is not (a quotient of -0.5 for tan).
      std::optional<Rational> period;
      if (g.exact)
        period = r.exactPi.period;
      else if (const auto n = w.ExactN())
        period = Over(TurnsOf(g.x[i]), IsNegative(*n) ? Negated(*n) : *n);
      if (period && !ShownExactly(*period, radians, precision))
        r.family.periodText = w.ExactOr(period, [&] { return DegreeText(*period); });
      // A base within half a unit of the last shown digit below the period,
      // and written like the period as it stands, is the start of the next
      // period: written as 0. (Only then: at 0 decimals a base of 0.547 and
      // a period of π/3 both round to 1, but the period is written π/3 and
      // the base is not 0.) Exact families know whether it is 0: 359π/360
      // at 1 decimal is 3.1 like the period π, and still no multiple of it.
      const bool zero = g.exact
                            ? g.exactTheta[i].base.num == 0
                            : r.family.baseText == r.family.periodText &&
                                  Le(Sub(r.family.period, r.family.base), kHalfUnits[precision]);
      if (zero) {
        r.family.base = 0;
        r.family.baseText = "0" + w.unit();
      }
    }
    if (count == 2 && rows[1].family.base < rows[0].family.base) std::swap(rows[0], rows[1]);
  };
  // At the precision, or with the working's digits where the precision
  // writes two different families alike (at 0 decimals 1.627 and 2.038 of
  // a period of 2.094 are both "0").
  write(w.precision());
  if (count == 2 && rows[0].family.baseText == rows[1].family.baseText) write(w.working());

  std::vector<Written> shown(count);
  std::vector<std::pair<std::string, std::string>> decimal, exact;
  bool fractional = false;
  e.general.reserve(count);
  if (g.exact) e.exact.reserve(count);
  for (int i = 0; i < count; ++i) {
    Written& f = shown[i];
    f.base = rows[i].family.base;
    f.period = rows[i].family.period;
    if (g.exact) {
      f.exactBase = rows[i].exactPi.base;
      f.exactPeriod = rows[i].exactPi.period;
    } else if (const auto n = w.ExactN()) {
      // The period 2π/|n| is exact with a rational n even where the base is not.
      f.exactPeriod = Over(TurnsOf(g.x[0]), IsNegative(*n) ? Negated(*n) : *n);
    }
    // The working's decimals have at least three decimals, whatever the
    // precision of the general line.
    const std::string period = w.ExactOr(f.exactPeriod, [&] { return w.WorkAngle(f.period); });
    f.baseText = w.ExactOr(f.exactBase, [&] {
      const std::string base = w.WorkAngle(rows[i].base);
      const bool zero =
          base == w.WorkAngle(f.period) && Le(Sub(f.period, rows[i].base), kHalfUnits[w.working()]);
      return zero ? "0" + w.unit() : base;
    });
    f.periodText = period;
    decimal.emplace_back(rows[i].family.baseText, rows[i].family.periodText);
    e.general.push_back(std::move(rows[i].family));
    if (g.exact) {
      exact.emplace_back(rows[i].exact.base, rows[i].exact.period);
      e.exact.push_back(std::move(rows[i].exact));
      fractional = fractional || !WholeDegrees(rows[i].exactPi.base) ||
                   !WholeDegrees(rows[i].exactPi.period);
    }
  }
  auto line = [](const std::vector<std::pair<std::string, std::string>>& families) {
    std::string out;
    for (const auto& [base, period] : families) {
      if (!out.empty()) out += " or ";
      AppendFamily(out, "θ", Written{0, 0, std::nullopt, std::nullopt, base, period});
    }
    return Join({out, kIntegers});
  };
  e.generalLine = line(decimal);
  if (g.exact && (radians || fractional)) e.exactLine = line(exact);
  if (e.exactLine == e.generalLine) e.exactLine.clear();  // "θ = π·m" says it all
  return shown;
}

// 5. and 6. The argument's interval, the m inside it, the solutions, and
// the principal solution when it lies outside.
void AddIntervalSteps(const RequestRecord& r, const GeneralSolution& g, const Writer& w,
                      const std::vector<Written>& families, Explanation& e) {
  const EquationState& s = r.state;
  const double factor = AngleFactor(r.radians);
  const std::optional<Rational> lower = w.ExactRead(s.exactThetaMin),
                                upper = w.ExactRead(s.exactThetaMax);
  const std::string bounds[2] = {
      w.ExactOr(lower, [&] { return w.Work(Div(r.thetaMin, factor)) + w.unit(); }),
      w.ExactOr(upper, [&] { return w.Work(Div(r.thetaMax, factor)) + w.unit(); })};
  // The bounds of the argument: n*theta + k, the smaller first.
  std::optional<Rational> xBounds[2];
  const std::optional<Rational>& n = w.ExactN();
  const std::optional<Rational>& k = w.ExactK();
  if (n && k && lower && upper) {
    for (int i = 0; i < 2; ++i) {
      const auto product = Times(*n, i == 0 ? *lower : *upper);
      if (product) xBounds[i] = Plus(*product, *k);
    }
    if (IsNegative(*n)) std::swap(xBounds[0], xBounds[1]);
  }
  const double xLow = std::min(s.rThetaMin, s.rThetaMax),
               xHigh = std::max(s.rThetaMin, s.rThetaMax);
  // An open end is "<": 0 ≤ θ < 2π; a negative n turns the ends round in x.
  const char* relation[2] = {s.bThetaMinOpen ? " < " : " ≤ ", s.bThetaMaxOpen ? " < " : " ≤ "};
  std::string step = Join({bounds[0], relation[0], "θ", relation[1], bounds[1]});
  // The argument's interval, unless the argument is θ itself.
  const bool turned = Lt(s.rN, 0);
  if (w.argument() != "θ")
    Append(step, {" gives ", w.ExactOr(xBounds[0], [&] { return w.AngleOfX(xLow); }),
                  relation[turned ? 1 : 0], w.argument(), relation[turned ? 0 : 1],
                  w.ExactOr(xBounds[1], [&] { return w.AngleOfX(xHigh); })});
  step += ": ";
  const IntervalSolutions& list = r.interval;
  if (list.status != IntervalSolutions::Status::Listed) {
    step += list.status == IntervalSolutions::Status::TooMany ? kTooManyText : kTooFarText;
    e.steps.push_back(std::move(step));
    return;
  }

  // The m of each listed solution, and its exact value in theta: the
  // request's own where it listed the solutions exactly, else, where the
  // families are exact, (base + m*period - k)/n.
  std::vector<std::int64_t> ms[2];
  std::string values = "θ = ";
  values.reserve(8 * list.values.size() + 8);
  for (std::size_t j = 0; j < list.values.size(); ++j) {
    const Member member = MemberOf(list.arguments[j], families);
    ms[member.family].push_back(member.m);
    std::optional<Rational> exact;
    const Written& f = families[member.family];
    if (r.intervalExact && j < r.exactInterval.size()) {
      exact = r.exactInterval[j];
    } else if (g.exact && f.exactBase && f.exactPeriod) {
      const auto turns = Times(Rational{member.m, 1}, *f.exactPeriod);
      const auto x = turns ? Plus(*f.exactBase, *turns) : std::nullopt;
      const auto shifted = x ? Minus(*x, g.exactK) : std::nullopt;
      if (shifted) exact = Over(*shifted, g.exactN);
    }
    if (j > 0) values += ", ";
    // Each value written straight into the list, as a working angle where
    // it has no exact one.
    if (!exact || !w.AppendExact(values, *exact)) {
      w.AppendAt(values, list.values[j], w.working());
      values += w.unit();
    }
  }
  for (auto& m : ms) std::sort(m.begin(), m.end());
  if (list.values.empty()) {
    step += "no m falls inside, so there is no solution in the interval";
  } else if (families.size() == 1) {
    step += MsText(ms[0]);
  } else {
    for (int i = 0; i < 2; ++i) {
      if (i == 1) step += " and ";
      std::string family;
      AppendFamily(family, "", families[i]);
      family.erase(0, 3);  // the " = " of an empty left side
      Append(step, {ms[i].empty() ? std::string("no m") : MsText(ms[i]), " for ", family});
    }
  }
  e.steps.push_back(std::move(step));
  if (!list.values.empty()) e.steps.push_back(std::move(values));

  // The principal solution, when the interval does not hold it.
  std::optional<Rational> principal;
  if (r.exact) {
    principal = r.exact->principal;
  } else if (g.exact) {
    const auto shifted = Minus(g.exactX0, g.exactK);
    if (shifted) principal = Over(*shifted, g.exactN);
  }
  // On an open end the principal solution is outside too.
  bool outside;
  if (principal && lower && upper) {
    const auto below = Minus(*principal, *lower), above = Minus(*upper, *principal);
    outside = below && above &&
              (IsNegative(*below) || IsNegative(*above) || (s.bThetaMinOpen && below->num == 0) ||
               (s.bThetaMaxOpen && above->num == 0));
  } else {
    const double low = Div(r.thetaMin, factor), high = Div(r.thetaMax, factor);
    outside = Lt(s.rPSolution, low) || Gt(s.rPSolution, high) ||
              (s.bThetaMinOpen && Eq(s.rPSolution, low)) ||
              (s.bThetaMaxOpen && Eq(s.rPSolution, high));
  }
  if (outside)
    e.steps.push_back(
        Join({"The principal solution θ₀ = ",
              w.ExactOr(principal, [&] { return w.WorkAngle(s.rPSolution); }), " lies outside ",
              s.bThetaMinOpen ? "(" : "[", bounds[0], "; ", bounds[1], s.bThetaMaxOpen ? ")" : "]",
              ", so it is not among these solutions."}));
}

Explanation ExplainState(const EquationState& s, bool radians, std::int32_t precision,
                         const NumberFormat& format, const RequestRecord* record) {
  Explanation e;
  const auto f = FindFunction(s.sFunction);
  if (!f) return e;
  const Writer w(s, radians, precision, format);
  try {
    e.equation = EquationText(s, w.words());
    const GeneralSolution g = SolveGeneral(s, radians);
    if (!g.solvable) {
      e.reason = w.Signed(ReasonText(s, w));
      return e;
    }
    e.solvable = true;
    std::vector<Written> thetaFamilies;
    if (g.thetaFault) {
      e.note = Join({"The families in θ are left out: ", ArithmeticFault::MessageOf(*g.thetaFault),
                     " in their period."});
    } else {
      thetaFamilies = AddFamilies(g, w, radians, e);
    }
    const std::vector<Written> argumentFamilies = ArgumentFamilies(g, w);
    e.steps.reserve(7);
    e.steps.push_back(DividedStep(s, g, w));
    e.steps.push_back(ReferenceStep(g, w));
    e.steps.push_back(QuadrantStep(g, w, argumentFamilies));
    if (!thetaFamilies.empty())
      e.steps.push_back(Join({FamiliesText("θ", thetaFamilies), kIntegers}));
    if (record) AddIntervalSteps(*record, g, w, argumentFamilies, e);
  } catch (const ArithmeticFault& fault) {
    // The request went through: what is written so far stays, the rest is
    // left out with the reason.
    if (!e.note.empty()) e.note += " ";
    e.note += Join({"The rest of the explanation is left out: ", fault.what(), "."});
  }
  // The working writes its minus signs as the equation does.
  for (std::string& step : e.steps) step = w.Signed(std::move(step));
  return e;
}

}  // namespace

Explanation Explain(const EquationState& s, bool radians, std::int32_t precision,
                    const NumberFormat& format) {
  return ExplainState(s, radians, precision, format, nullptr);
}

Explanation Explain(const RequestRecord& r, const NumberFormat& format) {
  if (!r.complete || r.outcome == RequestOutcome::InputError) return {};
  return ExplainState(r.state, r.radians, r.state.iPrecision, format,
                      r.outcome == RequestOutcome::Solved ? &r : nullptr);
}

}  // namespace quelmar
