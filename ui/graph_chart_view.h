// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of the solution graph as the user handles it: the wheel zooms
// around the pointer, a drag pans, a double-click goes back to the interval,
// the arrow keys pan, and a hovered marker's value is the view's tooltip.
// With the focus it draws a focus frame.
#pragma once

#include <QChartView>
#include <QPointF>

class GraphWindow;

class GraphChartView : public QChartView {
 public:
  // An arrow key moves the view by this share of its width.
  static constexpr double kArrowPanShare = 0.1;

  GraphChartView(QChart* chart, GraphWindow* window);

 protected:
  void wheelEvent(QWheelEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  bool viewportEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  // The θ value under a point of the view.
  double ThetaAt(QPointF pos);

  GraphWindow* window_;
  QPointF dragFrom_;
  bool dragging_ = false;
};
