// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/graph_caption.h"

#include "present/messages.h"
#include "solver/constants.h"

namespace quelmar {

std::string EquationText(const RequestRecord& r) {
  std::string text;
  if (r.sA == "-1")
    text = "-";
  else if (r.sA != "1")
    text = r.sA + "\u00B7";
  text += FunctionNames[static_cast<std::size_t>(r.function)];
  text += "(";
  if (r.sN == "-1")
    text += "-";
  else if (r.sN != "1")
    text += r.sN;
  text += "\u03B8";
  if (!r.sK.empty() && r.sK != "0") {
    const bool negative = r.sK.front() == '-';
    text += negative ? " \u2212 " + r.sK.substr(1) : " + " + r.sK;
    if (!r.radians) text += kDegreeMark;
  }
  text += ") = " + r.sB;
  return text;
}

GraphExplanation ExplainForGraph(const RequestRecord&, const NumberFormat&) { return {}; }

}  // namespace quelmar
