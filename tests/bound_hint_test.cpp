// SPDX-License-Identifier: GPL-3.0-or-later
// The hint beside the results when a bound looks written in the other unit.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "present/bound_hint.h"
#include "present/text_request.h"

namespace quelmar {
namespace {

struct HintCase {
  const char* name;
  std::array<std::string, 6> texts;  // a, b, n, k, theta1, theta2 of sin
  bool radians;
  int precision;
  const char* hint;
};

void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }

class BoundHint : public ::testing::TestWithParam<HintCase> {};

TEST_P(BoundHint, Says) {
  const HintCase& c = GetParam();
  const RequestRecord record = SolveTexts("sin", c.texts, c.radians, NumberFormat{}, c.precision);
  EXPECT_EQ(BoundUnitHint(record, NumberFormat{}), c.hint);
}

// clang-format off
const HintCase kHints[] = {
    // In degrees, 2π is 6.283 degrees: "No solution" in [0°; 6.283°].
    {"degrees, 2pi", {"1", "0.5", "1", "0", "0", "2π"}, false, 3, "θ₂ = 2π is 6.283° here; radians?"},
    {"degrees, pi typed", {"1", "0.5", "1", "0", "-pi", "PI"}, false, 1, "θ₁ = -pi is -3.1° here, θ₂ = PI is 3.1° here; radians?"},
    {"degrees, no pi", {"1", "0.5", "1", "0", "0", "360"}, false, 3, ""},
    // A π in k is no bound: nothing said.
    {"degrees, pi in k", {"1", "0.5", "1", "π", "0", "360"}, false, 3, ""},
    {"radians, 360", {"1", "0.5", "1", "0", "0", "360"}, true, 3, "θ₂ = 360 is 360 here; degrees?"},
    {"radians, -180 and 180", {"1", "0.5", "1", "0", "-180", "180"}, true, 2, "θ₁ = -180 is -180 here, θ₂ = 180 is 180 here; degrees?"},
    {"radians, 2pi", {"1", "0.5", "1", "0", "0", "2π"}, true, 3, ""},
    {"radians, 100", {"1", "0.5", "1", "0", "0", "100"}, true, 3, ""},
    // Without solution the bounds were read too.
    {"no solution", {"1", "2", "1", "0", "0", "2π"}, false, 3, "θ₂ = 2π is 6.283° here; radians?"},
    {"input error", {"1", "x", "1", "0", "0", "2π"}, false, 3, ""},
    // A line feed the field skips as a blank stays on the hint's one line,
    // escaped (found by fuzzing: the hint broke in two).
    {"control character", {"1", "0.5", "1", "0", "0", "\n360"}, true, 3, "θ₂ = \\x0A360 is 360 here; degrees?"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, BoundHint, ::testing::ValuesIn(kHints));

}  // namespace
}  // namespace quelmar
