// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/answer_check.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <utility>

#include "input/answer_reader.h"
#include "present/exact_text.h"
#include "present/explain.h"
#include "present/messages.h"
#include "present/results_text.h"
#include "solver/arith.h"
#include "solver/constants.h"
#include "solver/function_table.h"
#include "solver/general_solution.h"
#include "solver/theta_mapping.h"

namespace quelmar {

namespace {

// Two values that are not both exact are the same within their tolerances
// and this share of their size: the doubles of the solver are good to a few
// units in the last place, far below it.
constexpr double kRelativeSlack = 1e-9;

// Periods of a family are brought to u/v of the true period with v at most
// this; and lcm(u) true periods at most kMaxTurns are walked.
constexpr std::int64_t kMaxPeriodDenominator = 24;
constexpr std::int64_t kMaxTurns = 4096;

// Notes list at most this many values of a family that is missed or added.
constexpr std::size_t kMaxListed = 4;

// What the answer is judged against.
struct Truth {
  bool solvable = false;
  std::vector<AnswerValue> bases;  // one per family, radians (and over π when exact)
  AnswerValue period;
  GeneralSolution general;
};

AnswerValue Exact(Rational piUnits) {
  AnswerValue v;
  v.piUnits = piUnits;
  v.radians = static_cast<double>(piUnits.num) / static_cast<double>(piUnits.den) * kPi;
  return v;
}

AnswerValue Approximate(double radians) {
  AnswerValue v;
  v.radians = radians;
  return v;
}

double Slack(const AnswerValue& a, const AnswerValue& b) {
  return a.tolerance + b.tolerance +
         kRelativeSlack * (1 + std::fabs(a.radians) + std::fabs(b.radians));
}

// a and b differ by a whole number of periods.
bool SameModulo(const AnswerValue& a, const AnswerValue& b, const AnswerValue& period) {
  if (a.piUnits && b.piUnits && period.piUnits && a.tolerance == 0 && b.tolerance == 0) {
    const auto d = Minus(*a.piUnits, *b.piUnits);
    const auto r = d ? Modulo(*d, *period.piUnits) : std::nullopt;
    if (r) return r->num == 0;
  }
  // Where the slack of the two values covers a quarter of the period (a
  // base of 10^22 radians), the doubles cannot tell one class from another:
  // they are not taken for the same, so that no answer is judged right on
  // a comparison that cannot decide.
  const double slack = Slack(a, b);
  if (!(slack < period.radians / 4)) return false;
  double d = std::fmod(a.radians - b.radians, period.radians);
  if (d < 0) d += period.radians;
  const double distance = std::min(d, period.radians - d);
  return distance <= slack;
}

bool Same(const AnswerValue& a, const AnswerValue& b) {
  if (a.piUnits && b.piUnits && a.tolerance == 0 && b.tolerance == 0)
    return *a.piUnits == *b.piUnits;
  return std::fabs(a.radians - b.radians) <= Slack(a, b);
}

AnswerValue PlusTimes(const AnswerValue& base, std::int64_t m, const AnswerValue& period) {
  AnswerValue v = base;
  v.radians = base.radians + static_cast<double>(m) * period.radians;
  v.tolerance = base.tolerance + std::fabs(static_cast<double>(m)) * period.tolerance;
  if (base.piUnits && period.piUnits) {
    const auto t = Times(*period.piUnits, Rational{m, 1});
    v.piUnits = t ? Plus(*base.piUnits, *t) : std::nullopt;
  } else {
    v.piUnits.reset();
  }
  if (v.piUnits)
    v.radians = static_cast<double>(v.piUnits->num) / static_cast<double>(v.piUnits->den) * kPi;
  return v;
}

Truth TruthOf(const RequestRecord& record) {
  Truth t;
  if (record.outcome != RequestOutcome::Solved) return t;
  t.general = SolveGeneral(record.state, record.radians);
  const GeneralSolution& g = t.general;
  if (!g.solvable) return t;
  t.solvable = true;
  const double factor = AngleFactor(record.radians);
  for (int i = 0; i < g.count; ++i) {
    if (g.exact) {
      t.bases.push_back(Exact(g.exactTheta[i].base));
      if (i == 0) t.period = Exact(g.exactTheta[i].period);
    } else {
      t.bases.push_back(Approximate(Mul(g.theta[i].base, factor)));
      if (i == 0) t.period = Approximate(Mul(g.theta[i].period, factor));
    }
  }
  return t;
}

bool IsSolution(const Truth& t, const AnswerValue& v) {
  for (const AnswerValue& b : t.bases)
    if (SameModulo(v, b, t.period)) return true;
  return false;
}

// The period as u/v of the true period, in lowest terms, if it is one.
std::optional<Rational> PeriodRatio(const AnswerValue& p, const AnswerValue& truePeriod) {
  if (p.piUnits && truePeriod.piUnits && p.tolerance == 0) {
    const auto r = Over(*p.piUnits, *truePeriod.piUnits);
    if (r && r->den <= kMaxPeriodDenominator && r->num <= kMaxTurns) return r;
    return std::nullopt;
  }
  const double r = p.radians / truePeriod.radians;
  for (std::int64_t v = 1; v <= kMaxPeriodDenominator; ++v) {
    const double u = std::round(r * static_cast<double>(v));
    if (u < 1 || u > static_cast<double>(kMaxTurns)) continue;
    const double snapped = u / static_cast<double>(v) * truePeriod.radians;
    if (std::fabs(snapped - p.radians) <= Slack(p, truePeriod))
      return MakeRational(static_cast<std::int64_t>(u), v);
  }
  return std::nullopt;
}

// The equation, its argument and the working are quoted in the notes at
// the fields' finest precision, whatever the fields show: a note is never
// rounded into a false sentence.
constexpr std::int32_t kNotePrecision = 3;

// The most digits after a point that the answer writes in one number.
int WrittenDecimals(std::string_view answer) {
  int most = 0;
  for (std::size_t i = 0; i < answer.size(); ++i) {
    if (answer[i] != '.') continue;
    int n = 0;
    while (i + 1 < answer.size() && answer[i + 1] >= '0' && answer[i + 1] <= '9') ++n, ++i;
    most = std::max(most, n);
  }
  return most;
}

// The exact or decimal text of an angle in the display unit. Decimals are
// written in fixed notation with `decimals` places (at least 3, and as many
// as the student wrote), without trailing zeros, and with more where a value
// other than 0 would read as 0: never in the exponent form, which a student
// does not write.
class AngleWriter {
 public:
  AngleWriter(bool radians, int decimals, const NumberFormat& format)
      : radians_(radians), decimals_(decimals), format_(format) {}

