// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/field_hints.h"

namespace quelmar {

namespace {

// The field's name, as the window labels it.
std::string_view FieldName(Field field) {
  switch (field) {
    case Field::A:
      return "Coefficient a";
    case Field::B:
      return "Right-hand side b";
    case Field::N:
      return "Factor n of \u03B8";
    case Field::K:
      return "Angle k added to n\u00B7\u03B8";
    case Field::ThetaMin:
      return "Interval start \u03B8\u2081";
    case Field::ThetaMax:
      return "Interval end \u03B8\u2082";
  }
  return "";
}

bool IsAngle(Field field) {
  return field == Field::K || field == Field::ThetaMin || field == Field::ThetaMax;
}

}  // namespace

std::string ParameterHint(Field field, bool radians, const NumberFormat& format) {
  std::string hint(FieldName(field));
  if (IsAngle(field)) hint += radians ? ", in radians" : ", in degrees";
  // The sample decimal is written as the parser reads it, with the regional
  // separator; the forms use the ASCII minus the parser takes.
  hint += ": a decimal number (such as 1";
  hint += format.decimalSeparator;
  hint += "5) or a form such as 2\u03C0/3 or -\u221A3/2";
  return hint;
}

std::string SymbolHint(std::string_view symbol) {
  std::string hint = "Appends ";
  hint += symbol;
  hint += " to the end of the field last clicked";
  return hint;
}

}  // namespace quelmar
