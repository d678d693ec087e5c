// SPDX-License-Identifier: GPL-3.0-or-later
// What the graph window shows of a request, from fuzzed texts: the
// explanation, the general solution, and the graph data of the home view and
// of the views a user reaches from it by zooming, panning and going home.
//
// Input: function byte, mode/precision byte, a count byte and that many view
// steps (each a byte: its low two bits zoom in, zoom out, pan or go home,
// the rest where), then the six parameter texts separated by '\n'.
//
// Properties:
// - no fault leaves the explanation; the general solution raises only the
//   arithmetic faults it documents; a view that cannot be computed or drawn
//   raises only GraphViewError or ArithmeticFault (the window catches both);
// - every family value base + period*m, m = -3..3, solves the equation,
//   in x and in theta, where the doubles are fine enough to tell; each base
//   lies in [0; period) with period > 0;
// - the exact families agree with the decimal ones;
// - every view, after every step, is finite with lo < hi; its theta ticks
//   are at most kMaxTicks, strictly increasing, no two neighbours labelled
//   alike; in the frames of the home view and of the last view the y range
//   is finite and holds every point, and the markers lie inside the view;
//   a frame with finite parameters always builds.
// - sampled to a plot's width, no more samples than the rule allows; the
//   line's label inside the plot and, when free, clear of every marker;
// - a parameter's typed form, as the views write it, reads back to the
//   value of the text typed, to the bit; the equation's text is never empty.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzzed_request.h"
#include "input/parse_parameter.h"
#include "input/text_fields.h"
#include "input/text_to_real.h"
#include "present/equation_text.h"
#include "present/explain.h"
#include "present/graph_data.h"
#include "present/graph_labels.h"
#include "present/recording_view.h"
#include "present/solve_request.h"
#include "solver/arith.h"
#include "solver/constants.h"
#include "solver/general_solution.h"

using namespace quelmar;

