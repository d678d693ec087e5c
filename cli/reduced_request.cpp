// SPDX-License-Identifier: GPL-3.0-or-later
#include "reduced_request.h"

#include <algorithm>
#include <new>

#include "input/text_fields.h"
#include "present/exact_text.h"
#include "present/explain.h"
#include "present/fault_report.h"
#include "present/format_result.h"
#include "present/messages.h"
#include "present/recording_view.h"
#include "present/solve_request.h"
#include "reduce/family_union.h"
#include "solver/equation_state.h"
#include "solver/exact_interval.h"
#include "solver/function_table.h"

namespace quelmar::cli {

namespace {

// Solves a reduced line by running its basic equations through RunSolveRequest and merging the
// results into one Outcome. RunReduced gathers solutions, principal values and families over a
// loop, then sorts them, removes duplicates and writes the texts with ListText and FamiliesLine.
// Exact values in units of π decide the merge only while every list gathered has them; otherwise
// the doubles do. The reducer hook is a plain global that RunReduced itself does not call: it
// takes a finished Reduction.
ReduceFn g_reduce = nullptr;

// One solution of the union: its double as listed, and its exact value in
// units of π where the basic equation's list was exact.
struct Solution {
  double value;
  // Holds a default value when the part's list was not exact, so read it only while listExact is
  // true.
  Rational exact;
};

std::string ListText(const std::vector<double>& values, std::int32_t precision, bool radians,
                     const NumberFormat& format) {
  if (values.empty()) return std::string(kEmptyListText);
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += kListSeparator;
    AppendFormattedResult(text, values[i], precision, format);
    text += UnitMark(radians);
  }
  return text;
}

// "θ = 90°·m", "θ = π/6 + 2π·m or θ = 5π/6 + 2π·m, m ∈ ℤ".
std::string FamiliesLine(const std::vector<ExactPiFamily>& families, bool radians, char separator) {
  std::string line;
  for (const ExactPiFamily& f : families) {
    if (!line.empty()) line += " or ";
    line += "θ = ";
    // A zero base is left out, so a family through 0 reads as its period times m alone.
    if (f.base.num != 0) line += ExactAngleText(f.base, radians, separator) + " + ";
    line += ExactAngleText(f.period, radians, separator) + "·m";
  }
  return line.empty() ? line : line + ", m ∈ ℤ";
}

}  // namespace

void SetReducer(ReduceFn reduce) { g_reduce = reduce; }
ReduceFn Reducer() { return g_reduce; }

