// SPDX-License-Identifier: GPL-3.0-or-later
// A sample of the benchmark's generated batch, each line explained: the
// explanation never changes the answer, writes no family of period 0, and
// every exact value it writes agrees with the decimals of the answer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <regex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "batch.h"
#include "bench/batch_lines.h"
#include "request.h"

namespace quelmar::cli {
namespace {

constexpr double kPi = 3.141592653589793;

// "5π/6", "-π", "2π", "0" in units of pi as radians; "100/3°", "30°" as
// degrees; a plain decimal "0.524" as itself; the minus sign U+2212 as "-".
double ValueOf(std::string text) {
  for (std::size_t minus; (minus = text.find("−")) != std::string::npos;)
    text.replace(minus, std::string_view("−").size(), "-");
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

// The families "θ = B + P·m or θ = P·m" of a text (a base left out is 0).
std::vector<Written> Families(const std::string& text) {
  static const std::regex family("= (?:(\\S+) \\+ )?(\\S+)·m");
  std::vector<Written> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), family);
       it != std::sregex_iterator(); ++it)
    out.push_back({(*it)[1].matched ? ValueOf((*it)[1]) : 0, ValueOf((*it)[2])});
  return out;
}

// "0°, 40°, 120°" or "0° ; 40° ; 120°" as values.
std::vector<double> Values(const std::string& text, const std::string& separator) {
  std::vector<double> out;
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t end = std::min(text.find(separator, at), text.size());
    out.push_back(ValueOf(text.substr(at, end - at)));
    at = end + separator.size();
  }
  return out;
}

// Two writings of the same families: the decimals are at the request's
// precision (half a unit of the last digit off at most, or three decimals
// where the precision would write two families alike); a base may sit at
// either end of its period.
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
  int withExact = 0, lists = 0;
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
    if (!e.exact.empty()) {
      ++withExact;
      ExpectAgree(Families(e.exactLine.empty() ? e.generalLine : e.exactLine),
                  Families(e.generalLine), shown, line);
    }
    // The working's families in θ and its list of the solutions, exact
    // where they are, against the decimals of the general line and of the
    // interval field.
    for (const std::string& step : e.steps) {
      if (step.rfind("θ = ", 0) != 0) continue;
      if (step.find("·m") != std::string::npos) {
        // The working's own decimals have three digits: half a unit more.
        ExpectAgree(Families(step), Families(e.generalLine), shown + 0.5e-3, line);
        continue;
      }
      const std::vector<double> worked = Values(step.substr(std::string("θ = ").size()), ", ");
      const std::vector<double> listed = Values(with.interval, " ; ");
      ASSERT_EQ(worked.size(), listed.size()) << line;
      for (std::size_t j = 0; j < worked.size(); ++j)
        EXPECT_NEAR(worked[j], listed[j], shown) << line << "\n" << step;
      ++lists;
    }
  }
  EXPECT_GT(withExact, 2000);
  EXPECT_GT(lists, 10000);
}

}  // namespace
}  // namespace quelmar::cli
