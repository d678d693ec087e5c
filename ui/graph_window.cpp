// SPDX-License-Identifier: GPL-3.0-or-later
#include "graph_window.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QShortcut>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "curve_item.h"
#include "graph_chart_view.h"
#include "graph_colors.h"
#include "grid_item.h"
#include "marker_item.h"
#include "present/fault_report.h"
#include "present/graph_caption.h"
#include "present/graph_labels.h"
#include "present/messages.h"
#include "present/results_text.h"
#include "present/student_marks.h"
#include "present/unit_circle.h"
#include "qt_text.h"
#include "solver/arith.h"
#include "unit_circle_view.h"
#include "window_role.h"

namespace {

// Gives the axis the range [lo; hi] and labels it at the ticks.
void SetTicks(QCategoryAxis* axis, double lo, double hi,
              const std::vector<quelmar::GraphTick>& ticks) {
  for (const QString& label : axis->categoriesLabels()) axis->remove(label);
  axis->setStartValue(lo);
  axis->setRange(lo, hi);
  for (const quelmar::GraphTick& t : ticks) axis->append(Q(t.label), t.value);
}

}  // namespace

GraphWindow::GraphWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("fGraph"));
  MarkAccessibleWindow(this);  // before anything asks for its accessible interface
  setWindowTitle(tr("Solution graph"));
  // Closing this window never ends the program; the main window's does.
  setAttribute(Qt::WA_QuitOnClose, false);
  FitToScreen();

  equationLabel_ = new QLabel(this);
  QFont big = equationLabel_->font();
  big.setPointSizeF(big.pointSizeF() * 1.3);
  big.setBold(true);
  equationLabel_->setFont(big);
  equationLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  generalLabel_ = new QLabel(this);
  generalLabel_->setWordWrap(true);
  generalLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  stepsButton_ = new QToolButton(this);
  stepsButton_->setText(tr("Steps"));
  stepsButton_->setCheckable(true);
  stepsButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  stepsButton_->setArrowType(Qt::RightArrow);
  stepsButton_->setAutoRaise(true);
  stepsLabel_ = new QLabel(this);
  stepsLabel_->setWordWrap(true);
  stepsLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  stepsLabel_->hide();
  statusLabel_ = new QLabel(this);
  statusLabel_->setWordWrap(true);
  copyImageButton_ = new QPushButton(tr("Copy image"), this);
  saveImageButton_ = new QPushButton(tr("Save image…"), this);

  chart_ = new QChart();
  chart_->legend()->setAlignment(Qt::AlignBottom);
  axisX_ = new QCategoryAxis(chart_);
  axisX_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  // Labelled from the core, so that they read like the results.
  axisY_ = new QCategoryAxis(chart_);
  axisY_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  chart_->addAxis(axisX_, Qt::AlignBottom);
  chart_->addAxis(axisY_, Qt::AlignLeft);
  curveLegend_ = new QLineSeries(chart_);
  bLineSeries_ = new QLineSeries(chart_);
  solutionSeries_ = new QScatterSeries(chart_);
  solutionSeries_->setName(tr("Interval solutions"));
  solutionSeries_->setMarkerSize(kSolutionMarkerSize);
  principalSeries_ = new QScatterSeries(chart_);
  principalSeries_->setName(tr("Principal solution"));
  principalSeries_->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
  principalSeries_->setMarkerSize(kPrincipalMarkerSize);
  studentSeries_ = new QScatterSeries(chart_);
  studentSeries_->setName(tr("Your values that do not solve it"));
  studentSeries_->setMarkerShape(QScatterSeries::MarkerShapeCircle);
  studentSeries_->setMarkerSize(kSolutionMarkerSize);
  studentSeries_->setColor(QColor(0xD0, 0x10, 0x10));
  studentSeries_->setBorderColor(QColor(0xD0, 0x10, 0x10));
  for (QAbstractSeries* s : std::initializer_list<QAbstractSeries*>{
           curveLegend_, bLineSeries_, solutionSeries_, principalSeries_, studentSeries_}) {
    chart_->addSeries(s);
    s->attachAxis(axisX_);
    s->attachAxis(axisY_);
  }
  chartView_ = new GraphChartView(chart_, this);
  chartView_->setAccessibleName(tr("Solution graph chart"));
  // Its drawing area takes the focus for it: a screen reader names it alike.
  chartView_->viewport()->setAccessibleName(chartView_->accessibleName());
  curve_ = new CurveItem(chart_, bLineSeries_);
  markers_ = new MarkerItem(chart_, bLineSeries_);
  // The grid is drawn by its own item, from one picture (grid_item.h).
  axisX_->setGridLineVisible(false);
  axisY_->setGridLineVisible(false);
  new GridItem(chart_, axisX_, axisY_);
  ApplyColors();
  connect(chart_, &QChart::plotAreaChanged, this, [this] {
    // A plot much wider than the one the curve was sampled for (the first
    // layout, a larger window) gets the curve sampled again.
    const double width = chart_->plotArea().width();
    if (record_ && drawable_ && width > 1.25 * framePixels_) {
      Redraw();
      return;
    }
    if (FitTicks()) SetTicks(axisX_, axisX_->min(), axisX_->max(), frame_.ticks);
    PadXRange();
    curve_->Rebuild();
    markers_->Rebuild();
  });
  markers_->SetHoverHandler(
      [this](const quelmar::GraphMarker* m, bool principal) { ShowTooltip(m, principal); });
  connect(stepsButton_, &QToolButton::toggled, this, [this](bool open) {
    stepsLabel_->setVisible(open);
    stepsButton_->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
  });
  connect(copyImageButton_, &QPushButton::clicked, this, &GraphWindow::CopyImage);
  connect(saveImageButton_, &QPushButton::clicked, this, &GraphWindow::SaveImageClick);
  auto* copy = new QShortcut(QKeySequence::Copy, this);  // Ctrl+C
  connect(copy, &QShortcut::activated, this, &GraphWindow::CopySelectionOrImage);
  saveImageButton_->setShortcut(QKeySequence::Save);  // Ctrl+S

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(stepsButton_);
  buttons->addStretch();
  buttons->addWidget(copyImageButton_);
  buttons->addWidget(saveImageButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(equationLabel_);
  layout->addWidget(generalLabel_);
  layout->addLayout(buttons);
  layout->addWidget(stepsLabel_);
  layout->addWidget(statusLabel_);
  circleView_ = new UnitCircleView(this);
  circleView_->setFocusPolicy(Qt::StrongFocus);
  views_ = new QTabWidget(this);
  views_->setObjectName(QStringLiteral("graphViews"));
  views_->setDocumentMode(true);
  views_->setAccessibleName(tr("Curve or unit circle"));
  views_->addTab(chartView_, tr("Curve"));
  views_->addTab(circleView_, tr("Unit circle"));
  layout->addWidget(views_, 1);

  lastFolder_ = QDir::homePath();
  saveName_ = [this](const QString& suggested) {
    return QFileDialog::getSaveFileName(this, tr("Save image"), suggested,
                                        tr("PNG image (*.png);;SVG image (*.svg)"));
  };
  ShowRequest(nullptr, format_);
}