  std::string operator()(const AnswerValue& v) const {
    // Exact values as a key writes them: π/6, 22.5°, 100/3°.
    if (v.piUnits && v.tolerance == 0) return ExactFieldText(*v.piUnits, radians_, 3, format_);
    return Number(v.radians / AngleFactor(radians_)) + Unit();
  }
  std::string Number(double v) const {
    if (!std::isfinite(v) || std::fabs(v) >= 1e15) return v != v ? "undefined" : "±∞";
    int places = decimals_;
    // 0 < |v| < 10^-places: the places to its third significant digit.
    // |v| < 1e15 and finite: log10 and the fixed text cannot fault.
    if (v != 0 && std::fabs(v) < std::pow(10.0, -places))
      places = std::min(340, 2 - static_cast<int>(std::floor(std::log10(std::fabs(v)))));
    char buf[400];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, std::min(places, 340));
    std::string out(buf, res.ptr);
    if (out.find('.') != std::string::npos) {
      while (out.back() == '0') out.pop_back();
      if (out.back() == '.') out.pop_back();
    }
    if (out == "-0") out = "0";
    const std::size_t point = out.find('.');
    if (point != std::string::npos) out[point] = format_.decimalSeparator;
    return out;
  }
  std::string Unit() const { return std::string(UnitMark(radians_)); }

 private:
  bool radians_;
  int decimals_;
  const NumberFormat& format_;
};

// The left side a·f(nθ + k) at an angle, in the display unit's words:
// "2·sin(3·50° + 30°) = 0".
class LeftSide {
 public:
  LeftSide(const RequestRecord& record, const AngleWriter& angle, const NumberFormat& format)
      : r_(record), angle_(angle) {
    const std::string equation = EquationText(record.state, record.radians, kNotePrecision, format);
    const std::size_t eq = equation.rfind(" = ");
    const std::string left = equation.substr(0, eq);
    right_ = eq == std::string::npos ? "" : equation.substr(eq + 3);
    // The left side cut at each θ once, so that a long list of wrong values
    // costs one text each.
    std::size_t from = 0;
    for (std::size_t i = left.find("θ"); i != std::string::npos; i = left.find("θ", i + 2)) {
      const auto endsWith = [&](std::string_view mark) {
        return i >= mark.size() && left.compare(i - mark.size(), mark.size(), mark) == 0;
      };
      Slot slot;
      slot.before = left.substr(from, i - from);
      slot.factor = i > 0 && (std::isdigit(static_cast<unsigned char>(left[i - 1])) ||
                              endsWith(")") || endsWith("π") || endsWith("√"));
      // "sin(θ)" holds its own brackets: sin(-30°), not sin((-30°)).
      slot.enclosed = endsWith("(") && i + 2 < left.size() && left[i + 2] == ')';
      slots_.push_back(std::move(slot));
      from = i + 2;
    }
    tail_ = left.substr(from);
  }

  std::string At(const AnswerValue& theta) const {
    double value = Value(theta.radians);
    // sin(180°) is 1.2E-16 in doubles: what rounding leaves of a zero is 0.
    if (std::fabs(value) < kRelativeSlack * (1 + std::fabs(r_.state.rA))) value = 0;
    const std::string written = theta.text.empty() ? angle_(theta) : theta.text;
    const std::string bracketed = Bracketed(written);
    std::string text;
    for (const Slot& slot : slots_) {
      text += slot.before;
      if (slot.factor) text += "·";
      text += slot.enclosed ? written : bracketed;
    }
    text += tail_;
    text += " = ";
    text += angle_.Number(value);
    text += ", not ";
    text += right_;
    return text;
  }

 private:
  // a·f(n·θ + k) as the graph draws it, from the function's own value
  // routine; NaN where the argument is beyond the doubles, and infinite at a
  // pole or where the value overflows, which Number writes as "undefined"
  // and "±∞".
  double Value(double theta) const {
    const EquationState& s = r_.state;
    double x = 0;
    try {
      x = XOfTheta(theta, s.rN, s.rK);
    } catch (const ArithmeticFault&) {
      return std::numeric_limits<double>::quiet_NaN();
    }
    try {
      double f = 0;
      if (!RowOf(r_.function).value(x, f)) return std::numeric_limits<double>::infinity();
      return Mul(s.rA, f);
    } catch (const ArithmeticFault&) {
      return std::numeric_limits<double>::infinity();
    }
  }
  static std::string Bracketed(const std::string& t) {
    return t.find_first_of("+- ") != std::string::npos && t.front() != '(' ? "(" + t + ")" : t;
  }
  // The text before one θ of the left side, and how the value stands there.
  struct Slot {
    std::string before;
    bool factor = false;    // after a number, π, √ or ")": "3·50°"
    bool enclosed = false;  // alone in the function's brackets
  };

