// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet_files.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "present/worksheet_save.h"

namespace {

constexpr int kResolution = 300;  // dots per inch of the PDF's coordinates
constexpr qreal kMarginMm = 20;   // on every side
constexpr qreal kFooterMm = 8;    // the footer's band, inside the bottom margin

// A block that begins on an earlier page and reaches the page being drawn,
// with its lines that lie on this page. The layout draws a block that its
// clip reaches together with its last line above the clip: that line, on the
// page before, would be drawn here too, out of sight under the painter's clip
// but in the PDF's text (read, searched and copied twice).
struct CarriedBlock {
  QTextBlock block;
  QPointF at;  // where its layout is drawn from
  std::vector<QTextLine> lines;
};

// The blocks carried over onto the page of the clip. The blocks flow down the
// pages in their order, so the search starts at `from`, the first block not
// yet wholly above an earlier page's top, moves it on, and stops at the first
// block that begins on this page.
std::vector<CarriedBlock> CarriedBlocks(const QTextDocument& doc, const QRectF& clip,
                                        QTextBlock& from) {
  std::vector<CarriedBlock> carried;
  for (QTextBlock b = from; b.isValid(); b = b.next()) {
    const QTextLayout* layout = b.layout();
    if (!b.isVisible() || !layout || layout->lineCount() == 0) continue;
    const QPointF at = doc.documentLayout()->blockBoundingRect(b).topLeft();
    if (at.y() + layout->lineAt(0).y() >= clip.top()) break;
    const QTextLine last = layout->lineAt(layout->lineCount() - 1);
    if (at.y() + last.y() + last.height() < clip.top()) {
      from = b.next();
      continue;
    }
    CarriedBlock c{b, at, {}};
    // The layout moves a line that would cross a page's edge onto the next
    // page, so a line's top tells its page.
    for (int l = 1; l < layout->lineCount(); ++l) {
      const qreal top = at.y() + layout->lineAt(l).y();
      if (top >= clip.top() && top <= clip.bottom()) c.lines.push_back(layout->lineAt(l));
    }
    carried.push_back(std::move(c));
  }
  return carried;
}

// Whether the block opens an exercise: it holds the anchor the HTML puts
// there.
bool OpensExercise(const QTextBlock& b) {
  for (auto it = b.begin(); !it.atEnd(); ++it)
    for (const QString& name : it.fragment().charFormat().anchorNames())
      if (name.startsWith(QLatin1String(quelmar::kExerciseAnchor))) return true;
  return false;
}

// The top of a block's first line in the document.
qreal LineTop(const QTextDocument& doc, const QTextBlock& b) {
  const QTextLayout* layout = b.layout();
  const qreal top = doc.documentLayout()->blockBoundingRect(b).top();
  if (!layout || layout->lineCount() == 0) return top;
  return top + layout->lineAt(0).y();
}

// Keeps each exercise on one page: an exercise (its line and work space, or
// its memo heading, answers and working) that would cross a page's foot
// and fits on a page starts the next page instead. So no heading is left
// alone at a page's foot and no line of its working stands alone on either
// page. An exercise is its opening block and every block after it (a work
// space's table cells too) up to the next exercise or a heading. The layout
// moves everything after a changed block, so the exercises are taken in
// order, each after the page breaks before it.
void KeepExercisesTogether(QTextDocument& doc) {
  std::vector<QTextBlock> openers;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    if (OpensExercise(b)) openers.push_back(b);
  const qreal height = doc.pageSize().height();
  for (std::size_t i = 0; i < openers.size(); ++i) {
    const qreal top = LineTop(doc, openers[i]);
    qreal bottom = top;
    for (QTextBlock b = openers[i]; b.isValid(); b = b.next()) {
      if (b != openers[i] && (OpensExercise(b) || b.blockFormat().headingLevel() > 0)) break;
      bottom = std::max(bottom, doc.documentLayout()->blockBoundingRect(b).bottom());
    }
    const int firstPage = static_cast<int>(std::floor(top / height));
    const int lastPage = static_cast<int>(std::floor((bottom - 1) / height));
    if (firstPage == lastPage || bottom - top > height) continue;
    QTextCursor cursor(openers[i]);
    QTextBlockFormat format = openers[i].blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.setBlockFormat(format);
    // The layout's incremental update after a format change leaves the
    // blocks below where they were; all that follows is laid out again.
    const int from = openers[i].position();
    doc.markContentsDirty(from, doc.characterCount() - from);
  }
}

// One page of the laid-out document: the blocks the clip reaches, drawn by
// the layout, except the blocks carried over from the page before, of which
// only the lines on this page are drawn (without a list's bullet: that stays
// with the first line).
void DrawPage(QTextDocument& doc, QPainter& p,
              const QAbstractTextDocumentLayout::PaintContext& context, QTextBlock& from) {
  std::vector<CarriedBlock> carried = CarriedBlocks(doc, context.clip, from);
  // A hidden block keeps its layout; the layout's drawing passes over it.
  for (CarriedBlock& c : carried) c.block.setVisible(false);
  doc.documentLayout()->draw(&p, context);
  for (CarriedBlock& c : carried) c.block.setVisible(true);
  p.save();
  p.setPen(context.palette.color(QPalette::Text));  // as the layout draws text
  for (const CarriedBlock& c : carried)
    for (const QTextLine& line : c.lines) line.draw(&p, c.at);
  p.restore();
}

// The pages of one document: the HTML laid out at the page's width, drawn
// page by page with the footer and page number below each.
bool WritePdf(QIODevice* device, const QString& html, const QString& footer, bool letter) {
  QPdfWriter pdf(device);
  pdf.setResolution(kResolution);
  pdf.setPageSize(QPageSize(letter ? QPageSize::Letter : QPageSize::A4));
  pdf.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                     QPageLayout::Millimeter);
  pdf.setCreator(QStringLiteral("Quelmar"));
  pdf.setTitle(footer);
  const QRect page = pdf.pageLayout().paintRectPixels(kResolution);
  const qreal footerHeight = kFooterMm / 25.4 * kResolution;

