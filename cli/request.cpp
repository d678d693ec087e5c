// SPDX-License-Identifier: GPL-3.0-or-later
#include "request.h"

#include <new>

#include "input/equation_reader.h"
#include "input/text_fields.h"
#include "present/exact_text.h"
#include "present/fault_report.h"
#include "present/solve_request.h"
#include "reduced_request.h"
#include "solver/equation_state.h"
#include "solver/function_table.h"

namespace quelmar::cli {

namespace {

// The bounds an interval text stands for, into `taken`; or false with the
// input error in `out`.
bool TakeInterval(const NumberFormat& format, Request& taken, Outcome& out) {
  const EquationReading e = ReadIntervalText(*taken.interval, format, taken.radians);
  if (!e.ok) {
    out.kind = Outcome::Kind::InputError;
    out.message = EquationRefusalMessage(*taken.interval, e, "interval");
    out.intervalRefused = true;
    return false;
  }
  taken.interval.reset();
  taken.texts[4] = *e.theta1;
  taken.texts[5] = *e.theta2;
  if (e.radians) taken.radians = *e.radians;
  return true;
}

// The request the line stands for, into `taken`, or false with the input
// error in `out`. The bounds beside the line count for its unit; an
// interval on the line takes their place. A line the basic reader refuses
// goes to the reducer, when there is one: `reduced` then holds what it made
// of it, and the caller runs it.
bool TakeEquation(const NumberFormat& format, Request& taken, Outcome& out,
                  std::optional<Reduction>& reduced) {
  const EquationContext context{taken.texts[4], taken.texts[5], taken.radians};
  const EquationReading e = ReadEquation(*taken.equation, format, context);
  if (!e.ok) {
    if (const ReduceFn reduce = Reducer()) {
      Reduction r = reduce(*taken.equation, format, context);
      if (r.kind == Reduction::Kind::Reduced) {
        reduced = std::move(r);
        return false;
      }
      if (r.kind == Reduction::Kind::Refused) {
        out.kind = Outcome::Kind::InputError;
        out.message = "equation: " + r.reason;
        out.equationRefused = true;
        return false;
      }
    }
    out.kind = Outcome::Kind::InputError;
    out.message = EquationRefusalMessage(*taken.equation, e);
    out.equationRefused = true;
    return false;
  }
  taken.equation.reset();
  taken.function = RowOf(e.function).name;
  taken.texts[0] = e.a;
  taken.texts[1] = e.b;
  taken.texts[2] = e.n;
  taken.texts[3] = e.k;
  if (e.theta1) {
    taken.texts[4] = *e.theta1;
    taken.texts[5] = *e.theta2;
  }
  if (e.radians) taken.radians = *e.radians;
  return true;
}

}  // namespace

// Returns a copy, because the runner and the outcome it refers to end with this call.
Outcome Run(const Request& request, const NumberFormat& format) {
  RequestRunner runner;
  return runner.Run(request, format);
}

const Outcome& RequestRunner::Run(const Request& given, const NumberFormat& format) {
  Outcome& out = outcome_;
  out.kind = Outcome::Kind::Solved;
  out.message.clear();
  out.field = Field::A;
  out.equationRefused = false;
  out.explanation.reset();
  out.check.reset();
  out.exactPrincipal.clear();
  out.exactInterval.clear();
  out.plainTexts = false;
  view_.message.clear();
  out.intervalRefused = false;
  out.reduced.clear();
  const bool taken = given.equation || given.interval;
  if (taken) {
    fromLine_ = given;
    std::optional<Reduction> reduced;
    if ((given.interval && !TakeInterval(format, fromLine_, out)) ||
        (given.equation && !TakeEquation(format, fromLine_, out, reduced))) {
      out.principal.clear();
      out.interval.clear();
      if (reduced) {
        RunReduced(fromLine_, *reduced, format, out);
        const auto sep = static_cast<unsigned char>(format.decimalSeparator);
        out.plainTexts = false;
        (void)sep;
      }
      return out;
    }
  }
  const Request& request = taken ? fromLine_ : given;
  // The request fills the record's own state, which it keeps without a copy.
  EquationState& state = record_.state;
  state = EquationState{};
  state.sFunction = request.function;
  state.iPrecision = request.precision;
  TextFields fields = TextFields::Over(request.texts, request.radians);
  try {
    switch (RunSolveRequest(state, fields, view_, format, &record_)) {
      case RequestOutcome::Solved:
        out.kind = Outcome::Kind::Solved;
        break;
      case RequestOutcome::InputError:
        out.kind = Outcome::Kind::InputError;
        out.message = view_.message;
        out.field = fields.focus.value_or(Field::A);
        break;
      case RequestOutcome::NoSolution:
        out.kind = Outcome::Kind::NoSolution;
        break;
    }
    // The explanation never changes the outcome: what it cannot write it
    // leaves out with a note.
    if (request.explain && out.kind != Outcome::Kind::InputError)
      out.explanation = Explain(record_, format);
    if (request.explain && out.kind == Outcome::Kind::Solved && record_.exact) {
      out.exactPrincipal =
          ExactAngleText(record_.exact->principal, request.radians, format.decimalSeparator);
      if (record_.intervalExact && record_.interval.status == IntervalSolutions::Status::Listed)
        out.exactInterval =
            ExactListText(record_.exactInterval, request.radians, format.decimalSeparator);
    }
    if (request.answer && out.kind != Outcome::Kind::InputError)
      out.check = CheckAnswer(record_, *request.answer, request.precision, format);
  } catch (const std::bad_alloc&) {
    throw;  // not the request's fault: the program cannot go on
  } catch (const std::exception& e) {
    out.kind = Outcome::Kind::Fault;
    out.message = FailureMessage(e);
  }
  const auto sep = static_cast<unsigned char>(format.decimalSeparator);
  out.plainTexts =
      out.kind == Outcome::Kind::Solved && sep >= 0x20 && sep < 0x80 && sep != '"' && sep != '\\';
  // The record's texts are what the view was shown, at every exit of the
  // request, a fault's too: they are swapped into the outcome, and the
  // buffers go back and forth between the two, keeping their capacity (the
  // next request clears the record).
  out.principal.swap(record_.principalText);
  out.interval.swap(record_.intervalText);
  return out;
}

const std::string& FunctionList() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const std::string list = [] {
    std::string text;
    for (const std::string_view name : FunctionNames) {
      if (!text.empty()) text += ", ";
      text += name;
    }
    return text;
  }();
  return list;
}

// The name goes in as given, control characters included; a caller that needs a single line passes
// the result through OneLine.
std::string UnknownFunctionMessage(const std::string& name) {
  return "unknown function \"" + name + "\" (" + FunctionList() + ")";
}

std::string_view ErrorKey(const Outcome& outcome) {
  if (outcome.intervalRefused) return "interval";
  return outcome.equationRefused ? "equation" : FieldKey(outcome.field);
}

}  // namespace quelmar::cli
