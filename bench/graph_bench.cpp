// SPDX-License-Identifier: GPL-3.0-or-later
// The solution graph, offscreen: opening it the first time (created, drawn
// and painted), with the curve or the unit circle on show, and redrawing it
// after a solve with 500 solutions in view.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QPushButton>
#include <QTabWidget>
#include <chrono>
#include <cstdio>
#include <memory>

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
// repaint.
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
  for (auto _ : state) {
    g.ZoomAt(centre, in ? GraphWindow::kZoomIn : GraphWindow::kZoomOut);
    Paint(chart);
    in = !in;
  }
  g.GoHome();
  state.counters["markers"] = double(g.Frame().solutions.size());
}
BENCHMARK(BM_GraphZoom10000)->Unit(benchmark::kMillisecond);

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
