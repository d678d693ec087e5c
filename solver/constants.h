// SPDX-License-Identifier: GPL-3.0-or-later
// Angle constants.
#pragma once

namespace quelmar {

// The doubles nearest to pi, 2*pi, pi/2 and pi/180, written out rather than
// computed so that every rounding downstream is fixed.
inline constexpr double kPi = 3.141592653589793;         // 0x400921FB54442D18
inline constexpr double kTwoPi = 6.283185307179586;      // 0x401921FB54442D18
inline constexpr double kHalfPi = 1.5707963267948966;    // 0x3FF921FB54442D18
inline constexpr double kDegree = 0.017453292519943295;  // 0x3F91DF46A2529D39

// Radians per display unit: 1 in radian mode, pi/180 in degree mode.
// Degrees become radians by multiplying with it and radians become degrees
// by dividing by it (never by multiplying with 180/pi, which rounds apart).
constexpr double AngleFactor(bool radians) { return radians ? 1.0 : kDegree; }

}  // namespace quelmar
