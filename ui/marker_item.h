// SPDX-License-Identifier: GPL-3.0-or-later
// The markers of the solution graph: the interval solutions and the
// principal solution, painted in one pass from two small prepared images
// (one chart item for them all; a scatter series keeps one item a marker,
// and a view may hold 10,000). Hovering a marker reports it, for its
// tooltip.
#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <functional>
#include <vector>

#include "present/graph_data.h"

class QAbstractSeries;
class QChart;

class MarkerItem : public QGraphicsItem {
 public:
  // Maps values to the chart through `mapping`, a series on the chart's axes.
  MarkerItem(QChart* chart, QAbstractSeries* mapping);

  // Draws the markers of `frame`, which must outlive the item or be
  // replaced before it goes.
  void SetFrame(const quelmar::GraphFrame* frame);
  // The positions again after the view or the plot area changed.
  void Rebuild();
  void SetColors(const QColor& solution, const QColor& solutionBorder, const QColor& principal,
                 const QColor& principalBorder);
  // Called with the marker under the pointer as it moves on or off one
  // (null when off), and whether it is the principal solution.
  void SetHoverHandler(std::function<void(const quelmar::GraphMarker*, bool principal)> handler);

  // The marker whose drawn shape holds the point (the chart's coordinates,
  // as mapToPosition gives them), the principal solution first (it is drawn
  // on top); null when none does.
  const quelmar::GraphMarker* MarkerAt(QPointF at, bool& principal) const;
  // How many interval solutions are drawn.
  std::size_t SolutionCount() const { return solutions_.size(); }

  QRectF boundingRect() const override { return area_; }
  void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;

  // Sizes in logical pixels: a circle for each interval solution, a square
  // for the principal one.
  static constexpr double kSolutionSize = 9;
  static constexpr double kPrincipalSize = 13;
  // The border's width, as the chart's theme gives scatter series.
  static constexpr double kBorderWidth = 2;

 protected:
  void hoverMoveEvent(QGraphicsSceneHoverEvent* e) override;
  void hoverLeaveEvent(QGraphicsSceneHoverEvent* e) override;

 private:
  // The marker's picture at the device's pixel ratio, drawn again when the
  // ratio or the colours change.
  const QPixmap& Sprite(bool principal, double ratio);
  void Report(const quelmar::GraphMarker* m, bool principal);

  QChart* chart_;
  QAbstractSeries* mapping_;
  const quelmar::GraphFrame* frame_ = nullptr;
  std::vector<QPointF> solutions_;  // scene positions, ascending in x
  QPointF principal_;
  bool hasPrincipal_ = false;
  QRectF area_;
  QColor colors_[4] = {{0x10, 0x7a, 0x30}, Qt::white, {0xb8, 0x6e, 0x00}, Qt::black};
  QPixmap sprites_[2];
  double spriteRatio_[2] = {0, 0};
  std::function<void(const quelmar::GraphMarker*, bool)> hover_;
  const quelmar::GraphMarker* hovered_ = nullptr;
};
