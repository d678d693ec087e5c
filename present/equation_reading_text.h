// SPDX-License-Identifier: GPL-3.0-or-later
// What the equation dialog shows under its line while the user types.
#pragma once

#include <string>
#include <string_view>

#include "input/equation_reader.h"

namespace quelmar {

// "a = 2, sin, n = 3, k = 30°, b = 1" for a line read, k in the unit it will
// be solved in (the line's, else `radiansNow`), ", in radians" after a
// reading in radians; for a refused line what is not understood and where:
// "Not understood at character 2: expected a function (sin, cos, tan, cot,
// sec or csc)."; for an empty line an example to follow.
std::string EquationReadingText(std::string_view line, const EquationReading& reading,
                                bool radiansNow);

}  // namespace quelmar