GraphWindow::~GraphWindow() = default;

void GraphWindow::PadXRange() {
  if (!(frame_.view.lo < frame_.view.hi)) return;  // no frame
  // Half the larger marker and a pixel of room at both ends: a marker at
  // theta1 or theta2 is drawn whole, the curve still ends at the view's ends.
  const double pad = kPrincipalMarkerSize / 2 + 1;
  const double width = chart_->plotArea().width();
  if (width <= 4 * pad) return;
  const double lo = frame_.view.lo, hi = frame_.view.hi;
  // The view's ends are finite and hi > lo: the margin is a fraction of
  // the view's width, no fault.
  const double margin = (hi - lo) * pad / (width - 2 * pad);
  if (axisX_->min() == lo - margin && axisX_->max() == hi + margin) return;
  axisX_->setRange(lo - margin, hi + margin);
}

void GraphWindow::ApplyColors() {
  const GraphColors c = GraphColorsFor(palette());
  chart_->setTheme(c.dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
  chart_->setBackgroundBrush(c.background);
  chart_->setBackgroundPen(Qt::NoPen);
  chart_->setBackgroundRoundness(0);
  chartView_->setBackgroundBrush(c.background);
  chart_->setPlotAreaBackgroundVisible(false);
  chart_->setTitleBrush(c.text);
  chart_->legend()->setLabelColor(c.text);
  for (QCategoryAxis* axis : {axisX_, axisY_}) {
    axis->setLabelsColor(c.text);
    axis->setLinePenColor(c.text);
    axis->setGridLineColor(c.grid);
  }
  curveLegend_->setPen(QPen(c.curve, 2));
  bLineSeries_->setPen(QPen(c.line, 1.5));
  solutionSeries_->setColor(c.solution);
  solutionSeries_->setBorderColor(c.background);
  principalSeries_->setColor(c.principal);
  principalSeries_->setBorderColor(c.text);
  markers_->SetColors(c.solution, c.background, c.principal, c.text);
  QColor poles = c.text;
  poles.setAlphaF(0.5);
  curve_->SetColors(c.curve, c.line, poles, c.text);
}

void GraphWindow::changeEvent(QEvent* e) {
  if (e->type() == QEvent::PaletteChange) ApplyColors();
  QWidget::changeEvent(e);
}

void GraphWindow::FitToScreen() {
  // 900 x 640 where there is room; on a smaller screen (or a large scale
  // factor) the screen's free area less room for the window's frame, so that
  // no part of the window runs past its edges.
  constexpr int kWidth = 900, kHeight = 640;
  constexpr int kFrameWidth = 16, kFrameHeight = 48;
  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!s) {
    resize(kWidth, kHeight);
    return;
  }
  const QRect free = s->availableGeometry();
  const QSize size(std::min(kWidth, free.width() - kFrameWidth),
                   std::min(kHeight, free.height() - kFrameHeight));
  resize(size.expandedTo(minimumSizeHint()).boundedTo(free.size()));
}

