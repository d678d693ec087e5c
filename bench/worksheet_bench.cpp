// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of a worksheet: the generator alone, per exercise, and a whole sheet
// of 200 exercises with the working, sheet and memo, written as PDF.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "present/worksheet.h"
#include "present/worksheet_text.h"
#include "worksheet_files.h"

namespace {

using namespace quelmar;

// 200 exercises at level 4 with every function, one seed per iteration;
// the time per exercise is the figure to read.
void BM_GenerateExercise(benchmark::State& st) {
  WorksheetSettings s;
  s.count = 200;
  std::uint64_t seed = 1;
  for (auto _ : st) {
    s.seed = seed++;
    std::vector<Exercise> sheet = GenerateWorksheet(s);
    benchmark::DoNotOptimize(sheet);
  }
  st.SetItemsProcessed(st.iterations() * s.count);
}
BENCHMARK(BM_GenerateExercise)->Unit(benchmark::kMillisecond);

// The whole teacher's request: 200 exercises with steps, answered, both PDFs.
void BM_SheetAndMemoPdf200(benchmark::State& st) {
  QTemporaryDir dir;
  WorksheetSettings s;
  s.count = 200;
  s.steps = true;
  for (auto _ : st) {
    const Worksheet w = MakeWorksheet(s, NumberFormat{});
    const QString problem = WriteWorksheetFiles(w, dir.filePath(QStringLiteral("s.pdf")));
    if (!problem.isEmpty()) st.SkipWithError(problem.toStdString().c_str());
  }
}
BENCHMARK(BM_SheetAndMemoPdf200)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
