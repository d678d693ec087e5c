// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/exact_value.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "solver/constants.h"

namespace quelmar {

namespace {

__extension__ typedef __int128 Wide;
__extension__ typedef unsigned __int128 UWide;

// pi * 2^126 rounded down: 3.243F6A8885A308D313198A2E03707344A4... in hex,
// shifted. The true value lies strictly between kPiBits and kPiBits + 1.
constexpr UWide kPiBits = (UWide(0xC90FDAA22168C234u) << 64) | 0xC4C6628B80DC1CD1u;
constexpr int kPiShift = 126;

// Doubles hold every integer up to 2^53 exactly: a quotient of two such is
// rounded once by the division.
constexpr std::int64_t kExactInteger = std::int64_t{1} << 53;

// An unsigned 256-bit integer, four 64-bit limbs, least significant first:
// enough for a 128-bit product with pi's 128 bits.
struct U256 {
  std::array<std::uint64_t, 4> limb{};

  static U256 From(UWide v) {
    U256 r;
    r.limb[0] = static_cast<std::uint64_t>(v);
    r.limb[1] = static_cast<std::uint64_t>(v >> 64);
    return r;
  }
  bool IsZero() const { return (limb[0] | limb[1] | limb[2] | limb[3]) == 0; }
  // Index of the highest set bit; -1 for zero.
  int TopBit() const {
    for (int i = 3; i >= 0; --i)
      if (limb[i] != 0) return 64 * i + 63 - std::countl_zero(limb[i]);
    return -1;
  }
};

int Cmp(const U256& a, const U256& b) {
  for (int i = 3; i >= 0; --i)
    if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i] ? -1 : 1;
  return 0;
}

U256 Plus(const U256& a, const U256& b) {
  U256 r;
  UWide carry = 0;
  for (int i = 0; i < 4; ++i) {
    const UWide s = UWide(a.limb[i]) + b.limb[i] + carry;
    r.limb[i] = static_cast<std::uint64_t>(s);
    carry = s >> 64;
  }
  return r;
}

// a << n for n < 256; bits shifted out of the top are lost.
U256 ShiftLeft(const U256& a, int n) {
  U256 r;
  const int words = n / 64, bits = n % 64;
  for (int i = 3; i >= words; --i) {
    std::uint64_t v = a.limb[i - words] << bits;
    if (bits != 0 && i - words - 1 >= 0) v |= a.limb[i - words - 1] >> (64 - bits);
    r.limb[i] = v;
  }
  return r;
}

// The low 256 bits of a * b.
U256 Times(const U256& a, std::uint64_t b) {
  U256 r;
  UWide carry = 0;
  for (int i = 0; i < 4; ++i) {
    const UWide p = UWide(a.limb[i]) * b + carry;
    r.limb[i] = static_cast<std::uint64_t>(p);
    carry = p >> 64;
  }
  return r;
}

// a * b in full: 128 x 128 bits, from the four 64-bit partial products.
U256 Times(UWide a, UWide b) {
  const std::uint64_t a0 = static_cast<std::uint64_t>(a), a1 = static_cast<std::uint64_t>(a >> 64);
  U256 r = Times(U256::From(b), a0);
  return Plus(r, ShiftLeft(Times(U256::From(b), a1), 64));
}

// a / d and a % d for d > 0, one limb at a time from the top.
U256 Divide(const U256& a, std::uint64_t d, std::uint64_t& remainder) {
  U256 q;
  UWide rest = 0;
  for (int i = 3; i >= 0; --i) {
    const UWide part = (rest << 64) | a.limb[i];
    q.limb[i] = static_cast<std::uint64_t>(part / d);
    rest = part % d;
  }
  remainder = static_cast<std::uint64_t>(rest);
  return q;
}

// a >> n for n < 256.
U256 ShiftRight(const U256& a, int n) {
  U256 r;
  const int words = n / 64, bits = n % 64;
  for (int i = 0; i + words < 4; ++i) {
    std::uint64_t v = a.limb[i + words] >> bits;
    if (bits != 0 && i + words + 1 < 4) v |= a.limb[i + words + 1] << (64 - bits);
    r.limb[i] = v;
  }
  return r;
}

// The 64 bits of q (q >= 2^63) from its highest set bit down, and how far
// they were shifted: q = top * 2^shift + the bits below, `below` telling
// whether those are not all zero.
std::uint64_t TopWord(const U256& q, int& shift, bool& below) {
  shift = q.TopBit() - 63;
  const U256 top = ShiftRight(q, shift);
  below = Cmp(ShiftLeft(top, shift), q) != 0;
  return top.limb[0];
}

// top * 2^exponent, with `inexact` standing for bits below top that are not
// all zero. top has its highest bit set, so it carries 11 bits beyond a
// double's 53: setting its lowest bit for the lost bits rounds the same as
// the unrounded value (ties only where the lost bits are zero).
double Scaled(std::uint64_t top, bool inexact, int exponent) {
  if (inexact) top |= 1;
  return std::ldexp(static_cast<double>(top), exponent);
}

std::uint64_t Magnitude(std::int64_t v) {
  return v < 0 ? std::uint64_t(0) - std::uint64_t(v) : std::uint64_t(v);
}

}  // namespace