void GraphWindow::ShowRequest(const quelmar::RequestRecord* record,
                              const quelmar::NumberFormat& format) {
  format_ = format;
  outOfDate_ = false;
  if (!record) {
    record_.reset();
    equationLabel_->setText(tr("No equation yet"));
    generalLabel_->clear();
    stepsLabel_->clear();
    stepsButton_->setEnabled(false);
    requestStatus_ = tr("Press \"Solve\" in the main window to draw its equation.");
    circleView_->SetCircle(quelmar::UnitCircle{});
    chartView_->setAccessibleDescription(equationLabel_->text());
    Redraw();
    return;
  }
  record_ = *record;
  studentValues_.clear();  // they belonged to the answer to the last request
  const quelmar::GraphExplanation text = quelmar::ExplainForGraph(*record_, format_);
  quelmar::UnitCircle circle = quelmar::BuildUnitCircle(&*record_, format_);
  // Without solution for a reason the circle does not show (a = 0, say),
  // the picture says the explanation's.
  if (circle.drawn && !circle.solvable && circle.reason.empty()) circle.reason = text.reason;
  circleView_->SetCircle(std::move(circle));
  equationLabel_->setText(Q(text.equation));
  // The chart in words: the equation on its interval and the solutions marked.
  chartView_->setAccessibleDescription(Q(quelmar::ChartDescription(*record_, text.equation)));
  QString general = Q(text.general);
  if (!text.exact.empty()) general += QStringLiteral("\n") + Q(text.exact);
  // An exported picture carries the general solution, not the list of
  // solutions (which may run to thousands).
  exportGeneral_ = general;
  if (!text.exactSolutions.empty()) general += QStringLiteral("\n") + Q(text.exactSolutions);
  generalLabel_->setText(general);
  generalLabel_->setVisible(!general.isEmpty());
  QStringList steps;
  for (std::size_t i = 0; i < text.steps.size(); ++i)
    steps << QString::number(i + 1) + QStringLiteral(". ") + Q(text.steps[i]);
  stepsLabel_->setText(steps.join(u'\n'));
  stepsButton_->setEnabled(!steps.isEmpty());
  requestStatus_.clear();
  if (record_->outcome == quelmar::RequestOutcome::NoSolution) {
    requestStatus_ = Q(std::string(quelmar::kNoSolutionText));
    if (!text.reason.empty()) requestStatus_ += u' ' + Q(text.reason);
  }
  drawable_ = true;
  failure_.clear();
  try {
    view_ = quelmar::HomeView(*record_);
  } catch (const std::exception& e) {
    // The period itself is out of range (n near 0 with k = x0): the text
    // above stays, the chart cannot show the equation.
    drawable_ = false;
    failure_ = Q(quelmar::FailureMessage(e));
  }
  Redraw();
}

