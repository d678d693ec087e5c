// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/student_marks.h"

#include <algorithm>
#include <cmath>

#include "present/format_result.h"
#include "present/messages.h"
#include "solver/arith.h"

namespace quelmar {

std::vector<GraphMarker> StudentMarkers(const RequestRecord& r, const GraphFrame& frame,
                                        const std::vector<double>& thetas,
                                        const NumberFormat& format) {
  std::vector<GraphMarker> out;
  for (double theta : thetas) {
    if (!std::isfinite(theta) || theta < frame.view.lo || theta > frame.view.hi) continue;
    double y = 0;
    if (!CurveValue(r, theta, y) || !std::isfinite(y)) y = 0;
    // The frame's y is the curve's over a power of two: exact, no rounding.
    y = std::clamp(y / frame.yScale, -frame.yLimit, frame.yLimit);
    std::string text;
    try {
      text = "your value " + WithUnit(FormatResult(theta, r.state.iPrecision, format), r.radians);
    } catch (const ArithmeticFault&) {
      text = "your value";  // too large to write: the marker still shows where
    }
    out.push_back({theta, y, std::move(text)});
  }
  return out;
}

}  // namespace quelmar
