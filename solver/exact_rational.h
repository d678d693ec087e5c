// SPDX-License-Identifier: GPL-3.0-or-later
// Exact rational numbers for the exact values of the general solution.
//
// A value is a numerator and a positive denominator in lowest terms. The
// values met here are small (denominators of a few thousand at most), so
// 64-bit parts suffice; an operation whose result would not fit gives no
// value rather than a wrong one, and the caller then has no exact form.
#pragma once

#include <cstdint>
#include <optional>

namespace quelmar {

struct Rational {
  std::int64_t num = 0;
  std::int64_t den = 1;  // > 0

  friend bool operator==(const Rational&, const Rational&) = default;
};

// The exact value a parameter text writes: rational * sqrt(root) * pi^(pi ? 1 : 0),
// root square-free (1 for none) and 1 whenever pi is set. "0.5" is {1/2, 1,
// false}, "2√12/3" is {4/3, 3, false}, "5π/6" is {5/6, 1, true}.
struct TypedExact {
  Rational rational;
  std::int64_t root = 1;
  bool pi = false;

  friend bool operator==(const TypedExact&, const TypedExact&) = default;
};

// num/den in lowest terms with a positive denominator; none for den = 0.
std::optional<Rational> MakeRational(std::int64_t num, std::int64_t den);

std::optional<Rational> Plus(Rational a, Rational b);
std::optional<Rational> Minus(Rational a, Rational b);
std::optional<Rational> Times(Rational a, Rational b);
std::optional<Rational> Over(Rational a, Rational b);  // none for b = 0

// a - p*floor(a/p), in [0, p); none unless p > 0.
std::optional<Rational> Modulo(Rational a, Rational p);

bool IsNegative(Rational a);
Rational Negated(Rational a);

}  // namespace quelmar
