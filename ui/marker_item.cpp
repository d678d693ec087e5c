// SPDX-License-Identifier: GPL-3.0-or-later
#include "marker_item.h"

#include <QChart>
#include <QGraphicsSceneHoverEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

// Keeps chart positions for a frame's markers, paints them from two cached pixmaps and finds the
// one under the pointer. SetFrame stores a borrowed frame and calls Rebuild, which maps its values
// through the series into the positions that both paint and MarkerAt read, so Rebuild has to run
// again after the axes or plot area change. Hover events go through MarkerAt to Report, which
// calls the handler only when the marker changes.
MarkerItem::MarkerItem(QChart* chart, QAbstractSeries* mapping)
    : QGraphicsItem(chart), chart_(chart), mapping_(mapping) {
  // Over the curve and the line y = b (the series, z 4).
  setZValue(4.5);
  setAcceptHoverEvents(true);
  // Mouse presses go on to the view, which pans.
  setAcceptedMouseButtons(Qt::NoButton);
}

void MarkerItem::SetFrame(const quelmar::GraphFrame* frame) {
  frame_ = frame;
  // Hover state is a pointer into the previous frame, so it is dropped; otherwise a new marker at
  // the same address would count as already reported.
  hovered_ = nullptr;
  Rebuild();
}

void MarkerItem::Rebuild() {
  // Must come before area_ changes, because boundingRect returns area_ and the scene needs notice
  // while the old value still holds.
  prepareGeometryChange();
  area_ = chart_->plotArea();
  // Room for the halves of markers at the plot's edges.
  const double half = kPrincipalSize / 2 + 1;
  area_.adjust(-half, -half, half, half);
  solutions_.clear();
  hasPrincipal_ = false;
  if (frame_) {
    solutions_.reserve(frame_->solutions.size());
    // Same order as the frame's solutions, so an index into one is an index into the other;
    // MarkerAt relies on this.
    for (const quelmar::GraphMarker& m : frame_->solutions)
      solutions_.push_back(chart_->mapToPosition(QPointF(m.theta, m.y), mapping_));
    hasPrincipal_ = frame_->hasPrincipal;
    if (hasPrincipal_)
      principal_ =
          chart_->mapToPosition(QPointF(frame_->principal.theta, frame_->principal.y), mapping_);
  }
  update();
}

void MarkerItem::SetColors(const QColor& solution, const QColor& solutionBorder,
                           const QColor& principal, const QColor& principalBorder) {
  colors_[0] = solution;
  colors_[1] = solutionBorder;
  colors_[2] = principal;
  colors_[3] = principalBorder;
  // No device has ratio 0, so both sprites are redrawn in the new colours at the next paint.
  spriteRatio_[0] = spriteRatio_[1] = 0;
  update();
}

void MarkerItem::SetHoverHandler(
    std::function<void(const quelmar::GraphMarker*, bool principal)> handler) {
  hover_ = std::move(handler);
}

const QPixmap& MarkerItem::Sprite(bool principal, double ratio) {
  const int k = principal ? 1 : 0;
  if (spriteRatio_[k] == ratio) return sprites_[k];
  // The shape as a scatter series draws it: filled, with a border of
  // kBorderWidth across its edge, centred in an image with room for it.
  const double size = principal ? kPrincipalSize : kSolutionSize;
  // Rounded up to whole pixels: the square at ratio 1.5 needs (13 + 4) * 1.5 = 25.5, so 26 pixels.
  // The shape is then centred in 26 / 1.5 logical pixels, not in 17.
  const int side = int(std::ceil((size + 2 * kBorderWidth) * ratio));
  QPixmap sprite(side, side);
  sprite.setDevicePixelRatio(ratio);
  sprite.fill(Qt::transparent);
  QPainter p(&sprite);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(colors_[principal ? 3 : 1], kBorderWidth));
  p.setBrush(colors_[principal ? 2 : 0]);
  const double logical = side / ratio;
  const QRectF shape((logical - size) / 2, (logical - size) / 2, size, size);
  if (principal)
    p.drawRect(shape);
  else
    p.drawEllipse(shape);
  p.end();
  sprites_[k] = sprite;
  spriteRatio_[k] = ratio;
  return sprites_[k];
}

void MarkerItem::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
  if (solutions_.empty() && !hasPrincipal_) return;
  const double ratio = p->device() ? p->device()->devicePixelRatioF() : 1.0;
  const QPixmap& dot = Sprite(false, ratio);
  const double dotHalf = dot.width() / ratio / 2;
  for (const QPointF& at : solutions_)
    p->drawPixmap(QPointF(at.x() - dotHalf, at.y() - dotHalf), dot);
  if (hasPrincipal_) {
    const QPixmap& square = Sprite(true, ratio);
    const double half = square.width() / ratio / 2;
    p->drawPixmap(QPointF(principal_.x() - half, principal_.y() - half), square);
  }
}

const quelmar::GraphMarker* MarkerItem::MarkerAt(QPointF at, bool& principal) const {
  principal = false;
  if (!frame_) return nullptr;
  const double ph = kPrincipalSize / 2;
  if (hasPrincipal_ && std::fabs(at.x() - principal_.x()) <= ph &&
      std::fabs(at.y() - principal_.y()) <= ph) {
    principal = true;
    return &frame_->principal;
  }
  // The nearest solution in x among those within a radius; the positions
  // ascend in x.
  const double r = kSolutionSize / 2;
  // Binary search skips all positions left of the circle's reach, so a hover stays cheap with many
  // markers. With the pointer at x = 100 the scan covers 95.5 to 104.5.
  auto it = std::lower_bound(solutions_.begin(), solutions_.end(), at.x() - r,
                             [](const QPointF& a, double x) { return a.x() < x; });
  const quelmar::GraphMarker* best = nullptr;
  double bestDistance = r * r;
  for (; it != solutions_.end() && it->x() <= at.x() + r; ++it) {
    const double dx = it->x() - at.x(), dy = it->y() - at.y();
    // Starting from r * r, this both rejects points outside the circle and keeps the nearest; on a
    // tie the later marker wins.
    if (dx * dx + dy * dy <= bestDistance) {
      bestDistance = dx * dx + dy * dy;
      best = &frame_->solutions[std::size_t(it - solutions_.begin())];
    }
  }
  return best;
}

void MarkerItem::Report(const quelmar::GraphMarker* m, bool principal) {
  if (m == hovered_) return;
  hovered_ = m;
  if (hover_) hover_(m, principal);
}

void MarkerItem::hoverMoveEvent(QGraphicsSceneHoverEvent* e) {
  bool principal = false;
  const quelmar::GraphMarker* m = MarkerAt(e->pos(), principal);
  Report(m, principal);
}

void MarkerItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*) { Report(nullptr, false); }
