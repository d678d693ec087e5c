// SPDX-License-Identifier: GPL-3.0-or-later
// Reduced equations through the batch solver's request code: the list, the
// families and the working's key lines of each form, the notes of what was
// left out, and the refusals with their reasons.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "reduce/reduce_equation.h"
#include "reduced_request.h"
#include "request.h"

namespace quelmar::cli {
namespace {

Outcome Solve(const std::string& line, const std::string& t1, const std::string& t2,
              bool explain = true) {
  SetReducer(&ReduceEquation);
  Request r;
  r.equation = line;
  r.texts[4] = t1;
  r.texts[5] = t2;
  r.explain = explain;
  return Run(r, NumberFormat{});
}

struct Row {
  const char* why;
  const char* line;
  const char* t1;
  const char* t2;
  const char* interval;
  const char* general;             // the merged families; "" when not exact
  std::vector<std::string> steps;  // lines the working holds
};

void Expect(const Row& row) {
  SCOPED_TRACE(std::string(row.why) + ": " + row.line);
  const Outcome o = Solve(row.line, row.t1, row.t2);
  ASSERT_EQ(o.kind, Outcome::Kind::Solved) << o.message;
  EXPECT_EQ(o.interval, row.interval);
  ASSERT_TRUE(o.explanation);
  EXPECT_EQ(o.explanation->generalLine, row.general);
  for (const std::string& want : row.steps) {
    const std::vector<std::string>& steps = o.explanation->steps;
    std::size_t at = 0;
    while (at < steps.size() && steps[at].find(want) == std::string::npos) ++at;
    EXPECT_LT(at, steps.size()) << "no step holds \"" << want << "\"";
  }
}

// Form 1: a polynomial in one function of one argument.
TEST(Reduce, PolynomialInOneFunction) {
  const Row rows[] = {
      {"the textbook quadratic, factored over the rationals",
       "2sin²x − sin x − 1 = 0",
       "0",
       "360",
       "90° ; 210° ; 330°",
       "θ = 90° + 120°·m, m ∈ ℤ",
       {"Let u = sin x: 2u² − u − 1 = 0", "(2u + 1)(u − 1) = 0", "u = −1/2 or u = 1"}},
      {"terms on both sides, collected",
       "2sin²x = sin x + 1",
       "0",
       "360",
       "90° ; 210° ; 330°",
       "θ = 90° + 120°·m, m ∈ ℤ",
       {"Let u = sin x: 2u² − u − 1 = 0"}},
      {"a sign after an operator",
       "2sin²x + −sin x + -1 = 0",
       "0",
       "360",
       "90° ; 210° ; 330°",
       "θ = 90° + 120°·m, m ∈ ℤ",
       {"Let u = sin x: 2u² − u − 1 = 0"}},
      {"a surd root by the quadratic formula",
       "tan²θ = 3",
       "0",
       "180",
       "60° ; 120°",
       "θ = 60° + 180°·m or θ = 120° + 180°·m, m ∈ ℤ",
       {"Let u = tan θ: u² − 3 = 0", "u = −√3 or u = √3"}},
      {"a multiple argument",
       "4cos²(2x) − 3 = 0",
       "0",
       "180",
       "15° ; 75° ; 105° ; 165°",
       "θ = 15° + 90°·m or θ = 75° + 90°·m, m ∈ ℤ",
       {"Let u = cos 2x: 4u² − 3 = 0"}},
      {"a fractional n, written as the book does",
       "2sin²(x/2) − 1 = 0",
       "0",
       "360",
       "90° ; 270°",
       "θ = 90° + 180°·m, m ∈ ℤ",
       {"Let u = sin(x/2): 2u² − 1 = 0"}},
      {"a reciprocal function",
       "sec²x − 2 = 0",
       "0",
       "360",
       "45° ; 135° ; 225° ; 315°",
       "θ = 45° + 90°·m, m ∈ ℤ",
       {"u = −√2 or u = √2"}},
      {"two roots of one function",
       "2cos²x + 3cos x + 1 = 0",
       "0",
       "360",
       "120° ; 180° ; 240°",
       "θ = 120° + 360°·m or θ = 180° + 360°·m or θ = 240° + 360°·m, m ∈ ℤ",
       {"(u + 1)(2u + 1) = 0", "u = −1 or u = −1/2"}},
      {"a cubic factored, families merged, an open end in radians",
       "sin³x = sin x on [0, 2π)",
       "",
       "",
       "0 ; 1.571 ; 3.142 ; 4.712",
       "θ = π/2·m, m ∈ ℤ",
       {"Let u = sin x: u³ − u = 0", "u = −1 or u = 0 or u = 1"}},
      {"^2 after the bracket, a decimal coefficient",
       "(sin x)^2 = 0.5",
       "0",
       "360",
       "45° ; 135° ; 225° ; 315°",
       "θ = 45° + 90°·m, m ∈ ℤ",
       {"u = −√2/2 or u = √2/2"}},
      {"sin(x)^2 and a fraction",
       "sin(x)^2 = 1/4",
       "0",
       "180",
       "30° ; 150°",
       "θ = 30° + 180°·m or θ = 150° + 180°·m, m ∈ ℤ",
       {"(2u + 1)(2u − 1) = 0"}},
      {"surd coefficients: the discriminant 4 − 2√3 denested",
       "tan²x − (1 + √3)tan x + √3 = 0",
       "0",
       "180",
       "45° ; 60°",
       "θ = 45° + 180°·m or θ = 60° + 180°·m, m ∈ ℤ",
       {"u = 1 or u = √3"}},
      {"a root outside the range: that factor has no solution",
       "2sin²x + sin x − 3 = 0",
       "0",
       "360",
       "90°",
       "θ = 90° + 360°·m, m ∈ ℤ",
       {"sin x = −3/2: no solution, |sin x| ≤ 1"}},
  };
  for (const Row& row : rows) Expect(row);
}

// Form 2: products equal to 0, and a factor common to both sides.
TEST(Reduce, Products) {
  const Row rows[] = {
      {"a function times a bracket",
       "sin x (2cos x − 1) = 0",
       "0",
       "360",
       "0° ; 60° ; 180° ; 300° ; 360°",
       "θ = 180°·m or θ = 60° + 360°·m or θ = 300° + 360°·m, m ∈ ℤ",
       {"sin x (2cos x − 1) = 0", "sin x = 0:", "cos x = 1/2:"}},
      {"two brackets of different functions",
       "(tan x − 1)(2sin x + 1) = 0",
       "0",
       "360",
       "45° ; 210° ; 225° ; 330°",
       "θ = 45° + 180°·m or θ = 210° + 360°·m or θ = 330° + 360°·m, m ∈ ℤ",
       {"tan x = 1:"}},
      {"two families that merge into one",
       "sin x cos x = 0",
       "0",
       "360",
       "0° ; 90° ; 180° ; 270° ; 360°",
       "θ = 90°·m, m ∈ ℤ",
       {"sin x cos x = 0"}},
      {"a common factor kept, not divided out",
       "2sin x cos x = sin x",
       "0",
       "180",
       "0° ; 60° ; 180°",
       "θ = 180°·m or θ = 60° + 360°·m or θ = 300° + 360°·m, m ∈ ℤ",
       {"dividing by sin x would lose sin x = 0", "sin x (2cos x − 1) = 0"}},
  };
  for (const Row& row : rows) Expect(row);
}

// Form 3: a Pythagorean identity, or a function from its reciprocal.
TEST(Reduce, Identities) {
  const Row rows[] = {
      {"cos² from sin²",
       "2cos²x + 3sin x = 3",
       "0",
       "360",
       "30° ; 90° ; 150°",
       "θ = 30° + 360°·m or θ = 90° + 360°·m or θ = 150° + 360°·m, m ∈ ℤ",
       {"cos²x = 1 − sin²x: 2sin²x − 3sin x + 1 = 0", "u = 1/2 or u = 1"}},
      {"sec² from tan², a double root",
       "sec²x = 2tan x",
       "0",
       "360",
       "45° ; 225°",
       "θ = 45° + 180°·m, m ∈ ℤ",
       {"sec²x = 1 + tan²x: tan²x − 2tan x + 1 = 0", "(u − 1)² = 0"}},
      {"cosec² from cot²",
       "cosec²x − cot x = 1",
       "0",
       "360",
       "45° ; 90° ; 225° ; 270°",
       "θ = 45° + 180°·m or θ = 90° + 180°·m, m ∈ ℤ",
       {"cosec²x = 1 + cot²x"}},
      {"tan in sin and cos",
       "tan x = 2 sin x",
       "0",
       "360",
       "0° ; 60° ; 180° ; 300° ; 360°",
       "θ = 180°·m or θ = 60° + 360°·m or θ = 300° + 360°·m, m ∈ ℤ",
       {"In sin x and cos x:", "(2cos x − 1)"}},
      {"sec beside sin, factored",
       "sec x sin x − 2 sin x = 0",
       "0",
       "360",
       "0° ; 60° ; 180° ; 300° ; 360°",
       "θ = 180°·m or θ = 60° + 360°·m or θ = 300° + 360°·m, m ∈ ℤ",
       {"sin x (sec x − 2) = 0"}},
      {"cosec as 1/sin",
       "sin x = cosec x",
       "0",
       "360",
       "90° ; 270°",
       "θ = 90° + 180°·m, m ∈ ℤ",
       {"cosec x = 1/sin x: sin²x − 1 = 0"}},
  };
  for (const Row& row : rows) Expect(row);
}

// Form 4: a value where a term as written is undefined is no solution.
TEST(Reduce, DomainLeavesOutWhereATermIsUndefined) {
  const Row rows[] = {
      {"tan x undefined where cos x = 0",
       "tan x cos x = 0",
       "0",
       "360",
       "0° ; 180° ; 360°",
       "θ = 180°·m, m ∈ ℤ",
       {"cos x = 0: left out, tan x is undefined where cos x = 0"}},
      {"cot x undefined where sin x = 0",
       "cot x sin x = 0",
       "0",
       "360",
       "90° ; 270°",
       "θ = 90° + 180°·m, m ∈ ℤ",
       {"sin x = 0: left out, cot x is undefined where sin x = 0"}},
  };
  for (const Row& row : rows) Expect(row);
  const Outcome o = Solve("tan x cos x = 0", "0", "360");
  ASSERT_TRUE(o.explanation);
  EXPECT_EQ(o.explanation->note, "cos x = 0: left out, tan x is undefined where cos x = 0");
}

// Each basic equation is today's request: its list as the basic request
// gives it, to the bit where its value is a decimal.
TEST(Reduce, PartsAreTheBasicRequests) {
  const Outcome o = Solve("sin²x − 0.3 = 0", "0", "360", false);
  ASSERT_EQ(o.kind, Outcome::Kind::Solved);
  ASSERT_EQ(o.reduced.size(), 2u);
  for (const ReducedPart& part : o.reduced) {
    Request basic;
    basic.equation = part.equation + ", 0 ≤ x ≤ 360°";
    const Outcome b = cli::Run(basic, NumberFormat{});
    ASSERT_EQ(b.kind, Outcome::Kind::Solved) << part.equation << ": " << b.message;
    EXPECT_EQ(part.interval, b.interval) << part.equation;
  }
  EXPECT_EQ(o.interval, "33.211° ; 146.789° ; 213.211° ; 326.789°");
}

// A root whose terms nearly cancel, (−c + √(c² + 4))/2 for c = 4444444444/3,
// is the double nearest its value (evaluated as written it was wrong from
// its 9th digit; found by the fuzz target at 89.999999959979°, not
// 89.999999961325°).
TEST(Reduce, NearlyCancellingRootIsItsDouble) {
  const Outcome o = Solve("(tan x 1(3/1111111111)sin x + 1) = 5", "0", "360", false);
  ASSERT_EQ(o.kind, Outcome::Kind::Solved) << o.message;
  const double c = 4444444444.0 / 3;
  const double root = 2 / (c + std::sqrt(c * c + 4));  // the same root, without cancelling
  bool found = false;
  for (const ReducedPart& part : o.reduced) {
    const std::size_t eq = part.equation.find("= ");
    // The other root, −c − …, is written with U+2212 and has no solution.
    if (part.equation.rfind("cos x", 0) != 0 || eq == std::string::npos ||
        part.equation.compare(eq + 2, 2, "0.") != 0)
      continue;
    const double b = std::stod(part.equation.substr(eq + 2));
    found = true;
    EXPECT_NEAR(b, root, 1e-15 * root) << part.equation;
  }
  EXPECT_TRUE(found);
}

// A root √m/j whose m has more digits than the fields read is written as
// its decimal: "√1591064820…" made the part an input error, and the union
// was refused (found by CI's fuzz run).
TEST(Reduce, LongRootIsWrittenAsADecimal) {
  const Outcome o = Solve("888.88888sin³x = 8.102°sin x", "0", "360", false);
  ASSERT_EQ(o.kind, Outcome::Kind::Solved) << o.message;
  EXPECT_EQ(o.interval, "0° ; 5.478° ; 174.522° ; 180° ; 185.478° ; 354.522° ; 360°");
}

TEST(Reduce, NoFactorWithASolution) {
  const Outcome o = Solve("sin²x = 4", "0", "360");
  EXPECT_EQ(o.kind, Outcome::Kind::NoSolution);
  ASSERT_EQ(o.reduced.size(), 2u);
  EXPECT_EQ(o.reduced[0].note, "sin x = −2: no solution, |sin x| ≤ 1");
  ASSERT_TRUE(o.explanation);
  EXPECT_EQ(o.explanation->reason,
            "sin x = −2: no solution, |sin x| ≤ 1; sin x = 2: no solution, |sin x| ≤ 1");
}

TEST(Reduce, RefusalsSayWhatTheLineIsAndWhy) {
  const struct {
    const char* line;
    const char* message;
  } rows[] = {
      {"sin x = x", "equation: sin x = x: θ outside a trigonometric function"},
      {"sin x + cos 2x = tan 3x", "equation: sin x + cos 2x = tan 3x: three arguments"},
      {"sin x = cos 2x", "equation: sin x = cos 2x: two arguments"},
      // A term in 1/x is no part of n·x + k (it was passed over: found by
      // the fuzz target).
      {"4cos²(π/x + 15x) = 1", "equation: 4cos²(π/x + 15x) = 1: the argument is not linear in θ"},
      // sin and cos in odd powers both: an identity of the next kind.
      {"sin x cos x = 1",
       "equation: sin x cos x = 1: sin and cos that no identity of one of them turns into the "
       "other"},
      {"sin³x + sin x + 1 = 0",
       "equation: sin³x + sin x + 1 = 0: a factor of degree 3 that does not split over the "
       "rationals"},
      {"sin^9 x = 1", "equation: sin^9 x = 1: a power above 8"},
      {"sin²x − sin²x = 0", "equation: sin²x − sin²x = 0: an identity, true for every θ"},
      {"1/(sin x + 1) = 2", "equation: 1/(sin x + 1) = 2: a sum below a fraction bar"},
  };
  for (const auto& row : rows) {
    const Outcome o = Solve(row.line, "0", "360");
    EXPECT_EQ(o.kind, Outcome::Kind::InputError) << row.line;
    EXPECT_EQ(o.message, row.message);
    EXPECT_TRUE(o.equationRefused) << row.line;
  }
  // A line the reducer does not read keeps the basic reader's refusal.
  const Outcome o = Solve("2sn(x)=1", "0", "360");
  EXPECT_EQ(o.message.rfind("equation: \"2sn(x)=1\" is not understood", 0), 0u) << o.message;
}

}  // namespace
}  // namespace quelmar::cli
