// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 sequences: the shortest form of each length is taken, overlong forms,
// surrogates, values past U+10FFFF and broken sequences are not.
#include <gtest/gtest.h>

#include <string>

#include "input/utf8.h"

namespace quelmar {
namespace {

struct SequenceCase {
  const char* name;
  std::string bytes;
  std::size_t length;  // 0: not a valid sequence
  char32_t codePoint;
};

TEST(Utf8, SequenceAtStart) {
  const SequenceCase cases[] = {
      // clang-format off
      {"Ascii", "A", 1, U'A'},
      {"TwoBytes", "\xC3\xA9", 2, 0xE9},
      {"SmallestTwoBytes", "\xC2\x80", 2, 0x80},
      {"ThreeBytes", "\xE2\x82\xAC", 3, 0x20AC},
      {"SmallestThreeBytes", "\xE0\xA0\x80", 3, 0x800},
      {"BelowSurrogates", "\xED\x9F\xBF", 3, 0xD7FF},
      {"AboveSurrogates", "\xEE\x80\x80", 3, 0xE000},
      {"FourBytes", "\xF0\x9D\x84\x9E", 4, 0x1D11E},
      {"SmallestFourBytes", "\xF0\x90\x80\x80", 4, 0x10000},
      {"Largest", "\xF4\x8F\xBF\xBF", 4, 0x10FFFF},
      {"OverlongNul", "\xC0\x80", 0, 0},
      {"OverlongTwoBytes", "\xC1\xBF", 0, 0},
      {"OverlongThreeBytes", "\xE0\x9F\xBF", 0, 0},
      {"OverlongFourBytes", "\xF0\x8F\xBF\xBF", 0, 0},
      {"FirstSurrogate", "\xED\xA0\x80", 0, 0},
      {"LastSurrogate", "\xED\xBF\xBF", 0, 0},
      {"PastLargest", "\xF4\x90\x80\x80", 0, 0},
      {"FiveByteLead", "\xF8\x88\x80\x80\x80", 0, 0},
      {"StrayContinuation", "\x80", 0, 0},
      {"Truncated", "\xE2\x82", 0, 0},
      {"BadContinuation", "\xC3\x28", 0, 0},
      // clang-format on
  };
  for (const auto& c : cases) {
    char32_t cp = 0;
    EXPECT_EQ(Utf8SequenceAt(c.bytes, 0, &cp), c.length) << c.name;
    if (c.length != 0) {
      EXPECT_EQ(cp, c.codePoint) << c.name;
    }
  }
}

TEST(Utf8, DecodeIsAllOrNothing) {
  EXPECT_EQ(DecodeUtf8("-\xE2\x88\x9A"
                       "3/2"),
            std::u32string(U"-\u221A3/2"));
  EXPECT_EQ(DecodeUtf8(""), std::u32string());
  // One bad sequence anywhere, and the text has no code points at all.
  EXPECT_FALSE(DecodeUtf8("2\xCF\x80\xED\xA0\x80"));
}

}  // namespace
}  // namespace quelmar
