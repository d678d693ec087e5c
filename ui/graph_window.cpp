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
#include <QGraphicsItem>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <vector>

#include "present/fault_report.h"
#include "present/graph_caption.h"
#include "present/messages.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Wheel notches and the keys + and - zoom by this factor.
constexpr double kZoomIn = 0.8;
constexpr double kZoomOut = 1.25;

// Gives the axis the range [lo; hi] and labels it at the ticks.
void SetTicks(QCategoryAxis* axis, double lo, double hi,
              const std::vector<quelmar::GraphTick>& ticks) {
  for (const QString& label : axis->categoriesLabels()) axis->remove(label);
  axis->setStartValue(lo);
  axis->setRange(lo, hi);
  for (const quelmar::GraphTick& t : ticks) axis->append(Q(t.label), t.value);
}

}  // namespace

// The curve's branches and the pole lines, painted in one pass each: one
// series per branch would cost a chart item per branch, and a view may hold
// thousands of them.
class CurveItem : public QGraphicsItem {
 public:
  CurveItem(QChart* chart, QAbstractSeries* mapping)
      : QGraphicsItem(chart), chart_(chart), mapping_(mapping) {
    setZValue(5);
  }

  void SetFrame(const quelmar::GraphFrame* frame) {
    frame_ = frame;
    Rebuild();
  }

  // The polylines in the chart's coordinates, again after the view or the
  // plot area changed. A view holds up to 64 samples a period over thousands
  // of periods, far more than there are pixels: in each pixel column only
  // the first, lowest, highest and last point are kept, which draws the same
  // pixels.
  void Rebuild() {
    prepareGeometryChange();
    curve_.clear();
    poles_.clear();
    area_ = chart_->plotArea();
    if (!frame_) return;
    std::size_t points = 0;
    for (const auto& branch : frame_->branches) {
      QPolygonF line;
      line.reserve(
          qsizetype(std::min<std::size_t>(branch.size(), 4 * std::size_t(area_.width()) + 8)));
      int column = 0;
      QPointF first, low, high, last;
      std::size_t lowIndex = 0, highIndex = 0;
      bool open = false;
      auto close = [&] {
        if (!open) return;
        line << first;
        if (low != first && low != last && high != first && high != last) {
          // In the order they came.
          if (lowIndex < highIndex)
            line << low << high;
          else
            line << high << low;
        } else if (low != first && low != last) {
          line << low;
        } else if (high != first && high != last) {
          line << high;
        }
        if (last != first) line << last;
      };
      for (std::size_t i = 0; i < branch.size(); ++i) {
        const QPointF q = chart_->mapToPosition(QPointF(branch[i].theta, branch[i].y), mapping_);
        const int c = int(std::floor(q.x()));
        if (!open || c != column) {
          close();
          column = c;
          first = low = high = last = q;
          lowIndex = highIndex = i;
          open = true;
          continue;
        }
        last = q;
        if (q.y() < low.y()) {
          low = q;
          lowIndex = i;
        }
        if (q.y() > high.y()) {
          high = q;
          highIndex = i;
        }
      }
      close();
      points += std::size_t(line.size());
      curve_.push_back(std::move(line));
    }
    dense_ = double(points) > area_.width();
    if (frame_->drawPoles)
      for (double pole : frame_->poles) {
        const double x = chart_->mapToPosition(QPointF(pole, 0), mapping_).x();
        poles_.push_back(QLineF(x, area_.top(), x, area_.bottom()));
      }
    // The line's label at its right end, above it (below it near the top).
    label_ = QString::fromStdString(frame_->bLabel);
    labelAt_ = chart_->mapToPosition(QPointF(frame_->view.hi, frame_->b), mapping_);
    update();
  }

  QRectF boundingRect() const override { return area_; }

