// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the solution graph and the unit circle, taken from the
// window's palette: its base and text colours for the background, axes and
// labels, and for the curve, the line and the markers a hue chosen for a
// light or a dark base, each at least 3:1 against the background.
#pragma once

#include <QColor>

class QPainter;
class QPalette;
class QRect;

struct GraphColors {
  bool dark = false;  // the palette's base is dark
  QColor background;  // the palette's base
  QColor text;        // axes, the circle, labels
  QColor grid;        // faint lines
  QColor curve;       // the curve y = a·f(nθ+k)
  QColor line;        // the line y = b, the circle's line of q
  QColor solution;    // interval solutions, the angles of one turn
  QColor principal;   // the principal solution, the reference angle
  QColor shade;       // quadrants where f has the sign of q (translucent)
};

GraphColors GraphColorsFor(const QPalette& palette);

// The contrast ratio of two colours as the web's accessibility guidelines
// define it, from 1 (equal) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The frame a focused picture (the chart, the unit circle) draws inside its
// edge: two pixels in the palette's highlight, seen on any background, and
// drawn by the widget only, never into an exported picture.
void DrawFocusFrame(QPainter& p, const QRect& inside, const QPalette& palette);
