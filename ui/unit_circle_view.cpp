// SPDX-License-Identifier: GPL-3.0-or-later
#include "unit_circle_view.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "graph_colors.h"
#include "qt_text.h"
#include "window_role.h"

namespace {

// Line widths in logical pixels: the painter scales them with the device
// pixel ratio, like the text.
constexpr double kCircleWidth = 1.6;
constexpr double kLineWidth = 2.0;
constexpr double kSideWidth = 1.2;
constexpr double kMarkerRadius = 5.0;
// Room around the square picture for the texts above it (the relation and
// what x stands for) and below it (the reason).
constexpr double kTextRows = 5.0;
constexpr double kRowsAbove = 2.5;
// The reference arc's radius, in circle units.
constexpr double kArcRadius = 0.28;
constexpr double kDegreesPerRadian = 57.29577951308232;

// The square of the circle picture inside the widget, below the relation
// and the argument, above the reason.
QRectF Square(const QRectF& area, double rowHeight) {
  const double top = area.top() + rowHeight * kRowsAbove;
  const double height = area.height() - rowHeight * kTextRows;
  const double side = std::max(10.0, std::min(area.width(), height));
  return QRectF(area.center().x() - side / 2, top + (height - side) / 2, side, side);
}

}  // namespace

UnitCircleView::UnitCircleView(QWidget* parent) : QWidget(parent) {
  MarkAccessibleImage(this);  // before anything asks for its accessible interface
  setObjectName(QStringLiteral("unitCircle"));
  setAccessibleName(QCoreApplication::translate("UnitCircleView", "Unit circle"));
  setMinimumSize(240, 240);
}

void UnitCircleView::SetCircle(quelmar::UnitCircle circle) {
  circle_ = std::move(circle);
  // A screen reader gets what the picture says.
  QStringList said{Q(circle_.relation), Q(circle_.argument)};
  for (const auto& a : circle_.angles) said << Q(a.label);
  if (!circle_.reason.empty()) said << Q(circle_.reason);
  setAccessibleDescription(said.join(QStringLiteral("; ")));
  update();
}

QPointF UnitCircleView::PointAt(double x, double y) const {
  return ToPicture(Square(QRectF(rect()), QFontMetricsF(font()).height()), circle_.extent, x, y);
}

QPointF UnitCircleView::ToPicture(const QRectF& square, double extent, double x, double y) {
  const double scale = square.width() / (2 * extent);
  return {square.center().x() + x * scale, square.center().y() - y * scale};
}

void UnitCircleView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  Paint(p, QRectF(rect()), circle_, GraphColorsFor(palette()));
  // The focus frame is the window's, not the picture's: exports leave it out.
  if (!hasFocus()) return;
  DrawFocusFrame(p, rect(), palette());
}

void UnitCircleView::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  update();
}

void UnitCircleView::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  update();
}

