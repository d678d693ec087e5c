// SPDX-License-Identifier: GPL-3.0-or-later
// One parameter text to a double: a symbolic pi/sqrt form or a plain number.
#pragma once

#include <string>
#include <string_view>

#include "input/number_format.h"

namespace quelmar {

inline constexpr std::string_view kUnsupportedParameterValue = "Unsupported parameter value";

// A text holding "π" or "√" must be exactly one of twenty forms (i, j, m are
// digits 1..9, each value rounded in this order):
//   π  -π  iπ  -iπ   with an optional /j       e.g. 2π/3 = (2 × π) ÷ 3
//   √m -√m i√m -i√m  with an optional /j       e.g. -√3/2 = (−√3) ÷ 2
//   i/√m  -i/√m      with an optional /j       e.g. 1/√2/2 = (1 ÷ √2) ÷ 2
// otherwise error is "Unsupported parameter value". Any other text goes to
// TextToReal, whose ConversionError passes out. value is written only on
// success; error is emptied first.
void ParseParameter(std::string_view text, double& value, std::string& error,
                    const NumberFormat& format);

}  // namespace quelmar
