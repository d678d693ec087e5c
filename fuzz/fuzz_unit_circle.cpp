// SPDX-License-Identifier: GPL-3.0-or-later
// The unit circle of a fuzzed solve request.
// Input: as fuzz_solve_request, function byte, mode/precision byte, then six
// texts separated by '\n'.
// Properties: a picture exactly for a request solved or without solution;
// one or two angles of one turn exactly when solved, ascending in [0, 2*pi),
// on the circle, where the direct function takes q, inside the shaded
// quadrants; the reference arc of at most a right angle ending at the first
// angle's side; the line inside the picture; x named; at two sizes every
// label a finite box, and each free one inside the picture and clear of
// every label placed before it.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzzed_request.h"
#include "input/text_fields.h"
#include "input/text_to_real.h"
#include "present/recording_view.h"
#include "present/unit_circle.h"
#include "solver/arith.h"
#include "solver/constants.h"
#include "solver/function_table.h"
#include "solver/general_solution.h"

using namespace quelmar;

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

// The quadrant (0..3) strictly containing x, or -1 on an axis (within a
// rounding of the angle).
int QuadrantOf(double x) {
  const double quarter = kHalfPi;
  const double slack = 1e-12;
  for (int i = 0; i < 4; ++i)
    if (x > quarter * i + slack && x < quarter * (i + 1) - slack) return i;
  return -1;
}

// The labels as PlaceCircleLabels places them for a font of fixed advance.
void CheckLabels(const UnitCircle& c) {
  const MeasureCircleText measure = [](std::string_view text) {
    return CircleTextSize{7.5 * double(text.size()), 17};
  };
  for (const double side : {150.0, 450.0}) {
    const double margin = 40;
    const std::vector<CircleLabel> labels = PlaceCircleLabels(c, side, margin, measure);
    Check(labels.size() >= 6);  // the numerals and both axes' 1
    for (std::size_t i = 0; i < labels.size(); ++i) {
      const CircleLabel& l = labels[i];
      Check(std::isfinite(l.x) && std::isfinite(l.y) && l.width >= 0 && l.height >= 0);
      if (!l.free) continue;
      Check(l.x >= -margin && l.x + l.width <= side + margin && l.y >= 0 && l.y + l.height <= side);
      for (std::size_t j = 0; j < i; ++j) {
        const CircleLabel& o = labels[j];
        Check(!(l.x < o.x + o.width && o.x < l.x + l.width && l.y < o.y + o.height &&
                o.y < l.y + l.height));
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::FuzzedRequest in;
  if (!fuzzing::ReadFuzzedRequest(data, size, in)) return 0;
  EquationState s;
  s.sFunction = in.function;
  s.iPrecision = in.precision;
  TextFields fields(in.texts, in.radians);
  RecordingView view;
  RequestRecord r;
  try {
    RunSolveRequest(s, fields, view, NumberFormat{}, &r);
  } catch (const ArithmeticFault&) {
  }
  const UnitCircle c = BuildUnitCircle(&r, NumberFormat{});
  const bool answered = r.complete && r.outcome != RequestOutcome::InputError;
  if (!answered) {
    Check(!c.drawn);
    return 0;
  }
  if (!c.drawn) {
    // Only a general solution that faults leaves a solved request without
    // a picture.
    bool faulted = false;
    try {
      SolveGeneral(r.state, r.radians);
    } catch (const ArithmeticFault&) {
      faulted = true;
    }
    Check(faulted && r.outcome == RequestOutcome::Solved);
    return 0;
  }
  Check(c.solvable == (r.outcome == RequestOutcome::Solved));
  Check(c.argument.rfind("x = ", 0) == 0);
  CheckLabels(c);
  Check(std::isfinite(c.lineAt) && std::fabs(c.lineAt) < c.extent && c.extent <= 2.5);
  if (c.hasLine) Check(!c.lineLabel.empty() && !c.relation.empty());
  if (!c.solvable) {
    Check(c.angles.empty());
    for (bool q : c.quadrants) Check(!q);
    if (!c.reason.empty()) Check(c.hasLine && std::fabs(c.q) > 1);
    return 0;
  }
  Check(c.hasLine && (c.angles.size() == 1 || c.angles.size() == 2));
  const Function direct = RowOf(r.function).direct;
  for (std::size_t i = 0; i < c.angles.size(); ++i) {
    const CircleAngle& a = c.angles[i];
    Check(a.x >= 0 && a.x < kTwoPi && !a.label.empty());
    if (i > 0) Check(c.angles[i - 1].x < a.x);
    Check(std::fabs(a.cx * a.cx + a.cy * a.cy - 1) < 1e-12);
    // The direct function takes q at the angle.
    if (direct == Function::Sin) Check(std::fabs(a.cy - c.q) < 1e-9);
    if (direct == Function::Cos) Check(std::fabs(a.cx - c.q) < 1e-9);
    if (direct == Function::Tan && std::fabs(c.q) < 1e6)
      Check(std::fabs(a.cy - c.q * a.cx) < 1e-9 * (1 + std::fabs(c.q)));
    const int quadrant = QuadrantOf(a.x);
    if (quadrant >= 0 && std::isfinite(c.q) && c.q != 0) Check(c.quadrants[quadrant]);
  }
  Check(c.arcSpan >= 0 && c.arcSpan <= kHalfPi && c.arcFrom >= 0 && c.arcFrom < kTwoPi);
  const double first = c.angles[0].x;
  Check(std::fabs(c.arcFrom - first) < 1e-9 || std::fabs(c.arcFrom + c.arcSpan - first) < 1e-9);
  return 0;
}
