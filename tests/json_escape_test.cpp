// SPDX-License-Identifier: GPL-3.0-or-later
// Text as a JSON string: what must be escaped, and invalid UTF-8 replaced,
// so that every line a writer makes is valid JSON whatever the text held.
#include <gtest/gtest.h>

#include <string>

#include "present/json_escape.h"

namespace quelmar {
namespace {

using namespace std::string_literals;

struct EscapeCase {
  const char* name;
  std::string text;
  std::string json;
};

TEST(JsonEscape, StringEscapes) {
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

}  // namespace
}  // namespace quelmar