void GraphWindow::ShowStudentValues(const std::vector<double>& thetas) {
  studentValues_ = thetas;
  Redraw();
}

void GraphWindow::MarkOutOfDate() {
  if (!record_) return;
  outOfDate_ = true;
  ShowStatus();
}

void GraphWindow::ShowStatus() {
  if (outOfDate_)
    statusLabel_->setText(
        tr("Out of date: the last request in the main window was not solved. This is "
           "the graph of the request before it."));
  else if (record_ && !drawFailure_.isEmpty())
    statusLabel_->setText(tr("This equation cannot be drawn: %1").arg(drawFailure_));
  else
    statusLabel_->setText(requestStatus_);
}

void GraphWindow::SetView(quelmar::GraphView v) {
  view_ = v;
  Redraw();
}

void GraphWindow::ChangeView(const std::function<quelmar::GraphView()>& next) {
  if (!record_ || !drawable_) return;
  quelmar::GraphView view;
  quelmar::GraphFrame frame;
  try {
    view = next();
    frame = BuildFrame(view);
  } catch (const std::exception&) {
    // A view that cannot be computed or drawn is refused: the one on show
    // stays, and so does the status.
    return;
  }
  view_ = view;
  drawFailure_.clear();
  ShowFrame(std::move(frame));
  ShowStatus();
}

void GraphWindow::ZoomAt(double anchor, double factor) {
  ChangeView([&] { return quelmar::ZoomView(*record_, view_, anchor, factor); });
}

void GraphWindow::PanBy(double from, double to) {
  ChangeView([&] { return quelmar::PanView(view_, from, to); });
}

void GraphWindow::PanByShare(double share) {
  ChangeView([&] {
    const double centre = quelmar::ViewCentre(view_);
    const double step = quelmar::Mul(quelmar::Sub(view_.hi, view_.lo), share);
    return quelmar::PanView(view_, centre, quelmar::Sub(centre, step));
  });
}

void GraphWindow::GoHome() {
  ChangeView([&] { return quelmar::HomeView(*record_); });
}

quelmar::GraphFrame GraphWindow::BuildFrame(quelmar::GraphView view) {
  const double pixels = chart_->plotArea().width();
  quelmar::GraphFrame frame = quelmar::BuildGraphFrame(*record_, view, format_, pixels);
  framePixels_ = pixels;
  return frame;
}

void GraphWindow::Redraw() {
  drawFailure_ = failure_;
  quelmar::GraphFrame frame;
  if (record_ && drawable_) {
    try {
      frame = BuildFrame(view_);
    } catch (const std::exception& e) {
      frame = quelmar::GraphFrame{};
      drawFailure_ = Q(quelmar::FailureMessage(e));
    }
  }
  ShowFrame(std::move(frame));
  ShowStatus();
}