  const RequestRecord& r_;
  const AngleWriter& angle_;
  std::vector<Slot> slots_;
  std::string tail_, right_;
};

// "30° + 360°·m" for a family.
std::string FamilyText(const AngleWriter& angle, const AnswerValue& base,
                       const AnswerValue& period) {
  const std::string b = angle(base), p = angle(period);
  if (b == "0" || b == "0°") return "θ = " + p + "·m";
  return "θ = " + b + " + " + p + "·m";
}

std::string JoinValues(const AngleWriter& angle, const std::vector<AnswerValue>& values) {
  std::string out;
  for (std::size_t i = 0; i < values.size() && i < kMaxListed; ++i) {
    if (i > 0) out += ", ";
    out += angle(values[i]);
  }
  if (values.size() > kMaxListed) out += ", …";
  return out;
}

AnswerCheck Verdicted(Verdict v, std::string headline) {
  AnswerCheck c;
  c.verdict = v;
  c.headline = std::move(headline);
  return c;
}

// The direct function's words for why a missing family belongs: "sin is
// also 1/2 at 180° − 30° = 150°".
std::string WhyItBelongs(const Truth& t, int family, const RequestRecord& r,
                         const AngleWriter& angle, const NumberFormat& format) {
  const GeneralSolution& g = t.general;
  const FunctionRow& row = RowOf(g.function);
  const bool positive = g.q > 0;
  const AnswerValue c = g.standardQ ? Exact(g.exactC) : Approximate(g.c);
  const std::string cText = angle(c);
  // Which form the base of this family has: the quadrant rule's term for
  // it, a number of half turns and the reference angle c.
  const QuadrantTerm term = (positive ? row.quadrant.positive : row.quadrant.negative)[family];
  const std::string form = term.halfTurns == 0 ? ""
                                               : angle(Exact(Rational{term.halfTurns, 1})) +
                                                     (term.sign > 0 ? " + " : " − ") + cText;
  const AnswerValue x = g.exact ? Exact(g.exactX[family].base) : Approximate(g.x[family].base);
  std::string q = angle.Number(std::fabs(g.q));
  if (g.standardQ) {
    Surd magnitude = g.exactQ;
    if (magnitude.num < 0) magnitude.num = -magnitude.num;
    q = SurdText(magnitude);
  }
  if (g.q < 0) q = "-" + q;
  std::string out =
      std::string(RowOf(row.direct).name) + " is " + (family > 0 ? "also " : "") + q + " at ";
  out += form.empty() ? angle(x) : form + " = " + angle(x);
  // The argument's family that gives it: "3θ + 30° = 30° + 360°·m".
  const std::string argument = ArgumentText(r.state, r.radians, kNotePrecision, format);
  if (argument != "θ") {
    const AnswerValue period =
        g.exact ? Exact(g.exactX[family].period) : Approximate(g.x[family].period);
    out += ", so " + argument + " = " + angle(x) + " + " + angle(period) + "·m";
  }
  return out;
}

// A listed solution made exact where a family gives it exactly.
AnswerValue ExactListed(AnswerValue l, const Truth& t) {
  for (const AnswerValue& b : t.bases) {
    if (!b.piUnits || !t.period.piUnits) continue;
    const double m = std::round((l.radians - b.radians) / t.period.radians);
    // Only the family the value lies on is worth its exact sum; solutions
    // come from the families' doubles, which lie far closer than a tenth
    // of a period. (Listed values and the true families: finite.)
    if (std::fabs(b.radians + m * t.period.radians - l.radians) > 0.1 * t.period.radians) continue;
    const AnswerValue exact = PlusTimes(b, static_cast<std::int64_t>(m), t.period);
    if (exact.piUnits && Same(exact, l)) return exact;
  }
  return l;
}

// The interval's listed solutions in radians, ascending; exact where a
// family gives them exactly when `exact`, which only an answer with an
// exact value needs to be compared with (the notes make the few they name
// exact themselves).
std::vector<AnswerValue> ListedSolutions(const RequestRecord& r, const Truth& t,
                                         bool exact = true) {
  const double factor = AngleFactor(r.radians);
  std::vector<AnswerValue> listed;
  listed.reserve(r.interval.values.size());
  for (double v : r.interval.values) {
    const AnswerValue l = Approximate(Mul(v, factor));
    listed.push_back(exact ? ExactListed(l, t) : l);
  }
  // Ascending as listed; exact values keep the order of their doubles.
  const auto below = [](const AnswerValue& x, const AnswerValue& y) {
    return x.radians < y.radians;
  };
  if (!std::is_sorted(listed.begin(), listed.end(), below))
    std::stable_sort(listed.begin(), listed.end(), below);
  return listed;
}

// Which members base_i + j·P of the true families the answer's families
// hold, in time linear in the families. A family whose period is u/v of
// the true period P (lowest terms) has its members u·P/v apart; two of them
// are a whole number of periods apart only when their steps differ by a
// multiple of v, that is by u·P. So of its v members in u periods each that
// is a true member base_i + j0·P gives the class j ≡ j0 (mod u), and the
// family holds exactly the members of its classes. Families whose period is
// no such ratio are compared member by member.
class Coverage {
 public:
  Coverage(const Answer& a, const Truth& t) : t_(t), classes_(t.bases.size()) {
    for (const AnswerFamily& f : a.families) {
      const auto ratio = PeriodRatio(f.period, t.period);
      if (!ratio) {
        others_.push_back(&f);
        continue;
      }
      // A family too far out for its turns to be counted (a base of 10^19
      // periods) is compared member by member instead.
      bool counted = true;
      for (std::int64_t s = 0; s < ratio->den && counted; ++s) {
        const AnswerValue m = PlusTimes(f.base, s, f.period);
        for (std::size_t i = 0; i < t.bases.size() && counted; ++i) {
          if (!SameModulo(m, t.bases[i], t.period)) continue;
          const std::optional<std::int64_t> j = Turns(m, i);
          if (!j) {
            counted = false;
            break;
          }
          std::vector<bool>& in = classes_[i][ratio->num];
          in.resize(static_cast<std::size_t>(ratio->num));
          in[Residue(*j, ratio->num)] = true;
        }
      }
      if (!counted) others_.push_back(&f);
    }
  }

