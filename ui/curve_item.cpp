// SPDX-License-Identifier: GPL-3.0-or-later
#include "curve_item.h"

#include "present/graph_labels.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

CurveItem::CurveItem(QChart* chart, QAbstractSeries* mapping)
    : QGraphicsItem(chart), chart_(chart), mapping_(mapping) {
  // Above the grid and the axes (z 2 and 3 in Qt Charts), below the series
  // (4): the markers and the line y = b lie on top of the curve.
  setZValue(3.5);
}

void CurveItem::SetColors(const QColor& curve, const QColor& line, const QColor& poles,
                          const QColor& notes) {
  curveColor_ = curve;
  lineColor_ = line;
  poleColor_ = poles;
  noteColor_ = notes;
  update();
}

void CurveItem::SetNotes(const QString& left, const QString& right) {
  leftNote_ = left;
  rightNote_ = right;
  update();
}

QFont CurveItem::Font() const { return chart_->scene() ? chart_->scene()->font() : QFont(); }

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
  // The line's label where it covers no curve and no marker.
  label_ = QString::fromStdString(frame_->bLabel);
  if (!label_.isEmpty()) {
    const QFontMetricsF metrics(Font());
    const QPointF lo = chart_->mapToValue(area_.bottomLeft(), mapping_);
    const QPointF hi = chart_->mapToValue(area_.topRight(), mapping_);
    const quelmar::PlotBox plot{lo.x(), hi.x(), lo.y(), hi.y(), area_.width(), area_.height()};
    const quelmar::LabelBox box = quelmar::PlaceLineLabel(
        *frame_, plot, metrics.horizontalAdvance(label_), metrics.height(), kMarkerRadius);
    labelAt_ = QPointF(area_.left() + box.x, area_.top() + box.y + metrics.ascent());
  }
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
  p->setFont(Font());
  if (!label_.isEmpty()) {
    p->setPen(lineColor_);
    p->drawText(labelAt_, label_);
  }
  // Where the interval lies when the view does not show its ends: at the
  // bottom corners of the plot, on the side the end lies.
  const QFontMetricsF metrics(p->font());
  const double base = area_.bottom() - metrics.descent() - 4;
  p->setPen(noteColor_);
  if (!leftNote_.isEmpty()) p->drawText(QPointF(area_.left() + 6, base), leftNote_);
  if (!rightNote_.isEmpty())
    p->drawText(QPointF(area_.right() - 6 - metrics.horizontalAdvance(rightNote_), base),
                rightNote_);
  p->restore();
}