  void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
    p->save();
    p->setClipRect(area_);
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(QPen(QColor(0x80, 0x80, 0x80), 1, Qt::DashLine));
    p->drawLines(poles_.data(), int(poles_.size()));
    // A wide antialiased polyline that crosses itself at every pixel is
    // stroked very slowly; a dense curve is drawn one pixel wide instead,
    // which the painter draws directly.
    QPen pen(kCurveColor, dense_ ? 1 : 2);
    pen.setCosmetic(true);
    p->setPen(pen);
    for (const QPolygonF& line : curve_) p->drawPolyline(line);
    if (!label_.isEmpty()) {
      const QFontMetricsF metrics(p->font());
      const double width = metrics.horizontalAdvance(label_);
      double y = labelAt_.y() - 4;
      if (y - metrics.ascent() < area_.top()) y = labelAt_.y() + 4 + metrics.ascent();
      p->setPen(kLineColor);
      p->drawText(QPointF(area_.right() - width - 6, y), label_);
    }
    p->restore();
  }

  static inline const QColor kCurveColor{0x20, 0x4a, 0x87};
  static inline const QColor kLineColor{0xc0, 0x40, 0x20};

 private:
  QChart* chart_;
  QAbstractSeries* mapping_;
  const quelmar::GraphFrame* frame_ = nullptr;
  std::vector<QPolygonF> curve_;
  std::vector<QLineF> poles_;
  QRectF area_;
  bool dense_ = false;  // more points than pixel columns
  QString label_;       // "y = 1"
  QPointF labelAt_;     // the line's right end
};

// The chart's view: the wheel zooms around the pointer, a drag pans, a
// double-click goes back to the interval.
class GraphChartView : public QChartView {
 public:
  GraphChartView(QChart* chart, GraphWindow* window) : QChartView(chart), window_(window) {
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::StrongFocus);
    // One repaint of the whole plot: hundreds of markers would otherwise
    // split it into as many small regions, each clipping the curve anew.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
  }

 protected:
  double ThetaAt(QPointF pos) {
    return chart()->mapToValue(mapToScene(pos.toPoint()), window_->bLineSeries).x();
  }
  void wheelEvent(QWheelEvent* e) override {
    if (e->angleDelta().y() == 0) return;
    window_->ZoomAt(ThetaAt(e->position()), e->angleDelta().y() > 0 ? kZoomIn : kZoomOut);
    e->accept();
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) {
      dragFrom_ = e->position();
      dragging_ = true;
      setCursor(Qt::ClosedHandCursor);
    }
    QChartView::mousePressEvent(e);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (dragging_ && (e->buttons() & Qt::LeftButton)) {
      window_->PanBy(ThetaAt(dragFrom_), ThetaAt(e->position()));
      dragFrom_ = e->position();
    }
    QChartView::mouseMoveEvent(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    dragging_ = false;
    unsetCursor();
    QChartView::mouseReleaseEvent(e);
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    window_->GoHome();
    e->accept();
  }
  // When the pointer rests, Qt asks the view for a tooltip; the scene would
  // answer with none, since no chart item carries one, and hide the marker's
  // value shown on hover. While a marker is hovered its value is the answer.
  bool viewportEvent(QEvent* e) override {
    if (e->type() == QEvent::ToolTip && !window_->HoverText().isEmpty()) {
      QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), window_->HoverText(), this);
      return true;
    }
    return QChartView::viewportEvent(e);
  }

 private:
  GraphWindow* window_;
  QPointF dragFrom_;
  bool dragging_ = false;
};

