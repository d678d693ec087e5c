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
  // Over texts the caller keeps, unchanged, for as long as the source is
  // used: nothing is copied (the batch solver's request texts).
  static TextFields Over(const std::array<std::string, 6>& texts, bool radians = false) {
    TextFields fields({}, radians);
    fields.shared_ = &texts;
    return fields;
  }

  std::string Text(Field f) const override { return Texts()[static_cast<int>(f)]; }
  void CopyText(Field f, std::string& into) const override { into = Texts()[static_cast<int>(f)]; }
  void Focus(Field f) override {
    focus = f;
    ++focusCalls;
  }
  bool Radians() const override { return radians_; }

  std::optional<Field> focus;  // the field that got the focus last, if any
  int focusCalls = 0;

 private:
  const std::array<std::string, 6>& Texts() const { return shared_ ? *shared_ : texts_; }

  std::array<std::string, 6> texts_;
  const std::array<std::string, 6>* shared_ = nullptr;
  bool radians_;
};

}  // namespace quelmar
