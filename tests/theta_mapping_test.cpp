// SPDX-License-Identifier: GPL-3.0-or-later
// A list of x values mapped back to theta at once must give what the checked
// mapping of each value in turn gives: the same doubles, bit for bit, or the
// same fault. Random lists of every length up to two full groups of four and
// a tail, with n, k and x drawn to reach overflow, division by zero and 0/0.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "solver/arith.h"
#include "solver/theta_mapping.h"

namespace quelmar {
namespace {

// theta of each x by the checked helper, one after another, or the message
// of the first fault.
std::optional<std::string> CheckedLoop(const std::vector<double>& x, double k, double n,
                                       bool radians, std::vector<double>& theta) {
  theta.clear();
  try {
    for (double v : x) theta.push_back(ThetaOfX(v, k, n, radians));
  } catch (const ArithmeticFault& e) {
    return std::string(e.what());
  }
  return std::nullopt;
}

TEST(ThetaMapping, ListMatchesTheCheckedLoop) {
  std::mt19937_64 rng(2612);
  std::uniform_real_distribution<double> unit(-1, 1);
  const double kMax = std::numeric_limits<double>::max();
  // Values for n and k that make the mapping fault or come close to it.
  const double edges[] = {0.0, -0.0, 5e-324, -5e-324, 1e-310, 1e-300, 1.0, -1.0, 1e300, kMax};
  int faulted = 0, compared = 0;
  for (int i = 0; i < 20000; ++i) {
    const bool radians = rng() % 2;
    const double n = rng() % 3 ? std::ldexp(unit(rng), int(rng() % 40) - 20) : edges[rng() % 10];
    const double k = rng() % 3 ? unit(rng) * 1000 : edges[rng() % 10] * (rng() % 2 ? 1 : -1);
    std::vector<double> x(rng() % 13);
    for (double& v : x) v = rng() % 4 ? unit(rng) * 1e4 : unit(rng) * kMax;
    // Now and then an x equal to k, for 0/0 with n = 0.
    if (!x.empty() && rng() % 8 == 0) x[rng() % x.size()] = k;

    std::vector<double> expected;
    const std::optional<std::string> fault = CheckedLoop(x, k, n, radians, expected);
    std::vector<double> got(x.size());
    try {
      ThetasOfX(x.data(), x.size(), k, n, radians, got.data());
      ASSERT_FALSE(fault) << "case " << i << ": the checked loop raises " << *fault;
    } catch (const ArithmeticFault& e) {
      ASSERT_TRUE(fault) << "case " << i << ": raised " << e.what();
      EXPECT_EQ(e.what(), *fault) << "case " << i;
      ++faulted;
      continue;
    }
    for (std::size_t j = 0; j < x.size(); ++j)
      ASSERT_EQ(std::bit_cast<std::uint64_t>(got[j]), std::bit_cast<std::uint64_t>(expected[j]))
          << "case " << i << " value " << j;
    ++compared;
  }
  // Both kinds of case were met often.
  EXPECT_GT(faulted, 1000);
  EXPECT_GT(compared, 10000);
}

}  // namespace
}  // namespace quelmar
