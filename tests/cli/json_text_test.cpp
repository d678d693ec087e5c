// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON text of the batch output: what must be escaped, and invalid UTF-8
// replaced, so that every output line is valid JSON whatever the input held.
#include <gtest/gtest.h>

#include <string>

#include "json_text.h"

namespace quelmar::cli {
namespace {

using namespace std::string_literals;

struct EscapeCase {
  const char* name;
  std::string text;
  std::string json;
};

TEST(JsonText, StringEscapes) {
  const EscapeCase cases[] = {
      // clang-format off
      {"Empty", "", R"("")"},
      {"Plain", "30° ; 150°", R"("30° ; 150°")"},
      {"Quote", "\"abc\" is an invalid float", R"("\"abc\" is an invalid float")"},
      {"Backslash", "a\\b", R"("a\\b")"},
      {"Nul", "a\0b"s, R"("a\u0000b")"},
      {"LineFeedAndReturn", "\r\n", R"("\u000d\u000a")"},
      {"Tab", "\t", R"("\u0009")"},
      {"LastControl", "\x1F", R"("\u001f")"},
      {"SpaceIsPlain", " ", R"(" ")"},
      {"DeleteIsPlain", "\x7F", "\"\x7F\""},
      {"FourByteSequence", "\xF0\x9D\x84\x9E", "\"\xF0\x9D\x84\x9E\""},
      {"StrayByte", "1\xFF" "2", "\"1\xEF\xBF\xBD" "2\""},
      {"TruncatedAtEnd", "\xCF", "\"\xEF\xBF\xBD\""},
      // Each byte of a surrogate is replaced on its own.
      {"Surrogate", "\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"Overlong", "\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
      // clang-format on
  };
  for (const auto& c : cases) {
    std::string out = "x";
    AppendJsonString(out, c.text);
    EXPECT_EQ(out, "x" + c.json) << c.name;
    // The same after a plain character, where the text is copied in runs.
    out.clear();
    AppendJsonString(out, "a" + c.text);
    EXPECT_EQ(out, "\"a" + c.json.substr(1)) << c.name << " after a plain character";
  }
}

TEST(JsonText, ObjectInTheOrderGiven) {
  EXPECT_EQ(JsonObject({{"principal", "30°"}, {"interval", "No solution"}}),
            R"({"principal":"30°","interval":"No solution"})");
  EXPECT_EQ(JsonObject({}), "{}");
  EXPECT_EQ(JsonObject({{"k\"", "v\\"}}), R"({"k\"":"v\\"})");
}

}  // namespace
}  // namespace quelmar::cli
