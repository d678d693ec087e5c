// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/equation_reading_text.h"

#include "input/read_parameters.h"
#include "solver/function_table.h"

namespace quelmar {

// Turns one read attempt at an equation line into the single status text shown for it. The cases
// are tried in order: a line of blanks gets the example before reading.ok is looked at, then a
// refusal is reported with its zero-based position raised by one, and only then are the parts
// listed. The line's own unit wins over radiansNow. The interval appears only when both bounds
// were read; its end marks are taken from copies.
std::string EquationReadingText(std::string_view line, const EquationReading& reading,
                                bool radiansNow) {
  if (line.find_first_not_of(" \t") == std::string_view::npos)
    return "Type the equation as the book prints it, such as 2sin(3\u03B8 + 30\u00B0) = 1";
  if (!reading.ok)
    return "Not understood at character " + std::to_string(reading.at + 1) + ": expected " +
           reading.expected + ".";
  const bool radians = reading.radians.value_or(radiansNow);
  std::string text = "a = " + reading.a + ", " + std::string(RowOf(reading.function).name) +
                     ", n = " + reading.n + ", k = " + reading.k + (radians ? "" : "\u00B0") +
                     ", b = " + reading.b;
  if (reading.theta1 && reading.theta2) {
    // The interval as a book prints it: [0; 2π), each end open or closed.
    std::string lower = *reading.theta1, upper = *reading.theta2;
    const bool openLower = TakeEndMark(lower, Field::ThetaMin);
    const bool openUpper = TakeEndMark(upper, Field::ThetaMax);
    text += std::string(", \u03B8 in ") + (openLower ? "(" : "[") + lower + "; " + upper +
            (openUpper ? ")" : "]");
  }
  if (radians) text += ", in radians";
  return text;
}

}  // namespace quelmar
