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

// Above this magnitude no fraction with a small denominator is resolved by
// a double to within a few units in its last place that matters here.
constexpr double kLargestNear = 1099511627776.0;  // 2^40

// Partial remainders below this are rounding noise of the walk: the
// fraction, if any, has been met already.
constexpr double kSmallestRemainder = 9.313225746154785e-10;  // 2^-30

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

std::optional<Rational> RationalNear(double t, std::int64_t maxDen, int ulps) {
  if (!(std::fabs(t) < kLargestNear)) return std::nullopt;
  const double ulp =
      std::nextafter(std::fabs(t), std::numeric_limits<double>::infinity()) - std::fabs(t);
  const double tolerance = Mul(ulps, ulp);
  // Convergents h/k of [a0; a1, a2, ...], from h(-2)/k(-2) = 0/1 and
  // h(-1)/k(-1) = 1/0.
  std::int64_t h0 = 0, h1 = 1, k0 = 1, k1 = 0;
  double x = t;
  for (int i = 0; i < 64; ++i) {
    const double a = std::floor(x);
    const auto ai = static_cast<std::int64_t>(a);
    const Wide h = Wide(ai) * h1 + h0, k = Wide(ai) * k1 + k0;
    if (k > maxDen || h > kMax || h < -kMax) return std::nullopt;
    if (Le(std::fabs(Sub(t, Div(double(h), double(k)))), tolerance)) return Reduce(h, k);
    h0 = h1;
    k0 = k1;
    h1 = static_cast<std::int64_t>(h);
    k1 = static_cast<std::int64_t>(k);
    const double f = Sub(x, a);
    if (Lt(f, kSmallestRemainder)) return std::nullopt;
    x = Div(1, f);
  }
  return std::nullopt;
}

}  // namespace quelmar
