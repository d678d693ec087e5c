// SPDX-License-Identifier: GPL-3.0-or-later
#include "request.h"

#include <new>

#include "input/text_fields.h"
#include "present/fault_report.h"
#include "present/recording_view.h"
#include "present/solve_request.h"
#include "solver/equation_state.h"
#include "solver/function_table.h"

namespace quelmar::cli {

Outcome Run(const Request& request, const NumberFormat& format) {
  RequestRunner runner;
  return runner.Run(request, format);
}

const Outcome& RequestRunner::Run(const Request& request, const NumberFormat& format) {
  Outcome& out = outcome_;
  out.kind = Outcome::Kind::Solved;
  out.message.clear();
  out.field = Field::A;
  out.explanation.reset();
  out.check.reset();
  out.plainTexts = false;
  view_.boxes.clear();
  EquationState state;
  state.sFunction = request.function;
  state.iPrecision = request.precision;
  TextFields fields(request.texts, request.radians);
  try {
    switch (RunSolveRequest(state, fields, view_, format, &record_)) {
      case RequestOutcome::Solved:
        out.kind = Outcome::Kind::Solved;
        break;
      case RequestOutcome::InputError:
        out.kind = Outcome::Kind::InputError;
        out.message = view_.boxes.back().text;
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
  // Copied into the outcome's own buffers, which keep their capacity.
  out.principal = view_.principal;
  out.interval = view_.interval;
  return out;
}

const std::string& FunctionList() {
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

std::string UnknownFunctionMessage(const std::string& name) {
  return "unknown function \"" + name + "\" (" + FunctionList() + ")";
}

const char* FieldKey(Field field) {
  static const char* const kKeys[] = {"a", "b", "n", "k", "theta1", "theta2"};
  return kKeys[static_cast<int>(field)];
}

}  // namespace quelmar::cli
