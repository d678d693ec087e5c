// SPDX-License-Identifier: GPL-3.0-or-later
// The solution graph, offscreen: opening it the first time (created, drawn
// and painted), with the curve or the unit circle on show, and redrawing it
// after a solve with 500 solutions in view.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPolygonF>
#include <QPushButton>
#include <QScatterSeries>
#include <QTabWidget>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "field_edit.h"
#include "graph_window.h"
#include "present/text_request.h"
#include "trigo.h"

namespace {

// Boxes are not shown: a benchmark answers nothing.
class SilentDialogs : public Dialogs {
 public:
  void ShowMessage(QWidget*, const QString&, const QString&, Icon) override {}
  FaultChoice ShowFaultReport(QWidget*, const QString&, const QString&) override {
    return FaultChoice::Ok;
  }
};

// sin(θ) = 0.5 on [0°; thetaMax]: two interval solutions a turn, all in view.
quelmar::RequestRecord Turns(const char* thetaMax) {
  return quelmar::SolveTexts("sin", {"1", "0.5", "1", "0", "0", thetaMax}, false);
}

void Paint(QWidget* g) {
  QApplication::processEvents();
  g->repaint();
}

// Which of the graph's views is on show: the curve (0) or the unit circle (1).
void ShowView(QWidget* g, int index) {
  if (auto* views = g->findChild<QTabWidget*>(QStringLiteral("graphViews")))
    views->setCurrentIndex(index);
}

// The first open of the window in a fresh main window: View › Solution
// graph after one solve, to the end of its first paint, with the view of
// range(0) on show (the unit circle: the curve's tab first, then the circle's
// painted). The first run in the process includes loading the module and the
// chart libraries.
void BM_GraphFirstOpen(benchmark::State& state) {
  SilentDialogs dialogs;
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<TfTrigo>(&dialogs);
    w->show();
    w->edB->setText(QStringLiteral("0.5"));
    w->btSolve->click();
    QApplication::processEvents();
    state.ResumeTiming();
    w->mViewGraph->trigger();
    if (!w->Graph()) {
      state.SkipWithError("the graph module did not load");
      break;
    }
    Paint(w->Graph()->Widget());
    if (state.range(0) == 1) {
      ShowView(w->Graph()->Widget(), 1);
      Paint(w->Graph()->Widget());
    }
    state.PauseTiming();
    w.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GraphFirstOpen)
    ->Name("GraphFirstOpen/FirstInProcess")
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphFirstOpen)->ArgName("unitCircle")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What a solve request costs the open window: the frame, the explanation,
// the unit circle and the repaint, with 500 markers and their tooltips, with
// the curve or the unit circle on show.
void BM_GraphRedraw500(benchmark::State& state) {
  const quelmar::RequestRecord r = Turns("90000");  // 500 solutions
  GraphWindow g;
  ShowView(&g, int(state.range(0)));
  g.show();
  g.ShowRequest(&r, quelmar::NumberFormat{});
  Paint(&g);
  for (auto _ : state) {
    g.ShowRequest(&r, quelmar::NumberFormat{});
    Paint(&g);
  }
  state.counters["markers"] = double(g.Frame().solutions.size());
  state.counters["tooltips"] = g.Frame().tooltips ? 1 : 0;
}
BENCHMARK(BM_GraphRedraw500)->ArgName("unitCircle")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One zoom step with 10,000 markers in view and the next back out: 10,000
// and 8,000 markers in turn, each step the frame, the chart and the chart's
// repaint. With QUELMAR_GRAPH_PICTURE set, the chart's picture at 10,000
// markers is saved there first (PNG), to compare a drawing change by eye and
// by pixel.
void BM_GraphZoom10000(benchmark::State& state) {
  const quelmar::RequestRecord r = Turns("1800000");  // 10,000 solutions
  GraphWindow g;
  g.resize(900, 640);
  g.show();
  g.ShowRequest(&r, quelmar::NumberFormat{});
  Paint(&g);
  const double centre = quelmar::ViewCentre(g.View());
  bool in = true;
  // A zoom repaints the chart, not the texts above it (which for this
  // request list its 10,000 exact solutions).
  QWidget* chart = g.ChartView()->viewport();
  if (const QByteArray file = qgetenv("QUELMAR_GRAPH_PICTURE"); !file.isEmpty())
    chart->grab().save(QString::fromLocal8Bit(file));
  for (auto _ : state) {
    g.ZoomAt(centre, in ? GraphWindow::kZoomIn : GraphWindow::kZoomOut);
    Paint(chart);
    in = !in;
  }
  g.GoHome();
  state.counters["markers"] = double(g.Frame().solutions.size());
}
BENCHMARK(BM_GraphZoom10000)->Unit(benchmark::kMillisecond);

