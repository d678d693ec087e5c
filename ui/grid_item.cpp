// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid_item.h"

#include <QCategoryAxis>
#include <QChart>
#include <QPaintEngine>
#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>

namespace {

// Room around the plot for the pixels of its edge lines.
constexpr double kMargin = 2;

}  // namespace

GridItem::GridItem(QChart* chart, QCategoryAxis* x, QCategoryAxis* y)
    : QGraphicsItem(chart), chart_(chart), x_(x), y_(y) {
  // Where the chart's grid lies: over the plot area's background (z 0),
  // below the axes (3), the curve and the series.
  setZValue(2);
  setAcceptedMouseButtons(Qt::NoButton);
  plotChanged_ = QObject::connect(chart_, &QChart::plotAreaChanged, chart_,
                                  [this] { prepareGeometryChange(); });
}

GridItem::~GridItem() { QObject::disconnect(plotChanged_); }

QRectF GridItem::boundingRect() const {
  return chart_->plotArea().adjusted(-kMargin, -kMargin, kMargin, kMargin);
}

// The places of the chart's category axes: a line at the axis's start value
// and at the end of each category inside the plot, in the chart's own
// arithmetic (value less the axis's minimum, times pixels a unit, from the
// plot's left or bottom edge), then the plot's two edges across the axis.
std::vector<GridItem::Lines> GridItem::Grid() const {
  const QRectF r = chart_->plotArea();
  std::vector<Lines> grid(2);
  // An axis without categories has no grid (the chart's keeps lines of an
  // earlier view then, at places that mean nothing).
  const auto places = [](QCategoryAxis* axis, double pixels, auto&& add) {
    const QStringList labels = axis->categoriesLabels();
    // Display values: the axis's finite range and the plot's size, no fault.
    const double range = axis->max() - axis->min();
    if (labels.isEmpty() || !(range > 0)) return false;
    const double scale = pixels / range;
    for (qsizetype i = 0; i <= labels.size(); ++i)
      add(i < labels.size() ? axis->startValue(labels[i]) : axis->endValue(labels[i - 1]), scale);
    return true;
  };
  grid[0].pen = x_->gridLinePen();
  if (places(x_, r.width(), [&](double value, double scale) {
        const double x = (value - x_->min()) * scale + r.left();
        if (x >= r.left() && x <= r.right()) grid[0].lines.emplace_back(x, r.top(), x, r.bottom());
      })) {
    grid[0].lines.emplace_back(r.right(), r.top(), r.right(), r.bottom());
    grid[0].lines.emplace_back(r.left(), r.top(), r.left(), r.bottom());
  }
  grid[1].pen = y_->gridLinePen();
  if (places(y_, r.height(), [&](double value, double scale) {
        const double y = -(value - y_->min()) * scale + r.bottom();
        if (y >= r.top() && y <= r.bottom()) grid[1].lines.emplace_back(r.left(), y, r.right(), y);
      })) {
    grid[1].lines.emplace_back(r.left(), r.top(), r.right(), r.top());
    grid[1].lines.emplace_back(r.left(), r.bottom(), r.right(), r.bottom());
  }
  return grid;
}

void GridItem::Draw(const std::vector<Lines>& grid, const QTransform& toDevice, bool antialiased) {
  at_ = toDevice.mapRect(boundingRect()).toAlignedRect();
  picture_ = QImage(at_.size(), QImage::Format_ARGB32_Premultiplied);
  // The lines in device pixels as the chart's painter would place them,
  // less the picture's corner, a whole number of pixels: the same pixels.
  const QTransform place = toDevice * QTransform::fromTranslate(-at_.x(), -at_.y());
  const QColor background = chart_->backgroundBrush().color();
  auto draw = [&] {
    picture_.fill(background);
    QPainter p(&picture_);
    p.setRenderHint(QPainter::Antialiasing, antialiased);
    p.setTransform(place);
    for (const Lines& l : grid) {
      // A cosmetic pen is as wide in device pixels as it is on the chart.
      p.setPen(l.pen);
      for (const QLineF& line : l.lines) p.drawLine(line);
    }
  };
  // In a thread of the pool the painter fills in that thread; in this one
  // it would hand each line's pixels to the pool and wait for them.
  QSemaphore done;
  if (QThreadPool::globalInstance()->tryStart([&] {
        draw();
        done.release();
      }))
    done.acquire();
  else
    draw();
  drawn_ = grid;
  drawnFor_ = toDevice;
  drawnOn_ = background;
  drawnAntialiased_ = antialiased;
}

void GridItem::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) {
  const std::vector<Lines> grid = Grid();
  const QTransform toDevice = p->deviceTransform();
  const QBrush background = chart_->backgroundBrush();
  // The picture holds the plot's background under the lines: it stands for
  // them only over a plain opaque background, on a raster device, without
  // rotation. Elsewhere (an SVG export keeps them as lines) they are drawn.
  const bool picture = p->paintEngine() && p->paintEngine()->type() == QPaintEngine::Raster &&
                       background.style() == Qt::SolidPattern && background.isOpaque() &&
                       !chart_->isPlotAreaBackgroundVisible() &&
                       toDevice.type() <= QTransform::TxScale;
  if (!picture) {
    for (const Lines& l : grid) {
      p->setPen(l.pen);
      for (const QLineF& line : l.lines) p->drawLine(line);
    }
    return;
  }
  const bool antialiased = p->testRenderHint(QPainter::Antialiasing);
  if (grid != drawn_ || toDevice != drawnFor_ || background.color() != drawnOn_ ||
      antialiased != drawnAntialiased_)
    Draw(grid, toDevice, antialiased);
  // Without its world transform the painter still maps to the device by the
  // device's pixel ratio and the offset of a widget painted inside another.
  p->save();
  p->resetTransform();
  const double ratio = p->device() ? p->device()->devicePixelRatioF() : 1.0;
  const QPointF origin = p->deviceTransform().map(QPointF(0, 0));
  picture_.setDevicePixelRatio(ratio);
  p->drawImage((QPointF(at_.topLeft()) - origin) / ratio, picture_);
  p->restore();
}
