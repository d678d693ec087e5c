// SPDX-License-Identifier: GPL-3.0-or-later
// A result view that keeps what a request showed: the two result texts and
// every box in order. The batch solver, the tests and the fuzz target read a
// request's outcome from it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "present/messages.h"
#include "present/solve_request.h"

namespace quelmar {

class RecordingView : public ResultView {
 public:
  struct Box {
    std::string title, text;
  };

  // Both result texts start as `initial`: a test can tell a cleared field
  // from one never written.
  explicit RecordingView(std::string initial = "")
      : principal(initial), interval(std::move(initial)) {}

  void SetPrincipal(const std::string& text) override { principal = text; }
  void SetInterval(const std::string& text) override { interval = text; }
  void ShowInputError(const std::string& message) override {
    boxes.push_back({std::string(kInvalidDataTitle), message});
  }
  void ShowNoSolution() override {
    boxes.push_back({std::string(kNoSolutionTitle), std::string(kNoSolutionText)});
  }

  std::string principal, interval;
  std::vector<Box> boxes;
};

}  // namespace quelmar