// What the zoom's drawing would cost without the chart: the same curve and
// markers painted by a bare QPainter into an image of the chart's size. The
// curve is the textbook reduction of a dense line (the first, lowest,
// highest and last point of each pixel column, in order) stroked
// antialiased one pixel wide; each marker is one small prepared picture.
struct BareScene {
  std::vector<QPolygonF> curve;
  std::vector<QPointF> markers;
};

BareScene SceneOf(const GraphWindow& g) {
  BareScene scene;
  QChart* chart = g.Chart();
  QAbstractSeries* mapping = g.SolutionSeries();
  for (const auto& branch : g.Frame().branches) {
    QPolygonF line;
    double column = 0;
    QPointF first, low, high, last;
    bool lowFirst = true, open = false;
    auto close = [&] {
      if (!open) return;
      line << first;
      if (lowFirst)
        line << low << high;
      else
        line << high << low;
      line << last;
    };
    for (const quelmar::GraphPoint& point : branch) {
      const QPointF q = chart->mapToPosition(QPointF(point.theta, point.y), mapping);
      if (!open || std::floor(q.x()) != column) {
        close();
        column = std::floor(q.x());
        first = low = high = last = q;
        open = true;
        continue;
      }
      last = q;
      if (q.y() < low.y()) low = q, lowFirst = false;
      if (q.y() > high.y()) high = q, lowFirst = true;
    }
    close();
    scene.curve.push_back(std::move(line));
  }
  for (const quelmar::GraphMarker& m : g.Frame().solutions)
    scene.markers.push_back(chart->mapToPosition(QPointF(m.theta, m.y), mapping));
  return scene;
}

void PaintBare(const BareScene& scene, const QPixmap& dot, QImage& image) {
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPen pen(QColor(0x20, 0x4a, 0x87), 1);
  pen.setCosmetic(true);
  p.setPen(pen);
  for (const QPolygonF& line : scene.curve) p.drawPolyline(line);
  const double half = dot.width() / 2.0;
  for (const QPointF& at : scene.markers) p.drawPixmap(QPointF(at.x() - half, at.y() - half), dot);
}

// The zoom of BM_GraphZoom10000 and the bare drawing of the same view, in
// pairs: each zoom step is followed by the bare drawing of what it shows,
// so that the ratio holds however the machine's speed drifts.
void BM_GraphZoomVsBare(benchmark::State& state) {
  const quelmar::RequestRecord r = Turns("1800000");
  GraphWindow g;
  g.resize(900, 640);
  g.show();
  g.ShowRequest(&r, quelmar::NumberFormat{});
  Paint(&g);
  const double centre = quelmar::ViewCentre(g.View());
  QWidget* chart = g.ChartView()->viewport();
  QImage image(chart->size(), QImage::Format_ARGB32_Premultiplied);
  QPixmap dot(13, 13);
  dot.fill(Qt::transparent);
  {
    QPainter p(&dot);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(QColor(0x10, 0x7a, 0x30));
    p.drawEllipse(QRectF(2, 2, 9, 9));
  }
  bool in = true;
  double zoomSeconds = 0, bareSeconds = 0;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    g.ZoomAt(centre, in ? GraphWindow::kZoomIn : GraphWindow::kZoomOut);
    Paint(chart);
    const auto t1 = Clock::now();
    state.PauseTiming();
    const BareScene scene = SceneOf(g);
    state.ResumeTiming();
    const auto t2 = Clock::now();
    PaintBare(scene, dot, image);
    const auto t3 = Clock::now();
    zoomSeconds += std::chrono::duration<double>(t1 - t0).count();
    bareSeconds += std::chrono::duration<double>(t3 - t2).count();
    in = !in;
  }
  g.GoHome();
  const double n = double(state.iterations());
  state.counters["zoom_ms"] = 1e3 * zoomSeconds / n;
  state.counters["bare_ms"] = 1e3 * bareSeconds / n;
  state.counters["ratio"] = bareSeconds > 0 ? zoomSeconds / bareSeconds : 0;
}
BENCHMARK(BM_GraphZoomVsBare)->Name("GraphZoom10000/VsBarePainter")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
