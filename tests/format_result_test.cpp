// SPDX-License-Identifier: GPL-3.0-or-later
// Value formatting: the worked examples with both decimal separators, and
// the values that cannot be formatted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "present/format_result.h"
#include "solver/arith.h"

namespace quelmar {
namespace {

struct FormatCase {
  double value;
  int precision;
  const char* text;  // with "." as separator
};

// Every worked example; the comment says why the case is there.
const FormatCase kCases[] = {
    {0.0, 3, "0"},
    {-0.0, 0, "0"},
    {30.000000000000004, 3, "30"},  // theta0 of sin(x) = 1/2 in degrees
    {0.5235987755982988, 0, "1"},
    {0.5235987755982988, 1, "0.5"},
    {0.5235987755982988, 2, "0.52"},
    {0.5235987755982988, 3, "0.524"},
    {-1.5707963267948966, 3, "-1.571"},
    {2.5, 0, "2"},  // scaled ties go to even
    {3.5, 0, "4"},
    {-12.5, 0, "-12"},
    {1.005, 2, "1"},     // 100 * 1.005 is 100.49999999999999
    {2.675, 2, "2.68"},  // scaled exactly 267.5
    {0.125, 2, "0.12"},
    {359.9994, 3, "359.999"},
    {359.9996, 3, "360"},
    {123456.7891, 2, "123456.79"},
    {99999999999999.98, 2, "100000000000000"},  // 15-digit carry stays fixed
    {999999999999999.9, 1, "1E15"},             // 15-digit carry crosses to exponent
    {1.5e15, 0, "1.5E15"},
    {1234567890123456, 0, "1.23456789012346E15"},
    {-2e18, 0, "-2E18"},
    {0.5, 0, "5.0E-1"},  // rounds to 0: exponent form of the unrounded value
    {-0.5, 0, "-5.0E-1"},
    {0.3, 0, "3.0E-1"},
    {0.125, 0, "1.3E-1"},  // mantissa ties away from zero
    {0.05, 1, "5.0E-2"},
    {0.055, 1, "0.1"},
    {0.00996, 1, "1.0E-2"},  // carry out of the first digit
    {0.004, 2, "4.0E-3"},
    {0.012, 2, "1.2E-2"},  // rounds to 0.01, below the threshold 0.1 * 0.1 = 0.010000000000000002
    {0.01, 2, "1.0E-2"},
    {0.016, 2, "0.02"},
    {0.0004, 3, "4.00E-4"},
    {-0.00049, 3, "-4.90E-4"},
    {0.0005, 3, "5.00E-4"},
    {0.0012, 3, "1.20E-3"},
    {-0.001, 3, "-1.00E-3"},
    {0.0015, 3, "0.002"},
    {6.36e-15, 3, "6.36E-15"},
    {4.9406564584124654e-324, 3, "4.94E-324"},  // smallest subnormal
    {0.1, 1, "0.1"},
    {1.5, 0, "2"},
};

std::string WithComma(std::string s) {
  std::replace(s.begin(), s.end(), '.', ',');
  return s;
}

TEST(FormatResult, WorkedExamplesWithPoint) {
  const NumberFormat point{'.', ','};
  for (const auto& c : kCases) {
    EXPECT_EQ(FormatResult(c.value, c.precision, point), c.text)
        << c.value << " at " << c.precision;
    // Appended to a list under way, as the interval text is written.
    std::string list = "1 ; ";
    AppendFormattedResult(list, c.value, c.precision, point);
    EXPECT_EQ(list, std::string("1 ; ") + c.text) << c.value << " at " << c.precision;
  }
}

TEST(FormatResult, WorkedExamplesWithComma) {
  const NumberFormat comma{',', '.'};
  for (const auto& c : kCases)
    EXPECT_EQ(FormatResult(c.value, c.precision, comma), WithComma(c.text))
        << c.value << " at " << c.precision;
}

TEST(FormatResult, OddSeparatorIsUsedAsGiven) {
  const NumberFormat odd{'~', '?'};
  EXPECT_EQ(FormatResult(0.5235987755982988, 3, odd), "0~524");
  EXPECT_EQ(FormatResult(0.0004, 3, odd), "4~00E-4");
  EXPECT_EQ(FormatResult(1.5e15, 0, odd), "1~5E15");
  // A digit as separator: trailing zeros are dropped from the fraction only.
  const NumberFormat zero{'0', ','};
  EXPECT_EQ(FormatResult(2e12, 3, zero), "2000000000000");
  EXPECT_EQ(FormatResult(2e12 + 0.5, 3, zero), "200000000000005");
}

TEST(FormatResult, UnformattableValuesFault) {
  const NumberFormat f;
  struct {
    double value;
    int precision;
    const char* message;
  } cases[] = {
      {std::numeric_limits<double>::quiet_NaN(), 3, "Invalid floating point operation"},
      {std::numeric_limits<double>::infinity(), 0, "Invalid floating point operation"},
      {-std::numeric_limits<double>::infinity(), 2, "Invalid floating point operation"},
      {9.3e15, 3, "Invalid floating point operation"},  // 1000 * value reaches 2^63
      {9.3e18, 0, "Invalid floating point operation"},
      {1.7e308, 1, "Floating point overflow"},  // the scaling overflows
  };
  for (auto& c : cases) {
    try {
      FormatResult(c.value, c.precision, f);
      ADD_FAILURE() << c.value << ": no fault";
    } catch (const ArithmeticFault& e) {
      EXPECT_STREQ(e.what(), c.message) << c.value;
    }
    // Appended to a list under way, the fault leaves the list as it was.
    std::string list = "1 ; ";
    EXPECT_THROW(AppendFormattedResult(list, c.value, c.precision, f), ArithmeticFault);
    EXPECT_EQ(list, "1 ; ") << c.value;
  }
  // Just inside the range still formats.
  EXPECT_EQ(FormatResult(9.2e15, 3, f), "9.2E15");
}

}  // namespace
}  // namespace quelmar

namespace quelmar {
namespace {

// Below 10^15 scaled units the text is written from the integer q; it must
// equal the general form from the exact expansion of r = q / 10^d.
TEST(FormatResult, ScaledIntegerPathMatchesExactExpansion) {
  std::mt19937_64 rng(31);
  const NumberFormat f;
  const double p10[] = {1, 10, 100, 1000};
  int checked = 0;
  for (int i = 0; i < 200000; ++i) {
    const int d = static_cast<int>(rng() % 4);
    // Magnitudes spread over every digit count up to 10^15.
    const std::int64_t limit = static_cast<std::int64_t>(std::pow(10.0, 1 + rng() % 15));
    std::int64_t q = static_cast<std::int64_t>(rng() % static_cast<std::uint64_t>(limit));
    if (i % 7 == 0) q = limit - 1;  // runs of nines carry in the 15-digit rounding
    if (q < 2) continue;
    if (rng() % 2) q = -q;
    const double r = static_cast<double>(q) / p10[d];
    ASSERT_EQ(FormatResult(r, d, f), detail::GeneralForm(r, '.')) << q << " at " << d;
    ++checked;
  }
  EXPECT_GT(checked, 150000);
}

}  // namespace
}  // namespace quelmar
