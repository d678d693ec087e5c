// SPDX-License-Identifier: GPL-3.0-or-later
// The solution graph, offscreen: opening it the first time (created, drawn
// and painted) and redrawing it after a solve with 500 solutions in view.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <chrono>
#include <cstdio>
#include <memory>

#include "field_edit.h"
#include "graph_window.h"
#include "input/text_fields.h"
#include "present/recording_view.h"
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

// sin(θ) = 0.5 over 250 turns: 500 interval solutions, all in view.
quelmar::RequestRecord FiveHundred() {
  quelmar::EquationState s;
  s.sFunction = "sin";
  s.iPrecision = 3;
  quelmar::TextFields fields({"1", "0.5", "1", "0", "0", "90000"});
  quelmar::RecordingView view;
  quelmar::RequestRecord r;
  quelmar::RunSolveRequest(s, fields, view, quelmar::NumberFormat{}, &r);
  return r;
}

void Paint(QWidget* g) {
  QApplication::processEvents();
  g->repaint();
}

// The first open of the window in a fresh main window: View › Solution
// graph after one solve, to the end of its first paint. The first run in the
// process includes loading the module and the chart libraries.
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
    state.PauseTiming();
    w.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GraphFirstOpen)
    ->Name("GraphFirstOpen/FirstInProcess")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphFirstOpen)->Unit(benchmark::kMillisecond);

// What a solve request costs the open window: the frame, the explanation
// and the repaint, with 500 markers and their tooltips.
void BM_GraphRedraw500(benchmark::State& state) {
  const quelmar::RequestRecord r = FiveHundred();
  GraphWindow g;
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
BENCHMARK(BM_GraphRedraw500)->Unit(benchmark::kMillisecond);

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
