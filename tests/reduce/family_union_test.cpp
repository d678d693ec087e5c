// SPDX-License-Identifier: GPL-3.0-or-later
#include "reduce/family_union.h"

#include <gtest/gtest.h>

namespace quelmar {
namespace {

// Base bn/bd and period pn/pd are both in units of π, so F(1, 2, 2, 3) is π/2 + 2π/3·m. Each
// result is dereferenced unchecked, so a row must use fractions MakeRational accepts.
ExactPiFamily F(std::int64_t bn, std::int64_t bd, std::int64_t pn, std::int64_t pd) {
  return {*MakeRational(bn, bd), *MakeRational(pn, pd)};
}

TEST(FamilyUnion, MergesWhereTheUnionHasAShorterPeriod) {
  const struct {
    const char* why;
    // The merged list is compared by index, so it must stand in the order returned, ascending by
    // base.
    std::vector<ExactPiFamily> given, merged;
  } rows[] = {
      {"π·m and π/2 + π·m are π/2·m", {F(0, 1, 1, 1), F(1, 2, 1, 1)}, {F(0, 1, 1, 2)}},
      {"three of period 2π a third apart",
       {F(1, 2, 2, 1), F(7, 6, 2, 1), F(11, 6, 2, 1)},
       {F(1, 2, 2, 3)}},
      {"no shorter period: as given, ascending",
       {F(1, 3, 2, 1), F(0, 1, 1, 1)},
       {F(0, 1, 1, 1), F(1, 3, 2, 1)}},
      {"the same family from two equations, once", {F(0, 1, 1, 1), F(0, 1, 1, 1)}, {F(0, 1, 1, 1)}},
      {"one held by another is dropped",
       {F(0, 1, 2, 1), F(0, 1, 1, 1), F(1, 3, 2, 1)},
       {F(0, 1, 1, 1), F(1, 3, 2, 1)}},
  };
  for (const auto& row : rows) {
    const auto got = UnionOfFamilies(row.given);
    ASSERT_TRUE(got) << row.why;
    // Must stop the test on a mismatch, since the loop below indexes row.merged up to got's size.
    ASSERT_EQ(got->size(), row.merged.size()) << row.why;
    for (std::size_t i = 0; i < got->size(); ++i) {
      EXPECT_EQ((*got)[i].base, row.merged[i].base) << row.why;
      EXPECT_EQ((*got)[i].period, row.merged[i].period) << row.why;
    }
  }
}

}  // namespace
}  // namespace quelmar