void GraphWindow::ShowFrame(quelmar::GraphFrame frame) {
  // The markers are replaced: none stays under the pointer.
  hoverText_.clear();
  frame_ = std::move(frame);
  FitTicks();
  // No frame was built (GraphFrame{} has no view). A built one is drawn even
  // where no tick falls in its view.
  const bool empty = !(frame_.view.lo < frame_.view.hi);
  const double lo = empty ? 0 : frame_.view.lo;
  const double hi = empty ? 1 : frame_.view.hi;
  SetTicks(axisY_, -frame_.yLimit, frame_.yLimit, frame_.yTicks);
  SetTicks(axisX_, lo, hi, frame_.ticks);
  PadXRange();

  curveLegend_->setName(record_ ? QStringLiteral("y = ") +
                                      equationLabel_->text().section(QStringLiteral(" = "), 0, 0)
                                : QString());
  curveLegend_->setVisible(bool(record_));
  bLineSeries_->setName(Q(frame_.bLabel));
  bLineSeries_->setVisible(bool(record_) && !empty);
  bLineSeries_->replace(QList<QPointF>{{lo, frame_.b}, {hi, frame_.b}});
  // The markers are drawn by their own item; the two series, without
  // points, name them in the legend.
  const bool solved = record_ && record_->outcome == quelmar::RequestOutcome::Solved;
  solutionSeries_->setVisible(solved);
  principalSeries_->setVisible(solved);
  markers_->setVisible(solved);
  // The legend names only what the plot shows.
  for (QLegendMarker* m : chart_->legend()->markers(solutionSeries_))
    m->setVisible(solutionSeries_->isVisible() && !frame_.solutions.empty());
  for (QLegendMarker* m : chart_->legend()->markers(principalSeries_))
    m->setVisible(principalSeries_->isVisible() && frame_.hasPrincipal);
  QList<QPointF> student;
  if (record_)
    for (const quelmar::GraphMarker& m :
         quelmar::StudentMarkers(*record_, frame_, studentValues_, format_))
      student.append({m.theta, m.y});
  studentSeries_->replace(student);
  studentSeries_->setVisible(!student.isEmpty());
  for (QLegendMarker* m : chart_->legend()->markers(studentSeries_))
    m->setVisible(!student.isEmpty());
  chart_->setTitle(Q(frame_.note));
  quelmar::OffViewNotes notes;
  if (record_ && !empty) {
    try {
      notes = quelmar::OffViewBounds(*record_, frame_.view, format_);
    } catch (const quelmar::ArithmeticFault&) {
      // A bound that cannot be written: no note rather than a failed view.
    }
  }
  curve_->SetNotes(Q(notes.left), Q(notes.right));
  curve_->SetFrame(&frame_);
  markers_->SetFrame(&frame_);
}

bool GraphWindow::FitTicks() {
  if (!record_ || frame_.ticks.empty()) return false;
  const double width = chart_->plotArea().width();
  if (width <= 0) return false;  // not laid out yet: again when it is
  const QFontMetricsF metrics(axisX_->labelsFont());
  // Pixels between two labels' edges, so that they read apart.
  constexpr double kLabelGap = 12;
  // Qt Charts gives each label of a category axis an equal share of the
  // axis, its width over the count of its values (the start and each tick),
  // less a padding of 4 pixels at both sides, and shortens a label whose
  // text box (its advance and a margin of half a pixel at both sides) is
  // wider than that: "360°" turns "36…" however far apart the ticks are.
  constexpr double kLabelPadding = 4;
  constexpr double kTextMargin = 0.5;
  const std::size_t before = frame_.ticks.size();
  // Display values only, finite with lo < hi: the ratio cannot fault.
  const double perUnit = width / (frame_.view.hi - frame_.view.lo);
  auto fits = [&] {
    if (frame_.ticks.size() < 2) return true;
    double widest = 0;
    for (const quelmar::GraphTick& t : frame_.ticks)
      widest = std::max(widest, metrics.horizontalAdvance(Q(t.label)));
    const double share = width / double(frame_.ticks.size() + 1);
    return widest + kLabelGap <= (frame_.ticks[1].value - frame_.ticks[0].value) * perUnit &&
           widest + 2 * kTextMargin + 2 * kLabelPadding <= share;
  };
  // From the most ticks down, so that a wider window gets them back.
  int most = quelmar::kMaxTicks;
  frame_.ticks = quelmar::ThetaTicks(frame_.view, record_->radians, format_, most);
  while (most > 2 && !fits())
    frame_.ticks = quelmar::ThetaTicks(frame_.view, record_->radians, format_, --most);
  return frame_.ticks.size() != before;
}

