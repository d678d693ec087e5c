// SPDX-License-Identifier: GPL-3.0-or-later
// Parameter texts: the pi/sqrt forms, plain numbers under explicit number
// format settings (never the machine's locale), and the separator derivation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "input/number_format.h"
#include "input/parse_parameter.h"
#include "input/text_to_real.h"

namespace quelmar {
namespace {

constexpr double kPi = 3.141592653589793;
const NumberFormat kPoint{'.', ','};
const NumberFormat kComma{',', '.'};
const NumberFormat kCommaBlank{',', ' '};

double Parse(const std::string& text, const NumberFormat& f = kPoint) {
  double v = -999;
  std::string error = "stale";
  ParseParameter(text, v, error, f, Field::B, false);
  EXPECT_EQ(error, "") << text;
  return v;
}

TEST(ParseParameter, SymbolicFormsExactValues) {
  struct {
    const char* text;
    double value;
  } cases[] = {
      {"π", kPi},
      {"-π", -kPi},
      {"2π/3", 2.0943951023931953},
      {"-3π/4", -2.356194490192345},
      // The order of the operations shows in the last digit.
      {"√2/2", 0.7071067811865476},
      {"1/√2", 0.7071067811865475},
      {"-√3/2", -0.8660254037844386},
      // Two slashes are accepted in the i/√m/j forms.
      {"1/√2/2", 0.35355339059327373},
      {"-2/√3/5", -0.23094010767585033},
      {"9π", 9 * kPi},
      {"-7π", -7 * kPi},
      {"π/6", kPi / 6},
      {"-π/9", -kPi / 9},
      {"√5", std::sqrt(5.0)},
      {"-√7", -std::sqrt(7.0)},
      {"3√2", 3 * std::sqrt(2.0)},
      {"-4√3", -4 * std::sqrt(3.0)},
      {"5√6/7", (5 * std::sqrt(6.0)) / 7},
      {"-8√2/3", (-8 * std::sqrt(2.0)) / 3},
      {"2/√3", 2 / std::sqrt(3.0)},
      {"-1/√9", -1 / std::sqrt(9.0)},
  };
  for (auto& c : cases) EXPECT_EQ(Parse(c.text), c.value) << c.text;
}

// The forms textbooks and answer keys write, each with the double it must
// give: the pi/root forms in the order of the one-digit ones, a fraction as
// the one rounding of its exact quotient.
TEST(ParseParameter, WiderFormsExactValues) {
  struct {
    const char* text;
    NumberFormat format;
    double value;
  } cases[] = {
      // clang-format off
      {"11π/6", kPoint, 5.759586531581287},           // (11 × π) ÷ 6
      {"-11π/6", kPoint, -5.759586531581287},         // ((−11) × π) ÷ 6
      {"5π/12", kPoint, 1.3089969389957472},
      {"π/12", kPoint, 0.2617993877991494},
      {"10π", kPoint, 31.41592653589793},
      {"123456789π", kPoint, 387850941.3581852},      // nine digits, the most
      {"√12", kPoint, 3.4641016151377544},
      {"2√3/3", kPoint, 1.1547005383792515},          // (2 × √3) ÷ 3
      {"√3/10", kPoint, 0.17320508075688773},
      {"12/√3/5", kPoint, 1.3856406460551018},        // (12 ÷ √3) ÷ 5
      {"-12/√35/100", kPoint, -0.0202837021134844},
      // pi and sqrt spelt out, in any case; the radicand in brackets.
      {"pi/6", kPoint, kPi / 6},
      {"2pi/3", kPoint, 2.0943951023931953},
      {"PI", kPoint, kPi},
      {"-Pi/4", kPoint, -kPi / 4},
      {"sqrt3/2", kPoint, 0.8660254037844386},
      {"sqrt(3)/2", kPoint, 0.8660254037844386},
      {"√(3)/2", kPoint, 0.8660254037844386},
      {"2SQRT(12)", kPoint, 6.928203230275509},
      {"1/sqrt2", kPoint, 0.7071067811865475},        // the order still shows
      // U+2212, as pasted from a typeset page, wherever "-" may stand.
      {"\u2212π", kPoint, -kPi},
      {"\u22123π/4", kPoint, -2.356194490192345},
      {"\u2212√3/2", kPoint, -0.8660254037844386},
      {"\u22121/2", kPoint, -0.5},
      {"\u22121.5", kPoint, -1.5},
      {" \u22121.5 ", kPoint, -1.5},
      {"1e\u22122", kPoint, 0.01},
      // Plain fractions: exactly representable quotients, then rounded ones.
      {"1/2", kPoint, 0.5},
      {"-1/2", kPoint, -0.5},
      {"-3/4", kPoint, -0.75},
      {"1.5/2", kPoint, 0.75},
      {"1,5/2", kComma, 0.75},
      {".5/2", kPoint, 0.25},
      {" 1/2\t", kPoint, 0.5},  // blanks around a plain text, as around a decimal
      {"2/3", kPoint, 0.6666666666666666},
      {"0.1/3", kPoint, 0.03333333333333333},          // 1/30, not 0.1 ÷ 3 = 0.03333333333333334
      {"22/7", kPoint, 3.142857142857143},
      {"1.50000000000000000000000000/2", kPoint, 0.75},  // trailing zeros take no room
      // Past 2^53 a division of two doubles would round twice.
      {"12345678901234567/3", kPoint, 4115226300411522.5},
      {"10508965330920255989/888599", kPoint, 11826442895974.738},  // 0.1 ÷ 888599 gives ...736
      {"9007199254740993/1", kPoint, 9007199254740992},  // halfway: to even, down
      {"9007199254740995/1", kPoint, 9007199254740996},  // halfway: to even, up
      {"1/9007199254740993", kPoint, 1.1102230246251564e-16},
      {"18446744073709551615/3", kPoint, 6.148914691236517e+18},
      {"1/18446744073709551615", kPoint, 5.421010862427522e-20},
      // clang-format on
  };
  for (auto& c : cases) EXPECT_EQ(Parse(c.text, c.format), c.value) << c.text;
  EXPECT_TRUE(std::signbit(Parse("-0/7")));
}

// A degree sign closes an angle in degrees; the value is its number of degrees.
TEST(ParseParameter, DegreeSignOnAnglesInDegrees) {
  struct {
    const char* text;
    Field field;
    double value;
  } cases[] = {
      {"30\u00B0", Field::K, 30},
      {"-45\u00B0", Field::ThetaMin, -45},
      {"\u22121e1\u00B0", Field::ThetaMax, -10},
      {" 1e1\u00B0 ", Field::ThetaMax, 10},
      {"π/6\u00B0", Field::K, kPi / 6},
      {"1/2\u00B0", Field::K, 0.5},
  };
  for (auto& c : cases) {
    double v = -999;
    std::string error = "stale";
    ParseParameter(c.text, v, error, kPoint, c.field, false);
    EXPECT_EQ(error, "") << c.text;
    EXPECT_EQ(v, c.value) << c.text;
  }
}

TEST(ParseParameter, UnsupportedSymbolicTextsLeaveValueUntouched) {
  // clang-format off
  const char* texts[] = {"0π", "π/0", "π/2/2", "√0", "1/π", "+π", "--π", " π", "π ", "2 π", "2π3",
                         "ππ", "π/π", "π√2", "√π", "2√", "√", "π/", "2*π", "1/√", "√2/", "π\xff",
                         // Integers of the forms: no leading zero, at most nine digits.
                         "012π", "π/01", "1234567890π", "√0012", "√(3", "√(03)", "√()", "(√3)",
                         "\u2212\u2212π", "-\u2212π", "π/6\u00B0\u00B0", "1.5π", "2/3π", "π pi"};
  // clang-format on
  for (const char* t : texts) {
    double v = 42;
    std::string error;
    ParseParameter(t, v, error, kPoint, Field::K, false);
    EXPECT_EQ(error, "Unsupported parameter value") << t;
    EXPECT_EQ(v, 42) << t;
  }
}

TEST(ParseParameter, PlainNumbers) {
  struct {
    const char* text;
    NumberFormat format;
    double value;
  } cases[] = {
      {"1.5", kPoint, 1.5},
      {" 1.5 ", kPoint, 1.5},
      {"\t1.5\n", kPoint, 1.5},
      {"1,5", kComma, 1.5},
      {"1,5", kCommaBlank, 1.5},
      {"1e3", kPoint, 1000},
      {"1E-2", kPoint, 0.01},
      {".5", kPoint, 0.5},
      {"5.", kPoint, 5},
      {"+3", kPoint, 3},
      {"007", kPoint, 7},
      {".", kPoint, 0},  // a mantissa without digits is 0
      {"e5", kPoint, 0},
      {"1e+", kPoint, 1},  // an exponent sign without digits is exponent 0
      {"1e400", kPoint, std::numeric_limits<double>::infinity()},
      {"-1e400", kPoint, -std::numeric_limits<double>::infinity()},
      {"1e-400", kPoint, 0},
      {"inf", kPoint, std::numeric_limits<double>::infinity()},
      {"-INF", kPoint, -std::numeric_limits<double>::infinity()},
      {"0.1", kPoint, 0.1},
      {"4.9406564584124654e-324", kPoint, 4.9406564584124654e-324},  // subnormal, not zero
      {"2.2250738585072011e-308", kPoint, 2.2250738585072011e-308},
      {"1.7976931348623157e308", kPoint, 1.7976931348623157e308},
      {"000000000000000000000000000000001e-5", kPoint, 1e-5},
      {"0.000000000000000000000000000000000000000000000000012345e60", kPoint, 1.2345e10},
      {"1~5", NumberFormat{'~', '?'}, 1.5},
      {"0e999999999999999999999", kPoint, 0},
      // Exponents past any integer type saturate: no overflow, no wrap-around.
      {"1e99999999999999999999", kPoint, std::numeric_limits<double>::infinity()},
      {"1e10000000000000000000", kPoint, std::numeric_limits<double>::infinity()},
      {"1e18446744073709551616", kPoint, std::numeric_limits<double>::infinity()},
      {"1e-18446744073709551616", kPoint, 0},
  };
  for (auto& c : cases) EXPECT_EQ(Parse(c.text, c.format), c.value) << c.text;
  EXPECT_TRUE(std::signbit(Parse("-.")));
  EXPECT_TRUE(std::signbit(Parse("-1e-400")));
  EXPECT_TRUE(std::isnan(Parse("NaN")));
  EXPECT_TRUE(std::isnan(Parse("-nAn")));
}

TEST(ParseParameter, NotNumbersAreInputErrorsOfTheirField) {
  struct {
    std::string text;
    NumberFormat format;
  } cases[] = {
      {"abc", kPoint},
      {"1,5", kPoint},
      {"1,000", kPoint},
      {"1.2.3", kPoint},
      {"1.5", kComma},
      {"1,5,0", kComma},
      {" 1,5", kCommaBlank},
      {"1,5 ", kCommaBlank},
      {"1 000", kCommaBlank},
      {"1e", kPoint},
      {"-", kPoint},
      {"+", kPoint},
      {"- 3", kPoint},
      {"0x10", kPoint},
      {"1_000", kPoint},
      {"infinity", kPoint},
      {"", kPoint},
      {" ", kPoint},
      {"1e5.5", kPoint},
      {"+-3", kPoint},
      {"1e+-3", kPoint},
      {"nan1", kPoint},
      {"1?5", NumberFormat{'~', '?'}},
      {"1.5", NumberFormat{'~', '?'}},
      // The wider forms do not open other doors.
      {"1/2/3", kPoint},
      {"1/-2", kPoint},
      {"1e3/2", kPoint},
      {"2pi3", kPoint},
      {"pie", kPoint},
      {"\u2212", kPoint},
      {"\u2212 1", kPoint},
      {"\u00B0", kPoint},
      {"1/2,5", kPoint},
      // A NUL inside the text is quoted, not cut off.
      {std::string("1\0002", 3), kPoint},  // 1, NUL, 2
  };
  for (auto& c : cases) {
    double v = 42;
    std::string error;
    ParseParameter(c.text, v, error, c.format, Field::B, false);
    EXPECT_EQ(error, "b: \"" + c.text + "\" is not a number. Write decimals with \"" +
                         c.format.decimalSeparator + "\" or a form such as 1/2, √3/2 or 2π/3.")
        << c.text;
    EXPECT_EQ(v, 42) << c.text;
  }
}

// The other input errors of a text: each names the field, quotes the text
// and says what is wrong.
TEST(ParseParameter, OtherInputErrorsSayWhy) {
  struct {
    const char* text;
    Field field;
    bool radians;
    const char* error;
  } cases[] = {
      // clang-format off
      {"1/0", Field::B, false, "b: \"1/0\" divides by zero."},
      {"-0.5/0.00", Field::A, false, "a: \"-0.5/0.00\" divides by zero."},
      // Numbers of a fraction are integers of at most 64 bits once scaled.
      {"1/18446744073709551616", Field::N, false, "n: \"1/18446744073709551616\" has too many digits for a fraction."},
      {"0.5/18446744073709551615", Field::N, false, "n: \"0.5/18446744073709551615\" has too many digits for a fraction."},
      {"30\u00B0", Field::K, true, "k: \"30°\" is in degrees, but the unit is radians. Write the angle in radians or switch to degrees."},
      {"π/6\u00B0", Field::ThetaMax, true, "θ₂: \"π/6°\" is in degrees, but the unit is radians. Write the angle in radians or switch to degrees."},
      {"30\u00B0", Field::A, false, "a: \"30°\" is not an angle: only k, θ₁ and θ₂ take \"°\"."},
      {" 1e1\u00B0 ", Field::N, true, "n: \" 1e1° \" is not an angle: only k, θ₁ and θ₂ take \"°\"."},
      // clang-format on
  };
  for (auto& c : cases) {
    double v = 42;
    std::string error;
    ParseParameter(c.text, v, error, kPoint, c.field, c.radians);
    EXPECT_EQ(error, c.error) << c.text;
    EXPECT_EQ(v, 42) << c.text;
  }
}

TEST(ParseParameter, LengthLimitIsAfterTrimming) {
  const std::string digits255(255, '7');
  EXPECT_EQ(Parse("  " + digits255 + "  "), std::stod(digits255));
  double v;
  std::string e;
  ParseParameter(digits255 + "7", v, e, kPoint, Field::A, false);
  EXPECT_NE(e, "");
}

// Plain decimals take a quicker road; on every text both roads give the same
// double, bit for bit, or both find no number; and where the quick road alone
// gives a value, it is the general reading's. Texts of random bytes, and plain
// decimals of up to 40 digits (past 15 the quick road rounds differently).
TEST(TextToReal, QuickDecimalsAsTheGeneralReading) {
  struct Outcome {
    bool error;
    std::uint64_t bits;
  };
  auto outcome = [](auto read, const std::string& text, const NumberFormat& f) {
    const std::optional<double> v = read(text, f);
    if (!v) return Outcome{true, 0};
    std::uint64_t bits;
    std::memcpy(&bits, &*v, sizeof bits);
    return Outcome{false, bits};
  };
  const NumberFormat formats[] = {{'.', ','}, {',', '.'}, {',', ' '}, {'.', '.'},
                                  {'5', '-'}, {'.', '-'}, {',', '0'}};
  std::mt19937 rng(14);
  const char alphabet[] = "0123456789012345678901234567890123456789.,-+ e";
  auto randomBytes = [&] {
    std::string text;
    const int length = 1 + static_cast<int>(rng() % 40);
    for (int k = 0; k < length; ++k) text.push_back(alphabet[rng() % (sizeof alphabet - 1)]);
    return text;
  };
  auto digits = [&](std::string& text, int most) {
    const int count = 1 + static_cast<int>(rng() % most);
    for (int k = 0; k < count; ++k) text.push_back(static_cast<char>('0' + rng() % 10));
  };
  auto plainDecimal = [&] {
    std::string text = rng() % 3 == 0 ? "-" : "";
    digits(text, rng() % 2 ? 40 : 4);
    if (rng() % 3) {
      text.push_back(rng() % 2 ? '.' : ',');
      digits(text, rng() % 2 ? 40 : 4);
    }
    return text;
  };
  int quickLong = 0;
  for (int round = 0; round < 100000; ++round) {
    const std::string text = round % 2 ? randomBytes() : plainDecimal();
    for (const NumberFormat& f : formats) {
      const Outcome quick = outcome(TextToReal, text, f);
      const Outcome general = outcome(detail::TextToRealGeneral, text, f);
      ASSERT_EQ(quick.error, general.error) << '"' << text << '"';
      ASSERT_EQ(quick.bits, general.bits) << '"' << text << '"';
      const Outcome alone = outcome(QuickDecimal, text, f);
      if (alone.error) continue;
      ASSERT_EQ(alone.bits, general.bits) << '"' << text << '"';
      if (text.size() > 17) ++quickLong;
    }
  }
  EXPECT_GT(quickLong, 10000);  // the long texts were really read by the quick road
}

TEST(DeriveSeparator, LocaleTexts) {
  struct {
    const char* text;
    char expected;
  } cases[] =
      {
          {".", '.'},       {",", ','},       {"'", '\''},
          {"\u202F", ' '},  // narrow no-break space groups thousands as a blank
          {"\u00A0", ' '},  {"\u2009", ' '},  {"\u2002", ' '},
          {"\u2003", ' '},  {"\u00B7", '.'},  {"\u066B", ','},
          {"\u066C", '\''}, {"\u02D9", '\''}, {"\u2396", '\''},
          {"\u2014", '-'},  {"\u2019", '#'},  // any other character: the default
          {"", '#'},        {"abcd", '#'},    {"\xff", '#'},
          {" .", '.'},  // the first character that is not a blank
          {"\u00A0,", ','}, {".,", '.'},      {"\u00A0\u202F", ' '},  // all blanks: the last
          {"  x", 'x'},
      };
  for (auto& c : cases) EXPECT_EQ(DeriveSeparator(c.text, '#'), c.expected) << c.text;
}

TEST(DeriveSeparator, DefaultsOfTheSettings) {
  const NumberFormat f = NumberFormatFromLocale("", "\u2019");
  EXPECT_EQ(f.decimalSeparator, '.');
  EXPECT_EQ(f.thousandsSeparator, ',');
  const NumberFormat de = NumberFormatFromLocale(",", ".");
  EXPECT_EQ(de.decimalSeparator, ',');
  EXPECT_EQ(de.thousandsSeparator, '.');
}

}  // namespace
}  // namespace quelmar
