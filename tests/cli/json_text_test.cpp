// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON text of the batch output: objects in the order given, and solved
// results written without escapes only where the escaping writer gives the
// same line.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "batch.h"
#include "json_text.h"

namespace quelmar::cli {
namespace {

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
