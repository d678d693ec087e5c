// SPDX-License-Identifier: GPL-3.0-or-later
// One solve request of the batch solver: the texts of the window's six
// fields, the function and the options, run through the window's own request.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "input/number_format.h"
#include "input/read_parameters.h"
#include "present/answer_check.h"
#include "present/explain.h"

namespace quelmar::cli {

struct Request {
  std::string function;              // one of FunctionNames
  std::array<std::string, 6> texts;  // a, b, n, k, theta1, theta2, exactly as given
  bool radians = false;
  int precision = 3;
  bool explain = false;               // add the explanation to a solved or unsolvable outcome
  std::optional<std::string> answer;  // a student's answer to judge
};

struct Outcome {
  enum class Kind { Solved, InputError, NoSolution, Fault };
  Kind kind = Kind::Solved;
  std::string principal, interval;         // what the two result fields show
  std::string message;                     // input error or fault message
  Field field = Field::A;                  // the field an input error focuses
  std::optional<Explanation> explanation;  // when asked for, solved or no solution
  std::optional<AnswerCheck> check;        // the verdict on the answer, solved or no solution
};

Outcome Run(const Request& request, const NumberFormat& format);

// "a", "b", "n", "k", "theta1", "theta2".
const char* FieldKey(Field field);

// "sin, cos, tan, cotan, sec, cosec": FunctionNames for messages and help.
const std::string& FunctionList();

// unknown function "name" (sin, cos, tan, cotan, sec, cosec)
std::string UnknownFunctionMessage(const std::string& name);

}  // namespace quelmar::cli
