// SPDX-License-Identifier: GPL-3.0-or-later
// The hints of the main window's parameter fields and symbol buttons, shown
// as tooltips and given to screen readers as descriptions: what a field
// accepts, and where a symbol goes.
#pragma once

#include <string>
#include <string_view>

#include "input/number_format.h"
#include "input/read_parameters.h"

namespace quelmar {

// What the field accepts: a decimal number written with the user's decimal
// separator, a fraction or a pi/root form; for the three angles the unit in
// use, with samples in that unit (30 and -45 in degrees, 2π/3 in radians).
std::string ParameterHint(Field field, bool radians, const NumberFormat& format);

// "Appends <symbol> to the end of the field last clicked".
std::string SymbolHint(std::string_view symbol);

}  // namespace quelmar