GraphWindow::GraphWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("fGraph"));
  setWindowTitle(QStringLiteral("Solution graph"));
  // Closing this window never ends the program; the main window's does.
  setAttribute(Qt::WA_QuitOnClose, false);
  resize(900, 640);

  laEquation = new QLabel(this);
  QFont big = laEquation->font();
  big.setPointSizeF(big.pointSizeF() * 1.3);
  big.setBold(true);
  laEquation->setFont(big);
  laEquation->setTextInteractionFlags(Qt::TextSelectableByMouse);
  laGeneral = new QLabel(this);
  laGeneral->setWordWrap(true);
  laGeneral->setTextInteractionFlags(Qt::TextSelectableByMouse);
  btSteps = new QToolButton(this);
  btSteps->setText(QStringLiteral("Steps"));
  btSteps->setCheckable(true);
  btSteps->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  btSteps->setArrowType(Qt::RightArrow);
  btSteps->setAutoRaise(true);
  laSteps = new QLabel(this);
  laSteps->setWordWrap(true);
  laSteps->setTextInteractionFlags(Qt::TextSelectableByMouse);
  laSteps->hide();
  laStatus = new QLabel(this);
  laStatus->setWordWrap(true);
  btCopyImage = new QPushButton(QStringLiteral("Copy image"), this);
  btSaveImage = new QPushButton(QStringLiteral(u"Save image\u2026"), this);

  chart = new QChart();
  chart->legend()->setAlignment(Qt::AlignBottom);
  axisX = new QCategoryAxis(chart);
  axisX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  // Labelled from the core, so that they read like the results.
  axisY = new QCategoryAxis(chart);
  axisY->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  chart->addAxis(axisX, Qt::AlignBottom);
  chart->addAxis(axisY, Qt::AlignLeft);
  curveLegend = new QLineSeries(chart);
  curveLegend->setPen(QPen(CurveItem::kCurveColor, 2));
  bLineSeries = new QLineSeries(chart);
  bLineSeries->setPen(QPen(CurveItem::kLineColor, 1.5));
  solutionSeries = new QScatterSeries(chart);
  solutionSeries->setName(QStringLiteral("Interval solutions"));
  solutionSeries->setMarkerSize(9);
  solutionSeries->setColor(QColor(0x10, 0x80, 0x30));
  solutionSeries->setBorderColor(Qt::white);
  principalSeries = new QScatterSeries(chart);
  principalSeries->setName(QStringLiteral("Principal solution"));
  principalSeries->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
  principalSeries->setMarkerSize(13);
  principalSeries->setColor(QColor(0xe0, 0x90, 0x00));
  principalSeries->setBorderColor(Qt::black);
  for (QAbstractSeries* s : std::initializer_list<QAbstractSeries*>{
           curveLegend, bLineSeries, solutionSeries, principalSeries}) {
    chart->addSeries(s);
    s->attachAxis(axisX);
    s->attachAxis(axisY);
  }
  chartView = new GraphChartView(chart, this);
  chartView->setAccessibleName(QStringLiteral("Solution graph chart"));
  curve_ = new CurveItem(chart, bLineSeries);
  connect(chart, &QChart::plotAreaChanged, this, [this] { curve_->Rebuild(); });
  connect(solutionSeries, &QScatterSeries::hovered, this,
          [this](const QPointF& p, bool state) { ShowTooltip(p, state, false); });
  connect(principalSeries, &QScatterSeries::hovered, this,
          [this](const QPointF& p, bool state) { ShowTooltip(p, state, true); });
  connect(btSteps, &QToolButton::toggled, this, [this](bool open) {
    laSteps->setVisible(open);
    btSteps->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
  });
  connect(btCopyImage, &QPushButton::clicked, this, &GraphWindow::CopyImage);
  connect(btSaveImage, &QPushButton::clicked, this, &GraphWindow::SaveImageClick);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btSteps);
  buttons->addStretch();
  buttons->addWidget(btCopyImage);
  buttons->addWidget(btSaveImage);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(laEquation);
  layout->addWidget(laGeneral);
  layout->addLayout(buttons);
  layout->addWidget(laSteps);
  layout->addWidget(laStatus);
  layout->addWidget(chartView, 1);

  lastFolder_ = QDir::homePath();
  ShowRequest(nullptr, format_);
}

GraphWindow::~GraphWindow() = default;

