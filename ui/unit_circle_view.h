// SPDX-License-Identifier: GPL-3.0-or-later
// The unit circle of the last request, beside the curve in the solution
// graph: the circle and its axes, the quadrants where f has the sign of q,
// the line that shows q, the angles of one turn with their labels and the
// reference angle. What it draws comes from the core (present/unit_circle.h);
// this widget only paints it, with the palette's colours.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QWidget>

#include "present/unit_circle.h"

class QPainter;
struct GraphColors;

class UnitCircleView : public QWidget {
 public:
  explicit UnitCircleView(QWidget* parent = nullptr);

  void SetCircle(quelmar::UnitCircle circle);
  const quelmar::UnitCircle& Circle() const { return circle_; }

  // Where the circle's point (x, y) lies in the widget, as painted.
  QPointF PointAt(double x, double y) const;
  // Where it lies in the square of a picture that shows [-extent; extent]
  // both ways.
  static QPointF ToPicture(const QRectF& square, double extent, double x, double y);
  // Paints the picture into `area`: the window, an image and an SVG file
  // all get it from here.
  static void Paint(QPainter& p, const QRectF& area, const quelmar::UnitCircle& circle,
                    const GraphColors& colors);

  QSize sizeHint() const override { return {480, 480}; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  quelmar::UnitCircle circle_;
};
