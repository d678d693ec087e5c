// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/graph_caption.h"

#include "present/explain.h"
#include "solver/arith.h"

namespace quelmar {

GraphExplanation ExplainForGraph(const RequestRecord& r, const NumberFormat& format) {
  GraphExplanation out;
  try {
    Explanation e = Explain(r.state, r.radians, r.state.iPrecision, format, r.intervalText);
    out.equation = std::move(e.equation);
    out.general = std::move(e.generalLine);
    out.exact = std::move(e.exactLine);
    out.steps = std::move(e.steps);
    out.reason = std::move(e.reason);
  } catch (const ArithmeticFault&) {
    try {
      out.equation = EquationText(r.state, r.radians, r.state.iPrecision, format);
    } catch (const ArithmeticFault&) {
      out.equation.clear();
    }
  }
  return out;
}

}  // namespace quelmar