  // Whether the member m = base_i + j·P is held.
  bool Holds(std::size_t i, std::int64_t j, const AnswerValue& m) const {
    for (const auto& [u, in] : classes_[i])
      if (in[Residue(j, u)]) return true;
    for (const AnswerFamily* f : others_)
      if (SameModulo(m, f->base, f->period)) return true;
    return false;
  }

  // The true family i and the j with m = base_i + j·P, for a solution m.
  std::optional<std::pair<std::size_t, std::int64_t>> Member(const AnswerValue& m) const {
    for (std::size_t i = 0; i < t_.bases.size(); ++i)
      if (SameModulo(m, t_.bases[i], t_.period)) {
        const std::optional<std::int64_t> j = Turns(m, i);
        if (!j) return std::nullopt;
        return std::pair{i, *j};
      }
    return std::nullopt;
  }

 private:
  // j with m = base_i + j·P, for m on family i: exactly where both are
  // exact, else from the doubles; none where j does not fit 62 bits (a
  // student's base can be any finite number, 10^19 periods out).
  std::optional<std::int64_t> Turns(const AnswerValue& m, std::size_t i) const {
    const AnswerValue& b = t_.bases[i];
    if (m.piUnits && b.piUnits && t_.period.piUnits && m.tolerance == 0) {
      const auto d = Minus(*m.piUnits, *b.piUnits);
      const auto q = d ? Over(*d, *t_.period.piUnits) : std::nullopt;
      if (q && q->den == 1) return q->num;
    }
    // Raw arithmetic on finite values: an overflow to ±∞ or a NaN fails the
    // range test below, so nothing is converted that does not fit.
    const double j = std::round((m.radians - b.radians) / t_.period.radians);
    constexpr double kLimit = 4611686018427387904.0;  // 2^62
    if (!(j > -kLimit && j < kLimit)) return std::nullopt;
    return static_cast<std::int64_t>(j);
  }
  static std::size_t Residue(std::int64_t j, std::int64_t u) {
    return static_cast<std::size_t>(((j % u) + u) % u);
  }

