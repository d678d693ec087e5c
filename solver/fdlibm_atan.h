// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quelmar {

// Arctangent by the fdlibm method, bit for bit. Never faults: NaN returns
// NaN, +-inf returns +-pi/2.
double FdlibmAtan(double x);

}  // namespace quelmar
