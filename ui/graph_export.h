// SPDX-License-Identifier: GPL-3.0-or-later
// The picture that "Copy image" and "Save image…" give: the equation and its
// general solution above the view on show (the curve or the unit circle), on
// the view's background, so that a picture pasted into a worksheet says
// what it shows.
#pragma once

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>

class QPainter;
class QWidget;

struct GraphExportText {
  QString equation;  // "2·sin(3θ + 30°) = 1"
  QString general;   // the general solution, one line or two (with its exact values)
  QFont equationFont;
  QFont font;
  QColor text;
  QColor background;
};

// The height of the texts above the view at the view's width.
int ExportHeaderHeight(const GraphExportText& t, int width);

// Paints the texts and then the view below them; the painter's device is
// ExportHeaderHeight taller than the view.
void PaintGraphExport(QPainter& p, const GraphExportText& t, QWidget* view);
