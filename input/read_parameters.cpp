// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/read_parameters.h"

#include <algorithm>

#include "input/parse_parameter.h"
#include "input/value_reader.h"
#include "solver/arith.h"
#include "solver/constants.h"

namespace quelmar {

bool TakeEndMark(std::string& text, Field bound) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  // A bracket of the value itself, as in √(3), is no mark: a "(" or ")"
  // marks an end only where it has no partner in the text.
  const auto opening = std::count(text.begin(), text.end(), '(');
  const auto closing = std::count(text.begin(), text.end(), ')');
  if (bound == Field::ThetaMin) {
    std::size_t at = 0;
    while (at < text.size() && blank(text[at])) ++at;
    if (at == text.size() || (text[at] != '(' && text[at] != '[' && text[at] != ']')) return false;
    if (text[at] == '(' && opening <= closing) return false;
    const bool open = text[at] != '[';
    ++at;
    while (at < text.size() && blank(text[at])) ++at;
    text.erase(0, at);
    return open;
  }
  std::size_t end = text.size();
  while (end > 0 && blank(text[end - 1])) --end;
  if (end == 0 || (text[end - 1] != ')' && text[end - 1] != '[' && text[end - 1] != ']'))
    return false;
  if (text[end - 1] == ')' && closing <= opening) return false;
  const bool open = text[end - 1] != ']';
  --end;
  while (end > 0 && blank(text[end - 1])) --end;
  text.erase(end);
  return open;
}

namespace {

struct Slot {
  Field field;
  const char* missing;
  const char* zero;  // message when the text is exactly "0", or null
  bool angle;
  std::string* text;
  double* value;
  double* asRead;  // angles: the value before the conversion to radians
};

}  // namespace

void ReadParameters(FieldSource& fields, const NumberFormat& format, std::string& sA,
                    std::string& sB, std::string& sN, std::string& sK, std::string& sThetaMin,
                    std::string& sThetaMax, double& rA, double& rB, double& rN, double& rK,
                    double& rThetaMin, double& rThetaMax, std::string& error, double* asRead,
                    bool* openEnds) {
  bool open[2] = {false, false};
  double ignored[3];
  double* const read = asRead ? asRead : ignored;
  const Slot slots[] = {
      {Field::A, "Missing parameter a", "Invalid parameter a", false, &sA, &rA, nullptr},
      {Field::B, "Missing parameter b", nullptr, false, &sB, &rB, nullptr},
      {Field::N, "Missing parameter n", "Invalid parameter n", false, &sN, &rN, nullptr},
      {Field::K, "Missing parameter k", nullptr, true, &sK, &rK, &read[0]},
      {Field::ThetaMin, "Missing parameter \u03B8\u2081", nullptr, true, &sThetaMin, &rThetaMin,
       &read[1]},
      {Field::ThetaMax, "Missing parameter \u03B8\u2082", nullptr, true, &sThetaMax, &rThetaMax,
       &read[2]},
  };
  for (const Slot& s : slots) s.text->clear();
  error.clear();

  // Each text is read once, into the state; it keeps them only when every
  // field is present, so after a missing one the state's texts are empty.
  for (const Slot& s : slots) {
    std::string& text = *s.text;
    fields.CopyText(s.field, text);
    if (s.field == Field::ThetaMin || s.field == Field::ThetaMax)
      open[s.field == Field::ThetaMax] = TakeEndMark(text, s.field);
    if (openEnds) {
      openEnds[0] = open[0];
      openEnds[1] = open[1];
    }
    if (text.empty())
      error = s.missing;
    else if (s.zero && text == "0")
      error = s.zero;
    if (!error.empty()) {
      for (const Slot& read : slots) read.text->clear();
      fields.Focus(s.field);
      return;
    }
  }

  // A conversion that fails or faults ends the reading with the texts of
  // the fields after it empty again, as never reached.
  for (std::size_t f = 0; f < 6; ++f) {
    const Slot& s = slots[f];
    auto dropLater = [&slots, f] {
      for (std::size_t later = f + 1; later < 6; ++later) slots[later].text->clear();
    };
    try {
      error.clear();
      ParseParameter(*s.text, *s.value, error, format, s.field, fields.Radians());
      if (!error.empty()) {  // the value was left as it was
        dropLater();
        fields.Focus(s.field);
        return;
      }
      if (s.angle) {
        *s.asRead = *s.value;
        *s.value = Mul(*s.value, AngleFactor(fields.Radians()));
      }
    } catch (...) {
      dropLater();
      throw;
    }
  }

  if (Gt(rThetaMin, rThetaMax)) {
    error = "Invalid interval values";
    fields.Focus(Field::ThetaMax);
  }
}

void ReadParameters(FieldSource& fields, const NumberFormat& format, EquationState& s,
                    std::string& error) {
  double asRead[3] = {0, 0, 0};
  bool open[2] = {false, false};
  for (auto* exact :
       {&s.exactA, &s.exactB, &s.exactN, &s.exactK, &s.exactThetaMin, &s.exactThetaMax})
    exact->reset();
  ReadParameters(fields, format, s.sA, s.sB, s.sN, s.sK, s.sThetaMin, s.sThetaMax, s.rA, s.rB, s.rN,
                 s.rK, s.rThetaMin, s.rThetaMax, error, asRead, open);
  s.bThetaMinOpen = open[0];
  s.bThetaMaxOpen = open[1];
  s.rKAsRead = asRead[0];
  s.rThetaMinAsRead = asRead[1];
  s.rThetaMaxAsRead = asRead[2];
  if (!error.empty()) return;
  // The exact values of the texts, the angles in the unit they were typed in.
  s.exactA = ReadExactValue(s.sA, format, s.rA);
  s.exactB = ReadExactValue(s.sB, format, s.rB);
  s.exactN = ReadExactValue(s.sN, format, s.rN);
  s.exactK = ReadExactValue(s.sK, format, s.rKAsRead);
  s.exactThetaMin = ReadExactValue(s.sThetaMin, format, s.rThetaMinAsRead);
  s.exactThetaMax = ReadExactValue(s.sThetaMax, format, s.rThetaMaxAsRead);
}

}  // namespace quelmar
