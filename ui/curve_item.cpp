// SPDX-License-Identifier: GPL-3.0-or-later
#include "curve_item.h"

#include "present/graph_labels.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QPainter>
#include <QPen>
#include <QValueAxis>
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
  spanRatio_ = 0;  // the spans' picture is drawn in the curve's colour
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
  spanRatio_ = 0;
  area_ = chart_->plotArea();
  if (!frame_) return;
  std::size_t points = 0, samples = 0;
  // The two axes are linear: a point's position is worked out as the chart
  // works it out, from the axes' ranges and the plot area, without the
  // chart's lookup of the series' domain for each of thousands of points.
  const auto* axisX = qobject_cast<QValueAxis*>(mapping_->attachedAxes().value(0));
  const auto* axisY = qobject_cast<QValueAxis*>(mapping_->attachedAxes().value(1));
  bool linear = axisX && axisY && axisX->orientation() == Qt::Horizontal &&
                axisY->orientation() == Qt::Vertical && axisX->max() > axisX->min() &&
                axisY->max() > axisY->min();
  const double minX = linear ? axisX->min() : 0, minY = linear ? axisY->min() : 0;
  // Display values: the plot's size over the axes' ranges, no fault.
  const double deltaX = linear ? area_.width() / (axisX->max() - minX) : 0;
  const double deltaY = linear ? area_.height() / (axisY->max() - minY) : 0;
  auto direct = [&](double x, double y) {
    return QPointF((x - minX) * deltaX + area_.left(),
                   (y - minY) * -deltaY + area_.height() + area_.top());
  };
  // While the chart has not yet taken a new range of the axes, its mapping
  // (which the markers use) differs: the chart's own is used then.
  for (const QPointF probe : {QPointF(minX, minY), QPointF(axisX ? axisX->max() : 0, 0.5)})
    if (linear && direct(probe.x(), probe.y()) != chart_->mapToPosition(probe, mapping_))
      linear = false;
  auto map = [&](const quelmar::GraphPoint& g) {
    return linear ? direct(g.theta, g.y) : chart_->mapToPosition(QPointF(g.theta, g.y), mapping_);
  };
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
      const QPointF q = map(branch[i]);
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
    samples += branch.size();
    curve_.push_back(std::move(line));
  }
  dense_ = double(points) > area_.width();
  // The frame samples a period kMinSamplesPerPeriod times at least, and a
  // pixel column fewer times than that unless more than a period falls in
  // it: from there on, the one-pixel line crosses each column up and down
  // and its spans look as it does; below, they would show steps where the
  // line is smooth.
  spanned_ = double(samples) >= double(quelmar::kMinSamplesPerPeriod) * area_.width();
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