  const Truth& t_;
  std::vector<std::map<std::int64_t, std::vector<bool>>> classes_;  // per true family, by u
  std::vector<const AnswerFamily*> others_;
};

AnswerCheck CheckFamilies(const Answer& a, const Truth& t, const RequestRecord& r,
                          const AngleWriter& angle, const LeftSide& left,
                          const NumberFormat& format) {
  std::vector<std::string> wrong, periods;
  std::vector<double> wrongValues;
  std::int64_t turns = 1;                    // lcm of the u of every u/v
  std::map<std::string, std::size_t> noted;  // families whose period has a note: "±c" is one
  struct PeriodNote {
    std::string text;
    AnswerValue period;
    std::vector<AnswerValue> added;  // members of one true period that do not solve it
  };
  std::vector<PeriodNote> periodNotes;
  bool anyAdds = false;
  bool sameForm = a.families.size() == t.bases.size();
  for (const AnswerFamily& f : a.families) {
    const auto ratio = PeriodRatio(f.period, t.period);
    std::vector<AnswerValue> members;  // in one true period
    if (ratio) {
      turns = std::lcm(turns, ratio->num);
      if (turns > kMaxTurns) turns = kMaxTurns;
      for (std::int64_t j = 0; j < ratio->den; ++j)
        members.push_back(PlusTimes(f.base, j, f.period));
    } else {
      members.push_back(f.base);
    }
    std::vector<AnswerValue> added;
    for (const AnswerValue& m : members)
      if (!IsSolution(t, m)) added.push_back(m);
    if (!ratio || *ratio != Rational{1, 1}) sameForm = false;
    // The base itself, not one shifted by periods; "±c" is how a key writes
    // the two families of cos, so its "−c" counts as written.
    bool baseAsWritten = false;
    for (const AnswerValue& b : t.bases)
      baseAsWritten =
          baseAsWritten || Same(f.base, b) || (f.negatedBase && SameModulo(f.base, b, t.period));
    if (!baseAsWritten) sameForm = false;
    if (added.size() == members.size() && (ratio || !IsSolution(t, f.base))) {
      AnswerValue base = f.base;
      base.text.clear();  // the value, not the formula of a (-1)^k family
      wrong.push_back(f.text + " does not solve it: " + left.At(base) + ".");
      wrongValues.push_back(f.base.radians / AngleFactor(r.radians));
      continue;
    }
    if (!ratio || !added.empty()) {
      anyAdds = anyAdds || !added.empty();
      // The two families of "±c + P·k" share one note and what both add.
      const auto [at, isNew] = noted.emplace(f.text, periodNotes.size());
      if (isNew) periodNotes.push_back({f.text, f.period, {}});
      PeriodNote& n = periodNotes[at->second];
      for (const AnswerValue& v : added) {
        bool known = false;
        for (const AnswerValue& w : n.added) known = known || SameModulo(v, w, t.period);
        if (!known) n.added.push_back(v);
      }
    }
  }
  for (PeriodNote& n : periodNotes) {
    std::string note = "The period of " + n.text + " is " + angle(n.period) +
                       "; the right one is " + angle(t.period) + ".";
    std::sort(n.added.begin(), n.added.end(),
              [](const AnswerValue& x, const AnswerValue& y) { return x.radians < y.radians; });
    if (!n.added.empty())
      note += " It adds " + JoinValues(angle, n.added) +
              (n.added.size() == 1 ? ", which does not solve it." : ", which do not solve it.");
    periods.push_back(note);
  }
  // The true members that the answer leaves out.
  const Coverage coverage(a, t);
  std::vector<std::string> missing;
  std::vector<AnswerValue> missedByPeriod;
  std::vector<AnswerValue> missedFamilies;  // the bases of true families the answer has none of
  for (std::size_t i = 0; i < t.bases.size(); ++i) {
    std::vector<AnswerValue> missed;
    for (std::int64_t j = 0; j < turns; ++j) {
      const AnswerValue m = PlusTimes(t.bases[i], j, t.period);
      if (!coverage.Holds(i, j, m)) missed.push_back(m);
    }
    if (missed.empty()) continue;
    if (static_cast<std::int64_t>(missed.size()) == turns) {
      missedFamilies.push_back(t.bases[i]);
      missing.push_back("Missing " + FamilyText(angle, t.bases[i], t.period) + ": " +
                        WhyItBelongs(t, static_cast<int>(i), r, angle, format) + ".");
    } else {
      missedByPeriod.insert(missedByPeriod.end(), missed.begin(), missed.end());
    }
  }
  if (!missedByPeriod.empty() && periods.empty()) {
    for (const AnswerFamily& f : a.families)
      if (const auto ratio = PeriodRatio(f.period, t.period);
          ratio && *ratio != Rational{1, 1} && noted.emplace(f.text, 0).second)
        periods.push_back("The period of " + f.text + " is " + angle(f.period) +
                          "; the right one is " + angle(t.period) + ".");
  }
  if (!missedByPeriod.empty() && !periods.empty()) {
    // What the answer as a whole misses, in order: a value one family
    // misses another may not. In the interval every such value is named;
    // without one listed there, the members of one turn of the periods.
    std::vector<AnswerValue> inInterval;
    if (r.interval.status == IntervalSolutions::Status::Listed) {
      for (const AnswerValue& l : ListedSolutions(r, t)) {
        const auto member = coverage.Member(l);
        bool covered = !member || coverage.Holds(member->first, member->second, l);
        for (const AnswerValue& b : missedFamilies) covered = covered || SameModulo(l, b, t.period);
        if (!covered) inInterval.push_back(l);
      }
    }
    if (!inInterval.empty()) {
      std::string list;
      for (std::size_t i = 0; i < inInterval.size(); ++i)
        list += (i > 0 ? ", " : "") + angle(inInterval[i]);
      periods.push_back("So in " + BoundsText(r) + " it misses " + list + ".");
    } else {
      std::sort(missedByPeriod.begin(), missedByPeriod.end(),
                [](const AnswerValue& x, const AnswerValue& y) { return x.radians < y.radians; });
      periods.push_back("So it misses " + JoinValues(angle, missedByPeriod) + ".");
    }
  }

  AnswerCheck c;
  if (!wrong.empty()) {
    c = Verdicted(Verdict::Wrong, "Not all of these solve it.");
    c.notes = wrong;
    c.notes.insert(c.notes.end(), missing.begin(), missing.end());
  } else if (!periods.empty() && (!missedByPeriod.empty() || !missing.empty() || anyAdds)) {
    c = Verdicted(Verdict::WrongPeriod, "Wrong period.");
    c.notes = periods;
    c.notes.insert(c.notes.end(), missing.begin(), missing.end());
  } else if (!missing.empty() || !missedByPeriod.empty()) {
    c = Verdicted(Verdict::Incomplete, "Incomplete.");
    c.notes = missing;
  } else if (sameForm) {
    c = Verdicted(Verdict::Correct, "Correct.");
  } else {
    const Explanation e = Explain(r.state, r.radians, kNotePrecision, format);
    const std::string& trueLine = e.exactLine.empty() ? e.generalLine : e.exactLine;
    c = Verdicted(Verdict::Equivalent,
                  "Correct, written differently: the same solutions as " + trueLine + ".");
  }
  c.wrongValues = wrongValues;
  return c;
}

// A solution given exactly that is whole in the unit u (radians in one unit:
// 1° or 1): 30°, or 0 in radians. A whole number stands only for itself there.
bool WholeIn(const AnswerValue& l, double unit) {
  if (!l.piUnits || l.tolerance != 0) return false;
  if (unit == 1.0) return l.piUnits->num == 0;  // constants compared: no fault
  const auto degrees = Times(*l.piUnits, Rational{180, 1});
  return degrees && degrees->den == 1;
}

// Half a unit of the last digit of one number as written, in radians: how
// far the solution it rounds may lie; 0 for any other text.
double HalfUnit(const AnswerValue& v) {
  if (v.decimals < 0) return 0;
  return v.decimals == 0 ? 0.5 * v.unit : v.tolerance;  // constants and a tolerance: finite
}

// Whether the written value v stands for the solution l: the same value
// (exactly, or within the tolerance of a decimal), or, for a whole number,
// l rounded to the nearest unit when l is not whole itself (79° for 78.69°,
// 113° for 112.5°; never 31° for 30°). A tie is taken either way: half up
// as schools round, or to even as the fields write it.
bool StandsFor(const AnswerValue& v, const AnswerValue& l) {
  if (Same(v, l)) return true;
  if (v.decimals != 0 || WholeIn(l, v.unit)) return false;
  return std::fabs(v.radians - l.radians) <= HalfUnit(v) + Slack(v, l);
}

// Radians either side of v within which every solution it may stand for lies.
double Reach(const AnswerValue& v) {
  const double half = HalfUnit(v) + v.tolerance;
  // Slack(v, l) for every l within half of v, with room to spare.
  return half + 2 * kRelativeSlack * (1 + 2 * std::fabs(v.radians) + half);
}

// Which listed solution each written value stands for, one solution for
// one value. Method: each value's reach is an interval around it, the
// listed values are ascending; taking the values in the order of their
// intervals' right ends, each gets the first free solution its interval
// holds that it stands for, which makes the largest matching there is;
// the next free solution after an index is found by path halving, so that
// the whole is O((N + M) log N). Then a value whose nearest solution in its
// reach is still free moves to it, so that notes name what a student meant.
std::vector<std::size_t> MatchValues(const std::vector<AnswerValue>& values,
                                     const std::vector<AnswerValue>& listed) {
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::vector<std::size_t> match(values.size(), kNone);
  std::vector<std::size_t> next(listed.size() + 1);  // the next free index at or after i
  std::iota(next.begin(), next.end(), std::size_t{0});
  const auto freeFrom = [&](std::size_t i) {
    while (next[i] != i) {
      next[i] = next[next[i]];
      i = next[i];
    }
    return i;
  };
  // The listed values' radians side by side, searched from where the last
  // search ended: an ascending answer walks the list once.
  std::vector<double> at(listed.size());
  for (std::size_t j = 0; j < listed.size(); ++j) at[j] = listed[j].radians;
  std::size_t last = 0;
  const auto firstAtOrAbove = [&](double x) {
    std::size_t lo = 0, hi = at.size();
    if (last < at.size() && at[last] < x) {
      // Galloping from the last position: steps 1, 2, 4, ... then bisection.
      lo = last + 1;
      std::size_t step = 1;
      while (lo + step < at.size() && at[lo + step] < x) {
        lo += step + 1;
        step *= 2;
      }
      hi = std::min(at.size(), lo + step + 1);
    }
    last = static_cast<std::size_t>(std::lower_bound(at.begin() + lo, at.begin() + hi, x) -
                                    at.begin());
    return last;
  };
  std::vector<std::size_t> order(values.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::vector<double> right(values.size());
  for (std::size_t i = 0; i < values.size(); ++i)
    right[i] = values[i].radians + Reach(values[i]);  // finite values and reaches
  if (!std::is_sorted(right.begin(), right.end()))
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return right[a] < right[b]; });
  std::vector<bool> taken(listed.size(), false);
  for (std::size_t i : order) {
    const AnswerValue& v = values[i];
    for (std::size_t j = freeFrom(firstAtOrAbove(v.radians - Reach(v)));
         j < listed.size() && at[j] <= right[i]; j = freeFrom(j + 1)) {
      if (!StandsFor(v, listed[j])) continue;
      match[i] = j;
      taken[j] = true;
      next[j] = j + 1;
      break;
    }
  }
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (match[i] == kNone) continue;
    const AnswerValue& v = values[i];
    const double here = std::fabs(v.radians - listed[match[i]].radians);
    for (std::size_t j : {match[i] - 1, match[i] + 1}) {
      if (j >= listed.size() || taken[j] || !StandsFor(v, listed[j])) continue;
      if (std::fabs(v.radians - listed[j].radians) >= here) continue;
      taken[match[i]] = false;
      taken[j] = true;
      match[i] = j;
      break;
    }
  }
  return match;
}

