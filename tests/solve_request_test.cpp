// SPDX-License-Identifier: GPL-3.0-or-later
// Whole solve requests through the shared request code: each way a request
// ends and exactly what the two result fields and the boxes show.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "input/parse_parameter.h"
#include "input/shortened_quote.h"
#include "input/text_fields.h"
#include "present/fault_report.h"
#include "present/recording_view.h"
#include "present/solve_request.h"
#include "solver/arith.h"

namespace quelmar {
namespace {

// The first box a request showed, as "title: text", or "" when none.
std::string FirstBox(const RecordingView& view) {
  if (view.boxes.empty()) return "";
  return view.boxes.front().title + ": " + view.boxes.front().text;
}

struct RequestCase {
  const char* name;
  const char* function;
  std::array<std::string, 6> texts;  // a, b, n, k, theta1, theta2
  bool radians;
  int precision;
  RequestOutcome outcome;
  const char* principal;
  const char* interval;
  const char* box;  // "" when none
};

void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.name; }

class SolveRequest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(SolveRequest, ShowsExactly) {
  const RequestCase& c = GetParam();
  EquationState s;
  s.sFunction = c.function;
  s.iPrecision = c.precision;
  TextFields fields(c.texts, c.radians);
  RecordingView view("stale");
  EXPECT_EQ(RunSolveRequest(s, fields, view, NumberFormat{}), c.outcome);
  EXPECT_EQ(view.principal, c.principal);
  EXPECT_EQ(view.interval, c.interval);
  EXPECT_EQ(FirstBox(view), c.box);
}

using O = RequestOutcome;
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, SolveRequest,
    ::testing::Values(
        RequestCase{"SinHalf", "sin", {"1", "0.5", "1", "0", "0", "360"}, false, 3, O::Solved, "30°", "30° ; 150°", ""},
        RequestCase{"SinTwoOne", "sin", {"2", "1", "1", "0", "0", "360"}, false, 3, O::Solved, "30°", "30° ; 150°", ""},
        RequestCase{"SinZero", "sin", {"1", "0", "1", "0", "0", "360"}, false, 3, O::Solved, "0°", "0° ; 180° ; 360°", ""},
        RequestCase{"SinHalfGap", "sin", {"1", "0.5", "1", "0", "400", "500"}, false, 3, O::Solved, "30°", "No solution", ""},
        RequestCase{"SinHalfN2", "sin", {"1", "0.5", "2", "0", "0", "360"}, false, 3, O::Solved, "15°", "15° ; 75° ; 195° ; 255°", ""},
        RequestCase{"NegativeN", "sin", {"2", "1", "-1", "0", "0", "360"}, false, 3, O::Solved, "-30°", "210° ; 330°", ""},
        RequestCase{"NegativeN2", "sin", {"1", "0.5", "-2", "0", "0", "360"}, false, 3, O::Solved, "-15°", "105° ; 165° ; 285° ; 345°", ""},
        RequestCase{"TanNegativeNWithK", "tan", {"1", "1", "-1", "90", "0", "360"}, false, 3, O::Solved, "45°", "45° ; 225°", ""},
        RequestCase{"CotanZeroB", "cotan", {"1", "0", "1", "0", "0", "360"}, false, 3, O::Solved, "90°", "90° ; 270°", ""},
        RequestCase{"Radians", "sin", {"1", "0.5", "1", "0", "0", "2π"}, true, 3, O::Solved, "0.524", "0.524 ; 2.618", ""},
        RequestCase{"RadiansInteger", "sin", {"1", "0.5", "1", "0", "0", "2π"}, true, 0, O::Solved, "1", "1 ; 3", ""},
        // Half a degree at integer precision rounds to 0: exponent form, unit kept.
        RequestCase{"HalfDegree", "sin", {"1", "0", "1", "-0.5", "0", "1"}, false, 0, O::Solved, "5.0E-1°", "5.0E-1°", ""},
        RequestCase{"CotanMinusOne", "cotan", {"1", "-1", "1", "0", "0", "360"}, false, 3, O::Solved, "-45°", "135° ; 315°", ""},
        RequestCase{"CosSymbolic", "cos", {"2", "-√3", "1", "0", "-π", "π"}, true, 3, O::Solved, "2.618", "-2.618 ; 2.618", ""},
        RequestCase{"FarInterval", "sin", {"1", "0.5", "1", "0", "36000000000", "36000000360"}, false, 3, O::Solved, "30°", "36000000030° ; 36000000150°", ""},
        RequestCase{"TooMany", "sin", {"1", "0.5", "1", "0", "0", "1e9"}, false, 3, O::Solved, "30°", "Too many solutions to list", ""},
        RequestCase{"TooFar", "sin", {"1", "0.5", "1", "0", "0", "inf"}, false, 3, O::Solved, "30°", "Interval too far from 0", ""},
        RequestCase{"MissingA", "sin", {"", "1", "1", "0", "0", "360"}, false, 3, O::InputError, "", "", "Invalid data: Missing parameter a"},
        RequestCase{"StartUp", "sin", {"1", "", "1", "0", "0", "360"}, false, 3, O::InputError, "", "", "Invalid data: Missing parameter b"},
        // A text that is no number is an input error of its field, not a fault.
        RequestCase{"NotANumber", "sin", {"1", "1", "abc", "0", "0", "360"}, false, 3, O::InputError, "", "", "Invalid data: n: \"abc\" is not a number. Write decimals with \".\" or a form such as 1/2, √3/2 or 2π/3."},
        // The textbook forms of one request, solved as their decimals are.
        RequestCase{"TextbookForms", "sin", {"2", "1/2", "1", "30°", "0", "360"}, false, 3, O::Solved, "-15.522°", "135.522° ; 344.478°", ""},
        // An open end, marked in the bound's text, leaves a solution on it out.
        RequestCase{"OpenUpperEnd", "sin", {"1", "0", "1", "0", "0", "360)"}, false, 3, O::Solved, "0°", "0° ; 180°", ""},
        RequestCase{"OpenLowerEnd", "sin", {"1", "0", "1", "0", "(0", "360"}, false, 3, O::Solved, "0°", "180° ; 360°", ""},
        RequestCase{"ReversedBrackets", "sin", {"1", "0", "1", "0", "] 0", "360 ["}, false, 3, O::Solved, "0°", "180°", ""},
        RequestCase{"ClosedMarks", "sin", {"1", "0", "1", "0", "[0", "360]"}, false, 3, O::Solved, "0°", "0° ; 180° ; 360°", ""},
        RequestCase{"OpenEndInRadians", "sin", {"1", "0", "1", "0", "0", "2π)"}, true, 3, O::Solved, "0", "0 ; 3.142", ""},
        // A whole bound in radians is no multiple of π: 0 is not on the end 1.
        RequestCase{"OpenEndNotAMultipleOfPi", "sin", {"1", "0", "1", "0", "-1", "1)"}, true, 3, O::Solved, "0", "0", ""},
        // Off the exact path (n = √2) the listed double meets the bound as read.
        RequestCase{"OpenEndOfTheWalk", "sin", {"1", "0", "√2", "0", "(0", "3"}, true, 3, O::Solved, "0", "2.221", ""},
        // The bracket of √(3) is the value's own, no mark.
        RequestCase{"BracketOfARoot", "sin", {"1", "0", "1", "0", "0", "√(3)"}, true, 3, O::Solved, "0", "0", ""},
        RequestCase{"MarkAlone", "sin", {"1", "0", "1", "0", "(", "360"}, false, 3, O::InputError, "", "", "Invalid data: Missing parameter θ₁"},
        RequestCase{"NoSolution", "sin", {"1", "2", "1", "0", "0", "360"}, false, 3, O::NoSolution, "", "", "Trigonometric equations: This equation has no solution!"},
        // No solution ends the request before the division by the zero n.
        RequestCase{"SecZeroB", "sec", {"1", "0", "00", "0", "0", "360"}, false, 3, O::NoSolution, "", "", "Trigonometric equations: This equation has no solution!"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct FaultCase {
  const char* name;
  const char* function;
  std::array<std::string, 6> texts;
  const char* message;
};

// A fault ends the request by propagating; what was written before stays.
TEST(SolveRequest, FaultsLeaveBothFieldsEmpty) {
  const FaultCase cases[] = {
      // clang-format off
      {"ZeroNTypedAs00", "sin", {"2", "1", "00", "0", "0", "360"}, "Floating point division by zero"},
      {"ZeroOverZero", "sin", {"2", "0", "00", "0", "0", "360"}, "Invalid floating point operation"},
      {"NaNBound", "sin", {"1", "1", "1", "0", "0", "nan"}, "Invalid floating point operation"},
      {"CotanZeroBZeroN", "cotan", {"1", "0", "00", "0", "0", "360"}, "Floating point division by zero"},
      {"CotanNaNb", "cotan", {"1", "nan", "1", "0", "0", "360"}, "Invalid floating point operation"},
      // theta0 is infinite: it cannot be formatted.
      {"InfiniteK", "sin", {"1", "1", "1", "inf", "0", "360"}, "Invalid floating point operation"},
      // clang-format on
  };
  for (const auto& c : cases) {
    EquationState s;
    s.sFunction = c.function;
    s.iPrecision = 3;
    TextFields fields(c.texts);
    RecordingView view("stale");
    try {
      RunSolveRequest(s, fields, view, {});
      ADD_FAILURE() << c.name << ": no fault";
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), c.message) << c.name;
    }
    EXPECT_EQ(view.principal, "") << c.name;
    EXPECT_EQ(view.interval, "") << c.name;
    EXPECT_TRUE(view.boxes.empty()) << c.name;
  }
}

// A record reused from request to request, as the batch reuses one (its
// state the request's own) and as the window does (a state of its own),
// holds after each request what a new record would: nothing of the request
// before stays, an exact one's data least of all. A request that faults
// leaves the principal text empty.
TEST(SolveRequest, ReusedRecordIsAsNew) {
  struct Request {
    const char* function;
    std::array<std::string, 6> texts;
    bool radians;
  };
  const Request exact{"sin", {"2", "1", "3", "30", "0", "360"}, false};
  const Request exactRadians{"cos", {"1", "1/2", "1", "0", "0", "2π"}, true};
  const Request inexact{"tan", {"1", "0.3", "1", "0", "0", "720"}, false};
  const Request none{"sin", {"1", "2", "1", "0", "0", "360"}, false};
  const Request error{"sin", {"1", "x", "1", "0", "0", "360"}, false};
  const Request tooMany{"sin", {"1", "0.5", "1", "0", "0", "1e12"}, false};
  const Request fault{"sin", {"1", "1", "1", "inf", "0", "360"}, false};
  const std::pair<Request, Request> pairs[] = {
      {exact, inexact},       // the exact data of the first is gone
      {exactRadians, exact},  // radians, then degrees
      {exact, none},          // no list after a list
      {inexact, error},       // an input error after a solve
      {tooMany, exact},       // a list after a refused one
      {tooMany, none},        // a refused list, then no list
      {exact, fault},         // a fault while formatting the principal
  };
  auto run = [](const Request& q, RequestRecord& record, bool ownState) {
    EquationState separate;
    EquationState& s = ownState ? record.state : separate;
    s = EquationState{};
    s.sFunction = q.function;
    s.iPrecision = 3;
    TextFields fields(q.texts, q.radians);
    RecordingView view("stale");
    try {
      RunSolveRequest(s, fields, view, {}, &record);
    } catch (const ArithmeticFault&) {
    }
  };
  for (const bool ownState : {true, false}) {
    for (const auto& [first, second] : pairs) {
      RequestRecord reused, fresh;
      run(first, reused, ownState);
      run(second, reused, ownState);
      run(second, fresh, ownState);
      const std::string what = std::string(first.function) + " " + first.texts[1] + " then " +
                               second.function + " " + second.texts[1] +
                               (ownState ? ", own state" : ", separate state");
      EXPECT_EQ(reused.complete, fresh.complete) << what;
      EXPECT_EQ(reused.outcome, fresh.outcome) << what;
      EXPECT_EQ(reused.function, fresh.function) << what;
      EXPECT_EQ(reused.thetaMin, fresh.thetaMin) << what;
      EXPECT_EQ(reused.thetaMax, fresh.thetaMax) << what;
      EXPECT_EQ(reused.radians, fresh.radians) << what;
      EXPECT_EQ(reused.interval.status, fresh.interval.status) << what;
      EXPECT_EQ(reused.interval.values, fresh.interval.values) << what;
      EXPECT_EQ(reused.interval.arguments, fresh.interval.arguments) << what;
      EXPECT_EQ(reused.principalText, fresh.principalText) << what;
      EXPECT_EQ(reused.intervalText, fresh.intervalText) << what;
      EXPECT_EQ(reused.exact.has_value(), fresh.exact.has_value()) << what;
      EXPECT_EQ(reused.intervalExact, fresh.intervalExact) << what;
      EXPECT_EQ(reused.exactInterval, fresh.exactInterval) << what;
      EXPECT_EQ(reused.state.sB, fresh.state.sB) << what;
      EXPECT_EQ(reused.state.rPSolution, fresh.state.rPSolution) << what;
      if (second.texts[3] == "inf") {
        EXPECT_EQ(reused.principalText, "") << what;
      }
    }
  }
}

// Values past 2^63 / 1000 cannot be formatted at 3 decimals: the list keeps
// what was written, with the separator after the last good value.
TEST(SolveRequest, FaultWhileListingKeepsPartialText) {
  EquationState s;
  s.sFunction = "sin";
  s.iPrecision = 3;
  TextFields fields({"1", "0.5", "1", "0", "9223372036854000", "9223372036856000"});
  RecordingView view("stale");
  EXPECT_THROW(RunSolveRequest(s, fields, view, {}), ArithmeticFault);
  EXPECT_EQ(view.principal, "30°");
  ASSERT_GE(view.interval.size(), 3u);
  EXPECT_EQ(view.interval.substr(0, 12), "9.2233720368");
  EXPECT_EQ(view.interval.substr(view.interval.size() - 3), " ; ");
}

TEST(FaultReport, TextFormat) {
  EXPECT_EQ(FaultReportText("Floating point division by zero"),
            "Floating point division by zero.\r\n\r\nPress OK to ignore and risk data "
            "corruption.\r\nPress Abort to kill the program.");
  // A message that ends in a full stop gets no second one.
  EXPECT_EQ(FaultReportText("Done.").substr(0, 7), "Done.\r\n");
}

std::string Repeat(std::string_view piece, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += piece;
  return s;
}

// A quoted text over 200 characters is shown as its first 100, "…" and its
// last 100 characters, never cutting a UTF-8 sequence.
TEST(ParameterMessage, LongQuotedTextShortened) {
  const std::string x100 = Repeat("x", 100), pi100 = Repeat("π", 100);
  // clang-format off
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""},
      {Repeat("x", 200), Repeat("x", 200)},
      {Repeat("π", 200), Repeat("π", 200)},
      {Repeat("x", 201), x100 + "…" + x100},
      {Repeat("1", 1000000) + "2", Repeat("1", 100) + "…" + Repeat("1", 99) + "2"},
      {Repeat("π", 150) + Repeat("x", 150), pi100 + "…" + x100},
      {Repeat("x", 150) + Repeat("√", 150), x100 + "…" + Repeat("√", 100)},
      {Repeat("\xFF", 201), Repeat("\xFF", 100) + "…" + Repeat("\xFF", 100)},
      {Repeat("\xCF", 99) + Repeat("π", 102), Repeat("\xCF", 99) + "π…" + pi100},
  };
  // clang-format on
  for (const auto& [text, shown] : cases) {
    EXPECT_EQ(ShortenedQuote(text), shown) << text.size() << " bytes";
    EXPECT_EQ(ParameterMessage(Field::B, text, ParameterProblem::kZeroDivisor, {}),
              "b: \"" + shown + "\" divides by zero.");
  }
  // A fault's message is shown whole.
  const std::string long300 = Repeat("y", 300);
  EXPECT_EQ(FaultReportText(long300).substr(0, 301), long300 + ".");
}

}  // namespace
}  // namespace quelmar
