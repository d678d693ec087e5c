// SPDX-License-Identifier: GPL-3.0-or-later
// Checked arithmetic and the angle constants.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

#include "solver/arith.h"
#include "solver/constants.h"

namespace quelmar {
namespace {

// Pins the angle constants to exact bit patterns and the checked operations to a fixed split
// between raising an ArithmeticFault and returning quietly. A table of OpCase entries holds one
// call each, and FaultOrQuiet runs it, looking at whether it faults and with which kind, not at
// the result. Values of quiet results are checked apart from the table, in plain tests for IEEE
// special cases and for rounding to integers. The tests share constants but no mutable state, so
// their order does not matter.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();
// Half of this smallest positive double rounds to 0, while its reciprocal, 2^1074, lies beyond
// kMax, so it serves both a quiet underflow and an overflow.
constexpr double kMinSub = std::numeric_limits<double>::denorm_min();
using Kind = ArithmeticFault::Kind;

// Comparing bits tells 0.0 from -0.0, which == holds equal, and allows no tolerance in the last
// place.
std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

TEST(Constants, AreTheNearestDoubles) {
  EXPECT_EQ(Bits(kPi), 0x400921FB54442D18u);
  // Doubling pi keeps the fraction bits and raises the exponent field from 0x400 to 0x401; halving
  // it gives 0x3FF.
  EXPECT_EQ(Bits(kTwoPi), 0x401921FB54442D18u);
  EXPECT_EQ(Bits(kHalfPi), 0x3FF921FB54442D18u);
  EXPECT_EQ(Bits(kDegree), 0x3F91DF46A2529D39u);
  EXPECT_EQ(Bits(AngleFactor(false)), 0x3F91DF46A2529D39u);
  // A factor of exactly 1 makes the division by it in theta_mapping.h leave radians unrounded.
  EXPECT_EQ(AngleFactor(true), 1.0);
}

TEST(ArithmeticFault, MessagesAreExact) {
  EXPECT_STREQ(ArithmeticFault(Kind::InvalidOperation).what(), "Invalid floating point operation");
  EXPECT_STREQ(ArithmeticFault(Kind::DivisionByZero).what(), "Floating point division by zero");
  EXPECT_STREQ(ArithmeticFault(Kind::Overflow).what(), "Floating point overflow");
}

// One operation on its operands, and the fault it must raise (none: quiet).
struct OpCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold no spaces
  // or punctuation.
  const char* name;
  // Stored rather than run, so that a fault arises inside the test's try block and not while the
  // table is being built.
  std::function<double()> op;
  std::optional<Kind> fault;
};

void PrintTo(const OpCase& c, std::ostream* os) { *os << c.name; }

class CheckedOps : public ::testing::TestWithParam<OpCase> {};

TEST_P(CheckedOps, FaultOrQuiet) {
  const OpCase& c = GetParam();
  if (c.fault) {
    try {
      c.op();
      // FAIL leaves the test body at once. An exception of another type is not caught below and
      // GoogleTest reports it as a failure.
      FAIL() << "no fault";
    } catch (const ArithmeticFault& f) {
      EXPECT_EQ(f.kind(), *c.fault);
    }
  } else {
    EXPECT_NO_THROW(c.op());
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, CheckedOps,
    ::testing::Values(
        OpCase{"ZeroOverZero", [] {return Div(0, 0);}, Kind::InvalidOperation},
        OpCase{"NegZeroOverZero", [] {return Div(-0.0, 0);}, Kind::InvalidOperation},
        OpCase{"OneOverZero", [] {return Div(1, 0);}, Kind::DivisionByZero},
        OpCase{"OneOverNegZero", [] {return Div(-1, -0.0);}, Kind::DivisionByZero},
        OpCase{"InfOverInf", [] {return Div(kInf, -kInf);}, Kind::InvalidOperation},
        OpCase{"InfOverZeroIsQuiet", [] {return Div(kInf, 0);}, std::nullopt},
        OpCase{"NaNOverZeroIsQuiet", [] {return Div(kNaN, 0);}, std::nullopt},
        OpCase{"OneOverInfIsQuiet", [] {return Div(1, kInf);}, std::nullopt},
        OpCase{"QuotientOverflow", [] {return Div(1e300, 1e-10);}, Kind::Overflow},
        OpCase{"QuotientUnderflowIsQuiet", [] {return Div(kMinSub, 2);}, std::nullopt},
        OpCase{"OneOverSubnormalOverflows", [] {return Div(1, kMinSub);}, Kind::Overflow},
        OpCase{"ZeroTimesInf", [] {return Mul(0, kInf);}, Kind::InvalidOperation},
        OpCase{"InfTimesNegZero", [] {return Mul(kInf, -0.0);}, Kind::InvalidOperation},
        OpCase{"ProductOverflow", [] {return Mul(kMax, 2);}, Kind::Overflow},
        OpCase{"InfTimesInfIsQuiet", [] {return Mul(kInf, -kInf);}, std::nullopt},
        OpCase{"InfMinusInf", [] {return Sub(kInf, kInf);}, Kind::InvalidOperation},
        OpCase{"InfPlusNegInf", [] {return Add(kInf, -kInf);}, Kind::InvalidOperation},
        OpCase{"InfPlusInfIsQuiet", [] {return Add(kInf, kInf);}, std::nullopt},
        OpCase{"InfPlusOneIsQuiet", [] {return Add(kInf, 1);}, std::nullopt},
        OpCase{"SumOverflow", [] {return Add(kMax, kMax);}, Kind::Overflow},
        OpCase{"DifferenceOverflow", [] {return Sub(-kMax, kMax);}, Kind::Overflow},
        OpCase{"SqrtOfNegative", [] {return Sqrt(-1e-300);}, Kind::InvalidOperation},
        OpCase{"SqrtOfNegInf", [] {return Sqrt(-kInf);}, Kind::InvalidOperation},
        OpCase{"SqrtOfNegZeroIsQuiet", [] {return Sqrt(-0.0);}, std::nullopt},
        OpCase{"SqrtOfNaNIsQuiet", [] {return Sqrt(kNaN);}, std::nullopt},
        OpCase{"EqualWithNaN", [] {return double(Eq(kNaN, kNaN));}, Kind::InvalidOperation},
        OpCase{"LessWithNaN", [] {return double(Lt(1, kNaN));}, Kind::InvalidOperation},
        OpCase{"GreaterWithNaN", [] {return double(Gt(kNaN, 1));}, Kind::InvalidOperation},
        OpCase{"CompareInfIsQuiet", [] {return double(Gt(kInf, kMax));}, std::nullopt},
        OpCase{"RoundNaN", [] {return double(RoundToInt64(kNaN));}, Kind::InvalidOperation},
        OpCase{"RoundInf", [] {return double(RoundToInt64(-kInf));}, Kind::InvalidOperation},
        OpCase{"RoundTwoTo63", [] {return double(RoundToInt64(9223372036854775808.0));}, Kind::InvalidOperation},
        OpCase{"RoundMinusTwoTo63IsQuiet", [] {return double(RoundToInt64(-9223372036854775808.0));}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(CheckedOps, QuietResultsAreTheIeeeOnes) {
  EXPECT_EQ(Div(kInf, 0), kInf);
  EXPECT_EQ(Div(1, kInf), 0);
  // NaN is unequal even to itself, so EXPECT_EQ could not confirm it.
  EXPECT_TRUE(std::isnan(Add(kNaN, 1)));
  EXPECT_EQ(Bits(Sqrt(2)), 0x3FF6A09E667F3BCDu);  // 1.4142135623730951, correctly rounded
  // EXPECT_EQ against 0 would accept +0 as well, so the sign bit is read.
  EXPECT_TRUE(std::signbit(Sqrt(-0.0)));
}

// A tie goes to the even neighbour, so 2.5 falls to 2 but 3.5 rises to 4. 100.49999999999999 is
// just under a tie and goes down. -2^63 is the lowest value that fits, whereas the table above
// expects +2^63 to fault.
TEST(RoundToInt64, TiesGoToEven) {
  struct {
    double in;
    std::int64_t out;
  } cases[] = {
      // clang-format off
      {2.5, 2},
      {3.5, 4},
      {-12.5, -12},
      {0.5, 0},
      {-0.5, 0},
      {1.5, 2},
      {100.49999999999999, 100},
      {267.5, 268},
      {-9223372036854775808.0, INT64_MIN},
      // clang-format on
  };
  for (auto& c : cases) EXPECT_EQ(RoundToInt64(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace quelmar