// The listed solution nearest v within radians `reach`, a free one before
// one that another value stands for; listed.size() when none lies there.
std::size_t Nearest(const AnswerValue& v, double reach, const std::vector<AnswerValue>& listed,
                    const std::vector<bool>& found, bool wholeMayRound) {
  const auto from = std::lower_bound(listed.begin(), listed.end(), v.radians - reach,
                                     [](const AnswerValue& l, double y) { return l.radians < y; });
  std::size_t best = listed.size();
  double bestDistance = 0;
  bool bestFree = false;
  for (auto it = from; it != listed.end() && it->radians <= v.radians + reach; ++it) {
    const std::size_t j = static_cast<std::size_t>(it - listed.begin());
    if (!wholeMayRound && WholeIn(*it, v.unit)) continue;
    const double d = std::fabs(it->radians - v.radians);
    const bool isFree = !found[j];
    if (best == listed.size() || (isFree && !bestFree) ||
        (isFree == bestFree && d < bestDistance)) {
      best = j;
      bestDistance = d;
      bestFree = isFree;
    }
  }
  return best;
}

// Whether the values are the listed solutions, each standing for one and
// every solution with a value (a value written twice allowed): the verdict
// "Correct." of CheckValues, without the notes' texts.
bool ListsTheSolutions(const Answer& a, const std::vector<AnswerValue>& listed) {
  const std::vector<std::size_t> match = MatchValues(a.values, listed);
  std::vector<bool> found(listed.size(), false);
  for (std::size_t j : match)
    if (j < listed.size()) found[j] = true;
  if (std::find(found.begin(), found.end(), false) != found.end()) return false;
  for (std::size_t i = 0; i < a.values.size(); ++i) {
    if (match[i] < listed.size()) continue;
    const std::size_t again = Nearest(a.values[i], Reach(a.values[i]), listed, found, true);
    if (again >= listed.size() || !StandsFor(a.values[i], listed[again])) return false;
  }
  return true;
}

// Whether plain numbers may be the listed solutions in the other unit, as
// a cheap test before the answer is read again in that unit: a number read
// in the other unit is the same number times the ratio of the units, so
// each value must lie that way within twice its reach (with room for the
// ulps of the two readings) of a listed solution. A long list of wrong
// numbers fails at its first value, where reading it again would be most of
// the judging.
bool MayBeInTheOtherUnit(const Answer& a, const std::vector<AnswerValue>& listed, bool radians) {
  const double scale = radians ? kDegree : 1 / kDegree;
  for (const AnswerValue& v : a.values) {
    // Products of finite values: an infinity here only widens the test,
    // which the reading in the other unit then decides.
    const double x = v.radians * scale;
    const double margin = 2 * Reach(v) * scale + 1e-6 * (1 + std::fabs(x));
    const auto at =
        std::lower_bound(listed.begin(), listed.end(), x - margin,
                         [](const AnswerValue& l, double low) { return l.radians < low; });
    if (at == listed.end() || !(at->radians <= x + margin)) return false;
  }
  return true;
}

