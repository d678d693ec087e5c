// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the six parameters: which error wins, which field gets the focus,
// what the outputs hold.
#include <gtest/gtest.h>

#include <cmath>

#include "input/read_parameters.h"
#include "input/text_fields.h"
#include "solver/arith.h"

namespace quelmar {
namespace {

struct Outputs {
  std::string sA = "old", sB = "old", sN = "old", sK = "old", sT1 = "old", sT2 = "old";
  double rA = -1, rB = -1, rN = -1, rK = -1, rT1 = -1, rT2 = -1;
  std::string error = "old";
};

// Into o, so that a test can look at the outputs after an exception too.
void ReadInto(TextFields& f, Outputs& o, const NumberFormat& format = {}) {
  ReadParameters(f, format, o.sA, o.sB, o.sN, o.sK, o.sT1, o.sT2, o.rA, o.rB, o.rN, o.rK, o.rT1,
                 o.rT2, o.error);
}

Outputs Read(TextFields& f, const NumberFormat& format = {}) {
  Outputs o;
  ReadInto(f, o, format);
  return o;
}

struct ErrorCase {
  const char* name;
  std::array<std::string, 6> texts;
  bool radians;
  const char* error;
  Field focus;
};

TEST(ReadParameters, FirstFailureWins) {
  const ErrorCase cases[] = {
      // clang-format off
      {"StartUpFields", {"1", "", "1", "0", "0", "360"}, false, "Missing parameter b", Field::B},
      {"EmptyA", {"", "", "", "", "", ""}, false, "Missing parameter a", Field::A},
      // The zero test comes before the later presence checks.
      {"ZeroA", {"0", "", "", "", "", ""}, false, "Invalid parameter a", Field::A},
      {"ZeroN", {"1", "1", "0", "0", "0", "1"}, false, "Invalid parameter n", Field::N},
      {"EmptyN", {"1", "1", "", "0", "0", "1"}, false, "Missing parameter n", Field::N},
      {"EmptyK", {"1", "1", "1", "", "0", "1"}, false, "Missing parameter k", Field::K},
      {"EmptyTheta1", {"1", "1", "1", "0", "", "1"}, false, "Missing parameter θ₁", Field::ThetaMin},
      // The presence checks cover all six before any conversion: "abc" is never converted.
      {"GarbageAEmptyTheta2", {"abc", "1", "1", "0", "0", ""}, false, "Missing parameter θ₂", Field::ThetaMax},
      {"UnsupportedABeforeGarbageB", {"2π3", "abc", "1", "0", "0", "1"}, false, "Unsupported parameter value", Field::A},
      {"UnsupportedTheta2", {"1", "1", "1", "0", "0", "π/0"}, false, "Unsupported parameter value", Field::ThetaMax},
      // 2π degrees is less than 360 degrees.
      {"ReversedInterval", {"1", "1", "1", "0", "360", "2π"}, false, "Invalid interval values", Field::ThetaMax},
      {"InfiniteBoundsReversed", {"1", "1", "1", "0", "inf", "-inf"}, false, "Invalid interval values", Field::ThetaMax},
      // clang-format on
  };
  for (const auto& c : cases) {
    TextFields f(c.texts, c.radians);
    const Outputs o = Read(f);
    EXPECT_EQ(o.error, c.error) << c.name;
    EXPECT_EQ(f.focus, c.focus) << c.name;
  }
}

TEST(ReadParameters, ZeroWrittenOtherwisePassesPassOne) {
  for (const char* zero : {"0.0", "00", "-0", "+0", "0e5", " 0"}) {
    TextFields f({zero, "1", zero, "0", "0", "1"});
    const Outputs o = Read(f);
    EXPECT_EQ(o.error, "") << zero;
    EXPECT_EQ(o.rA, 0) << zero;
    EXPECT_EQ(o.rN, 0) << zero;
  }
  TextFields comma({"1", "1", "0,0", "0", "0", "1"});
  EXPECT_EQ(Read(comma, NumberFormat{',', '.'}).error, "");
}

TEST(ReadParameters, SuccessConvertsAnglesToRadians) {
  TextFields deg({"2", "1", "1", "90", "0", "360"});
  const Outputs d = Read(deg);
  EXPECT_EQ(d.error, "");
  EXPECT_FALSE(deg.focus);
  EXPECT_EQ(d.rK, 1.5707963267948966);
  EXPECT_EQ(d.rT1, 0);
  EXPECT_EQ(d.rT2, 6.283185307179586);
  EXPECT_EQ(d.sA, "2");
  EXPECT_EQ(d.sT2, "360");

  TextFields rad({"2", "1", "1", "90", "0", "2π"}, true);
  const Outputs r = Read(rad);
  EXPECT_EQ(r.rK, 90);
  EXPECT_EQ(r.rT2, 6.283185307179586);

  TextFields equal({"1", "1", "1", "0", "10", "10"});
  EXPECT_EQ(Read(equal).error, "");  // equal bounds pass
}

// A text that is no value is an input error of its field, with the focus
// there, like a missing one.
TEST(ReadParameters, NotANumberIsAnInputErrorOfItsField) {
  TextFields f({"abc", "2π3", "1", "0", "0", "1"});
  Outputs o;
  ReadInto(f, o);
  EXPECT_EQ(o.error,
            "a: \"abc\" is not a number. Write decimals with \".\" or a form such as 1/2, √3/2 "
            "or 2π/3.");
  EXPECT_EQ(f.focus, Field::A);
  EXPECT_EQ(o.sA, "abc");  // read before it failed
  EXPECT_EQ(o.sB, "");     // emptied at the start, never reached
  EXPECT_EQ(o.rA, -1);     // the failing value is left as it was
  EXPECT_EQ(o.rB, -1);

  // A field of one blank is not missing: it reaches the conversion.
  TextFields blank({"1", " ", "1", "0", "0", "1"});
  EXPECT_EQ(Read(blank).error,
            "b: \" \" is not a number. Write decimals with \".\" or a form such as 1/2, √3/2 "
            "or 2π/3.");
  EXPECT_EQ(blank.focus, Field::B);

  // The separator the message names is the one in use.
  TextFields comma({"1", "1.5", "1", "0", "0", "1"});
  EXPECT_EQ(Read(comma, NumberFormat{',', '.'}).error,
            "b: \"1.5\" is not a number. Write decimals with \",\" or a form such as 1/2, √3/2 "
            "or 2π/3.");
}

// A degree sign is read by the unit of the request: the angles in degrees
// take it, in radians it is an input error of that field.
TEST(ReadParameters, DegreeSignFollowsTheUnit) {
  TextFields deg({"2", "1/2", "3", "30°", "-90°", "360°"});
  const Outputs d = Read(deg);
  EXPECT_EQ(d.error, "");
  EXPECT_EQ(d.rB, 0.5);
  EXPECT_EQ(d.rK, 30 * 0.017453292519943295);
  EXPECT_EQ(d.rT1, -90 * 0.017453292519943295);
  EXPECT_EQ(d.rT2, 6.283185307179586);

  TextFields rad({"2", "1", "3", "0", "0", "360°"}, true);
  EXPECT_EQ(Read(rad).error,
            "θ₂: \"360°\" is in degrees, but the unit is radians. Write the angle in radians or "
            "switch to degrees.");
  EXPECT_EQ(rad.focus, Field::ThetaMax);
}

TEST(ReadParameters, NaNBoundFaultsInTheIntervalCheck) {
  TextFields f({"1", "1", "1", "0", "0", "nan"});
  try {
    Read(f);
    FAIL() << "no fault";
  } catch (const ArithmeticFault& e) {
    EXPECT_STREQ(e.what(), "Invalid floating point operation");
  }
  EXPECT_FALSE(f.focus);
}

TEST(ReadParameters, OutputsAfterAnUnsupportedValue) {
  TextFields f({"2", "1", "π/0", "0", "0", "1"});
  const Outputs o = Read(f);
  EXPECT_EQ(o.error, "Unsupported parameter value");
  EXPECT_EQ(o.rA, 2);
  EXPECT_EQ(o.rB, 1);
  EXPECT_EQ(o.rN, -1);  // the failing value is left as it was
  EXPECT_EQ(o.sN, "π/0");
  EXPECT_EQ(o.sK, "");
  EXPECT_EQ(o.rK, -1);
}

}  // namespace
}  // namespace quelmar
