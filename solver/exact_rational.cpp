// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/exact_rational.h"

#include <cmath>
#include <limits>
#include <numeric>

#include "solver/arith.h"

namespace quelmar {

namespace {

// 128-bit intermediates (a GCC and Clang extension).
__extension__ typedef __int128 Wide;

constexpr Wide kMax = std::numeric_limits<std::int64_t>::max();

// Products of two 64-bit parts fit in 128 bits; the result is reduced
// before it has to fit in 64 again.
std::optional<Rational> Reduce(Wide num, Wide den) {
  if (den == 0) return std::nullopt;
  if (den < 0) {
    num = -num;
    den = -den;
  }
  if (num <= kMax && num >= -kMax && den <= kMax) {
    // The usual case: both parts fit, and 64-bit division is much cheaper.
    const auto n = static_cast<std::int64_t>(num), d = static_cast<std::int64_t>(den);
    // Whole numbers and 0 need no gcd: they are the most common results.
    if (d == 1) return Rational{n, 1};
    if (n == 0) return Rational{0, 1};
    // One Euclid step first: a large numerator over a small denominator
    // leaves the binary gcd a few steps instead of one per bit of it.
    const std::int64_t g = std::gcd(d, n % d);
    return Rational{n / g, d / g};
  }
  Wide a = num < 0 ? -num : num, b = den;
  while (b != 0) {
    const Wide t = a % b;
    a = b;
    b = t;
  }
  num /= a;
  den /= a;
  if (num > kMax || num < -kMax || den > kMax) return std::nullopt;
  return Rational{static_cast<std::int64_t>(num), static_cast<std::int64_t>(den)};
}

}  // namespace

std::optional<Rational> MakeRational(std::int64_t num, std::int64_t den) {
  return Reduce(num, den);
}

std::optional<Rational> Plus(Rational a, Rational b) {
  return Reduce(Wide(a.num) * b.den + Wide(b.num) * a.den, Wide(a.den) * b.den);
}

std::optional<Rational> Minus(Rational a, Rational b) { return Plus(a, Negated(b)); }

std::optional<Rational> Times(Rational a, Rational b) {
  return Reduce(Wide(a.num) * b.num, Wide(a.den) * b.den);
}

std::optional<Rational> Over(Rational a, Rational b) {
  return Reduce(Wide(a.num) * b.den, Wide(a.den) * b.num);
}

std::optional<Rational> Modulo(Rational a, Rational p) {
  if (p.num <= 0) return std::nullopt;
  // a/p = (a.num * p.den) / (a.den * p.num); floor of that quotient.
  const Wide n = Wide(a.num) * p.den, d = Wide(a.den) * p.num;
  Wide f = n / d;
  if (n % d != 0 && n < 0) f -= 1;
  return Reduce(n - f * d, Wide(a.den) * p.den);
}

bool IsNegative(Rational a) { return a.num < 0; }

Rational Negated(Rational a) { return {-a.num, a.den}; }

}  // namespace quelmar
