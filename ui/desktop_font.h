// SPDX-License-Identifier: GPL-3.0-or-later
// How much the desktop's font asks the fixed layouts (the main window's and
// the help window's) to grow.
#pragma once

// The main window's text is 18 pixels: 1 for a desktop font up to that size
// (13.5 points at 96 dots per inch, larger than the desktops' defaults),
// else the desktop font's pixel size over 18, so that no text of those
// windows is smaller than the desktop's.
double DesktopFontScale();

// The main window's text size, in pixels, at scale 1.
inline constexpr int kWindowFontPixels = 18;