void RunReduced(const Request& request, const Reduction& reduction, const NumberFormat& format,
                Outcome& out) {
  // A unit or bound set by the reduction wins over the request's own.
  const bool radians = reduction.radians.value_or(request.radians);
  const std::string& t1 = reduction.theta1 ? *reduction.theta1 : request.texts[4];
  const std::string& t2 = reduction.theta2 ? *reduction.theta2 : request.texts[5];
  std::vector<Solution> solutions;
  std::vector<double> principals;
  std::vector<ExactPiFamily> families;
  bool listExact = true, familiesExact = true, anySolved = false;
  std::string listReason;  // a part's "Too many solutions to list"
  Explanation e;
  e.equation = *request.equation;
  e.steps = reduction.steps;
  std::vector<std::string> notes;
  out.kind = Outcome::Kind::Solved;
  try {
    for (const BasicEquation& basic : reduction.equations) {
      ReducedPart part;
      part.equation = basic.text;
      // Such an equation is not solved: its note stands in for a result and is also kept for the
      // explanation's reason or note.
      if (basic.outOfRange || basic.leftOut) {
        part.note = basic.note;
        notes.push_back(basic.note);
        e.steps.push_back(basic.note);
        out.reduced.push_back(std::move(part));
        continue;
      }
      // The coefficient a is fixed at 1, since a basic equation brings only b, n and k; all parts
      // share the same bounds.
      const std::array<std::string, 6> texts = {"1", basic.b, basic.n, basic.k, t1, t2};
      EquationState state;
      state.sFunction = RowOf(basic.function).name;
      state.iPrecision = request.precision;
      TextFields fields = TextFields::Over(texts, radians);
      RecordingView view;
      RequestRecord record;
      const RequestOutcome o = RunSolveRequest(state, fields, view, format, &record);
      // One refused part refuses the whole line, so the parts gathered before it are dropped.
      if (o == RequestOutcome::InputError) {
        out.kind = Outcome::Kind::InputError;
        out.message = view.boxes.back().text;
        out.field = fields.focus.value_or(Field::A);
        out.reduced.clear();
        return;
      }
      if (request.explain) {
        // This part hides the ReducedPart of the same name until the block ends.
        const Explanation part = Explain(record, format);
        e.steps.push_back(basic.text + ":");
        for (const std::string& s : part.steps) e.steps.push_back("  " + s);
        if (!part.solvable) e.steps.push_back("  " + part.reason);
      }
      // The other parts may still have solutions, so the loop goes on. This note is not added to
      // notes, which is why the general reason further down is needed.
      if (o == RequestOutcome::NoSolution) {
        part.note = basic.text + ": no solution";
        out.reduced.push_back(std::move(part));
        continue;
      }
      anySolved = true;
      part.principal = view.principal;
      part.interval = view.interval;
      principals.push_back(record.state.rPSolution);
      if (record.exact) {
        for (int i = 0; i < record.exact->count; ++i) families.push_back(record.exact->families[i]);
      } else {
        // A union without this part's families would be incomplete, so one inexact part rules out
        // the merged general solution.
        familiesExact = false;
      }
      if (record.interval.status != IntervalSolutions::Status::Listed) {
        // This part adds nothing to solutions; its text later replaces the whole united list, and
        // with several such parts the last one's text is shown.
        listReason = record.intervalText;
      } else {
        // Once false it stays false, because exact and inexact solutions cannot be compared
        // exactly with each other.
        listExact = listExact && record.intervalExact;
        for (std::size_t i = 0; i < record.interval.values.size(); ++i)
          solutions.push_back({record.interval.values[i],
                               record.intervalExact ? record.exactInterval[i] : Rational{}});
      }
      out.reduced.push_back(std::move(part));
    }
    if (!anySolved) {
      out.kind = Outcome::Kind::NoSolution;
      if (request.explain) {
        e.solvable = false;
        std::string reason;
        for (const std::string& n : notes) reason += (reason.empty() ? "" : "; ") + n;
        e.reason = reason.empty() ? "no basic equation has a solution" : reason;
        out.explanation = std::move(e);
      }
      return;
    }
    // Listed once, ascending: exactly compared where every list was exact,
    // else as the doubles listed.
    if (listExact) {
      // The sign of the difference gives the order: 1/6 − 5/6 is negative, so π/6 comes before
      // 5π/6.
      std::sort(solutions.begin(), solutions.end(), [](const Solution& a, const Solution& b) {
        return Minus(a.exact, b.exact).value_or(Rational{}).num < 0;
      });
      // unique drops only neighbours, so the sort must come first: 30°, 150° and 150°, 210° unite
      // to 30°, 150°, 210°.
      solutions.erase(
          std::unique(solutions.begin(), solutions.end(),
                      [](const Solution& a, const Solution& b) { return a.exact == b.exact; }),
          solutions.end());
    } else {
      std::sort(solutions.begin(), solutions.end(),
                [](const Solution& a, const Solution& b) { return a.value < b.value; });
      // Equality here has no tolerance: doubles one rounding step apart stay two entries.
      solutions.erase(
          std::unique(solutions.begin(), solutions.end(),
                      [](const Solution& a, const Solution& b) { return a.value == b.value; }),
          solutions.end());
    }
    std::vector<double> values;
    for (const Solution& s : solutions) values.push_back(s.value);
    out.interval =
        listReason.empty() ? ListText(values, request.precision, radians, format) : listReason;
    std::sort(principals.begin(), principals.end());
    // Principals are gathered as doubles only, so they are compared that way even when the lists
    // are exact.
    principals.erase(std::unique(principals.begin(), principals.end()), principals.end());
    out.principal = ListText(principals, request.precision, radians, format);
    if (!request.explain) return;
    e.solvable = true;
    std::optional<std::vector<ExactPiFamily>> merged;
    // Without a union the general lines and the "Together" step are left out; the solutions are
    // still listed.
    if (familiesExact) merged = UnionOfFamilies(families);
    if (merged) {
      for (const ExactPiFamily& f : *merged) {
        SolutionFamily s;
        // The number falls back to 0 where NearestInUnit gives none; the texts below come from the
        // exact values and do not depend on it.
        s.base = NearestInUnit(f.base, radians).value_or(0);
        s.period = NearestInUnit(f.period, radians).value_or(0);
        s.baseText = ExactAngleText(f.base, radians, format.decimalSeparator);
        s.periodText = ExactAngleText(f.period, radians, format.decimalSeparator);
        e.general.push_back(s);
        e.exact.push_back({s.baseText, s.periodText});
      }
      e.generalLine = FamiliesLine(*merged, radians, format.decimalSeparator);
      e.steps.push_back("Together: " + e.generalLine);
    }
    e.steps.push_back("Solutions: " + out.interval);
    for (const std::string& n : notes) e.note += (e.note.empty() ? "" : "; ") + n;
    // Both conditions count: an unlisted part is absent from solutions, so an exact text would
    // pass off a partial list as the full one.
    if (listExact && listReason.empty()) {
      std::vector<Rational> exact;
      for (const Solution& s : solutions) exact.push_back(s.exact);
      out.exactInterval = ExactListText(exact, radians, format.decimalSeparator);
    }
    // Handed over last, so a fault thrown earlier leaves no half-built explanation in out.
    out.explanation = std::move(e);
  } catch (const std::bad_alloc&) {
    // Running out of memory is left to the caller; this handler must precede the one for
    // std::exception, its base class.
    throw;
  } catch (const std::exception& fault) {
    // Parts finished before the fault stay in out.reduced, unlike after an input error.
    out.kind = Outcome::Kind::Fault;
    out.message = FailureMessage(fault);
  }
}

}  // namespace quelmar::cli
