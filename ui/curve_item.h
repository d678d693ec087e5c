// SPDX-License-Identifier: GPL-3.0-or-later
// The curve of the solution graph: its branches and the pole lines, painted
// in one pass each. One chart series per branch would cost a chart item per
// branch, and a view may hold thousands of them.
#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <vector>

#include "present/graph_data.h"

class QAbstractSeries;
class QChart;

class CurveItem : public QGraphicsItem {
 public:
  // Maps values to the chart through `mapping`, a series on the chart's axes.
  CurveItem(QChart* chart, QAbstractSeries* mapping);

  // Draws `frame`, which must outlive the item or be replaced before it goes.
  void SetFrame(const quelmar::GraphFrame* frame);

  // The polylines in the chart's coordinates, again after the view or the
  // plot area changed.
  void Rebuild();

  QRectF boundingRect() const override { return area_; }
  void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

  // The curve's, the line label's, the poles' and the notes' colours, from
  // the palette.
  void SetColors(const QColor& curve, const QColor& line, const QColor& poles, const QColor& notes);
  // The notes on interval ends beyond the view's left and right edges.
  void SetNotes(const QString& left, const QString& right);
  const QString& LeftNote() const { return leftNote_; }
  const QString& RightNote() const { return rightNote_; }
  // Where the line's label is drawn: its baseline's left end.
  QPointF LabelAt() const { return labelAt_; }

  // The markers' largest radius, which the line's label keeps clear of.
  static constexpr double kMarkerRadius = 7.5;

 private:
  QChart* chart_;
  QAbstractSeries* mapping_;
  const quelmar::GraphFrame* frame_ = nullptr;
  std::vector<QPolygonF> curve_;
  // A curve of more than a period a pixel column as one span a column, from
  // the column's lowest to its highest point widened by half the pen, in a
  // picture of the plot at the device's pixel ratio: the whole pixels inside
  // a span solid (no antialiasing), the part pixels at its ends by coverage.
  QImage spans_;
  QPointF spansAt_;  // where the picture's top left corner goes
  std::vector<QLineF> poles_;
  QFont Font() const;  // the scene's, which the chart's labels use
  // The spans' picture at the device's pixel ratio, made again when it changes.
  void BuildSpans(double ratio);
  double spanRatio_ = 0;

  QRectF area_;
  bool dense_ = false;    // more points than pixel columns: a one-pixel line
  bool spanned_ = false;  // more than a period a pixel column: the spans
  QString label_;         // "y = 1"
  QPointF labelAt_;       // the label's baseline, left end
  QString leftNote_, rightNote_;
  QColor noteColor_{0x40, 0x40, 0x40};
  QColor curveColor_{0x20, 0x4a, 0x87};
  QColor lineColor_{0xc0, 0x40, 0x1f};
  QColor poleColor_{0x80, 0x80, 0x80};
};
