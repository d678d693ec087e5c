// SPDX-License-Identifier: GPL-3.0-or-later
// Double-precision arctangent, following the fdlibm algorithm; its method
// and coefficients come from fdlibm's s_atan.c, which carries this notice:
//
//   Copyright (C) 1993 by Sun Microsystems, Inc. All rights reserved.
//
//   Developed at SunSoft, a Sun Microsystems, Inc. business.
//   Permission to use, copy, modify, and distribute this
//   software is freely granted, provided that this notice
//   is preserved.
//
// Method
//   1. Reduce |x| to a small argument t using atan(x) = atan(c) + atan(t)
//      for a few breakpoints c:
//
//      range of |x|              id   c      t                    atan(c)
//      [0, 7/16)                 -1   0      x                    0
//      [7/16, 11/16)              0   1/2    (2x - 1) / (2 + x)   atan(1/2)
//      [11/16, 19/16)             1   1      (x - 1) / (x + 1)    atan(1) = pi/4
//      [19/16, 39/16)             2   3/2    (x - 1.5)/(1 + 1.5x) atan(3/2)
//      [39/16, 2^66)              3   inf    -1/x                 atan(inf) = pi/2
//
//   2. Approximate atan(t) on |t| < 7/16 by t - t*(t^2*P(t^2)) with an odd
//      polynomial of eleven terms, split into even and odd parts in w = t^4
//      so that the evaluation order is fixed.
//   3. Add atan(c) as a high part and a low correction (atanhi + atanlo) so
//      the sum keeps about 17 significant digits.
//
// Special cases
//   atan(+-0) = +-0; atan(NaN) = NaN; |x| >= 2^66: atan(x) = +-pi/2 rounded;
//   |x| < 2^-29: atan(x) = x (the polynomial term is below half an ulp).
//
// The breakpoints are compared on the high 32 bits of |x|, as fdlibm does.

#include "solver/fdlibm_atan.h"

#include <bit>
#include <cstdint>

namespace quelmar {

namespace {

// atan(c) for the breakpoints c = 1/2, 1, 3/2, inf: high part ...
constexpr double kAtanHi[] = {
    4.63647609000806093515e-01,  // atan(0.5)   0x3FDDAC670561BB4F
    7.85398163397448278999e-01,  // atan(1.0)   0x3FE921FB54442D18
    9.82793723247329054082e-01,  // atan(1.5)   0x3FEF730BD281F69B
    1.57079632679489655800e+00,  // atan(inf)   0x3FF921FB54442D18
};

// ... and the rounding error of the high part, added back separately.
constexpr double kAtanLo[] = {
    2.26987774529616870924e-17,  // 0x3C7A2B7F222F65E2
    3.06161699786838301793e-17,  // 0x3C81A62633145C07
    1.39033110312309984516e-17,  // 0x3C7007887AF0CBBD
    6.12323399573676603587e-17,  // 0x3C91A62633145C07
};

// Coefficients of the odd polynomial: atan(t) ~ t - t*(aT[0]*t^2 + aT[1]*t^4 + ...),
// close to the Taylor coefficients 1/3, -1/5, 1/7, ... but minimax-fitted.
constexpr double kAT[] = {
    3.33333333333329318027e-01,   // ~  1/3    0x3FD555555555550D
    -1.99999999998764832476e-01,  // ~ -1/5    0xBFC999999998EBC4
    1.42857142725034663711e-01,   // ~  1/7    0x3FC24924920083FF
    -1.11111104054623557880e-01,  // ~ -1/9    0xBFBC71C6FE231671
    9.09088713343650656196e-02,   // ~  1/11   0x3FB745CDC54C206E
    -7.69187620504482999495e-02,  // ~ -1/13   0xBFB3B0F2AF749A6D
    6.66107313738753120669e-02,   // ~  1/15   0x3FB10D66A0D03D51
    -5.83357013379057348645e-02,  // ~ -1/17   0xBFADDE2D52DEFD9A
    4.97687799461593236017e-02,   // ~  1/19   0x3FA97B4B24760DEB
    -3.65315727442169155270e-02,  // ~ -1/21   0xBFA2B4442C6A6C2F
    1.62858201153657823623e-02,   // ~  1/23   0x3F90AD3AE322DA11
};

// Thresholds on the high word of |x|.
constexpr std::uint32_t kHugeHigh = 0x44100000;  // 2^66
constexpr std::uint32_t kInfHigh = 0x7ff00000;   // exponent all ones
constexpr std::uint32_t k7Over16 = 0x3fdc0000;   // 0.4375
constexpr std::uint32_t kTinyHigh = 0x3e200000;  // 2^-29
constexpr std::uint32_t k11Over16 = 0x3fe60000;  // 0.6875
constexpr std::uint32_t k19Over16 = 0x3ff30000;  // 1.1875
constexpr std::uint32_t k39Over16 = 0x40038000;  // 2.4375

}  // namespace

double FdlibmAtan(double x) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
  const auto hx = static_cast<std::int32_t>(bits >> 32);
  const auto ix = static_cast<std::uint32_t>(hx) & 0x7fffffffu;
  const auto lx = static_cast<std::uint32_t>(bits);

  if (ix >= kHugeHigh) {
    if (ix > kInfHigh || (ix == kInfHigh && lx != 0)) return x + x;  // NaN
    return hx > 0 ? kAtanHi[3] + kAtanLo[3] : -kAtanHi[3] - kAtanLo[3];
  }

  int id;
  if (ix < k7Over16) {
    if (ix < kTinyHigh) return x;  // atan(x) rounds to x
    id = -1;
  } else {
    x = x < 0 ? -x : x;
    if (ix < k19Over16) {
      if (ix < k11Over16) {
        id = 0;
        x = (2.0 * x - 1.0) / (2.0 + x);
      } else {
        id = 1;
        x = (x - 1.0) / (x + 1.0);
      }
    } else if (ix < k39Over16) {
      id = 2;
      x = (x - 1.5) / (1.0 + 1.5 * x);
    } else {
      id = 3;
      x = -1.0 / x;
    }
  }

  const double z = x * x;
  const double w = z * z;
  const double s1 =
      z * (kAT[0] + w * (kAT[2] + w * (kAT[4] + w * (kAT[6] + w * (kAT[8] + w * kAT[10])))));
  const double s2 = w * (kAT[1] + w * (kAT[3] + w * (kAT[5] + w * (kAT[7] + w * kAT[9]))));
  if (id < 0) return x - x * (s1 + s2);
  const double r = kAtanHi[id] - ((x * (s1 + s2) - kAtanLo[id]) - x);
  return hx < 0 ? -r : r;
}

}  // namespace quelmar
