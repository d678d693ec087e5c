// SPDX-License-Identifier: GPL-3.0-or-later
// The grid of the solution graph: the lines the chart's two category axes
// would draw, at the places the chart computes for them, painted from one
// picture. The chart draws each grid line as an item of its own, and Qt's
// raster painter hands the pixels of every long antialiased line to its
// thread pool in batches, waiting for each: for some twenty lines that waiting
// cost more than the curve and the 10,000 markers of a dense view together.
// The picture is drawn in one job of that pool (where the painter fills in
// the calling thread), again only when a line, a pen or the plot changes.
#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QImage>
#include <QLineF>
#include <QMetaObject>
#include <QPen>
#include <QRect>
#include <QRectF>
#include <QTransform>
#include <vector>

class QCategoryAxis;
class QChart;

class GridItem : public QGraphicsItem {
 public:
  // The grid of the chart's axes `x` and `y`, whose own grid lines the
  // caller hides.
  GridItem(QChart* chart, QCategoryAxis* x, QCategoryAxis* y);
  ~GridItem() override;

  QRectF boundingRect() const override;
  void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

  // One pen's lines, in the order the chart paints them.
  struct Lines {
    QPen pen;
    std::vector<QLineF> lines;
    bool operator==(const Lines&) const = default;
  };
  // The grid lines of both axes as the chart places them now: X's first.
  std::vector<Lines> Grid() const;

 private:
  // The picture of `grid` over the plot's background, for a painter whose
  // transform to the device is `toDevice`.
  void Draw(const std::vector<Lines>& grid, const QTransform& toDevice, bool antialiased);

  QChart* chart_;
  QMetaObject::Connection plotChanged_;  // the bounds follow the plot area
  QCategoryAxis* x_;
  QCategoryAxis* y_;
  // The picture, what it was drawn for, and its place in device pixels.
  QImage picture_;
  std::vector<Lines> drawn_;
  QTransform drawnFor_;
  QColor drawnOn_;
  bool drawnAntialiased_ = false;
  QRect at_;
};
