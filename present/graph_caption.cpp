// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/graph_caption.h"

#include "present/exact_text.h"
#include "present/explain.h"

namespace quelmar {

GraphExplanation ExplainForGraph(const RequestRecord& r, const NumberFormat& format) {
  GraphExplanation out;
  Explanation e = Explain(r, format);
  out.equation = std::move(e.equation);
  out.general = std::move(e.generalLine);
  // What was left out is said where the general solution stands.
  if (!e.note.empty()) out.general += (out.general.empty() ? "" : "\n") + e.note;
  out.exact = std::move(e.exactLine);
  out.steps = std::move(e.steps);
  out.reason = std::move(e.reason);
  if (r.outcome == RequestOutcome::Solved && r.intervalExact &&
      r.interval.status == IntervalSolutions::Status::Listed) {
    // A caption line, not the list: a long one would push the chart off the
    // window (the result field holds them all).
    const std::size_t n = r.exactInterval.size();
    if (n <= kCaptionSolutions) {
      out.exactSolutions =
          "Exact solutions: " + ExactListText(r.exactInterval, r.radians, format.decimalSeparator);
    } else {
      const std::vector<Rational> first(r.exactInterval.begin(),
                                        r.exactInterval.begin() + kCaptionSolutions);
      out.exactSolutions =
          "Exact solutions: " + ExactListText(first, r.radians, format.decimalSeparator) +
          " ; … (" + std::to_string(n) + " in all)";
    }
  }
  return out;
}

}  // namespace quelmar
