// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/arith.h"

#include <cmath>

namespace quelmar {

namespace {
using Kind = ArithmeticFault::Kind;

bool Finite(double x) { return std::isfinite(x); }

// A result that became infinite from two finite operands overflowed.
double CheckOverflow(double r, double a, double b) {
  if (std::isinf(r) && Finite(a) && Finite(b)) RaiseFault(Kind::Overflow);
  return r;
}

void CheckOrdered(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) RaiseFault(Kind::InvalidOperation);
}
}  // namespace

ArithmeticFault::ArithmeticFault(Kind kind) : std::runtime_error(MessageOf(kind)), kind_(kind) {}

const char* ArithmeticFault::MessageOf(Kind kind) noexcept {
  switch (kind) {
    case Kind::InvalidOperation:
      return "Invalid floating point operation";
    case Kind::DivisionByZero:
      return "Floating point division by zero";
    case Kind::Overflow:
      return "Floating point overflow";
  }
  return "Invalid floating point operation";
}

void RaiseFault(ArithmeticFault::Kind kind) { throw ArithmeticFault(kind); }

double detail::AddSlow(double a, double b) {
  // inf + (-inf) is the only invalid sum.
  if (std::isinf(a) && std::isinf(b) && std::signbit(a) != std::signbit(b))
    RaiseFault(Kind::InvalidOperation);
  return CheckOverflow(a + b, a, b);
}

double detail::SubSlow(double a, double b) {
  if (std::isinf(a) && std::isinf(b) && std::signbit(a) == std::signbit(b))
    RaiseFault(Kind::InvalidOperation);
  return CheckOverflow(a - b, a, b);
}

double detail::MulSlow(double a, double b) {
  if ((a == 0 && std::isinf(b)) || (std::isinf(a) && b == 0)) RaiseFault(Kind::InvalidOperation);
  return CheckOverflow(a * b, a, b);
}

std::optional<Kind> DivFault(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::nullopt;
  if (b == 0) {
    if (a == 0) return Kind::InvalidOperation;  // 0/0
    if (Finite(a)) return Kind::DivisionByZero;
    return std::nullopt;  // inf/0 stays infinite without a fault
  }
  if (std::isinf(a) && std::isinf(b)) return Kind::InvalidOperation;
  // Quotients of finite operands that round to infinity overflowed.
  if (Finite(a) && Finite(b) && std::isinf(a / b)) return Kind::Overflow;
  return std::nullopt;
}

double detail::DivSlow(double a, double b) {
  if (const auto fault = DivFault(a, b)) RaiseFault(*fault);
  return a / b;
}

double Sqrt(double x) {
  if (x < 0) RaiseFault(Kind::InvalidOperation);  // -0 is fine, -inf is not
  return std::sqrt(x);
}

double Fmod(double a, double b) {
  if (std::isnan(a) || std::isnan(b) || std::isinf(a) || b == 0) RaiseFault(Kind::InvalidOperation);
  return std::fmod(a, b);
}

bool Eq(double a, double b) {
  CheckOrdered(a, b);
  return a == b;
}
bool Lt(double a, double b) {
  CheckOrdered(a, b);
  return a < b;
}
bool Gt(double a, double b) {
  CheckOrdered(a, b);
  return a > b;
}
bool Le(double a, double b) {
  CheckOrdered(a, b);
  return a <= b;
}
bool Ge(double a, double b) {
  CheckOrdered(a, b);
  return a >= b;
}

std::int64_t RoundToInt64(double x) {
  // 2^63 is exact as a double; every double below it in magnitude that is
  // at least 2^52 is already an integer, so the range test can come first.
  constexpr double kTwo63 = 9223372036854775808.0;
  if (!(x >= -kTwo63 && x < kTwo63)) RaiseFault(Kind::InvalidOperation);
  return static_cast<std::int64_t>(std::nearbyint(x));  // default mode: ties to even
}

}  // namespace quelmar
