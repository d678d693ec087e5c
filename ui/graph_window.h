// SPDX-License-Identifier: GPL-3.0-or-later
// The "Solution graph" window: the last solve request drawn as the curve
// y = a·f(nθ+k), the line y = b and the solutions, with the explanation above.
// Everything it draws comes from the core (present/graph_data.h); this window
// shows it, and turns the mouse and keys into view changes.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "graph_export.h"
#include "graph_panel.h"
#include "input/number_format.h"
#include "marker_item.h"
#include "present/graph_data.h"
#include "present/solve_request.h"

class QChart;
class QImage;
class QChartView;
class QLabel;
class QPushButton;
class QScatterSeries;
class QLineSeries;
class QToolButton;
class QCategoryAxis;
class CurveItem;
class QTabWidget;
class UnitCircleView;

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
  void ShowStudentValues(const std::vector<double>& thetas) override;
  bool OutOfDate() const { return outOfDate_; }
  // The tooltip of the marker under the pointer, or empty.
  const QString& HoverText() const { return hoverText_; }

  const quelmar::GraphFrame& Frame() const { return frame_; }
  quelmar::GraphView View() const { return view_; }
  void SetView(quelmar::GraphView v);
  void ZoomAt(double anchor, double factor);
  void PanBy(double from, double to);
  // Moves the view by `share` of its width, towards larger angles for a
  // positive share.
  void PanByShare(double share);
  void GoHome();

  // The view on show (the chart or the unit circle) below the equation and
  // its general solution, as PNG, or as SVG when the name ends in ".svg";
  // false when the file cannot be written.
  bool SaveImage(const QString& path);
  // The same picture to the clipboard.
  void CopyImage();
  // Ctrl+C: the text selected in one of the texts above the chart, else
  // the picture.
  void CopySelectionOrImage();
  QImage ExportImage() const;
  // Where "Save image…" asks for the file name, given the suggested path;
  // by default the file dialog. An empty name saves nothing.
  using SaveNameSource = std::function<QString(const QString& suggested)>;
  void SetSaveNameSource(SaveNameSource source) { saveName_ = std::move(source); }

  // The window's parts, for the chart view and the tests.
  QLabel* EquationLabel() const { return equationLabel_; }
  QLabel* GeneralLabel() const { return generalLabel_; }
  QToolButton* StepsButton() const { return stepsButton_; }
  QLabel* StepsLabel() const { return stepsLabel_; }
  QLabel* StatusLabel() const { return statusLabel_; }
  QPushButton* CopyImageButton() const { return copyImageButton_; }
  QPushButton* SaveImageButton() const { return saveImageButton_; }
  QChartView* ChartView() const { return chartView_; }
  // The curve first, the unit circle beside it.
  QTabWidget* Views() const { return views_; }
  UnitCircleView* CircleView() const { return circleView_; }
  QChart* Chart() const { return chart_; }
  QScatterSeries* SolutionSeries() const { return solutionSeries_; }
  QScatterSeries* PrincipalSeries() const { return principalSeries_; }
  QScatterSeries* StudentSeries() const { return studentSeries_; }
  QLineSeries* BLineSeries() const { return bLineSeries_; }
  QCategoryAxis* AxisX() const { return axisX_; }
  QCategoryAxis* AxisY() const { return axisY_; }
  CurveItem* Curve() const { return curve_; }
  MarkerItem* Markers() const { return markers_; }

  // Wheel notches and the keys + and - zoom by this factor.
  static constexpr double kZoomIn = 0.8;
  static constexpr double kZoomOut = 1.25;
  // Marker sizes in logical pixels; the plot leaves half the larger free at
  // both ends, so that a marker at theta1 or theta2 is drawn whole.
  static constexpr double kSolutionMarkerSize = MarkerItem::kSolutionSize;
  static constexpr double kPrincipalMarkerSize = MarkerItem::kPrincipalSize;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  // A new palette (a dark desktop theme, say) recolours the chart.
  void changeEvent(QEvent* e) override;

 private:
  // Builds and shows the frame of view_, or says why it cannot be drawn.
  void Redraw();
  // Shows the view next() computes; nothing while the request cannot be
  // drawn, and the view on show stays when next() fails or its frame cannot
  // be built.
  void ChangeView(const std::function<quelmar::GraphView()>& next);
  // Puts a built frame on the chart.
  void ShowFrame(quelmar::GraphFrame frame);
  // Fewer theta ticks when their labels would not fit between them; true
  // when the ticks changed.
  bool FitTicks();
  // Out of date, else why the chart cannot be drawn, else the request's own.
  void ShowStatus();
  void SaveImageClick();
  // The window's first size: fitted to the free area of its screen.
  void FitToScreen();
  // The theta axis: the view and, at both ends, room for a whole marker.
  void PadXRange();
  // The chart's colours from the window's palette.
  void ApplyColors();
  GraphExportText ExportText() const;
  // The frame of `view` sampled to the plot's width as it is now.
  quelmar::GraphFrame BuildFrame(quelmar::GraphView view);
  // The tooltip of the marker under the pointer, none for null.
  void ShowTooltip(const quelmar::GraphMarker* m, bool principal);

  QLabel* equationLabel_;
  QLabel* generalLabel_;
  QToolButton* stepsButton_;
  QLabel* stepsLabel_;
  QLabel* statusLabel_;
  QPushButton* copyImageButton_;
  QPushButton* saveImageButton_;
  QChartView* chartView_;  // a GraphChartView
  QChart* chart_;
  QScatterSeries* solutionSeries_;
  QScatterSeries* principalSeries_;
  QScatterSeries* studentSeries_;  // a checked answer's wrong values, in red
  std::vector<double> studentValues_;
  QLineSeries* bLineSeries_;
  QLineSeries* curveLegend_;  // no points: names the curve in the legend
  QCategoryAxis* axisX_;
  QCategoryAxis* axisY_;
  CurveItem* curve_;
  MarkerItem* markers_;
  UnitCircleView* circleView_;
  QTabWidget* views_;

  std::optional<quelmar::RequestRecord> record_;
  quelmar::NumberFormat format_;
  quelmar::GraphView view_;
  quelmar::GraphFrame frame_;
  double framePixels_ = 0;  // the plot's width the frame was sampled for
  bool outOfDate_ = false;
  bool drawable_ = false;  // the request's values can be drawn at all
  QString failure_;        // why not
  QString drawFailure_;    // why the view on show is not drawn, or empty
  QString requestStatus_;  // the no-solution reason, or the hint before any request
  QString exportGeneral_;  // the general solution above an exported picture
  QString lastFolder_;     // of the last image saved, for this run
  SaveNameSource saveName_;
  QString hoverText_;
};
