// SPDX-License-Identifier: GPL-3.0-or-later
// The graph window's caption: the exact solutions of a short list whole, of
// a long one the first few and how many there are, so that the caption
// never pushes the chart off the window.
#include <gtest/gtest.h>

#include "present/graph_caption.h"
#include "present/text_request.h"

namespace quelmar {
namespace {

TEST(GraphCaption, ExactSolutionsShortListWhole) {
  const GraphExplanation c =
      ExplainForGraph(SolveTexts("sin", {"2", "1", "1", "0", "0", "2π"}, true), NumberFormat{});
  EXPECT_EQ(c.exactSolutions, "Exact solutions: π/6 ; 5π/6");
}

// 2·sin θ = 1 on [0°; 1799999°]: 10,000 solutions listed, 12 in the caption.
TEST(GraphCaption, ExactSolutionsLongListCut) {
  const GraphExplanation c = ExplainForGraph(
      SolveTexts("sin", {"2", "1", "1", "0", "0", "1799999"}, false), NumberFormat{});
  EXPECT_EQ(c.exactSolutions,
            "Exact solutions: 30° ; 150° ; 390° ; 510° ; 750° ; 870° ; 1110° ; 1230° ; 1470° ; "
            "1590° ; 1830° ; 1950° ; … (10000 in all)");
}

}  // namespace
}  // namespace quelmar
