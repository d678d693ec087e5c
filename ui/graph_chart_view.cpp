// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph_chart_view.h"

#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include "graph_colors.h"
#include "graph_window.h"
#include "window_role.h"

GraphChartView::GraphChartView(QChart* chart, GraphWindow* window)
    : QChartView(chart), window_(window) {
  MarkAccessibleChart(this);  // before anything asks for its accessible interface
  setRenderHint(QPainter::Antialiasing);
  setFocusPolicy(Qt::StrongFocus);
  // One repaint of the whole plot: hundreds of markers would otherwise
  // split it into as many small regions, each clipping the curve anew.
  setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
}

double GraphChartView::ThetaAt(QPointF pos) {
  return chart()->mapToValue(mapToScene(pos.toPoint()), window_->BLineSeries()).x();
}

void GraphChartView::wheelEvent(QWheelEvent* e) {
  if (e->angleDelta().y() == 0) return;
  window_->ZoomAt(ThetaAt(e->position()),
                  e->angleDelta().y() > 0 ? GraphWindow::kZoomIn : GraphWindow::kZoomOut);
  e->accept();
}

void GraphChartView::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    dragFrom_ = e->position();
    dragging_ = true;
    setCursor(Qt::ClosedHandCursor);
  }
  QChartView::mousePressEvent(e);
}

void GraphChartView::mouseMoveEvent(QMouseEvent* e) {
  if (dragging_ && (e->buttons() & Qt::LeftButton)) {
    window_->PanBy(ThetaAt(dragFrom_), ThetaAt(e->position()));
    dragFrom_ = e->position();
  }
  QChartView::mouseMoveEvent(e);
}

void GraphChartView::mouseReleaseEvent(QMouseEvent* e) {
  dragging_ = false;
  unsetCursor();
  QChartView::mouseReleaseEvent(e);
}

void GraphChartView::mouseDoubleClickEvent(QMouseEvent* e) {
  window_->GoHome();
  e->accept();
}

// When the pointer rests, Qt asks the view for a tooltip; the scene would
// answer with none, since no chart item carries one, and hide the marker's
// value shown on hover. While a marker is hovered its value is the answer.
bool GraphChartView::viewportEvent(QEvent* e) {
  if (e->type() == QEvent::ToolTip && !window_->HoverText().isEmpty()) {
    QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), window_->HoverText(), this);
    return true;
  }
  return QChartView::viewportEvent(e);
}

// Left and Right move the view as a drag the other way would: Right shows
// larger angles.
void GraphChartView::keyPressEvent(QKeyEvent* e) {
  if ((e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) && e->modifiers() == Qt::NoModifier) {
    window_->PanByShare(e->key() == Qt::Key_Right ? kArrowPanShare : -kArrowPanShare);
    e->accept();
    return;
  }
  QChartView::keyPressEvent(e);
}

void GraphChartView::paintEvent(QPaintEvent* e) {
  QChartView::paintEvent(e);
  if (!hasFocus()) return;
  QPainter p(viewport());
  DrawFocusFrame(p, viewport()->rect(), palette());
}

void GraphChartView::focusInEvent(QFocusEvent* e) {
  QChartView::focusInEvent(e);
  viewport()->update();
}

void GraphChartView::focusOutEvent(QFocusEvent* e) {
  QChartView::focusOutEvent(e);
  viewport()->update();
}
