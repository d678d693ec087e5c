// SPDX-License-Identifier: GPL-3.0-or-later
// The quick reader of common batch lines against the full JSON reader: every
// line must get the same answer, and the common shapes must take the quick way.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "batch.h"
#include "fast_request.h"

namespace quelmar::cli {
namespace {

// Checks the batch's fast path for request lines by differential testing. FullAnswer builds the
// expected JSON through ParseRequestLine and Run, and ExpectSameAnswer holds AnswerLine to that
// text, then compares the parsed fields whenever ReadCommonRequest accepts the line. One test
// feeds a fixed table that also pins which lines the quick reader takes; the other feeds thousands
// of mutated copies of one line. Both sides must use this same format, or their JSON could differ
// for reasons unrelated to parsing.
const NumberFormat kFormat{'.', ','};

// The answer the full reader gives, as the batch wrote it before the quick one.
std::string FullAnswer(const std::string& line, const Request& defaults) {
  const auto parsed = ParseRequestLine(line, defaults);
  // The parse result holds either a Request or a string with the reason for refusal, so a refused
  // line is compared by its error JSON too. The 7 must match the number ExpectSameAnswer gives
  // AnswerLine.
  if (const auto* problem = std::get_if<std::string>(&parsed))
    return InvalidRequestJson(7, *problem);
  return OutcomeJson(Run(std::get<Request>(parsed), kFormat));
}

void ExpectSameAnswer(const std::string& line, const Request& defaults) {
  const auto answer = AnswerLine(line, 7, defaults, kFormat);
  // Stops here when there is no answer, since the next check dereferences it.
  ASSERT_TRUE(answer) << line;
  EXPECT_EQ(answer->json, FullAnswer(line, defaults)) << line;
  Request quick;
  // A declined line is finished once its JSON matches. An accepted one must also parse in full to
  // the same fields, because a wrongly read field might not show in the JSON.
  if (ReadCommonRequest(line, defaults, quick)) {
    const auto parsed = ParseRequestLine(line, defaults);
    // Without this check, std::get would throw on a line that only the quick reader accepts.
    ASSERT_TRUE(std::holds_alternative<Request>(parsed)) << line;
    const Request& full = std::get<Request>(parsed);
    EXPECT_EQ(quick.function, full.function) << line;
    EXPECT_EQ(quick.texts, full.texts) << line;
    EXPECT_EQ(quick.radians, full.radians) << line;
    EXPECT_EQ(quick.precision, full.precision) << line;
    EXPECT_EQ(quick.explain, full.explain) << line;
  }
}

struct LineCase {
  const char* line;
  bool quick;  // read by the quick reader
};

TEST(CommonRequest, SameAnswersAsTheFullReader) {
  // clang-format off
  const LineCase cases[] = {
      {R"({"function": "sin", "a": "2", "b": "1", "n": "1", "k": "0", "theta1": "0", "theta2": "360"})", true},
      {R"({"function":"cos","a":"2","b":"-√3","n":"1","k":"0","theta1":"-π","theta2":"π","radians":true,"precision":2})", true},
      {R"(  {	"theta2": "360", "function": "tan", "b": "1"}  )", true},
      {R"({"function": "cosec", "precision": 0, "radians": false, "a": "1", "b": "0.5"})", true},
      {R"({"function": "sec", "a": "", "b": "2"})", true},
      {R"({"function": "sin", "a": "2", "b": "1", "n": "3", "k": "30", "explain": true})", true},
      {R"({"function": "cosec", "a": "1", "b": "0.5", "explain": true})", true},
      {R"({"function": "sin", "b": "1", "explain": false})", true},
      {R"({"function": "sin", "explain": 0})", false},
      {R"({"function": "sin", "a": "1,5", "b": "x", "n": " 1"})", true},
      {R"({"function": "sin", "a": "é√π€𝄞"})", true},
      {R"({"function": "sin", "a": "1", "a": "2"})", false},
      {R"({"function": "sine"})", false},
      {R"({"function": "sin", "precision": 4})", false},
      {R"({"function": "sin", "precision": 3.0})", false},
      {R"({"function": "sin", "precision": 31})", false},
      {R"({"function": "sin", "precision": -0})", false},
      {R"({"function": "sin", "precision": 2e0})", false},
      {R"({"function": "sin", "precision": "2"})", false},
      {R"({"function": "sin", "radians": 1})", false},
      {R"({"function": "sin", "radians": truex})", false},
      {R"({"function": "sin", "a": 2})", false},
      {R"({"function": "sin", "a": null})", false},
      {R"({"function": "sin", "a": "\u0032"})", false},
      {R"({"function": "s\u0069n"})", false},
      {R"({"function": "sin", "extra": "1"})", false},
      {R"({"a": "1"})", false},
      {R"({})", false},
      {R"({"function": "sin",})", false},
      {R"({"function": "sin"} x)", false},
      {R"({"function": "sin"}})", false},
      {R"({"function": "sin")", false},
      {R"({"function": "sin" "a": "1"})", false},
      {R"([{"function": "sin"}])", false},
      {R"("function")", false},
      {"{\"function\": \"sin\", \"a\": \"1\x01\"}", false},
      {"{\"function\": \"sin\", \"a\": \"\xC3\"}", false},
      {"{\"function\": \"sin\", \"a\": \"\xED\xA0\x80\"}", false},
      {"{\"function\": \"sin\", \"a\": \"\xC0\xAF\"}", false},
      {"\xEF\xBB\xBF{\"function\": \"sin\"}", false},
      {"{\"function\":\r\"sin\"}", false},
  };
  // clang-format on
  for (const Request& defaults : {Request{}, Request{"", {}, true, 1, true, std::nullopt, {}, {}}}) {
    // Running the table under two sets of defaults shows that keys missing from a line are filled
    // alike by both readers.
    for (const LineCase& c : cases) {
      ExpectSameAnswer(c.line, defaults);
      Request quick;
      // ExpectSameAnswer would pass even if the quick reader declined everything, so the expected
      // choice is checked separately.
      EXPECT_EQ(ReadCommonRequest(c.line, defaults, quick), c.quick) << c.line;
    }
  }
}

// Lines of the common shape changed at random places, one to three bytes at
// a time, among them the bytes that matter to JSON.
TEST(CommonRequest, RandomlyChangedLinesGetTheSameAnswers) {
  const std::string base =
      R"({"function": "cotan", "a": "-2", "b": "√3/2", "n": "2", "k": "30", "theta1": "0", "theta2": "720", "radians": false, "precision": 1, "explain": true})";
  // Pieces are strings so that one edit can insert a whole token, a complete multi-byte character
  // or a lone byte of one. The NUL needs the explicit length, as the literal "\0" would convert to
  // an empty string.
  const std::string bytes[] = {"{",
                               "}",
                               "[",
                               "\"",
                               ":",
                               ",",
                               "\\",
                               " ",
                               "\t",
                               "0",
                               "3",
                               "9",
                               "-",
                               ".",
                               "e",
                               "t",
                               "true",
                               "false",
                               "null",
                               "\xC3\xA9",
                               "\xC3",
                               "\x80",
                               "\xE2\x88\x9A",
                               std::string(1, '\0'),
                               "\x1F",
                               "a",
                               "n"};
  // The fixed seed and plain remainders, rather than library distributions, repeat the same lines
  // on each run, so a failure can be reproduced.
  std::mt19937 rng(14);
  int quick = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string line = base;
    const int edits = 1 + static_cast<int>(rng() % 3);
    for (int e = 0; e < edits; ++e) {
      // The end position is included, so an insertion can also append to the line.
      const std::size_t at = rng() % (line.size() + 1);
      const std::string& piece = bytes[rng() % std::size(bytes)];
      switch (rng() % 3) {
        case 0:
          line.insert(at, piece);
          break;
        case 1:
          // Removes one to three bytes, fewer at the end of the line. Counting bytes, it can cut a
          // character such as √ apart and leave invalid UTF-8.
          if (at < line.size()) line.erase(at, 1 + rng() % 3);
          break;
        default:
          // At the end position this edit does nothing; replace would accept that position and
          // append the piece.
          if (at < line.size()) line.replace(at, 1, piece);
          break;
      }
    }
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    ExpectSameAnswer(line, Request{});
    Request r;
    quick += ReadCommonRequest(line, Request{}, r);
    // An ASSERT in ExpectSameAnswer leaves only that helper, so the loop itself must stop at the
    // first differing line.
    if (HasFailure()) return;
  }
  // With a count of zero, no mutated line would have reached the field comparison.
  EXPECT_GT(quick, 0);  // some changed lines keep the common shape
}

}  // namespace
}  // namespace quelmar::cli