// Method: the polyline is walked segment by segment. A point widens the span
// of its own column; a segment that crosses into the next column is cut at
// the column's edge, where its height closes one span and opens the next.
// The column's span is then widened by half the pen (half a logical pixel)
// at both ends, as the stroked line is, and written into the picture in
// device pixels: the whole rows solid, the part rows at its two ends with
// the colour's alpha times the share of the row the span covers. One picture
// drawn once costs the painter far less than a rectangle a column, each of
// which it fills as a job of its own.
void CurveItem::BuildSpans(double ratio) {
  spanRatio_ = ratio;
  constexpr double kHalfPen = 0.5;  // the dense pen is one logical pixel wide
  const double x0 = std::floor(area_.left() * ratio), y0 = std::floor(area_.top() * ratio);
  const int width = int(std::ceil(area_.right() * ratio) - x0);
  const int height = int(std::ceil(area_.bottom() * ratio) - y0);
  spansAt_ = QPointF(x0 / ratio, y0 / ratio);
  if (width <= 0 || height <= 0) {
    spans_ = QImage();
    return;
  }
  // The picture of the last build is drawn over again when its size is the
  // same (a zoom or a pan keeps it), sparing a large allocation each time.
  if (spans_.width() != width || spans_.height() != height)
    spans_ = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
  spans_.setDevicePixelRatio(ratio);
  spans_.fill(Qt::transparent);
  // The rows by hand: scanLine() asks whether to detach on every call.
  QRgb* const pixels = reinterpret_cast<QRgb*>(spans_.bits());
  const qsizetype stride = spans_.bytesPerLine() / qsizetype(sizeof(QRgb));
  const QRgb colour = curveColor_.rgba();
  auto shade = [colour](double coverage) {
    if (coverage >= 1) coverage = 1;
    return qPremultiply(qRgba(qRed(colour), qGreen(colour), qBlue(colour),
                              int(std::lround(qAlpha(colour) * coverage))));
  };
  const QRgb solid = shade(1);
  // A logical column c covers the device columns from c·ratio to
  // (c+1)·ratio, rounded, and the span's rows are cut to the picture's.
  auto addSpan = [&](double column, double lo, double hi) {
    const int left = int(std::max(std::lround(column * ratio - x0), 0L));
    const int right = int(std::min(std::lround((column + 1) * ratio - x0), long(width)));
    if (left >= right) return;
    const double t = std::max((lo - kHalfPen) * ratio - y0, 0.0);
    const double b = std::min((hi + kHalfPen) * ratio - y0, double(height));
    if (!(b > t)) return;
    // The rows it touches: the part rows at its ends, the whole ones between.
    const int first = int(t), last = int(std::ceil(b)) - 1;
    auto fill = [&](int row, QRgb pixel) {
      QRgb* line = pixels + row * stride;
      for (int x = left; x < right; ++x) line[x] = pixel;
    };
    if (first == last) {
      fill(first, shade(b - t));
      return;
    }
    fill(first, shade(first + 1 - t));
    for (int row = first + 1; row < last; ++row) fill(row, solid);
    fill(last, shade(b - last));
  };
  // Columns beyond the plot are not drawn: the walk skips those far off it.
  const double leftmost = std::floor(area_.left()) - 1, rightmost = std::ceil(area_.right()) + 1;
  for (const QPolygonF& line : curve_) {
    if (line.isEmpty()) continue;
    double column = std::floor(line[0].x());
    double lo = line[0].y(), hi = lo;
    for (qsizetype i = 1; i < line.size(); ++i) {
      const QPointF a = line[i - 1], b = line[i];
      const double to = std::floor(b.x());
      if (to > column) {
        // b.x() > a.x() here, so the division is by a positive width.
        for (double edge = std::max(column + 1, leftmost); edge <= std::min(to, rightmost);
             ++edge) {
          const double y = a.y() + (b.y() - a.y()) * ((edge - a.x()) / (b.x() - a.x()));
          addSpan(column, std::min(lo, y), std::max(hi, y));
          column = edge;
          lo = hi = y;
        }
        if (column != to) {  // past the plot's right edge
          column = to;
          lo = hi = b.y();
        }
      } else if (to < column) {  // x never falls along a branch; a new span if it did
        addSpan(column, lo, hi);
        column = to;
        lo = hi = b.y();
      }
      lo = std::min(lo, b.y());
      hi = std::max(hi, b.y());
    }
    addSpan(column, lo, hi);
  }
}

void CurveItem::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
  p->save();
  p->setClipRect(area_);
  p->setRenderHint(QPainter::Antialiasing);
  p->setPen(QPen(poleColor_, 1, Qt::DashLine));
  p->drawLines(poles_.data(), int(poles_.size()));
  const double ratio = p->device() ? p->device()->devicePixelRatioF() : 1.0;
  if (spanned_) {
    // An antialiased polyline that crosses itself in every pixel column
    // costs more than all the rest of the chart: a curve of more than a
    // period a column is drawn as its column spans, which look the same as
    // that one-pixel line.
    if (spanRatio_ != ratio) BuildSpans(ratio);
    p->drawImage(spansAt_, spans_);
  } else {
    // A wide antialiased polyline that crosses itself at every pixel is
    // stroked very slowly; a dense curve is drawn one pixel wide instead,
    // which the painter draws directly.
    // A cosmetic pen's width is in device pixels: times the device pixel
    // ratio, the curve keeps its width beside the other lines at any scale.
    QPen pen(curveColor_, (dense_ ? 1 : 2) * ratio);
    pen.setCosmetic(true);
    p->setPen(pen);
    for (const QPolygonF& line : curve_) p->drawPolyline(line);
  }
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
