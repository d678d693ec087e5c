// SPDX-License-Identifier: GPL-3.0-or-later
// The six parameter fields of an equation and their names in messages.
#pragma once

#include <string_view>

namespace quelmar {

enum class Field { A, B, N, K, ThetaMin, ThetaMax };

// "a", "b", "n", "k", "θ₁", "θ₂": the field as its label names it.
constexpr std::string_view FieldSymbol(Field field) {
  constexpr std::string_view kSymbols[] = {"a", "b", "n", "k", "\u03B8\u2081", "\u03B8\u2082"};
  return kSymbols[static_cast<int>(field)];
}

// "a", "b", "n", "k", "theta1", "theta2": the field's key in a request
// line of the batch (and of a worksheet's JSON lines, which are such lines).
constexpr std::string_view FieldKey(Field field) {
  constexpr std::string_view kKeys[] = {"a", "b", "n", "k", "theta1", "theta2"};
  return kKeys[static_cast<int>(field)];
}

// k, theta1 and theta2 are angles, in the unit of the window.
constexpr bool IsAngleField(Field field) {
  return field == Field::K || field == Field::ThetaMin || field == Field::ThetaMax;
}

}  // namespace quelmar
