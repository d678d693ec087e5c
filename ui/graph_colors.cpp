// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph_colors.h"

#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QRect>
#include <cmath>

namespace {

// One hue per role: dark enough on a light base, light enough on a dark
// one. Each pair is checked against white and black bases in the tests.
struct Pair {
  QRgb light;
  QRgb dark;
};
constexpr Pair kCurve{0x204a87, 0x8ab4f8};
constexpr Pair kLine{0xc0401f, 0xff8a65};
constexpr Pair kSolution{0x107a30, 0x5fd07f};
constexpr Pair kPrincipal{0xb86e00, 0xffb74d};

// The base is dark when its relative luminance is below that of mid grey.
constexpr double kDarkLuminance = 0.2;

double Channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double Luminance(const QColor& c) {
  return 0.2126 * Channel(c.redF()) + 0.7152 * Channel(c.greenF()) + 0.0722 * Channel(c.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

GraphColors GraphColorsFor(const QPalette& palette) {
  GraphColors c;
  c.background = palette.color(QPalette::Active, QPalette::Base);
  c.text = palette.color(QPalette::Active, QPalette::Text);
  c.dark = Luminance(c.background) < kDarkLuminance;
  auto pick = [&](Pair p) { return QColor::fromRgb(c.dark ? p.dark : p.light); };
  c.curve = pick(kCurve);
  c.line = pick(kLine);
  c.solution = pick(kSolution);
  c.principal = pick(kPrincipal);
  c.grid = c.text;
  c.grid.setAlphaF(0.18);
  c.shade = c.curve;
  c.shade.setAlphaF(c.dark ? 0.30 : 0.16);
  return c;
}

void DrawFocusFrame(QPainter& p, const QRect& inside, const QPalette& palette) {
  constexpr int kWidth = 2;
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(palette.color(QPalette::Highlight), kWidth));
  p.setBrush(Qt::NoBrush);
  // A pen of even width straddles the rectangle's edge: half a pen in.
  p.drawRect(inside.adjusted(kWidth / 2, kWidth / 2, -kWidth / 2, -kWidth / 2));
  p.restore();
}
