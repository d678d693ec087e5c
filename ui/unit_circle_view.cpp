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
// Room around the square picture for the texts above and below it.
constexpr double kTextRows = 4.0;
// The reference arc's radius, and its label's, in circle units.
constexpr double kArcRadius = 0.28;
constexpr double kArcLabelRadius = 0.45;
// Angle labels sit this far out from the circle.
constexpr double kLabelRadius = 1.14;
// The quadrant numerals, this far in from the picture's corners.
constexpr double kNumeralInset = 0.15;
constexpr double kDegreesPerRadian = 57.29577951308232;

// The square of the circle picture inside the widget, below the relation
// line and above the reason.
QRectF Square(const QRectF& area, double rowHeight) {
  const double top = area.top() + rowHeight * 1.5;
  const double height = area.height() - rowHeight * kTextRows;
  const double side = std::max(10.0, std::min(area.width(), height));
  return QRectF(area.center().x() - side / 2, top + (height - side) / 2, side, side);
}

// A text placed beside `at`, away from the centre in the direction
// (dx, dy) of the picture: left of the point when the direction points left.
// Kept inside `bounds` when one is given.
void TextBeside(QPainter& p, QPointF at, double dx, double dy, const QString& text,
                const QRectF& bounds = QRectF()) {
  const QFontMetricsF m(p.font());
  const double w = m.horizontalAdvance(text), h = m.ascent();
  const double gap = 4;
  double x = dx > 0.3 ? at.x() + gap : dx < -0.3 ? at.x() - gap - w : at.x() - w / 2;
  double y = dy > 0.3 ? at.y() + gap + h : dy < -0.3 ? at.y() - gap : at.y() + h / 2;
  if (!bounds.isNull()) {
    x = std::clamp(x, bounds.left() + gap, std::max(bounds.left(), bounds.right() - w - gap));
    y = std::clamp(y, bounds.top() + h + gap, std::max(bounds.top() + h, bounds.bottom() - gap));
  }
  p.drawText(QPointF(x, y), text);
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
  QStringList said{Q(circle_.relation)};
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

  // The quadrants where f has the sign of q, and their numerals.
  static const char* kNumerals[4] = {"I", "II", "III", "IV"};
  for (int i = 0; i < 4; ++i) {
    if (c.quadrants[i]) {
      QPainterPath pie(centre);
      pie.arcTo(circleRect, 90.0 * i, 90.0);
      pie.closeSubpath();
      p.fillPath(pie, colors.shade);
    }
    // In the corners of the picture, clear of the circle and its labels.
    const double sx = i == 0 || i == 3 ? 1 : -1, sy = i < 2 ? 1 : -1;
    p.setPen(colors.text);
    const QString numeral = QString::fromLatin1(kNumerals[i]);
    const QPointF spot = at(sx * (e - kNumeralInset), sy * (e - kNumeralInset));
    p.drawText(QRectF(spot.x() - row, spot.y() - row / 2, 2 * row, row), Qt::AlignCenter, numeral);
  }

  // Axes across the picture, the circle, and 1 and -1 on the axes.
  p.setPen(QPen(colors.text, 1));
  p.drawLine(at(-e, 0), at(e, 0));
  p.drawLine(at(0, -e), at(0, e));
  p.setPen(QPen(colors.text, kCircleWidth));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(circleRect);
  p.setPen(colors.text);
  TextBeside(p, at(1, 0), 0.5, 0.5, QStringLiteral("1"));
  TextBeside(p, at(0, 1), 0.5, -0.5, QStringLiteral("1"));

  // The line of q: dashed when it is drawn at the edge for a q beyond it.
  p.setClipRect(square);
  QPointF labelAt;
  double labelDx = 0, labelDy = 0;
  if (c.hasLine) {
    QPen pen(colors.line, kLineWidth, c.lineBeyond ? Qt::DashLine : Qt::SolidLine);
    p.setPen(pen);
    switch (c.line) {
      case quelmar::CircleLine::Horizontal:
        p.drawLine(at(-e, c.lineAt), at(e, c.lineAt));
        // Past the line's right end, clear of the circle and the angles'
        // labels.
        labelAt = at(e, c.lineAt);
        labelDx = 1;
        labelDy = 0;
        break;
      case quelmar::CircleLine::Vertical:
        p.drawLine(at(c.lineAt, -e), at(c.lineAt, e));
        // At the top, on the side of the centre.
        labelAt = at(c.lineAt, e);
        labelDx = c.lineAt < 0 ? 0.5 : -0.5;
        labelDy = 1;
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
        labelAt = at(1, c.lineAt);
        labelDx = 1;
        labelDy = c.lineAt < 0 ? 0.5 : -0.5;
        break;
      }
    }
  }
  p.setClipping(false);
  if (c.hasLine) {
    p.setPen(colors.line);
    TextBeside(p, labelAt, labelDx, labelDy, Q(c.lineLabel),
               c.line == quelmar::CircleLine::Horizontal ? area : square);
  }

  // The reference angle, between the axis and the first angle's side.
  if (c.arcSpan > 0) {
    const double r = radius * kArcRadius;
    p.setPen(QPen(colors.principal, kLineWidth));
    p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r),
              int(std::lround(c.arcFrom * kDegreesPerRadian * 16)),
              int(std::lround(c.arcSpan * kDegreesPerRadian * 16)));
    const double mid = c.arcFrom + c.arcSpan / 2;
    const double mx = std::cos(mid), my = std::sin(mid);
    p.setPen(colors.principal);
    TextBeside(p, at(mx * kArcLabelRadius, my * kArcLabelRadius), mx, -my, Q(c.referenceLabel));
  }

  // The angles of one turn: their sides, points and labels.
  for (const auto& a : c.angles) {
    const QPointF point = at(a.cx, a.cy);
    p.setPen(QPen(colors.solution, kSideWidth));
    p.drawLine(centre, point);
    p.setPen(QPen(colors.background, 1.5));
    p.setBrush(colors.solution);
    p.drawEllipse(point, kMarkerRadius, kMarkerRadius);
    p.setBrush(Qt::NoBrush);
    p.setPen(colors.solution);
    TextBeside(p, at(a.cx * kLabelRadius, a.cy * kLabelRadius), a.cx, -a.cy, Q(a.label));
  }

  // The relation above the picture, the reason below it.
  p.setPen(colors.text);
  p.drawText(QRectF(area.left(), area.top() + row * 0.25, area.width(), row), Qt::AlignCenter,
             Q(c.relation));
  if (!c.reason.empty())
    p.drawText(
        QRectF(area.left() + row, square.bottom() + row * 0.2, area.width() - 2 * row, row * 2.2),
        Qt::AlignCenter | Qt::TextWordWrap, Q(c.reason));
  p.restore();
}
