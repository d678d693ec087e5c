// SPDX-License-Identifier: GPL-3.0-or-later
// Inverse trigonometric functions of the base-solution routines.
//
// The formulas fix both the last bits of the results and the places where
// a fault arises (see arith.h): arcsin and arccos of |x| > 1 take the square
// root of a negative number, arccos of a subnormal x overflows in the
// division inside arctan2, and a NaN argument faults at its first comparison.
#pragma once

namespace quelmar {

double Arctan(double x);             // fdlibm; never faults
double Arctan2(double y, double x);  // quadrant-corrected arctan(y / x)
double Arcsin(double x);             // arctan2(x, sqrt((1 + x)(1 - x)))
double Arccos(double x);             // exact at +-1, else arctan2(sqrt((1 + x)(1 - x)), x)

// Whether Arcsin(x) and Arccos(x) return without a fault: |x| <= 1 and not
// NaN, and for arccos also no overflow of the division inside arctan2.
bool ArcsinDefined(double x);
bool ArccosDefined(double x);

}  // namespace quelmar
