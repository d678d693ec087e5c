// SPDX-License-Identifier: GPL-3.0-or-later
// A sample of the benchmark's generated batch, each line explained: the
// explanation never changes the answer, writes no family of period 0, and
// every exact value it writes agrees with the decimals beside it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <regex>
#include <string>
#include <variant>
#include <vector>

#include "batch.h"
#include "bench/batch_lines.h"
#include "request.h"

namespace quelmar::cli {
namespace {

constexpr double kPi = 3.141592653589793;

// "5π/6", "-π", "2π", "0" in units of pi as radians; "100/3°", "30°" as
// degrees; a plain decimal "0.524" as itself.
double ValueOf(std::string text) {
  double scale = 1;
  if (const auto deg = text.find("°"); deg != std::string::npos) text.erase(deg);
  if (const auto pi = text.find("π"); pi != std::string::npos) {
    scale = kPi;
    const std::string before = text.substr(0, pi);
    text = (before.empty() ? "1" : before == "-" ? "-1" : before) + text.substr(pi + 2);
  }
  double value = std::strtod(text.c_str(), nullptr);
  if (const auto slash = text.find('/'); slash != std::string::npos)
    value /= std::strtod(text.c_str() + slash + 1, nullptr);
  return value * scale;
}

struct Written {
  double base, period;
};

// The families "x = B + P·m or x = B + P·m" of a text.
std::vector<Written> Families(const std::string& text) {
  static const std::regex family("= (\\S+) \\+ (\\S+)·m");
  std::vector<Written> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), family);
       it != std::sregex_iterator(); ++it)
    out.push_back({ValueOf((*it)[1]), ValueOf((*it)[2])});
  return out;
}

// Two writings of one value: the decimal is at three decimals in the
// working (half a unit of its last digit off at most) and at the request's
// precision in the families in theta; a base may sit at either end of its
// period.
void ExpectAgree(const std::vector<Written>& exact, const std::vector<Written>& decimal,
                 double tolerance, const std::string& line) {
  ASSERT_EQ(exact.size(), decimal.size()) << line;
  for (std::size_t i = 0; i < exact.size(); ++i) {
    EXPECT_GT(exact[i].period, 0) << line;
    EXPECT_NEAR(exact[i].period, decimal[i].period, tolerance) << line;
    const double gap = std::fabs(exact[i].base - decimal[i].base);
    EXPECT_LE(std::min(gap, std::fabs(exact[i].period - gap)), tolerance) << line;
  }
}

TEST(ExplainedBatch, AgreesWithItselfAndWithTheAnswer) {
  std::mt19937_64 rng(7);
  Request plain, explained;
  explained.explain = true;
  int withExact = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::string line = bench::BatchLine(rng);
    const auto request = ParseRequestLine(line, explained);
    ASSERT_TRUE(std::holds_alternative<Request>(request)) << line;
    const Outcome with = cli::Run(std::get<Request>(request), NumberFormat{});
    Request without = std::get<Request>(request);
    without.explain = false;
    const Outcome bare = cli::Run(without, NumberFormat{});
    ASSERT_EQ(with.kind, bare.kind) << line;
    EXPECT_EQ(with.principal, bare.principal) << line;
    EXPECT_EQ(with.interval, bare.interval) << line;
    if (with.kind != Outcome::Kind::Solved) continue;
    ASSERT_TRUE(with.explanation.has_value()) << line;
    const Explanation& e = *with.explanation;

    const std::string json = OutcomeJson(with);
    EXPECT_EQ(json.find(" 0·m"), std::string::npos) << json;
    EXPECT_EQ(json.find(" 0°·m"), std::string::npos) << json;

    const double unit = std::get<Request>(request).precision;
    const double shown = 0.5 * std::pow(10.0, -unit) * 1.000001;
    const double working = 0.5e-3 * 1.000001;
    if (!e.exact.empty()) {
      ++withExact;
      ExpectAgree(Families(e.exactLine.empty() ? e.generalLine : e.exactLine),
                  Families(e.generalLine), shown, line);
    }
    for (const std::string& step : e.steps) {
      const auto exactly = step.find(" (exactly ");
      if (exactly == std::string::npos) continue;
      ExpectAgree(Families(step.substr(exactly)), Families(step.substr(0, exactly)), working, line);
    }
  }
  EXPECT_GT(withExact, 2000);
}

}  // namespace
}  // namespace quelmar::cli
