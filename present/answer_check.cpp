// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/answer_check.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <set>

#include "input/answer_reader.h"
#include "present/exact_text.h"
#include "present/explain.h"
#include "present/format_result.h"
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
  double d = std::fmod(a.radians - b.radians, period.radians);
  if (d < 0) d += period.radians;
  const double distance = std::min(d, period.radians - d);
  return distance <= Slack(a, b);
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

// The exact or decimal text of an angle in the display unit.
class AngleWriter {
 public:
  AngleWriter(bool radians, std::int32_t precision, const NumberFormat& format)
      : radians_(radians), precision_(precision), format_(format) {}

  std::string operator()(const AnswerValue& v) const {
    // Exact values as a key writes them: π/6, 22.5°, 100/3°.
    if (v.piUnits && v.tolerance == 0) return ExactFieldText(*v.piUnits, radians_, 3, format_);
    return Number(v.radians / AngleFactor(radians_)) + Unit();
  }
  std::string Number(double v) const {
    if (!std::isfinite(v) || std::fabs(v) >= 1e15) return v != v ? "undefined" : "±∞";
    return FormatResult(v, precision_, format_);
  }
  std::string Unit() const { return std::string(UnitMark(radians_)); }

 private:
  bool radians_;
  std::int32_t precision_;
  const NumberFormat& format_;
};

// The left side a·f(nθ + k) at an angle, in the display unit's words:
// "2·sin(3·50° + 30°) = 0".
class LeftSide {
 public:
  LeftSide(const RequestRecord& record, const AngleWriter& angle, std::int32_t precision,
           const NumberFormat& format)
      : r_(record), angle_(angle) {
    const std::string equation = EquationText(record.state, record.radians, precision, format);
    const std::size_t eq = equation.rfind(" = ");
    left_ = equation.substr(0, eq);
    right_ = eq == std::string::npos ? "" : equation.substr(eq + 3);
  }