void GraphWindow::ShowTooltip(const quelmar::GraphMarker* m, bool principal) {
  hoverText_.clear();
  if (!m) {
    QToolTip::hideText();
    return;
  }
  QString text;
  if (principal)
    text = tr("Principal solution %1").arg(Q(m->text));
  else if (frame_.tooltips)
    text = Q(m->text);
  hoverText_ = text;
  if (!text.isEmpty()) QToolTip::showText(QCursor::pos(), text, chartView_);
}

void GraphWindow::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Escape:
      close();
      return;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      if (record_) ZoomAt(quelmar::ViewCentre(view_), kZoomIn);
      return;
    case Qt::Key_Minus:
      if (record_) ZoomAt(quelmar::ViewCentre(view_), kZoomOut);
      return;
    case Qt::Key_0:
      GoHome();
      return;
    default:
      QWidget::keyPressEvent(e);
  }
}

GraphExportText GraphWindow::ExportText() const {
  const GraphColors colors = GraphColorsFor(palette());
  return {equationLabel_->text(),
          record_ ? exportGeneral_ : QString(),
          equationLabel_->font(),
          font(),
          colors.text,
          colors.background};
}

QImage GraphWindow::ExportImage() const {
  QWidget* shown = views_->currentWidget();
  const GraphExportText text = ExportText();
  const QSize size(shown->width(), ExportHeaderHeight(text, shown->width()) + shown->height());
  const qreal ratio = shown->devicePixelRatioF();
  QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(text.background);
  QPainter painter(&image);
  PaintGraphExport(painter, text, shown);
  return image;
}

bool GraphWindow::SaveImage(const QString& path) {
  if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
    QWidget* shown = views_->currentWidget();
    const GraphExportText text = ExportText();
    const QSize size(shown->width(), ExportHeaderHeight(text, shown->width()) + shown->height());
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(windowTitle());
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    PaintGraphExport(painter, text, shown);
    return painter.end();
  }
  return ExportImage().save(path, "PNG");
}

void GraphWindow::CopyImage() { QApplication::clipboard()->setImage(ExportImage()); }

void GraphWindow::CopySelectionOrImage() {
  // The focused text first: a selection made there is the one meant.
  QList<QLabel*> texts{equationLabel_, generalLabel_, stepsLabel_};
  if (auto* focused = qobject_cast<QLabel*>(focusWidget()); texts.contains(focused)) {
    texts.removeOne(focused);
    texts.prepend(focused);
  }
  for (QLabel* text : texts) {
    if (text->hasSelectedText()) {
      QApplication::clipboard()->setText(text->selectedText());
      return;
    }
  }
  CopyImage();
}

void GraphWindow::SaveImageClick() {
  const QString path = saveName_(QDir(lastFolder_).filePath(QStringLiteral("graph.png")));
  if (path.isEmpty()) return;
  // A folder that could not be written is not offered again: the dialog
  // would open in it (and some, such as /proc, hang it).
  if (SaveImage(path))
    lastFolder_ = QFileInfo(path).absolutePath();
  else
    statusLabel_->setText(tr("The image could not be written to %1.").arg(path));
}
