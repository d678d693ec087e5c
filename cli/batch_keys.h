// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of a batch line: the one list that the batch reader takes, the
// help writes and their test reads. A new key is a row here and its case in
// ParseRequestLine.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "input/field.h"

namespace quelmar::cli {

enum class BatchKeyId { Function, Equation, Interval, Field, Radians, Precision, Explain, Answer };
// What the key's value must be: a string, true or false, or 0 to 3.
enum class BatchValue { Text, Boolean, Precision };

struct BatchKey {
  std::string_view name;
  BatchKeyId id;
  BatchValue value;
  // The help's text for the key; empty for a key that the help lists on
  // the line of the key before it ("a, b, n, k").
  std::string_view help;
  bool partOfEquation = false;  // "equation" stands in for it
  Field field = Field::A;       // for a parameter field
};

inline constexpr BatchKey kBatchKeys[] = {
    {"function", BatchKeyId::Function, BatchValue::Text, "the function, as FUNCTION", true},
    {"equation", BatchKeyId::Equation, BatchValue::Text,
     "the equation as one line, for function, a, b, n, k"},
    {FieldKey(Field::A), BatchKeyId::Field, BatchValue::Text,
     "parameter texts; a missing key is an empty field", true, Field::A},
    {FieldKey(Field::B), BatchKeyId::Field, BatchValue::Text, "", true, Field::B},
    {FieldKey(Field::N), BatchKeyId::Field, BatchValue::Text, "", true, Field::N},
    {FieldKey(Field::K), BatchKeyId::Field, BatchValue::Text, "", true, Field::K},
    {FieldKey(Field::ThetaMin), BatchKeyId::Field, BatchValue::Text,
     "the bounds' texts; \"(0\" or \"2π)\" is an open end", false,
     Field::ThetaMin},
    {FieldKey(Field::ThetaMax), BatchKeyId::Field, BatchValue::Text, "", false, Field::ThetaMax},
    {"interval", BatchKeyId::Interval, BatchValue::Text,
     "both bounds as one text: \"[0, 2π)\", \"0 ≤ θ < 360°\""},
    {"radians", BatchKeyId::Radians, BatchValue::Boolean, "true or false (default: --radians)"},
    {"precision", BatchKeyId::Precision, BatchValue::Precision, "0 to 3 (default: --precision)"},
    {"explain", BatchKeyId::Explain, BatchValue::Boolean, "true or false (default: --explain)"},
    {"answer", BatchKeyId::Answer, BatchValue::Text, "a student's answer to judge (as --check)"},
};

// The row of a key, or nothing for a key a line may not hold.
constexpr const BatchKey* FindBatchKey(std::string_view name) {
  for (const BatchKey& k : kBatchKeys)
    if (k.name == name) return &k;
  return nullptr;
}

// The keys as the help lists them: a line each (keys of one help text on
// one line), the names in a column of 22, then the text.
inline std::string BatchKeyLines() {
  std::string lines;
  std::string names;
  std::string_view help;
  const auto flush = [&] {
    if (names.empty()) return;
    names.resize(std::max<std::size_t>(names.size() + 2, 22), ' ');
    lines += "  " + names + std::string(help) + "\n";
    names.clear();
  };
  for (const BatchKey& k : kBatchKeys) {
    if (!k.help.empty()) {
      flush();
      help = k.help;
    }
    names += (names.empty() ? "" : ", ") + std::string(k.name);
  }
  flush();
  return lines;
}

}  // namespace quelmar::cli
