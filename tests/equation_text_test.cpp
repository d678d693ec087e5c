// SPDX-License-Identifier: GPL-3.0-or-later
// The one text of the equation: a parameter's typed form, and the equation
// as every view writes it, from the graph's title to the answer check's
// notes.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "input/equation_reader.h"
#include "present/answer_check.h"
#include "present/equation_text.h"
#include "present/graph_caption.h"
#include "present/graph_data.h"
#include "present/text_request.h"
#include "present/unit_circle.h"
#include "solver/function_table.h"

namespace quelmar {
namespace {

struct TypedCase {
  const char* why;
  const char* text;
  const char* typed;  // nullptr: no typed form, the field's decimal is written
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.why; }

class TypedForm : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedForm, InPrintedSymbols) {
  const TypedCase& c = GetParam();
  const std::optional<std::string> typed = TypedExactText(c.text, NumberFormat{});
  if (!c.typed)
    EXPECT_FALSE(typed) << *typed;
  else
    EXPECT_EQ(typed.value_or("(none)"), c.typed);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, TypedForm, ::testing::Values(
    TypedCase{"PiSpelled", "pi/3", "π/3"},
    TypedCase{"PiInCapitals", "2PI/3", "2π/3"},
    TypedCase{"RootSpelledWithBrackets", "sqrt(3)/2", "√3/2"},
    TypedCase{"RootSymbolWithBrackets", "√(3)/2", "√3/2"},
    TypedCase{"RootBelowTheBar", "1/sqrt2", "1/√2"},
    // Both minus signs become U+2212.
    TypedCase{"HyphenMinus", "-1/2", "−1/2"},
    TypedCase{"MinusSign", "−√2/2", "−√2/2"},
    TypedCase{"FractionOfWholeNumbers", "2/3", "2/3"},
    TypedCase{"BlanksAround", " 1/2 ", "1/2"},
    // The views add the unit themselves.
    TypedCase{"DegreeSignLeftOff", "π/6°", "π/6"},
    // A whole number or a decimal is the field's decimal.
    TypedCase{"WholeNumber", "-2", nullptr},
    TypedCase{"Decimal", "0.5", nullptr},
    TypedCase{"FractionOfDecimals", "1.5/2", nullptr},
    TypedCase{"ZeroDivisor", "1/0", nullptr},
    TypedCase{"NoValue", "abc", nullptr},
    TypedCase{"ValueAndMore", "π/3x", nullptr}
));
// clang-format on

struct ViewsCase {
  const char* why;
  const char* line;
  const char *theta1, *theta2;
  const char* answer;  // one wrong value, for the check's note
  const char* title;
  const char* divided;   // the first step
  const char* bLine;     // the graph's line y = b
  const char* relation;  // the unit circle's
  const char* argument;  // the unit circle's, what x stands for
  const char* note;      // the check's note on the wrong value
};

void PrintTo(const ViewsCase& c, std::ostream* os) { *os << c.why; }

class EveryView : public ::testing::TestWithParam<ViewsCase> {};

// The line read as the equation dialog reads it and solved as OK solves it.
RequestRecord SolveLine(const ViewsCase& c) {
  const EquationReading e = ReadEquation(c.line, NumberFormat{});
  EXPECT_TRUE(e.ok) << c.line;
  return SolveTexts(RowOf(e.function).name, {e.a, e.b, e.n, e.k, c.theta1, c.theta2},
                    e.radians.value_or(false));
}

TEST_P(EveryView, WritesTheFormsTyped) {
  const ViewsCase& c = GetParam();
  const RequestRecord r = SolveLine(c);
  ASSERT_EQ(r.outcome, RequestOutcome::Solved);
  // The graph's title, whose left side is also its legend, and its steps.
  const GraphExplanation e = ExplainForGraph(r, NumberFormat{});
  EXPECT_EQ(e.equation, c.title);
  ASSERT_FALSE(e.steps.empty());
  EXPECT_EQ(e.steps[0], c.divided);
  EXPECT_EQ(BuildGraphFrame(r, HomeView(r), NumberFormat{}).bLabel, c.bLine);
  const UnitCircle u = BuildUnitCircle(&r, NumberFormat{});
  EXPECT_EQ(u.relation, c.relation);
  EXPECT_EQ(u.argument, c.argument);
  const AnswerCheck check = CheckAnswer(r, c.answer, 3, NumberFormat{});
  ASSERT_FALSE(check.notes.empty());
  EXPECT_EQ(check.notes[0], c.note);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, EveryView, ::testing::Values(
    // k was 1.047 in the title, the steps and the check's left side.
    ViewsCase{"KAsPiOverThree", "2cos(2x + pi/3) = -1", "0", "2π", "0.1", "2·cos(2θ + π/3) = −1", "cos(2θ + π/3) = −1/2", "y = −1", "cos x = −1/2", "x = 2θ + π/3", "0.1 does not solve it: 2·cos(2·0.1 + π/3) = 0.636, not −1."},
    // b was 1.732 in the title and "1.732/2 = √3/2" in the steps.
    ViewsCase{"BAsRootThree", "2cos x = sqrt3", "0", "360", "10°", "2·cos(θ) = √3", "cos(θ) = √3/2", "y = √3", "cos x = √3/2", "x = θ", "10° does not solve it: 2·cos(10°) = 1.97, not √3."},
    // b was -0.5 in the title and "-0.5 = -1/2" in the steps; nowhere said x = θ/2.
    ViewsCase{"BAsMinusOneHalf", "cos(θ/2) = -1/2", "0", "720", "10°", "cos(θ/2) = −1/2", "cos(θ/2) = −1/2", "y = −1/2", "cos x = −1/2", "x = θ/2", "10° does not solve it: cos(10°/2) = 0.996, not −1/2."},
    // One graph wrote b as "-0.707", "-√2/2" and "y = -sqrt2/2".
    ViewsCase{"BAsMinusRootTwoOverTwo", "sin(2θ) = -sqrt2/2", "0", "360", "10°", "sin(2θ) = −√2/2", "sin(2θ) = −√2/2", "y = −√2/2", "sin x = −√2/2", "x = 2θ", "10° does not solve it: sin(2·10°) = 0.342, not −√2/2."},
    // n = π/4 was written "π/4θ", which reads as π/(4θ).
    ViewsCase{"NAsPiOverFour", "sin(π/4·(t + 0.5)) = 0.3", "0", "8", "1", "sin(πθ/4 + π/8) = 0.3", "sin(πθ/4 + π/8) = 0.3", "y = 0.3", "sin x = 0.3", "x = πθ/4 + π/8", "1 does not solve it: sin(π·1/4 + π/8) = 0.924, not 0.3."},
    // An equation of decimals keeps the fields' decimals and its hyphen-minus.
    ViewsCase{"DecimalsStayAsTheyWere", "2sin(θ - 30°) = -1", "0", "360", "10°", "2·sin(θ - 30°) = -1", "sin(θ - 30°) = -1/2", "y = -1", "sin x = -1/2", "x = θ - 30°", "10° does not solve it: 2·sin(10° - 30°) = -0.684, not -1."}
));
// clang-format on

}  // namespace
}  // namespace quelmar
