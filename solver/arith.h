// SPDX-License-Identifier: GPL-3.0-or-later
// Checked double arithmetic.
//
// The solver must report three arithmetic faults exactly where they arise:
// an invalid operation, a division by zero and an overflow. Plain C++ doubles
// give NaN or infinity silently, so every operation that can fault goes
// through one of the functions below, which test their operands and result
// explicitly and throw ArithmeticFault. Underflow and inexact results are not
// faults, and arithmetic on operands that are already infinite or NaN goes on
// quietly (only comparisons and the integer conversion fault on them).
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace quelmar {

class ArithmeticFault : public std::runtime_error {
 public:
  enum class Kind { InvalidOperation, DivisionByZero, Overflow };

  explicit ArithmeticFault(Kind kind);
  Kind kind() const noexcept { return kind_; }

  static const char* MessageOf(Kind kind) noexcept;

 private:
  Kind kind_;
};

[[noreturn]] void RaiseFault(ArithmeticFault::Kind kind);

namespace detail {
// The full checks, for results that came out infinite or NaN.
double AddSlow(double a, double b);
double SubSlow(double a, double b);
double MulSlow(double a, double b);
double DivSlow(double a, double b);
}  // namespace detail

// Every fault of the four operations gives an infinite or NaN result, so a
// finite result needs no further check; only the others take the slow path.
inline double Add(double a, double b) {
  const double r = a + b;
  return std::isfinite(r) ? r : detail::AddSlow(a, b);
}
inline double Sub(double a, double b) {
  const double r = a - b;
  return std::isfinite(r) ? r : detail::SubSlow(a, b);
}
inline double Mul(double a, double b) {
  const double r = a * b;
  return std::isfinite(r) ? r : detail::MulSlow(a, b);
}
inline double Div(double a, double b) {
  const double r = a / b;
  return std::isfinite(r) ? r : detail::DivSlow(a, b);
}
// The fault Div(a, b) would raise, if any, without raising it: for the
// places that decide "no solution" by a test instead of a caught fault.
std::optional<ArithmeticFault::Kind> DivFault(double a, double b);
double Sqrt(double x);

// The remainder of a / b with the sign of a, always exact (fmod). NaN, an
// infinite a or a zero b is an invalid operation.
double Fmod(double a, double b);

// Ordered and equality comparisons; a NaN operand is an invalid operation.
bool Eq(double a, double b);
bool Lt(double a, double b);
bool Gt(double a, double b);
bool Le(double a, double b);
bool Ge(double a, double b);

// Round to the nearest int64, ties to even. NaN, infinity and values outside
// -2^63 <= x < 2^63 are an invalid operation.
std::int64_t RoundToInt64(double x);

}  // namespace quelmar
