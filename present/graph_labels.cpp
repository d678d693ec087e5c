// SPDX-License-Identifier: GPL-3.0-or-later
// Method for the label: the curve is reduced to the extent it covers in each
// pixel column (every segment between two samples adds the y range of its
// ends to the columns it spans), and the markers to their boxes; a place for
// the label is free when none of its columns' extents and no marker box
// meets it. One pass over the samples, then a few dozen places of a few
// dozen columns each.
#include "present/graph_labels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "present/format_result.h"
#include "present/messages.h"
#include "solver/arith.h"
#include "solver/constants.h"

namespace quelmar {

namespace {

// Pixels between the label and the line, and between it and the plot's
// edges.
constexpr double kGap = 4;
constexpr double kEdge = 6;

// The curve's extent in each pixel column, top and bottom in pixels.
class Columns {
 public:
  explicit Columns(std::size_t count)
      : top_(count, std::numeric_limits<double>::infinity()),
        bottom_(count, -std::numeric_limits<double>::infinity()) {}

  // The segment from (x1, y1) to (x2, y2), x1 <= x2, in pixels.
  void Add(double x1, double y1, double x2, double y2) {
    if (!(x2 >= 0) || !(x1 < double(top_.size()))) return;
    const std::size_t first = std::size_t(std::max(0.0, std::floor(x1)));
    const std::size_t last = std::min(top_.size() - 1, std::size_t(std::max(0.0, std::floor(x2))));
    const double lo = std::min(y1, y2), hi = std::max(y1, y2);
    for (std::size_t c = first; c <= last; ++c) {
      top_[c] = std::min(top_[c], lo);
      bottom_[c] = std::max(bottom_[c], hi);
    }
  }

  bool Meets(const LabelBox& b) const {
    const double from = std::max(0.0, std::floor(b.x));
    const double to = std::min(double(top_.size()) - 1, std::floor(b.x + b.width));
    for (double c = from; c <= to; c += 1) {
      const std::size_t i = std::size_t(c);
      if (top_[i] <= b.y + b.height && bottom_[i] >= b.y) return true;
    }
    return false;
  }

 private:
  std::vector<double> top_, bottom_;
};

// The plot's pixel of a point; the ranges are the axes' and finite, the
// divisions by their nonzero widths cannot fault for values in view.
double PixelX(const PlotBox& p, double theta) {
  return (theta - p.thetaLo) / (p.thetaHi - p.thetaLo) * p.width;
}
double PixelY(const PlotBox& p, double y) { return (p.yHi - y) / (p.yHi - p.yLo) * p.height; }

bool Overlap(const LabelBox& a, double x, double y, double r) {
  return x + r >= a.x && x - r <= a.x + a.width && y + r >= a.y && y - r <= a.y + a.height;
}

// A bound in the display unit, as the result fields write values; one
// beyond what they can write in 15 significant digits.
std::string BoundText(const RequestRecord& r, double radians, const NumberFormat& format) {
  const double v = Div(radians, AngleFactor(r.radians));
  std::string text;
  try {
    text = FormatResult(v, r.state.iPrecision, format);
  } catch (const ArithmeticFault&) {
    text = detail::GeneralForm(v, format.decimalSeparator);
  }
  return WithUnit(std::move(text), r.radians);
}

}  // namespace

LabelBox PlaceLineLabel(const GraphFrame& frame, const PlotBox& plot, double width, double height,
                        double markerRadius) {
  const double line = PixelY(plot, frame.b);
  LabelBox fallback{plot.width - kEdge - width, line - kGap - height, width, height, false};
  if (fallback.y < 0) fallback.y = line + kGap;
  if (!(plot.width > 2 * kEdge + width) || !(plot.height > 0)) return fallback;

  Columns columns(std::size_t(std::ceil(plot.width)));
  for (const auto& branch : frame.branches)
    for (std::size_t i = 1; i < branch.size(); ++i)
      columns.Add(PixelX(plot, branch[i - 1].theta), PixelY(plot, branch[i - 1].y),
                  PixelX(plot, branch[i].theta), PixelY(plot, branch[i].y));
  auto covered = [&](const LabelBox& b) {
    if (b.y < 0 || b.y + b.height > plot.height) return true;
    if (columns.Meets(b)) return true;
    for (const GraphMarker& m : frame.solutions)
      if (Overlap(b, PixelX(plot, m.theta), PixelY(plot, m.y), markerRadius)) return true;
    return frame.hasPrincipal && Overlap(b, PixelX(plot, frame.principal.theta),
                                         PixelY(plot, frame.principal.y), markerRadius);
  };
  const double step = std::max(4.0, width / 4);
  for (double x = plot.width - kEdge - width; x >= kEdge; x -= step) {
    for (const double y : {line - kGap - height, line + kGap}) {
      const LabelBox b{x, y, width, height, true};
      if (!covered(b)) return b;
    }
  }
  return fallback;
}

OffViewNotes OffViewBounds(const RequestRecord& r, GraphView v, const NumberFormat& format) {
  OffViewNotes notes;
  if (!r.complete || r.outcome != RequestOutcome::Solved) return notes;
  const double factor = AngleFactor(r.radians);
  const struct {
    const char* name;
    double radians;
  } bounds[2] = {{"θ₁", r.thetaMin}, {"θ₂", r.thetaMax}};
  std::string left, right;
  for (const auto& b : bounds) {
    const double theta = Div(b.radians, factor);
    std::string* side = Lt(theta, v.lo) ? &left : Gt(theta, v.hi) ? &right : nullptr;
    if (!side) continue;
    if (!side->empty()) *side += ", ";
    *side += std::string(b.name) + " = " + BoundText(r, b.radians, format);
  }
  if (!left.empty()) notes.left = "← " + left;
  if (!right.empty()) notes.right = right + " →";
  return notes;
}

}  // namespace quelmar
