// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON text of the batch output: what must be escaped, and invalid UTF-8
// replaced, so that every output line is valid JSON whatever the input held.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "batch.h"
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
      {"ThreeByteSequence", "\u03B8\u2080 \u2208 \u2124", "\"\u03B8\u2080 \u2208 \u2124\""},
      {"FourByteSequence", "\xF0\x9D\x84\x9E", "\"\xF0\x9D\x84\x9E\""},
      {"StrayByte", "1\xFF" "2", "\"1\xEF\xBF\xBD" "2\""},
      {"TruncatedAtEnd", "\xCF", "\"\xEF\xBF\xBD\""},
      // Each byte of a surrogate is replaced on its own.
      {"Surrogate", "\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"Overlong", "\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"OverlongThreeBytes", "\xE0\x80\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
      // The two bytes of a three-byte sequence cut short are each replaced.
      {"TruncatedThreeBytes", "\xE2\x82", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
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
    // Plain bytes are looked at eight at a time: the case at each place of
    // such a word, and across the end of one, with plain bytes after it.
    const std::string inner = c.json.substr(1, c.json.size() - 2);
    for (std::size_t before = 2; before <= 9; ++before) {
      const std::string lead(before, 'p'), tail = "0123456789";
      out.clear();
      AppendJsonString(out, lead + c.text + tail);
      EXPECT_EQ(out, "\"" + lead + inner + tail + "\"") << c.name << " after " << before;
    }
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

namespace quelmar::cli {
namespace {

// A solved outcome's results go out unescaped when the decimal separator is
// plain in JSON: the line must be the one the escaping writer gives, for every
// separator byte and results of every shape, and the escaping writer must
// still be used where the separator needs it.
TEST(JsonText, SolvedResultsWrittenAsTheEscapingWriterWould) {
  const std::array<std::string, 6> requests[] = {
      {"2", "1", "1", "0", "0", "360"},                  // 30° ; 150°
      {"3", "-1", "7", "0", "-360", "360"},              // negative values with decimals
      {"1", "1", "1", "0", "0", "1"},                    // No solution in the interval
      {"1", "1", "1", "0", "0", "10000000"},             // too many to list
      {"1", "1", "1", "0", "1E300", "1E301"},            // too far from 0
      {"1", "1", "1", "0", "1E15", "1000000000000360"},  // a value from 10^15 on
  };
  Request request;
  request.function = "sin";
  for (int c = 1; c < 256; ++c) {
    const NumberFormat format{static_cast<char>(c), c == '_' ? '~' : '_'};
    for (const auto& texts : requests) {
      for (const int precision : {0, 3}) {
        request.texts = texts;
        request.precision = precision;
        Outcome outcome = cli::Run(request, format);
        const std::string written = OutcomeJson(outcome);
        outcome.plainTexts = false;
        EXPECT_EQ(written, OutcomeJson(outcome)) << "separator " << c << ", b " << texts[1];
      }
    }
  }
  request.texts = requests[1];
  for (const char sep : {'"', '\\', '\x1F', '\xB0'})
    EXPECT_FALSE(cli::Run(request, NumberFormat{sep, '_'}).plainTexts) << int(sep);
  EXPECT_TRUE(cli::Run(request, NumberFormat{',', '_'}).plainTexts);
}

}  // namespace
}  // namespace quelmar::cli
