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

// The samples are written as the fields read them: decimals with the
// regional separator, the forms with the ASCII minus. An angle in degrees
// is a number of degrees; only one in radians suggests the pi forms.
std::string ParameterHint(Field field, bool radians, const NumberFormat& format) {
  const char dec = format.decimalSeparator;
  std::string hint(FieldName(field));
  if (!IsAngle(field)) {
    hint += ": a decimal number (such as 1";
    hint += dec;
    hint += "5), a fraction such as 1/2 or a form such as \u221A3/2 or -2\u03C0/3";
  } else if (radians) {
    hint += ", in radians: a decimal number (such as 0";
    hint += dec;
    hint += "5) or a form such as \u03C0/6, 2\u03C0/3 or -\u03C0/4";
  } else {
    hint += ", in degrees: a number of degrees such as 30, -45 or 22";
    hint += dec;
    hint += "5, with or without \u00B0";
  }
  // The bound's text carries an open end, the interval as a book prints it.
  if (field == Field::ThetaMin) hint += "; \"(0\" leaves a solution on it out";
  if (field == Field::ThetaMax)
    hint += radians ? "; \"2\u03C0)\" leaves a solution on it out"
                    : "; \"360)\" leaves a solution on it out";
  return hint;
}

std::string SymbolHint(std::string_view symbol) {
  std::string hint = "Appends ";
  hint += symbol;
  hint += " to the end of the field last clicked";
  return hint;
}

}  // namespace quelmar