// A family's base written as one whole number stands, as a listed value
// does, for a true base that is not whole rounded to the nearest unit
// ("79° + 180°k" for tan θ = 5, as the general solution reads at 0
// decimals; "120°k" for 119.8° + 120°k): the answer with each such base
// replaced by the member of the true family it rounds, or nothing when no
// base is such. Where a whole number rounds members of two true families (a
// period below two units), the family no other base of the answer stands
// for is taken, and of those the nearest member.
std::optional<Answer> RoundedBases(const Answer& a, const Truth& t) {
  std::vector<bool> taken(t.bases.size(), false);
  for (const AnswerFamily& f : a.families)
    for (std::size_t i = 0; i < t.bases.size(); ++i)
      if (SameModulo(f.base, t.bases[i], t.period)) taken[i] = true;
  std::optional<Answer> rounded;
  for (std::size_t n = 0; n < a.families.size(); ++n) {
    const AnswerValue& base = a.families[n].base;
    if (base.decimals != 0 || IsSolution(t, base)) continue;
    std::optional<AnswerValue> best;
    std::size_t bestFamily = 0;
    for (std::size_t i = 0; i < t.bases.size(); ++i) {
      // A non-finite or huge quotient of finite values fails the range test.
      const double j = std::round((base.radians - t.bases[i].radians) / t.period.radians);
      if (!(std::fabs(j) < 0x1p53)) continue;
      const AnswerValue m = PlusTimes(t.bases[i], static_cast<std::int64_t>(j), t.period);
      if (!StandsFor(base, m)) continue;
      const bool better =
          !best || (taken[bestFamily] && !taken[i]) ||
          (taken[bestFamily] == taken[i] &&
           std::fabs(m.radians - base.radians) < std::fabs(best->radians - base.radians));
      if (better) {
        best = m;
        bestFamily = i;
      }
    }
    if (!best) continue;
    if (!rounded) rounded = a;
    rounded->families[n].base = *best;
    taken[bestFamily] = true;
  }
  return rounded;
}

AnswerCheck CheckValues(const Answer& a, const Truth& t, const RequestRecord& r,
                        const AngleWriter& angle, const LeftSide& left) {
  if (r.interval.status != IntervalSolutions::Status::Listed) {
    AnswerCheck c = Verdicted(Verdict::Unreadable, "Nothing to check against.");
    c.notes.push_back("The interval's solutions are not listed: " + r.intervalText + ".");
    return c;
  }
  const double factor = AngleFactor(r.radians);
  const bool exact = std::any_of(a.values.begin(), a.values.end(),
                                 [](const AnswerValue& v) { return v.tolerance == 0; });
  const std::vector<AnswerValue> listed = ListedSolutions(r, t, exact);
  const auto shown = [&](std::size_t j) {
    return angle(exact ? listed[j] : ExactListed(listed[j], t));
  };
  const std::vector<std::size_t> match = MatchValues(a.values, listed);
  std::vector<bool> found(listed.size(), false);
  std::vector<std::size_t> standsFor(listed.size(), a.values.size());  // the value of each
  for (std::size_t i = 0; i < a.values.size(); ++i)
    if (match[i] < listed.size()) {
      found[match[i]] = true;
      standsFor[match[i]] = i;
    }
  std::vector<std::string> wrong, outside, rounding, repeated;
  std::vector<double> wrongValues;
  bool rounded = false;  // a whole number stands for a solution that is not whole
  bool allWhole = true;
  for (std::size_t i = 0; i < a.values.size(); ++i) {
    const AnswerValue& v = a.values[i];
    allWhole = allWhole && v.decimals == 0;
    if (match[i] < listed.size()) {
      rounded = rounded || !Same(v, listed[match[i]]);
      continue;
    }
    // Written again: a solution another value already stands for.
    const std::size_t again = Nearest(v, Reach(v), listed, found, true);
    if (again < listed.size() && found[again] && StandsFor(v, listed[again])) {
      const std::string& other = a.values[standsFor[again]].text;
      repeated.push_back(other == v.text ? v.text + " is written twice."
                                         : v.text + " and " + other + " stand for one solution, " +
                                               shown(again) + ".");
      continue;
    }
    if (IsSolution(t, v)) {
      outside.push_back(v.text + " solves the equation but lies outside " + BoundsText(r) + ".");
      continue;
    }
    wrongValues.push_back(v.radians / factor);
    // One number near a solution, or a decimal, is that solution rounded
    // wrongly: the nearest one it may stand for is named.
    const double half = HalfUnit(v) > 0 ? HalfUnit(v) : v.tolerance;
    const std::size_t near =
        half > 0 ? Nearest(v, 4 * half + kRelativeSlack * (1 + 2 * std::fabs(v.radians)), listed,
                           found, v.decimals != 0)
                 : listed.size();
    if (near < listed.size()) {
      rounding.push_back(v.text + " is not " + shown(near) + " rounded to the digits written.");
      continue;
    }
    wrong.push_back(v.text + " does not solve it: " + left.At(v) + ".");
  }
  std::string missingNote;
  bool anyMissed = false;
  for (std::size_t j = 0; j < listed.size(); ++j) {
    if (found[j]) continue;
    missingNote += (anyMissed ? ", " : "Missing in " + BoundsText(r) + ": ") + shown(j);
    anyMissed = true;
  }
  if (anyMissed) missingNote += ".";
  if (!wrong.empty() || !outside.empty() || !rounding.empty()) {
    AnswerCheck w = Verdicted(Verdict::Wrong, "Not all of these are solutions in the interval.");
    for (auto* group : {&wrong, &outside, &rounding, &repeated})
      w.notes.insert(w.notes.end(), group->begin(), group->end());
    if (anyMissed) w.notes.push_back(missingNote);
    w.wrongValues = std::move(wrongValues);
    return w;
  }
  if (anyMissed) {
    AnswerCheck w = Verdicted(Verdict::Incomplete, "Incomplete.");
    w.notes.push_back(missingNote);
    w.notes.insert(w.notes.end(), repeated.begin(), repeated.end());
    return w;
  }
  AnswerCheck c = Verdicted(
      Verdict::Correct, rounded && allWhole ? (r.radians ? "Correct to the nearest whole number."
                                                         : "Correct to the nearest degree.")
                                            : "Correct.");
  c.notes = std::move(repeated);
  return c;
}

}  // namespace