  QTextDocument doc;
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(11);
  doc.setDefaultFont(font);
  doc.documentLayout()->setPaintDevice(&pdf);
  doc.setHtml(html);
  // A whole number of pixels: the layout places pages in steps of 1/64
  // pixel, and a page height between two such steps would let the pages it
  // lays out drift from the pages drawn below, a fraction of a pixel a page.
  doc.setPageSize(QSizeF(page.width(), std::floor(page.height() - footerHeight)));
  doc.setDocumentMargin(0);
  KeepExercisesTogether(doc);

  QPainter p;
  if (!p.begin(&pdf)) return false;
  QFont small = font;
  small.setPointSizeF(8);
  const int pages = doc.pageCount();
  QTextBlock from = doc.begin();  // where the search for carried blocks starts
  for (int i = 0; i < pages; ++i) {
    if (i > 0) pdf.newPage();
    const qreal top = i * doc.pageSize().height();
    p.save();
    p.translate(0, -top);
    QAbstractTextDocumentLayout::PaintContext context;
    const QRectF pageRect(0, top, page.width(), doc.pageSize().height());
    p.setClipRect(pageRect);
    // A line that opens a page starts exactly at this page's bottom edge,
    // and the layout draws every line that touches its clip: the layout's
    // clip stops a pixel short, or that line would also land here, invisible
    // under the painter's clip but in the PDF's text (read, searched and
    // copied twice).
    context.clip = pageRect.adjusted(0, 0, 0, -1);
    DrawPage(doc, p, context, from);
    p.restore();
    p.setFont(small);
    // The page number at the right, the footer in what is left of the band
    // beside it, wrapped onto a second line rather than under the number
    // (a sheet of many settings has a footer wider than the page).
    const QRectF band(0, page.height() - footerHeight * 0.7, page.width(), footerHeight * 0.7);
    const QString number = QStringLiteral("%1 / %2").arg(i + 1).arg(pages);
    const qreal numberWidth = QFontMetricsF(small, &pdf).horizontalAdvance(number);
    p.drawText(band, Qt::AlignRight | Qt::AlignBottom, number);
    // Two lines take the whole band below the page's text, not only the
    // number's (drawText clips to its rectangle).
    const QRectF twoLines(0, page.height() - footerHeight,
                          page.width() - numberWidth - 2 * kResolution / 25.4, footerHeight);
    p.drawText(twoLines, Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, footer);
  }
  return p.end();
}

}  // namespace

QString WriteWorksheetFiles(const quelmar::Worksheet& worksheet, const QString& path) {
  const auto format = quelmar::WorksheetFormatOf(path.toStdString());
  if (const std::string problem = quelmar::WorksheetPathProblem(path.toStdString());
      !problem.empty())
    return path + QStringLiteral(": ") + QString::fromStdString(problem);
  const std::string problem = quelmar::SaveWorksheetPair(
      path.toStdString(), [&](bool memo, std::string& bytes) -> std::string {
        if (*format != quelmar::WorksheetFormat::Pdf) {
          bytes = quelmar::WorksheetText(worksheet, memo, *format);
          return {};
        }
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        if (!WritePdf(&buffer, QString::fromStdString(quelmar::WorksheetHtml(worksheet, memo)),
                      QString::fromStdString(quelmar::WorksheetFooter(worksheet)),
                      worksheet.letterPaper))
          return "the PDF could not be laid out";
        bytes = buffer.data().toStdString();
        return {};
      });
  return QString::fromStdString(problem);
}
