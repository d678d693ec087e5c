// SPDX-License-Identifier: GPL-3.0-or-later
// The student's values that an answer check found wrong, as markers on the
// solution graph: each on the curve at its θ, so that the picture shows how
// far a·f(nθ + k) is from b there.
#pragma once

#include <vector>

#include "input/number_format.h"
#include "present/graph_data.h"
#include "present/solve_request.h"

namespace quelmar {

// The values (display unit) inside the frame's view, at the curve's y in the
// frame's scale, held inside its y range; at a pole, on the axis. Labelled
// "your value 10°".
std::vector<GraphMarker> StudentMarkers(const RequestRecord& r, const GraphFrame& frame,
                                        const std::vector<double>& thetas,
                                        const NumberFormat& format);

}  // namespace quelmar
