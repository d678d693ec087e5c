// SPDX-License-Identifier: GPL-3.0-or-later
#include "request.h"

#include "present/fault_report.h"
#include "present/solve_request.h"
#include "solver/equation_state.h"

namespace quelmar::cli {

namespace {

// The request's texts stand in for the window's fields.
class TextFields : public FieldSource {
 public:
  explicit TextFields(const Request& r) : r_(r) {}
  std::string Text(Field f) const override { return r_.texts[static_cast<int>(f)]; }
  void Focus(Field f) override { focused = f; }
  bool Radians() const override { return r_.radians; }
  Field focused = Field::A;

 private:
  const Request& r_;
};

class CapturingView : public ResultView {
 public:
  explicit CapturingView(Outcome& o) : o_(o) {}
  void SetPrincipal(const std::string& t) override { o_.principal = t; }
  void SetInterval(const std::string& t) override { o_.interval = t; }
  void ShowInputError(const std::string& m) override { o_.message = m; }
  void ShowNoSolution() override {}

 private:
  Outcome& o_;
};

}  // namespace

Outcome Run(const Request& request, const NumberFormat& format) {
  Outcome out;
  EquationState state;
  state.sFunction = request.function;
  state.iPrecision = request.precision;
  TextFields fields(request);
  CapturingView view(out);
  try {
    switch (RunSolveRequest(state, fields, view, format)) {
      case RequestOutcome::Solved:
        out.kind = Outcome::Kind::Solved;
        break;
      case RequestOutcome::InputError:
        out.kind = Outcome::Kind::InputError;
        out.field = fields.focused;
        break;
      case RequestOutcome::NoSolution:
        out.kind = Outcome::Kind::NoSolution;
        break;
    }
  } catch (const std::exception& e) {
    out.kind = Outcome::Kind::Fault;
    out.message = FailureMessage(e);
  }
  return out;
}

const char* FieldKey(Field field) {
  static const char* const kKeys[] = {"a", "b", "n", "k", "theta1", "theta2"};
  return kKeys[static_cast<int>(field)];
}

}  // namespace quelmar::cli
