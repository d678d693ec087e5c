// SPDX-License-Identifier: GPL-3.0-or-later
// Field source and result view that record what a request did.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "input/read_parameters.h"
#include "present/solve_request.h"

namespace quelmar::testing {

// Serves six fixed texts and a unit flag through one interface and stores what arrives through the
// other, so a test can run a request and then inspect the public members.
class FakeFields : public FieldSource {
 public:
  // a, b, n, k, theta1, theta2
  explicit FakeFields(std::array<std::string, 6> texts, bool radians = false)
      : texts_(std::move(texts)), radians_(radians) {}

  std::string Text(Field f) const override {
    reads.push_back(f);
    // The value of f is the index, so Field must number its fields 0 to 5 in the constructor's
    // order.
    return texts_[static_cast<int>(f)];
  }
  void Focus(Field f) override { focus = f; }
  bool Radians() const override { return radians_; }

  // Empty until Focus is called; a later call replaces the earlier field.
  std::optional<Field> focus;
  // Mutable because Text is const; keeps call order and repeated reads.
  mutable std::vector<Field> reads;

 private:
  std::array<std::string, 6> texts_;
  bool radians_;
};

class RecordingView : public ResultView {
 public:
  void SetPrincipal(const std::string& t) override { principal = t; }
  void SetInterval(const std::string& t) override { interval = t; }
  void ShowInputError(const std::string& m) override { boxes.push_back("Invalid data: " + m); }
  void ShowNoSolution() override { boxes.push_back("no solution"); }

  // The initial text lets a test tell a result that was never set from one set to empty.
  std::string principal = "stale", interval = "stale";
  // Both kinds of message share this list, so their relative order and number can be checked.
  std::vector<std::string> boxes;
};

}  // namespace quelmar::testing