void GraphWindow::ShowRequest(const quelmar::RequestRecord* record,
                              const quelmar::NumberFormat& format) {
  format_ = format;
  outOfDate_ = false;
  if (!record) {
    record_.reset();
    laEquation->setText(QStringLiteral("No equation yet"));
    laGeneral->clear();
    laSteps->clear();
    btSteps->setEnabled(false);
    laStatus->setText(QStringLiteral("Press \"Solve\" in the main window to draw its equation."));
    Redraw();
    return;
  }
  record_ = *record;
  const quelmar::GraphExplanation text = quelmar::ExplainForGraph(*record_, format_);
  laEquation->setText(Q(text.equation));
  QString general = Q(text.general);
  if (!text.exact.empty()) general += QStringLiteral("\n") + Q(text.exact);
  laGeneral->setText(general);
  laGeneral->setVisible(!general.isEmpty());
  QStringList steps;
  for (std::size_t i = 0; i < text.steps.size(); ++i)
    steps << QString::number(i + 1) + QStringLiteral(". ") + Q(text.steps[i]);
  laSteps->setText(steps.join(u'\n'));
  btSteps->setEnabled(!steps.isEmpty());
  if (record_->outcome == quelmar::RequestOutcome::NoSolution) {
    QString status = Q(std::string(quelmar::kNoSolutionText));
    if (!text.reason.empty()) status += u' ' + Q(text.reason);
    laStatus->setText(status);
  } else {
    laStatus->clear();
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

void GraphWindow::MarkOutOfDate() {
  if (!record_) return;
  outOfDate_ = true;
  laStatus->setText(
      QStringLiteral("Out of date: the last request in the main window was not solved. This is "
                     "the graph of the request before it."));
}

void GraphWindow::SetView(quelmar::GraphView v) {
  view_ = v;
  Redraw();
}

void GraphWindow::ChangeView(const std::function<quelmar::GraphView()>& next) {
  if (!record_ || !drawable_) return;
  try {
    SetView(next());
  } catch (const std::exception&) {
    // A view that cannot be computed keeps the one on show.
  }
}

void GraphWindow::ZoomAt(double anchor, double factor) {
  ChangeView([&] { return quelmar::ZoomView(*record_, view_, anchor, factor); });
}

void GraphWindow::PanBy(double from, double to) {
  ChangeView([&] { return quelmar::PanView(view_, from, to); });
}

void GraphWindow::GoHome() {
  ChangeView([&] { return quelmar::HomeView(*record_); });
}

void GraphWindow::Redraw() {
  // The markers are replaced: none stays under the pointer.
  hoverText_.clear();
  frame_ = quelmar::GraphFrame{};
  QString failure = failure_;
  if (record_ && drawable_) {
    try {
      frame_ = quelmar::BuildGraphFrame(*record_, view_, format_);
    } catch (const std::exception& e) {
      frame_ = quelmar::GraphFrame{};
      failure = Q(quelmar::FailureMessage(e));
    }
  }
  if (record_ && !failure.isEmpty())
    laStatus->setText(QStringLiteral("This equation cannot be drawn: ") + failure);
  const bool empty = frame_.ticks.empty();
  const double lo = empty ? 0 : frame_.view.lo;
  const double hi = empty ? 1 : frame_.view.hi;
  SetTicks(axisY, -frame_.yLimit, frame_.yLimit, frame_.yTicks);
  SetTicks(axisX, lo, hi, frame_.ticks);

  curveLegend->setName(record_ ? QStringLiteral("y = ") +
                                     laEquation->text().section(QStringLiteral(" = "), 0, 0)
                               : QString());
  curveLegend->setVisible(bool(record_));
  bLineSeries->setName(Q(frame_.bLabel));
  bLineSeries->setVisible(bool(record_) && !empty);
  bLineSeries->replace(QList<QPointF>{{lo, frame_.b}, {hi, frame_.b}});
  QList<QPointF> points;
  points.reserve(qsizetype(frame_.solutions.size()));
  for (const quelmar::GraphMarker& m : frame_.solutions) points.append({m.theta, m.y});
  solutionSeries->replace(points);
  solutionSeries->setVisible(record_ && record_->outcome == quelmar::RequestOutcome::Solved);
  principalSeries->replace(frame_.hasPrincipal
                               ? QList<QPointF>{{frame_.principal.theta, frame_.principal.y}}
                               : QList<QPointF>{});
  principalSeries->setVisible(solutionSeries->isVisible());
  chart->setTitle(Q(frame_.note));
  curve_->SetFrame(&frame_);
}

void GraphWindow::ShowTooltip(const QPointF& point, bool state, bool principal) {
  hoverText_.clear();
  if (!state) {
    QToolTip::hideText();
    return;
  }
  QString text;
  if (principal) {
    text = QStringLiteral("Principal solution ") + Q(frame_.principal.text);
  } else if (frame_.tooltips && !frame_.solutions.empty()) {
    // The marker under the pointer: the nearest in theta.
    auto it = std::lower_bound(frame_.solutions.begin(), frame_.solutions.end(), point.x(),
                               [](const quelmar::GraphMarker& m, double t) { return m.theta < t; });
    if (it == frame_.solutions.end() || (it != frame_.solutions.begin() &&
                                         point.x() - std::prev(it)->theta < it->theta - point.x()))
      --it;
    text = Q(it->text);
  }
  hoverText_ = text;
  if (!text.isEmpty()) QToolTip::showText(QCursor::pos(), text, chartView);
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

bool GraphWindow::SaveImage(const QString& path) {
  if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(chartView->size());
    svg.setViewBox(QRect(QPoint(0, 0), chartView->size()));
    svg.setTitle(windowTitle());
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    chartView->render(&painter);
    return painter.end();
  }
  return chartView->grab().save(path, "PNG");
}

void GraphWindow::CopyImage() { QApplication::clipboard()->setPixmap(chartView->grab()); }

void GraphWindow::SaveImageClick() {
  const QString path = QFileDialog::getSaveFileName(
      this, QStringLiteral("Save image"), QDir(lastFolder_).filePath(QStringLiteral("graph.png")),
      QStringLiteral("PNG image (*.png);;SVG image (*.svg)"));
  if (path.isEmpty()) return;
  lastFolder_ = QFileInfo(path).absolutePath();
  if (!SaveImage(path))
    laStatus->setText(QStringLiteral("The image could not be written to ") + path + u'.');
}
