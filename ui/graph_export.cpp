// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph_export.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

namespace {

// Space around and between the lines of text, in logical pixels.
constexpr int kMargin = 10;
constexpr int kGap = 4;

int TextHeight(const QFont& font, const QString& text, int width) {
  // An empty text takes no room, which lets ExportHeaderHeight drop the gap too.
  if (text.isEmpty()) return 0;
  return QFontMetrics(font)
      .boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text)
      .height();
}

}  // namespace

int ExportHeaderHeight(const GraphExportText& t, int width) {
  // At least 1, so that a view narrower than both margins still gives a usable wrapping width.
  const int inner = std::max(1, width - 2 * kMargin);
  const int eq = TextHeight(t.equationFont, t.equation, inner);
  const int general = TextHeight(t.font, t.general, inner);
  // With heights of 20 and 30 this is 10 + 20 + 4 + 30 + 10 = 74; without a general solution it is
  // 40.
  return kMargin + eq + (general > 0 ? kGap + general : 0) + kMargin;
}

void PaintGraphExport(QPainter& p, const GraphExportText& t, QWidget* view) {
  const int width = view->width();
  const int header = ExportHeaderHeight(t, width);
  const int inner = std::max(1, width - 2 * kMargin);
  p.fillRect(QRect(0, 0, width, header), t.background);
  p.setPen(t.text);
  p.setFont(t.equationFont);
  // Measured with the font and width used for the header, or the second text would start at the
  // wrong height.
  const int eq = TextHeight(t.equationFont, t.equation, inner);
  p.drawText(QRect(kMargin, kMargin, inner, eq), Qt::TextWordWrap, t.equation);
  p.setFont(t.font);
  // The height left includes the bottom margin: 74 - 20 - 4 - 10 = 40 for a text of 30.
  p.drawText(QRect(kMargin, kMargin + eq + kGap, inner, header - eq - kGap - kMargin),
             Qt::TextWordWrap, t.general);
  // Starts right below the header, so the device must be sized with the same ExportHeaderHeight or
  // the view's bottom is cut off.
  view->render(&p, QPoint(0, header));
}
