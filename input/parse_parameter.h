// SPDX-License-Identifier: GPL-3.0-or-later
// One parameter text to a double: a plain number, a plain fraction or a
// pi/root form, with the message that says what is wrong with any other text.
#pragma once

#include <string>
#include <string_view>

#include "input/field.h"
#include "input/number_format.h"

namespace quelmar {

inline constexpr std::string_view kUnsupportedParameterValue = "Unsupported parameter value";

enum class ParameterProblem {
  kNone,
  kUnsupported,       // holds "π" or "√" but is none of the forms
  kNotANumber,        // any other text that is not a value
  kZeroDivisor,       // a plain fraction p/0
  kTooManyDigits,     // a plain fraction beyond 64-bit integers
  kDegreesInRadians,  // an angle with "°" while the unit is radians
  kNotAnAngle,        // "°" on a, b or n
};

// How a degree sign closing the text is taken.
enum class AngleUse { kNotAnAngle, kDegrees, kRadians };

// The text holds "π" or "√": it is a symbolic form (or no value at all),
// never a plain number.
bool HoldsPiOrRoot(std::string_view text);

// Reads a whole parameter text; value is written only on kNone. Accepted:
//  - a plain number in the regional format, as TextToReal reads it;
//  - the forms of ReadValue: pi/root forms whose integers have 1 to 9
//    digits (2π/3, 11π/6, -√3/2, 2√3/3, 12/√3/5, with "pi" and "sqrt" in
//    any case and "√(3)"), plain fractions (1/2, -1.5/2), U+2212 as minus;
//  - either of them closed by "°" when `use` is kDegrees (the value is in
//    degrees, as without it).
// Every text the twenty short pi/root forms and TextToReal accept keeps its
// value bit for bit.
ParameterProblem ReadParameterText(std::string_view text, const NumberFormat& format, AngleUse use,
                                   double& value);

// The message of an input error of field `field` holding `text`, such as
//   b: "1,5" is not a number. Write decimals with "." or a form such as
//   1/2, √3/2 or 2π/3.
// (one line), with the text shortened as the fault report shortens it;
// kUnsupported keeps its one fixed text.
std::string ParameterMessage(Field field, std::string_view text, ParameterProblem problem,
                             const NumberFormat& format);

// ReadParameterText for the field, with its message in error (emptied first,
// empty on success).
void ParseParameter(std::string_view text, double& value, std::string& error,
                    const NumberFormat& format, Field field, bool radians);

}  // namespace quelmar
