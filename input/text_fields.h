// SPDX-License-Identifier: GPL-3.0-or-later
// A field source over six texts, in place of the window's edit fields: what
// the batch solver, the tests and the fuzz target run a request on.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "input/read_parameters.h"

namespace quelmar {

class TextFields : public FieldSource {
 public:
  // The texts of a, b, n, k, theta1 and theta2, exactly as typed.
  explicit TextFields(std::array<std::string, 6> texts, bool radians = false)
      : texts_(std::move(texts)), radians_(radians) {}

  std::string Text(Field f) const override { return texts_[static_cast<int>(f)]; }
  void Focus(Field f) override {
    focus = f;
    ++focusCalls;
  }
  bool Radians() const override { return radians_; }

  std::optional<Field> focus;  // the field that got the focus last, if any
  int focusCalls = 0;

 private:
  std::array<std::string, 6> texts_;
  bool radians_;
};

}  // namespace quelmar
