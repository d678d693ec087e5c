// SPDX-License-Identifier: GPL-3.0-or-later
// The "Solution graph" window: the last solve request drawn as the curve
// y = a·f(nθ+k), the line y = b and the solutions, with the explanation above.
// Everything it draws comes from the core (present/graph_data.h); this window
// shows it, and turns the mouse and keys into view changes.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "graph_panel.h"
#include "input/number_format.h"
#include "present/graph_data.h"
#include "present/solve_request.h"

class QChart;
class QChartView;
class QLabel;
class QPushButton;
class QScatterSeries;
class QLineSeries;
class QToolButton;
class QCategoryAxis;
class CurveItem;
class GraphChartView;

class GraphWindow : public QWidget, public GraphPanel {
  Q_OBJECT
 public:
  explicit GraphWindow(QWidget* parent = nullptr);
  ~GraphWindow() override;

  QWidget* Widget() override { return this; }
  // Draws the request in its home view.
  void ShowRequest(const quelmar::RequestRecord* record,
                   const quelmar::NumberFormat& format) override;
  void MarkOutOfDate() override;
  bool OutOfDate() const { return outOfDate_; }
  // The tooltip of the marker under the pointer, or empty.
  const QString& HoverText() const { return hoverText_; }

  const quelmar::GraphFrame& Frame() const { return frame_; }
  quelmar::GraphView View() const { return view_; }
  void SetView(quelmar::GraphView v);
  void ZoomAt(double anchor, double factor);
  void PanBy(double from, double to);
  void GoHome();

  // The chart as PNG, or as SVG when the name ends in ".svg"; false when the
  // file cannot be written.
  bool SaveImage(const QString& path);
  void CopyImage();

  QLabel* laEquation;
  QLabel* laGeneral;
  QToolButton* btSteps;
  QLabel* laSteps;
  QLabel* laStatus;
  QPushButton* btCopyImage;
  QPushButton* btSaveImage;
  QChartView* chartView;  // a GraphChartView
  QChart* chart;
  QScatterSeries* solutionSeries;
  QScatterSeries* principalSeries;
  QLineSeries* bLineSeries;
  QLineSeries* curveLegend;  // no points: names the curve in the legend
  QCategoryAxis* axisX;
  QCategoryAxis* axisY;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void Redraw();
  // Shows the view next() computes; nothing while the request cannot be
  // drawn, and the view on show stays when next() fails.
  void ChangeView(const std::function<quelmar::GraphView()>& next);
  void SaveImageClick();
  void ShowTooltip(const QPointF& point, bool state, bool principal);

  std::optional<quelmar::RequestRecord> record_;
  quelmar::NumberFormat format_;
  quelmar::GraphView view_;
  quelmar::GraphFrame frame_;
  bool outOfDate_ = false;
  bool drawable_ = false;  // the request's values can be drawn at all
  QString failure_;        // why not
  CurveItem* curve_;
  QString lastFolder_;  // of Save image, for this run
  QString hoverText_;
};
