// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the six functions against the mathematics it stands for:
// every standard value is its surd and has its arc, and every quadrant rule
// gives base solutions the function really takes, in doubles and exactly
// alike.
#include <gtest/gtest.h>

#include <cmath>

#include "solver/constants.h"
#include "solver/function_table.h"

namespace quelmar {
namespace {

// The direct function's value through its row, which draws the graph too.
double DirectValue(Function direct, double x) {
  double f = 0;
  EXPECT_TRUE(RowOf(direct).value(x, f));
  return f;
}

double PiUnits(Rational r) { return double(r.num) / double(r.den) * kPi; }

// Each row under its own name; a reciprocal borrows everything but its
// name, period and poles from its direct function, which is its own direct.
TEST(FunctionTable, RowsFoundByNameAndTiedToTheirDirectFunction) {
  for (const FunctionRow& row : kFunctions) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FindFunction(row.name), row.function);
    const FunctionRow& direct = RowOf(row.direct);
    EXPECT_EQ(direct.direct, direct.function);
    EXPECT_FALSE(direct.reciprocal);
    EXPECT_EQ(row.reciprocal, row.direct != row.function);
    EXPECT_EQ(row.inverseName, direct.inverseName);
    EXPECT_EQ(row.standards.data(), direct.standards.data());
    EXPECT_EQ(row.period, direct.period);
  }
}

// The double of each standard value is the one the parser gives for its
// surd, num*sqrt(root)/den, and the direct function's inverse of it is its
// arc to the last few bits: a wrong digit or arc in the table fails here.
TEST(FunctionTable, StandardValuesAreTheirSurdsAndArcs) {
  for (const FunctionRow& row : kFunctions) {
    for (const StandardValue& s : row.standards) {
      SCOPED_TRACE(std::string(row.name) + " " + std::to_string(s.value));
      const double surd = s.surd.num * std::sqrt(double(s.surd.root)) / s.surd.den;
      EXPECT_EQ(s.value, surd);
      EXPECT_NEAR(row.inverse(s.value), PiUnits(s.arc), 1e-15);
    }
  }
}

// For every standard value of both signs, both base solutions lie in
// [0, 2*pi], take the value q, lie in quadrants of q's sign, and are the
// exact ones times pi.
TEST(FunctionTable, QuadrantRulesGiveTheValueInDoublesAndExactly) {
  for (const FunctionRow& row : kFunctions) {
    for (const StandardValue& s : row.standards) {
      for (const bool positive : {true, false}) {
        SCOPED_TRACE(std::string(row.name) + " " + std::to_string(s.value) +
                     (positive ? " positive" : " negative"));
        const double q = positive ? s.value : -s.value;
        double s1 = 0, s2 = 0;
        BaseSolutionsFromC(row, row.inverse(s.value), positive, s1, s2);
        Rational e1, e2;
        ASSERT_TRUE(ExactBaseSolutionsFromC(row, s.arc, positive, e1, e2));
        for (const auto& [value, exact] : {std::pair{s1, e1}, std::pair{s2, e2}}) {
          EXPECT_GE(value, 0);
          EXPECT_LE(value, kTwoPi);
          EXPECT_NEAR(DirectValue(row.direct, value), q, 1e-15 * (1 + s.value * s.value));
          EXPECT_NEAR(value, PiUnits(exact), 1e-15);
          // Off the axes, the quadrant of a base solution has the sign of q.
          const Rational quarters = *Times(exact, Rational{2, 1});
          if (q != 0 && quarters.den != 1) {
            const auto quadrant = static_cast<int>(std::floor(value / kHalfPi)) % 4;
            EXPECT_EQ(row.quadrant.positiveIn[quadrant], positive) << "quadrant " << quadrant + 1;
          }
        }
        // The inverse of q itself from the arc of |q|.
        const auto x0 = positive ? std::optional(s.arc)
                                 : ExactQuadrantTerm(row.quadrant.inverseOfNegative, s.arc);
        ASSERT_TRUE(x0);
        EXPECT_NEAR(PiUnits(*x0), row.inverse(q), 1e-15);
      }
    }
  }
}

}  // namespace
}  // namespace quelmar
