// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the solution graph writes on its plot besides the axes: the
// label of the line y = b, placed where it covers no curve and no marker,
// and the notes that say where the interval lies when the view does not
// show one of its ends.
#pragma once

#include <string>

#include "input/number_format.h"
#include "present/graph_data.h"
#include "present/solve_request.h"

namespace quelmar {

// The plot as drawn: the theta and y ranges of its edges (the axis ranges,
// margins included) and its size in pixels.
struct PlotBox {
  double thetaLo = 0, thetaHi = 1;
  double yLo = -1, yHi = 1;
  double width = 1, height = 1;
};

// A label's box in pixels, from the plot's top left corner, y down.
struct LabelBox {
  double x = 0, y = 0, width = 0, height = 0;
  bool free = false;  // it covers no point of the curve and no marker
};

// Where the line's label of `width` x `height` pixels goes: beside the line,
// above or below it, from its right end leftwards in steps of a quarter of
// the label, the first place that covers no curve and no marker (markers of
// up to `markerRadius` pixels). When there is none, at the right end above
// the line (below it where above leaves the plot), not free.
LabelBox PlaceLineLabel(const GraphFrame& frame, const PlotBox& plot, double width, double height,
                        double markerRadius);

// The interval's ends that the view does not show, on the side they lie:
// left "← θ₁ = -720°", right "θ₂ = 1000000000° →" (both ends on one side
// in one note, "θ₁ = 400°, θ₂ = 720° →"). Empty texts when the view shows
// them, and for a request that was not solved.
struct OffViewNotes {
  std::string left;
  std::string right;
};
OffViewNotes OffViewBounds(const RequestRecord& r, GraphView v, const NumberFormat& format);

}  // namespace quelmar
