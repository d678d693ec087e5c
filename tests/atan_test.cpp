// SPDX-License-Identifier: GPL-3.0-or-later
// The arctangent against a table written by Java's StrictMath.atan, which the
// Java platform defines as the fdlibm algorithm (tests/data/AtanReference.java).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "solver/fdlibm_atan.h"

namespace quelmar {
namespace {

// Holds FdlibmAtan to a reference file whose lines each give an argument and its arctangent as
// hexadecimal bit patterns, so no decimal conversion can blur a difference. A second test covers
// signed zeros, large arguments and NaN without the file.
TEST(FdlibmAtan, MatchesReferenceTableBitForBit) {
  std::ifstream in(QUELMAR_TEST_DATA "/atan_reference.txt");
  ASSERT_TRUE(in) << "missing atan_reference.txt";
  std::string line;
  int count = 0, mismatches = 0;
  while (std::getline(in, line)) {
    std::uint64_t arg, expected;
    std::istringstream fields(line);
    fields >> std::hex >> arg >> expected;
    const std::uint64_t got = std::bit_cast<std::uint64_t>(FdlibmAtan(std::bit_cast<double>(arg)));
    // With the sign bit masked off, a pattern above that of infinity is a NaN; two NaNs match
    // whatever their payloads.
    const bool nan_both = (expected & 0x7fffffffffffffffu) > 0x7ff0000000000000u &&
                          (got & 0x7fffffffffffffffu) > 0x7ff0000000000000u;
    // The increment comes last in the condition, so it counts real mismatches alone; the first ten
    // are printed.
    if (got != expected && !nan_both && ++mismatches <= 10)
      ADD_FAILURE() << std::hex << "atan(" << arg << ") = " << got << ", expected " << expected;
    ++count;
  }
  // Keeps an empty or truncated table from passing.
  EXPECT_GE(count, 100000);
  EXPECT_EQ(mismatches, 0);
}

TEST(FdlibmAtan, SignedZeroAndLimits) {
  EXPECT_FALSE(std::signbit(FdlibmAtan(0.0)));
  EXPECT_TRUE(std::signbit(FdlibmAtan(-0.0)));
  EXPECT_EQ(FdlibmAtan(std::ldexp(1.0, 66)), 1.5707963267948966);
  EXPECT_EQ(FdlibmAtan(-HUGE_VAL), -1.5707963267948966);
  EXPECT_TRUE(std::isnan(FdlibmAtan(NAN)));
}

}  // namespace
}  // namespace quelmar