namespace {

// A failed property names its line before the abort, for the crash report.
void Check(bool ok, int line) {
  if (ok) return;
  std::fprintf(stderr, "property failed at line %d\n", line);
  std::abort();
}
#define CHECK(ok) Check(ok, __LINE__)

// Whether x solves the direct equation of g (sin x = q, cos x = q, tan x = q)
// to within tol. tan x = q is tested as sin(x - arctan q) = 0, which stays
// well-conditioned near the poles.
bool SolvesDirect(const GeneralSolution& g, double x, double tol) {
  switch (RowOf(g.function).direct) {
    case Function::Sin:
      return std::fabs(std::sin(x) - g.q) <= tol;
    case Function::Cos:
      return std::fabs(std::cos(x) - g.q) <= tol;
    default:
      return std::fabs(std::sin(x - std::atan(g.q))) <= tol;
  }
}

// The distance of a and b on a circle of circumference period.
double CircleDistance(double a, double b, double period) {
  const double d = std::fmod(std::fabs(a - b), period);
  return std::min(d, period - d);
}

void CheckGeneral(const EquationState& s, bool radians) {
  GeneralSolution g;
  try {
    g = SolveGeneral(s, radians);
  } catch (const ArithmeticFault&) {
    return;  // documented: faults beside the theta families propagate
  }
  if (!g.solvable) return;
  CHECK(g.count == 1 || g.count == 2);
  const double factor = AngleFactor(radians);
  // Only where rounding cannot hide a solution: moderate x, k and n.
  const bool moderate = std::fabs(s.rK) <= 1e6 && std::fabs(s.rN) >= 1e-3 && std::fabs(s.rN) <= 1e3;
  for (int i = 0; i < g.count; ++i) {
    const Family& fx = g.x[i];
    CHECK(fx.period > 0 && fx.base >= 0 && fx.base < fx.period);
    for (int m = -3; m <= 3; ++m) CHECK(SolvesDirect(g, fx.base + fx.period * m, 1e-9));
    if (g.exactArgument) {
      CHECK(g.exactX[i].base.den > 0 && g.exactX[i].period.den > 0);
      const double base = double(g.exactX[i].base.num) / double(g.exactX[i].base.den) * kPi;
      CHECK(CircleDistance(base, fx.base, fx.period) <= 1e-9);
    }
    if (g.thetaFault) continue;
    const Family& ft = g.theta[i];
    CHECK(ft.period > 0 && ft.base >= 0 && ft.base < ft.period);
    if (!moderate || !std::isfinite(ft.base + 3 * ft.period)) continue;
    for (int m = -3; m <= 3; ++m) {
      const double theta = ft.base + ft.period * m;
      const double nx = s.rN * (theta * factor);
      const double x = nx + s.rK;
      if (std::fabs(x) > 1e6) continue;
      CHECK(SolvesDirect(g, x, 1e-9 + 1e-12 * (std::fabs(nx) + std::fabs(s.rK))));
    }
    if (g.exact) {
      const ExactPiFamily& e = g.exactTheta[i];
      CHECK(e.base.den > 0 && e.period.den > 0);
      const double unit = radians ? kPi : 180.0;  // theta of one unit of pi
      const double base = double(e.base.num) / double(e.base.den) * unit;
      const double period = double(e.period.num) / double(e.period.den) * unit;
      CHECK(std::fabs(period - ft.period) <= 1e-9 * ft.period);
      CHECK(CircleDistance(base, ft.base, ft.period) <=
            1e-9 * ft.period + 1e-12 * std::fabs(s.rK / s.rN / factor));
    }
  }
}

// A view and its theta ticks; cheap, checked after every step.
void CheckView(const RequestRecord& r, GraphView v) {
  CHECK(std::isfinite(v.lo) && std::isfinite(v.hi) && v.lo < v.hi);
  const std::vector<GraphTick> ticks = ThetaTicks(v, r.radians, NumberFormat{});
  CHECK(ticks.size() <= std::size_t(kMaxTicks));
  for (std::size_t i = 1; i < ticks.size(); ++i)
    CHECK(ticks[i - 1].value < ticks[i].value && ticks[i - 1].label != ticks[i].label);
}

// The whole frame of a view: a wide view samples 6,000 periods, so that
// only the home view and the last view are drawn, to stay well inside the
// second an input may take under the sanitizers.
void CheckFrame(const RequestRecord& r, GraphView v) {
  CheckView(r, v);
  GraphFrame f;
  try {
    f = BuildGraphFrame(r, v, NumberFormat{});
  } catch (const GraphViewError&) {
    return;
  } catch (const ArithmeticFault&) {
    // Only a parameter beyond the doubles cannot be drawn at all.
    const EquationState& s = r.state;
    CHECK(!(std::isfinite(s.rA) && std::isfinite(s.rB) && std::isfinite(s.rN) &&
            std::isfinite(s.rK)));
    return;
  }
  CHECK(f.ticks.size() <= std::size_t(kMaxTicks));
  for (std::size_t i = 1; i < f.ticks.size(); ++i)
    CHECK(f.ticks[i - 1].value < f.ticks[i].value && f.ticks[i - 1].label != f.ticks[i].label);
  CHECK(f.yLimit > 0 && std::isfinite(2 * f.yLimit));
  for (const auto& branch : f.branches)
    for (const GraphPoint& p : branch) CHECK(std::fabs(p.y) <= f.yLimit);
  for (const GraphMarker& m : f.solutions) CHECK(v.lo <= m.theta && m.theta <= v.hi);
  if (f.hasPrincipal) CHECK(v.lo <= f.principal.theta && f.principal.theta <= v.hi);
  CHECK(f.solutionsInView >= f.solutions.size());
}

// The home view as the window draws it. Sampled to a plot's width: no more samples than the rule
// allows, each inside the y range; the line's label within the plot's width and, when it is free,
// clear of every marker; the notes on the interval's ends written or refused with the documented
// fault.
void CheckPlot(const RequestRecord& r, GraphView v) {
  constexpr double kPixels = 878, kHeight = 400, kRadius = 7.5;
  GraphFrame w;
  try {
    w = BuildGraphFrame(r, v, NumberFormat{}, kPixels);
  } catch (const GraphViewError&) {
    return;
  } catch (const ArithmeticFault&) {
    return;
  }
  std::size_t points = 0;
  for (const auto& branch : w.branches) {
    points += branch.size();
    for (const GraphPoint& p : branch) CHECK(std::fabs(p.y) <= w.yLimit);
  }
  const double periods = (v.hi - v.lo) / GraphPeriod(r);
  const double allowed = std::max(std::ceil(periods * double(kMinSamplesPerPeriod)),
                                  kPixels * double(kSamplesPerPixel));
  CHECK(double(points) <= allowed + 1 + 2 * double(w.branches.size()));
  const PlotBox plot{v.lo, v.hi, -w.yLimit, w.yLimit, kPixels, kHeight};
  const LabelBox box = PlaceLineLabel(w, plot, 40, 14, kRadius);
  CHECK(box.x >= 0 && box.x + box.width <= kPixels);
  if (box.free) {
    auto clear = [&](const GraphMarker& m) {
      const double x = (m.theta - v.lo) / (v.hi - v.lo) * kPixels;
      const double y = (w.yLimit - m.y) / (2 * w.yLimit) * kHeight;
      return x + kRadius < box.x || x - kRadius > box.x + box.width || y + kRadius < box.y ||
             y - kRadius > box.y + box.height;
    };
    for (const GraphMarker& m : w.solutions) CHECK(clear(m));
    if (w.hasPrincipal) CHECK(clear(w.principal));
  }
  try {
    OffViewBounds(r, v, NumberFormat{});
  } catch (const ArithmeticFault&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const std::string function = fuzzing::FuzzedFunction(data[0]);
  const bool radians = data[1] & 1;
  const int precision = (data[1] >> 1) % 4;
  const std::size_t steps = std::min<std::size_t>(data[2] % 16, size - 3);
  const std::uint8_t* step = data + 3;
  const std::array<std::string, 6> texts = fuzzing::FuzzedTexts(data, 3 + steps, size);

  EquationState s;
  s.sFunction = function;
  s.iPrecision = precision;
  TextFields fields(texts, radians);
  RecordingView view;
  RequestRecord r;
  try {
    RunSolveRequest(s, fields, view, NumberFormat{}, &r);
  } catch (const ArithmeticFault&) {
    return 0;
  }
  if (r.outcome == RequestOutcome::InputError) return 0;

  // The typed forms of a, b, n and k read back to what was typed.
  for (std::size_t i = 0; i < 4; ++i) {
    const auto typed = TypedExactText(texts[i], NumberFormat{});
    double value = 0, back = 0;
    if (!typed || ReadParameterText(texts[i], NumberFormat{}, AngleUse::kDegrees, value) !=
                      ParameterProblem::kNone)
      continue;
    CHECK(ReadParameterText(*typed, NumberFormat{}, AngleUse::kDegrees, back) ==
          ParameterProblem::kNone);
    CHECK(std::signbit(back) == std::signbit(value) && (back == value || value != value));
  }
  CHECK(!EquationText(r.state, r.radians, precision, NumberFormat{}).empty());

  // No fault leaves the explanation.
  try {
    const Explanation e = Explain(r, NumberFormat{});
    CHECK(e.solvable == (r.outcome == RequestOutcome::Solved));
    // The families are left out, with a note, only where a double cannot
    // hold them.
    CHECK(e.solvable ? !e.general.empty() || !e.note.empty() : e.general.empty());
    // The working lists as many solutions as the interval field.
    if (e.solvable && r.interval.status == IntervalSolutions::Status::Listed &&
        !r.interval.values.empty()) {
      std::size_t listed = 0;
      for (const std::string& line : e.steps)
        if (line.rfind("θ = ", 0) == 0 && line.find("·m") == std::string::npos) {
          listed = 1;
          for (std::size_t at = line.find(", "); at != std::string::npos;
               at = line.find(", ", at + 2))
            ++listed;
        }
      CHECK(listed == r.interval.values.size());
    }
  } catch (...) {
    std::abort();
  }
  CheckGeneral(r.state, r.radians);

  GraphView v;
  try {
    v = HomeView(r);
  } catch (const GraphViewError&) {
    return 0;
  } catch (const ArithmeticFault&) {
    return 0;
  }
  CheckFrame(r, v);
  CheckPlot(r, v);
  for (std::size_t i = 0; i < steps; ++i) {
    // Where: a fraction of the view in 64ths.
    const double at = v.lo + (v.hi - v.lo) * double(step[i] >> 2) / 63.0;
    try {
      switch (step[i] & 3) {
        case 0:
          v = ZoomView(r, v, at, 0.8);
          break;
        case 1:
          v = ZoomView(r, v, at, 1.25);
          break;
        case 2:
          v = PanView(v, at, ViewCentre(v));
          break;
        default:
          v = HomeView(r);
      }
    } catch (const GraphViewError&) {
      continue;  // refused: the view on show stays
    } catch (const ArithmeticFault&) {
      continue;
    }
    CheckView(r, v);
  }
  if (steps > 0) CheckFrame(r, v);
  return 0;
}
