// SPDX-License-Identifier: GPL-3.0-or-later
// The texts a solve request shows.
#pragma once

#include <string>
#include <string_view>

namespace quelmar {

inline constexpr std::string_view kInvalidDataTitle = "Invalid data";
inline constexpr std::string_view kNoSolutionTitle = "Trigonometric equations";
inline constexpr std::string_view kNoSolutionText = "This equation has no solution!";
inline constexpr std::string_view kEmptyListText = "No solution";
inline constexpr std::string_view kTooManyText = "Too many solutions to list";
inline constexpr std::string_view kTooFarText = "Interval too far from 0";
inline constexpr std::string_view kDegreeMark = "\u00B0";
inline constexpr std::string_view kListSeparator = " ; ";

// What follows an angle in the display unit: "°" in degrees, nothing in
// radians.
constexpr std::string_view UnitMark(bool radians) { return radians ? "" : kDegreeMark; }

inline std::string WithUnit(std::string text, bool radians) {
  text += UnitMark(radians);
  return text;
}

}  // namespace quelmar
