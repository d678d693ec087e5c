// SPDX-License-Identifier: GPL-3.0-or-later
// One solve request of the batch solver: the texts of the window's six
// fields, the function and the options, run through the window's own request.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input/field.h"
#include "input/number_format.h"
#include "input/read_parameters.h"
#include "present/answer_check.h"
#include "present/explain.h"
#include "present/solve_request.h"

namespace quelmar::cli {

struct Request {
  std::string function;              // one of FunctionNames
  std::array<std::string, 6> texts;  // a, b, n, k, theta1, theta2, exactly as given
  bool radians = false;
  int precision = 3;
  bool explain = false;               // add the explanation to a solved or unsolvable outcome
  std::optional<std::string> answer;  // a student's answer to judge
  // The equation as one line, in place of the function and a, b, n, k;
  // a unit it sets overrides `radians`.
  std::optional<std::string> equation;
  // The interval as one text, "[0, 2π)" or "0 ≤ θ < 360°", in place of
  // theta1 and theta2; a unit it sets overrides `radians`.
  std::optional<std::string> interval;
};

// One basic equation of a reduced line and what it gave: its own principal
// solution and list, or why it gives none ("sin x = 2: no solution, |sin x| ≤ 1").
struct ReducedPart {
  std::string equation;  // "sin x = −1/2"
  std::string principal, interval;
  std::string note;
};

struct Outcome {
  enum class Kind { Solved, InputError, NoSolution, Fault };
  Kind kind = Kind::Solved;
  std::string principal, interval;         // what the two result fields show
  std::string message;                     // input error or fault message
  Field field = Field::A;                  // the field an input error focuses
  bool equationRefused = false;            // the input error is of the equation line
  bool intervalRefused = false;            // the input error is of the interval text
  std::optional<Explanation> explanation;  // when asked for, solved or no solution
  // With the explanation, of a solved request that is exact: the principal
  // solution and the listed solutions in exact values ("π/6", "π/6 ; 5π/6";
  // the list only when the interval was listed). Empty otherwise.
  std::string exactPrincipal, exactInterval;
  std::optional<AnswerCheck> check;  // the verdict on the answer, solved or no solution
  // Solved, with a decimal separator that a JSON string takes as it is: the
  // two results then hold only digits, signs, "E", the separator, "°", " ; "
  // and the fixed texts of the interval field, and go out without escaping.
  bool plainTexts = false;
  // A line that came down to basic equations: one part each, in the order
  // the reduction gave them; empty for every other request.
  std::vector<ReducedPart> reduced;
};

Outcome Run(const Request& request, const NumberFormat& format);

// Runs requests one after another on buffers kept from one to the next, so
// that a batch allocates its lists and texts once rather than per request.
class RequestRunner {
 public:
  // The same outcome as Run; it stays valid until the next call.
  const Outcome& Run(const Request& request, const NumberFormat& format);

 private:
  // The view of a request whose record keeps its two result texts: only the
  // input error's message is kept here, the texts are taken from the record
  // at the end rather than copied on their way.
  class MessageView : public ResultView {
   public:
    void SetPrincipal(const std::string&) override {}
    void SetInterval(const std::string&) override {}
    void ShowInputError(const std::string& text) override { message = text; }
    void ShowNoSolution() override {}
    std::string message;
  };

  RequestRecord record_;
  MessageView view_;
  Outcome outcome_;
  Request fromLine_;  // the request an equation line stands for
};

// The key an input error names: FieldKey, or "equation" for a refused line,
// "interval" for a refused interval text.
std::string_view ErrorKey(const Outcome& outcome);

// "sin, cos, tan, cotan, sec, cosec": FunctionNames for messages and help.
const std::string& FunctionList();

// unknown function "name" (sin, cos, tan, cotan, sec, cosec)
std::string UnknownFunctionMessage(const std::string& name);

}  // namespace quelmar::cli