std::string_view VerdictKey(Verdict v) {
  switch (v) {
    case Verdict::Correct:
      return "correct";
    case Verdict::Equivalent:
      return "equivalent";
    case Verdict::Incomplete:
      return "incomplete";
    case Verdict::Wrong:
      return "wrong";
    case Verdict::WrongPeriod:
      return "wrong_period";
    case Verdict::Unreadable:
      break;
  }
  return "unreadable";
}

namespace {

AnswerCheck Judge(const RequestRecord& record, std::string_view answer, std::int32_t precision,
                  const NumberFormat& format) {
  if (!record.complete || record.outcome == RequestOutcome::InputError) {
    AnswerCheck c = Verdicted(Verdict::Unreadable, "Nothing to check against.");
    c.notes.push_back("Solve an equation first.");
    return c;
  }
  const Answer a = ReadAnswer(answer, record.radians);
  if (a.kind == Answer::Kind::Unreadable) {
    return Verdicted(Verdict::Unreadable, "Unreadable: reading stopped at character " +
                                              std::to_string(a.stoppedAt) + ", where " + a.problem +
                                              " was expected.");
  }
  const Truth t = TruthOf(record);
  const AngleWriter angle(record.radians, std::max({3, precision, WrittenDecimals(answer)}),
                          format);
  if (!t.solvable) {
    const Explanation e = Explain(record.state, record.radians, kNotePrecision, format);
    if (a.kind == Answer::Kind::NoSolution) {
      AnswerCheck c = Verdicted(Verdict::Correct, "Correct.");
      if (!e.reason.empty()) c.notes.push_back(e.reason);
      return c;
    }
    AnswerCheck c = Verdicted(Verdict::Wrong, "Not all of these solve it.");
    c.notes.push_back("The equation has no solution: " + e.reason);
    for (const AnswerValue& v : a.values)
      c.wrongValues.push_back(v.radians / AngleFactor(record.radians));
    return c;
  }
  if (a.kind == Answer::Kind::NoSolution) {
    const bool emptyInterval = record.interval.status == IntervalSolutions::Status::Listed &&
                               record.interval.values.empty();
    if (emptyInterval) {
      AnswerCheck c = Verdicted(Verdict::Correct, "Correct.");
      c.notes.push_back("No solution lies in " + BoundsText(record) + ".");
      return c;
    }
    AnswerCheck c = Verdicted(Verdict::Wrong, "There are solutions.");
    const Explanation e = Explain(record.state, record.radians, kNotePrecision, format);
    c.notes.push_back("The solutions are " + (e.exactLine.empty() ? e.generalLine : e.exactLine) +
                      ".");
    if (!record.interval.values.empty())
      c.notes.push_back("In " + BoundsText(record) + ": " + record.intervalText + ".");
    return c;
  }
  const LeftSide left(record, angle, format);
  const std::optional<Answer> rounded =
      a.kind == Answer::Kind::Families ? RoundedBases(a, t) : std::nullopt;
  AnswerCheck c = a.kind == Answer::Kind::Families
                      ? CheckFamilies(rounded ? *rounded : a, t, record, angle, left, format)
                      : CheckValues(a, t, record, angle, left);
  if (rounded && (c.verdict == Verdict::Correct || c.verdict == Verdict::Equivalent))
    c = Verdicted(Verdict::Correct, record.radians ? "Correct to the nearest whole number."
                                                   : "Correct to the nearest degree.");
  const bool right = c.verdict == Verdict::Correct || c.verdict == Verdict::Equivalent;
  const bool degreeMark =
      answer.find("°") != std::string_view::npos || answer.find("º") != std::string_view::npos;
  const bool plainNumbers = std::all_of(a.values.begin(), a.values.end(),
                                        [](const AnswerValue& v) { return v.decimals >= 0; });
  if (right && record.radians && degreeMark) {
    // Judged in the unit written, and told which unit the exercise wants.
    c.notes.push_back("Correct, but the exercise asks for radians.");
  } else if (!right && a.kind == Answer::Kind::Values && plainNumbers && !degreeMark) {
    // Plain numbers that are the solutions in the other unit.
    const std::vector<AnswerValue> listed =
        record.interval.status == IntervalSolutions::Status::Listed ? ListedSolutions(record, t)
                                                                    : std::vector<AnswerValue>{};
    const bool may = !listed.empty() && MayBeInTheOtherUnit(a, listed, record.radians);
    const Answer other = may ? ReadAnswer(answer, !record.radians) : Answer{};
    if (may && other.kind == Answer::Kind::Values && ListsTheSolutions(other, listed))
      c.notes.push_back(record.radians ? "These look like degrees: the exercise asks for radians."
                                       : "These look like radians: the exercise asks for degrees.");
  }
  return c;
}

}  // namespace

// A request that went through can still have families that overflow (an n
// near the smallest double): the verdict then says so instead of raising a
// fault, since judging never changes what the request showed.
AnswerCheck CheckAnswer(const RequestRecord& record, std::string_view answer,
                        std::int32_t precision, const NumberFormat& format) {
  try {
    return Judge(record, answer, precision, format);
  } catch (const ArithmeticFault& fault) {
    AnswerCheck c = Verdicted(Verdict::Unreadable, "This answer cannot be checked.");
    c.notes.push_back(std::string("The solutions cannot be written: ") + fault.what() + ".");
    return c;
  }
}

}  // namespace quelmar