void UnitCircleView::Paint(QPainter& p, const QRectF& area, const quelmar::UnitCircle& c,
                           const GraphColors& colors) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(area, colors.background);
  const QFontMetricsF metrics(p.font());
  const double row = metrics.height();
  p.setPen(colors.text);
  if (!c.drawn) {
    p.drawText(area, Qt::AlignCenter,
               QCoreApplication::translate("UnitCircleView", "No unit circle for this request"));
    p.restore();
    return;
  }
  const QRectF square = Square(area, row);
  const double e = c.extent;
  auto at = [&](double x, double y) { return ToPicture(square, e, x, y); };
  const QPointF centre = at(0, 0);
  const double radius = at(1, 0).x() - centre.x();
  const QRectF circleRect(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);

  // The quadrants where f has the sign of q.
  for (int i = 0; i < 4; ++i) {
    if (c.quadrants[i]) {
      QPainterPath pie(centre);
      pie.arcTo(circleRect, 90.0 * i, 90.0);
      pie.closeSubpath();
      p.fillPath(pie, colors.shade);
    }
  }

  // Axes across the picture, the circle, and 1 and -1 on the axes.
  p.setPen(QPen(colors.text, 1));
  p.drawLine(at(-e, 0), at(e, 0));
  p.drawLine(at(0, -e), at(0, e));
  p.setPen(QPen(colors.text, kCircleWidth));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(circleRect);

  // The line of q: dashed when it is drawn at the edge for a q beyond it.
  p.setClipRect(square);
  if (c.hasLine) {
    QPen pen(colors.line, kLineWidth, c.lineBeyond ? Qt::DashLine : Qt::SolidLine);
    p.setPen(pen);
    switch (c.line) {
      case quelmar::CircleLine::Horizontal:
        p.drawLine(at(-e, c.lineAt), at(e, c.lineAt));
        break;
      case quelmar::CircleLine::Vertical:
        p.drawLine(at(c.lineAt, -e), at(c.lineAt, e));
        break;
      case quelmar::CircleLine::Tangent: {
        p.setPen(QPen(colors.line, kLineWidth));
        p.drawLine(at(1, -e), at(1, e));
        // The ray of the angles through the centre, to the point (1, q).
        if (!c.angles.empty()) {
          const double dx = c.angles[0].cx, dy = c.angles[0].cy;
          const double reach = e * 1.5;
          p.setPen(QPen(colors.line, kSideWidth, Qt::DashLine));
          p.drawLine(at(-dx * reach, -dy * reach), at(dx * reach, dy * reach));
        }
        if (!c.lineBeyond) {
          p.setPen(Qt::NoPen);
          p.setBrush(colors.line);
          p.drawEllipse(at(1, c.lineAt), kMarkerRadius - 1, kMarkerRadius - 1);
          p.setBrush(Qt::NoBrush);
        }
        break;
      }
    }
  }
  p.setClipping(false);

  // The reference angle, between the axis and the first angle's side.
  if (c.arcSpan > 0) {
    const double r = radius * kArcRadius;
    p.setPen(QPen(colors.principal, kLineWidth));
    p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r),
              int(std::lround(c.arcFrom * kDegreesPerRadian * 16)),
              int(std::lround(c.arcSpan * kDegreesPerRadian * 16)));
  }

  // The angles of one turn: their sides and points.
  for (const auto& a : c.angles) {
    const QPointF point = at(a.cx, a.cy);
    p.setPen(QPen(colors.solution, kSideWidth));
    p.drawLine(centre, point);
    p.setPen(QPen(colors.background, 1.5));
    p.setBrush(colors.solution);
    p.drawEllipse(point, kMarkerRadius, kMarkerRadius);
    p.setBrush(Qt::NoBrush);
  }

  // Every label where the core places it, clear of the others.
  const auto measure = [&](std::string_view text) {
    return quelmar::CircleTextSize{
        metrics.horizontalAdvance(QString::fromUtf8(text.data(), qsizetype(text.size()))),
        metrics.height()};
  };
  const double margin = std::max(0.0, (area.width() - square.width()) / 2);
  for (const quelmar::CircleLabel& l :
       quelmar::PlaceCircleLabels(c, square.width(), margin, measure)) {
    switch (l.kind) {
      case quelmar::CircleLabelKind::Line:
        p.setPen(colors.line);
        break;
      case quelmar::CircleLabelKind::Reference:
        p.setPen(colors.principal);
        break;
      case quelmar::CircleLabelKind::Angle:
        p.setPen(colors.solution);
        break;
      default:
        p.setPen(colors.text);
    }
    p.drawText(QPointF(square.left() + l.x, square.top() + l.y + metrics.ascent()), Q(l.text));
  }

  // The relation and what x stands for above the picture, the reason below it.
  p.setPen(colors.text);
  p.drawText(QRectF(area.left(), area.top() + row * 0.25, area.width(), row), Qt::AlignCenter,
             Q(c.relation));
  p.drawText(QRectF(area.left(), area.top() + row * 1.25, area.width(), row), Qt::AlignCenter,
             Q(c.argument));
  if (!c.reason.empty())
    p.drawText(
        QRectF(area.left() + row, square.bottom() + row * 0.2, area.width() - 2 * row, row * 2.2),
        Qt::AlignCenter | Qt::TextWordWrap, Q(c.reason));
  p.restore();
}
