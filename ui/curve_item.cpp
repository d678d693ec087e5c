// SPDX-License-Identifier: GPL-3.0-or-later
#include "curve_item.h"

#include <QChart>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

CurveItem::CurveItem(QChart* chart, QAbstractSeries* mapping)
    : QGraphicsItem(chart), chart_(chart), mapping_(mapping) {
  setZValue(5);
}

void CurveItem::SetColors(const QColor& curve, const QColor& line, const QColor& poles) {
  curveColor_ = curve;
  lineColor_ = line;
  poleColor_ = poles;
  update();
}

void CurveItem::SetFrame(const quelmar::GraphFrame* frame) {
  frame_ = frame;
  Rebuild();
}

// A view holds up to 64 samples a period over thousands of periods, far more
// than there are pixels: in each pixel column only the first, lowest, highest
// and last point are kept, which draws the same pixels.
void CurveItem::Rebuild() {
  prepareGeometryChange();
  curve_.clear();
  poles_.clear();
  area_ = chart_->plotArea();
  if (!frame_) return;
  std::size_t points = 0;
  for (const auto& branch : frame_->branches) {
    QPolygonF line;
    line.reserve(
        qsizetype(std::min<std::size_t>(branch.size(), 4 * std::size_t(area_.width()) + 8)));
    int column = 0;
    QPointF first, low, high, last;
    std::size_t lowIndex = 0, highIndex = 0;
    bool open = false;
    auto close = [&] {
      if (!open) return;
      line << first;
      if (low != first && low != last && high != first && high != last) {
        // In the order they came.
        if (lowIndex < highIndex)
          line << low << high;
        else
          line << high << low;
      } else if (low != first && low != last) {
        line << low;
      } else if (high != first && high != last) {
        line << high;
      }
      if (last != first) line << last;
    };
    for (std::size_t i = 0; i < branch.size(); ++i) {
      const QPointF q = chart_->mapToPosition(QPointF(branch[i].theta, branch[i].y), mapping_);
      const int c = int(std::floor(q.x()));
      if (!open || c != column) {
        close();
        column = c;
        first = low = high = last = q;
        lowIndex = highIndex = i;
        open = true;
        continue;
      }
      last = q;
      if (q.y() < low.y()) {
        low = q;
        lowIndex = i;
      }
      if (q.y() > high.y()) {
        high = q;
        highIndex = i;
      }
    }
    close();
    points += std::size_t(line.size());
    curve_.push_back(std::move(line));
  }
  dense_ = double(points) > area_.width();
  if (frame_->drawPoles)
    for (double pole : frame_->poles) {
      const double x = chart_->mapToPosition(QPointF(pole, 0), mapping_).x();
      poles_.push_back(QLineF(x, area_.top(), x, area_.bottom()));
    }
  // The line's label at its right end, above it (below it near the top).
  label_ = QString::fromStdString(frame_->bLabel);
  labelAt_ = chart_->mapToPosition(QPointF(frame_->view.hi, frame_->b), mapping_);
  update();
}

void CurveItem::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
  p->save();
  p->setClipRect(area_);
  p->setRenderHint(QPainter::Antialiasing);
  p->setPen(QPen(poleColor_, 1, Qt::DashLine));
  p->drawLines(poles_.data(), int(poles_.size()));
  // A wide antialiased polyline that crosses itself at every pixel is
  // stroked very slowly; a dense curve is drawn one pixel wide instead,
  // which the painter draws directly.
  // A cosmetic pen's width is in device pixels: times the device pixel
  // ratio, the curve keeps its width beside the other lines at any scale.
  const double ratio = p->device() ? p->device()->devicePixelRatioF() : 1.0;
  QPen pen(curveColor_, (dense_ ? 1 : 2) * ratio);
  pen.setCosmetic(true);
  p->setPen(pen);
  for (const QPolygonF& line : curve_) p->drawPolyline(line);
  if (!label_.isEmpty()) {
    const QFontMetricsF metrics(p->font());
    const double width = metrics.horizontalAdvance(label_);
    double y = labelAt_.y() - 4;
    if (y - metrics.ascent() < area_.top()) y = labelAt_.y() + 4 + metrics.ascent();
    p->setPen(lineColor_);
    p->drawText(QPointF(area_.right() - width - 6, y), label_);
  }
  p->restore();
}