  std::string At(const AnswerValue& theta) const {
    double value = Value(theta.radians);
    // sin(180°) is 1.2E-16 in doubles: what rounding leaves of a zero is 0.
    if (std::fabs(value) < kRelativeSlack * (1 + std::fabs(r_.state.rA))) value = 0;
    std::string written = theta.text.empty() ? angle_(theta) : theta.text;
    std::string text;
    for (std::size_t i = 0; i < left_.size();) {
      if (left_.compare(i, 2, "θ") == 0) {
        const bool factor = i > 0 && (std::isdigit(static_cast<unsigned char>(left_[i - 1])) ||
                                      left_[i - 1] == ')' || left_.compare(i - 2, 2, "π") == 0 ||
                                      left_.compare(i - 3, 3, "√") == 0);
        // "sin(θ)" holds its own brackets: sin(-30°), not sin((-30°)).
        const bool enclosed =
            i > 0 && left_[i - 1] == '(' && i + 2 < left_.size() && left_[i + 2] == ')';
        const std::string value = enclosed ? written : Bracketed(written);
        text += factor ? "·" + value : value;
        i += 2;
      } else {
        text += left_[i++];
      }
    }
    return text + " = " + angle_.Number(value) + ", not " + right_;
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
  const RequestRecord& r_;
  const AngleWriter& angle_;
  std::string left_, right_;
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
std::string WhyItBelongs(const Truth& t, int family, const RequestRecord& r, std::int32_t precision,
                         const NumberFormat& format) {
  const GeneralSolution& g = t.general;
  const FunctionRow& row = RowOf(g.function);
  const AngleWriter angle(r.radians, precision, format);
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
  const std::string argument = ArgumentText(r.state, r.radians, precision, format);
  if (argument != "θ") {
    const AnswerValue period =
        g.exact ? Exact(g.exactX[family].period) : Approximate(g.x[family].period);
    out += ", so " + argument + " = " + angle(x) + " + " + angle(period) + "·m";
  }
  return out;
}

AnswerCheck CheckFamilies(const Answer& a, const Truth& t, const RequestRecord& r,
                          std::int32_t precision, const NumberFormat& format) {
  const AngleWriter angle(r.radians, precision, format);
  const LeftSide left(r, angle, precision, format);

  std::vector<std::string> wrong, periods;
  std::vector<double> wrongValues;
  std::int64_t turns = 1;       // lcm of the u of every u/v
  std::set<std::string> noted;  // families whose period has a note: "±c" is one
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
      if (noted.insert(f.text).second) periodNotes.push_back({f.text, f.period, {}});
      for (PeriodNote& n : periodNotes)
        if (n.text == f.text)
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
  std::vector<std::string> missing;
  std::vector<AnswerValue> missedByPeriod;
  for (std::size_t i = 0; i < t.bases.size(); ++i) {
    std::vector<AnswerValue> missed;
    for (std::int64_t j = 0; j < turns; ++j) {
      const AnswerValue m = PlusTimes(t.bases[i], j, t.period);
      bool covered = false;
      for (const AnswerFamily& f : a.families)
        if (SameModulo(m, f.base, f.period)) covered = true;
      if (!covered) missed.push_back(m);
    }
    if (missed.empty()) continue;
    if (static_cast<std::int64_t>(missed.size()) == turns) {
      missing.push_back("Missing " + FamilyText(angle, t.bases[i], t.period) + ": " +
                        WhyItBelongs(t, static_cast<int>(i), r, precision, format) + ".");
    } else {
      missedByPeriod.insert(missedByPeriod.end(), missed.begin(), missed.end());
    }
  }
  if (!missedByPeriod.empty() && periods.empty()) {
    for (const AnswerFamily& f : a.families)
      if (const auto ratio = PeriodRatio(f.period, t.period);
          ratio && *ratio != Rational{1, 1} && noted.insert(f.text).second)
        periods.push_back("The period of " + f.text + " is " + angle(f.period) +
                          "; the right one is " + angle(t.period) + ".");
  }
  if (!missedByPeriod.empty() && !periods.empty()) {
    // What the answer as a whole misses, in order: a value one family
    // misses another may not.
    std::sort(missedByPeriod.begin(), missedByPeriod.end(),
              [](const AnswerValue& x, const AnswerValue& y) { return x.radians < y.radians; });
    periods.push_back("So it misses " + JoinValues(angle, missedByPeriod) + ".");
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
    const Explanation e = Explain(r.state, r.radians, precision, format);
    const std::string& trueLine = e.exactLine.empty() ? e.generalLine : e.exactLine;
    c = Verdicted(Verdict::Equivalent,
                  "Correct, written differently: the same solutions as " + trueLine + ".");
  }
  c.wrongValues = wrongValues;
  return c;
}

AnswerCheck CheckValues(const Answer& a, const Truth& t, const RequestRecord& r,
                        std::int32_t precision, const NumberFormat& format) {
  const AngleWriter angle(r.radians, precision, format);
  const LeftSide left(r, angle, precision, format);
  if (r.interval.status != IntervalSolutions::Status::Listed) {
    AnswerCheck c = Verdicted(Verdict::Unreadable, "Nothing to check against.");
    c.notes.push_back("The interval's solutions are not listed: " + r.intervalText + ".");
    return c;
  }
  const double factor = AngleFactor(r.radians);
  // The listed solutions, exact where a family gives them exactly.
  std::vector<AnswerValue> listed;
  for (double v : r.interval.values) {
    AnswerValue l = Approximate(Mul(v, factor));
    for (const AnswerValue& b : t.bases) {
      if (!b.piUnits || !t.period.piUnits) continue;
      const double m = std::round((l.radians - b.radians) / t.period.radians);
      const AnswerValue exact = PlusTimes(b, static_cast<std::int64_t>(m), t.period);
      if (exact.piUnits && Same(exact, l)) l = exact;
    }
    listed.push_back(l);
  }
  std::vector<bool> found(listed.size(), false);
  std::vector<std::string> wrong, outside, rounding;
  AnswerCheck c;
  for (const AnswerValue& v : a.values) {
    bool matched = false;
    for (std::size_t i = 0; i < listed.size(); ++i) {
      if (Same(v, listed[i])) {
        found[i] = true;
        matched = true;
      }
    }
    if (matched) continue;
    const double shown = v.radians / factor;
    if (IsSolution(t, v)) {
      outside.push_back(v.text + " solves the equation but lies outside " + BoundsText(r) + ".");
      continue;
    }
    c.wrongValues.push_back(shown);
    bool near = false;
    if (v.tolerance > 0) {
      for (const AnswerValue& l : listed) {
        if (std::fabs(v.radians - l.radians) <= 4 * v.tolerance + Slack(v, l)) {
          rounding.push_back(v.text + " is not " + angle(l) + " rounded to the digits written.");
          near = true;
          break;
        }
      }
    }
    // A whole number is read as exact; one within half a unit of a
    // solution is that solution rounded without its decimals.
    if (!near && v.tolerance == 0) {
      const double half = 0.5 * factor;
      for (const AnswerValue& l : listed) {
        if (std::fabs(v.radians - l.radians) < half) {
          rounding.push_back(v.text + " is not a solution: " + angle(l) +
                             " is; write the decimals it rounds to.");
          near = true;
          break;
        }
      }
    }
    if (!near) wrong.push_back(v.text + " does not solve it: " + left.At(v) + ".");
  }
  std::vector<AnswerValue> missed;
  for (std::size_t i = 0; i < listed.size(); ++i)
    if (!found[i]) missed.push_back(listed[i]);
  std::string missingNote;
  if (!missed.empty()) {
    missingNote = "Missing in " + BoundsText(r) + ": ";
    for (std::size_t i = 0; i < missed.size(); ++i)
      missingNote += (i ? ", " : "") + angle(missed[i]);
    missingNote += ".";
  }
  if (!wrong.empty() || !outside.empty() || !rounding.empty()) {
    AnswerCheck w = Verdicted(Verdict::Wrong, "Not all of these are solutions in the interval.");
    for (auto* group : {&wrong, &outside, &rounding})
      w.notes.insert(w.notes.end(), group->begin(), group->end());
    if (!missingNote.empty()) w.notes.push_back(missingNote);
    w.wrongValues = c.wrongValues;
    return w;
  }
  if (!missed.empty()) {
    AnswerCheck w = Verdicted(Verdict::Incomplete, "Incomplete.");
    w.notes.push_back(missingNote);
    return w;
  }
  return Verdicted(Verdict::Correct, "Correct.");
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
  const AngleWriter angle(record.radians, precision, format);
  if (!t.solvable) {
    const Explanation e = Explain(record.state, record.radians, precision, format);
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
    const Explanation e = Explain(record.state, record.radians, precision, format);
    c.notes.push_back("The solutions are " + (e.exactLine.empty() ? e.generalLine : e.exactLine) +
                      ".");
    if (!record.interval.values.empty())
      c.notes.push_back("In " + BoundsText(record) + ": " + record.intervalText + ".");
    return c;
  }
  if (a.kind == Answer::Kind::Families) return CheckFamilies(a, t, record, precision, format);
  return CheckValues(a, t, record, precision, format);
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
