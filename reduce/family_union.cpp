// SPDX-License-Identifier: GPL-3.0-or-later
#include "reduce/family_union.h"

#include <algorithm>
#include <numeric>

#include "solver/exact_rational.h"

namespace quelmar {

namespace {

// Orders two rationals; their cross products fit, the values being small
// (MakeRational keeps lowest terms, and the caller checked the products).
bool Less(Rational a, Rational b) {
  const auto d = Minus(a, b);
  return d && IsNegative(*d);
}

// The least common multiple of two positive rationals a/b and c/d:
// lcm(a, c) / gcd(b, d).
std::optional<Rational> Lcm(Rational x, Rational y) {
  const std::int64_t g = std::gcd(x.num, y.num);
  const auto top = Times(Rational{x.num / g, 1}, Rational{y.num, 1});
  if (!top) return std::nullopt;
  return MakeRational(top->num, std::gcd(x.den, y.den));
}

// Whether every value of a lies in b.
bool Within(const ExactPiFamily& a, const ExactPiFamily& b) {
  const auto ratio = Over(a.period, b.period);
  const auto gap = Minus(a.base, b.base);
  const auto m = gap ? Modulo(*gap, b.period) : std::nullopt;
  return ratio && ratio->den == 1 && m && m->num == 0;
}

// The families as given where the union has no shorter period: each once,
// none that another holds, ascending base then period.
std::vector<ExactPiFamily> Unmerged(const std::vector<ExactPiFamily>& all) {
  std::vector<ExactPiFamily> kept;
  for (std::size_t i = 0; i < all.size(); ++i) {
    bool held = false;
    for (std::size_t j = 0; j < all.size() && !held; ++j)
      held = j != i && Within(all[i], all[j]) && (!Within(all[j], all[i]) || j < i);
    if (!held) kept.push_back(all[i]);
  }
  std::sort(kept.begin(), kept.end(), [](const ExactPiFamily& a, const ExactPiFamily& b) {
    return a.base == b.base ? Less(a.period, b.period) : Less(a.base, b.base);
  });
  return kept;
}

}  // namespace

std::optional<std::vector<ExactPiFamily>> UnionOfFamilies(const std::vector<ExactPiFamily>& all) {
  if (all.empty()) return std::vector<ExactPiFamily>{};
  Rational l = all[0].period;
  for (const ExactPiFamily& f : all) {
    const auto next = Lcm(l, f.period);
    if (!next) return std::nullopt;
    l = *next;
  }
  std::vector<Rational> residues;
  for (const ExactPiFamily& f : all) {
    const auto count = Over(l, f.period);  // a whole number
    if (!count || count->den != 1 || count->num > kMaxUnionResidues ||
        static_cast<std::int64_t>(residues.size()) + count->num > kMaxUnionResidues)
      return std::nullopt;
    for (std::int64_t j = 0; j < count->num; ++j) {
      const auto shift = Times(f.period, Rational{j, 1});
      const auto r = shift ? Plus(f.base, *shift) : std::nullopt;
      const auto m = r ? Modulo(*r, l) : std::nullopt;
      if (!m) return std::nullopt;
      residues.push_back(*m);
    }
  }
  std::sort(residues.begin(), residues.end(), Less);
  residues.erase(std::unique(residues.begin(), residues.end()), residues.end());
  const auto size = static_cast<std::int64_t>(residues.size());
  for (std::int64_t d = size; d >= 1; --d) {
    if (size % d != 0) continue;
    const auto q = Over(l, Rational{d, 1});
    if (!q) return std::nullopt;
    bool invariant = true;
    for (const Rational& r : residues) {
      const auto s = Plus(r, *q);
      const auto m = s ? Modulo(*s, l) : std::nullopt;
      if (!m) return std::nullopt;
      if (!std::binary_search(residues.begin(), residues.end(), *m, Less)) {
        invariant = false;
        break;
      }
    }
    if (!invariant) continue;
    if (d == 1) return Unmerged(all);
    std::vector<ExactPiFamily> merged;
    for (const Rational& r : residues)
      if (Less(r, *q)) merged.push_back({r, *q});
    return merged;
  }
  return std::nullopt;  // d = 1 always holds: not reached
}

}  // namespace quelmar
