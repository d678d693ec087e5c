// SPDX-License-Identifier: GPL-3.0-or-later
// Parameter texts: the pi/sqrt forms, plain numbers under explicit number
// format settings (never the machine's locale), and the separator derivation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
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
  ParseParameter(text, v, error, f);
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

TEST(ParseParameter, UnsupportedSymbolicTextsLeaveValueUntouched) {
  const char* texts[] = {"0π",  "10π", "12π", "-12π",    "π/0", "π/10", "π/2/2",
                         "√0",  "√10", "1/π", "+π",      "--π", " π",   "π ",
                         "2 π", "2π3", "ππ",  "π/π",     "π√2", "√π",   "2√",
                         "√",   "π/",  "2*π", "\u2212π", "1/√", "√2/",  "π\xff"};
  for (const char* t : texts) {
    double v = 42;
    std::string error;
    ParseParameter(t, v, error, kPoint);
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

TEST(ParseParameter, NotNumbersRaiseConversionError) {
  struct {
    std::string text;
    NumberFormat format;
  } cases[] = {
      {"2/3", kPoint},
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
      // A NUL inside the text must not cut the message short.
      {std::string("1\0002", 3), kPoint},  // 1, NUL, 2
  };
  for (auto& c : cases) {
    double v = 42;
    std::string error;
    try {
      ParseParameter(c.text, v, error, c.format);
      ADD_FAILURE() << "'" << c.text << "' converted to " << v;
    } catch (const ConversionError& e) {
      EXPECT_EQ(e.message(), "\"" + c.text + "\" is an invalid float");
      EXPECT_EQ(v, 42);
    }
  }
}

TEST(ParseParameter, LengthLimitIsAfterTrimming) {
  const std::string digits255(255, '7');
  EXPECT_EQ(Parse("  " + digits255 + "  "), std::stod(digits255));
  double v;
  std::string e;
  EXPECT_THROW(ParseParameter(digits255 + "7", v, e, kPoint), ConversionError);
}

// Short plain decimals take a quicker road; on every text both roads give
// the same double, bit for bit, or the same conversion error.
TEST(TextToReal, ShortDecimalsAsTheGeneralReading) {
  struct Outcome {
    bool error;
    std::uint64_t bits;
    std::string message;
  };
  auto outcome = [](auto read, const std::string& text, const NumberFormat& f) {
    try {
      const double v = read(text, f);
      std::uint64_t bits;
      std::memcpy(&bits, &v, sizeof bits);
      return Outcome{false, bits, ""};
    } catch (const ConversionError& e) {
      return Outcome{true, 0, e.message()};
    }
  };
  const NumberFormat formats[] = {{'.', ','}, {',', '.'}, {',', ' '}, {'.', '.'},
                                  {'5', '-'}, {'.', '-'}, {',', '0'}};
  std::mt19937 rng(14);
  const char alphabet[] = "0123456789012345678901234567890123456789.,-+ e";
  for (int round = 0; round < 50000; ++round) {
    std::string text;
    const int length = 1 + static_cast<int>(rng() % 19);
    for (int k = 0; k < length; ++k) text.push_back(alphabet[rng() % (sizeof alphabet - 1)]);
    for (const NumberFormat& f : formats) {
      const Outcome quick = outcome(TextToReal, text, f);
      const Outcome general = outcome(detail::TextToRealGeneral, text, f);
      ASSERT_EQ(quick.error, general.error) << '"' << text << '"';
      ASSERT_EQ(quick.bits, general.bits) << '"' << text << '"';
      ASSERT_EQ(quick.message, general.message) << '"' << text << '"';
    }
  }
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