std::optional<int> SignOfPiMinus(Rational c, Rational r) {
  // c*pi - r has the sign of B*pi - A with B = c.num*r.den, A = r.num*c.den
  // (both denominators are positive); each product fits in 127 bits.
  Wide b = Wide(c.num) * r.den, a = Wide(r.num) * c.den;
  if (b == 0) return a > 0 ? -1 : a < 0 ? 1 : 0;
  int sign = 1;
  if (b < 0) {  // B*pi - A = -(|B|*pi - (-A))
    b = -b;
    a = -a;
    sign = -1;
  }
  if (a <= 0) return sign;
  // B*kPiBits < B*pi*2^126 < B*kPiBits + B.
  const U256 low = Times(UWide(b), kPiBits), high = Plus(low, U256::From(UWide(b)));
  const U256 scaled = ShiftLeft(U256::From(UWide(a)), kPiShift);
  if (Cmp(scaled, low) <= 0) return sign;
  if (Cmp(scaled, high) >= 0) return -sign;
  return std::nullopt;
}

std::optional<int> Compare(Rational a, Rational b) {
  // Cross products of 64-bit parts fit in 127 bits.
  const Wide l = Wide(a.num) * b.den, r = Wide(b.num) * a.den;
  return l < r ? -1 : l > r ? 1 : 0;
}

double NearestDouble(Rational v) {
  if (v.num == 0) return 0;
  if (v.num >= -kExactInteger && v.num <= kExactInteger && v.den <= kExactInteger)
    return double(v.num) / double(v.den);  // both exact: one rounding
  // |num| * 2^126 / den has at least 64 bits before the point (den < 2^63).
  std::uint64_t rest = 0;
  const U256 q = Divide(ShiftLeft(U256::From(Magnitude(v.num)), kPiShift), Magnitude(v.den), rest);
  int shift = 0;
  bool below = false;
  const std::uint64_t top = TopWord(q, shift, below);
  const double m = Scaled(top, below || rest != 0, shift - kPiShift);
  return v.num < 0 ? -m : m;
}

namespace {

// pi - kPi: pi as the unevaluated sum kPi + kPiLow holds about 107 bits.
constexpr double kPiLow = 1.2246467991473532e-16;

// v*pi for a numerator and denominator that doubles hold exactly, in
// double-double arithmetic: num*pi as an unevaluated sum (its rounding
// error from fma), divided by den with the remainder carried, then rounded
// once. The sum is within about 2^-100 of v*pi relative; where it lies that
// close to a tie between two doubles, none (the wide path decides).
std::optional<double> TimesPiInDoubles(Rational v) {
  const double n = double(v.num), d = double(v.den);
  const double high = n * kPi;                              // |n| <= 2^53: finite
  const double low = std::fma(n, kPi, -high) + n * kPiLow;  // num*pi = high + low
  const double q = high / d;
  const double rest = std::fma(-q, d, high) + low;  // high - q*d is exact
  const double tail = rest / d;
  const double r = q + tail;
  const double left = (q - r) + tail;  // what r leaves of q + tail
  // The gaps to the doubles beside r (r is finite and not 0): one unit of
  // its bit pattern either way, mirrored for a negative r.
  const auto bits = std::bit_cast<std::uint64_t>(std::fabs(r));
  const double magnitude = std::fabs(r);
  const double above = std::bit_cast<double>(bits + 1) - magnitude;
  const double below = magnitude - std::bit_cast<double>(bits - 1);
  const double up = r > 0 ? above : below, down = r > 0 ? below : above;
  const double half = (left > 0 ? up : down) / 2;
  if (std::fabs(std::fabs(left) - half) <= half * 0x1p-30) return std::nullopt;
  return r;
}

}  // namespace

std::optional<double> NearestDoubleTimesPi(Rational v) {
  if (v.num == 0) return 0.0;
  if (v.num >= -kExactInteger && v.num <= kExactInteger && v.den <= kExactInteger)
    if (const auto r = TimesPiInDoubles(v)) return r;
  const std::uint64_t num = Magnitude(v.num), den = Magnitude(v.den);
  // M = |num| * kPiBits; the true |v|*pi * 2^126 * den lies in (M, M + |num|).
  const U256 m = Times(UWide(num), kPiBits);
  std::uint64_t rest = 0;
  const U256 q = Divide(m, den, rest);
  int shift = 0;
  bool below = false;
  const std::uint64_t top = TopWord(q, shift, below);
  // The computed value rounds like the true one unless a tie between two
  // doubles lies in (M, M + |num|]. Ties sit where the 11 bits below the
  // double's last bit read 10000000000; the true value exceeds M by far
  // less than one unit of top's last bit, so only a top ending in
  // 01111111111 can be that close below one.
  if ((top & 0x7FF) == 0x3FF) {
    const U256 tie = Times(ShiftLeft(U256::From(UWide(top) + 1), shift), den);
    if (Cmp(tie, Plus(m, U256::From(num))) <= 0) return std::nullopt;
  }
  // pi is irrational: the value never ends with the bits kept.
  const double r = Scaled(top, true, shift - kPiShift);
  return v.num < 0 ? -r : r;
}

}  // namespace quelmar
