// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/theta_mapping.h"

#include <cstring>

namespace quelmar {

namespace {

// Four doubles at once; on a processor with AVX the copy of the loop built
// for it divides all four in one instruction. IEEE division is correctly
// rounded however wide the instruction, so every lane is the scalar
// quotient bit for bit.
typedef double Lanes __attribute__((vector_size(32)));
typedef long long LaneMask __attribute__((vector_size(32)));

__attribute__((target_clones("avx", "default"))) bool MapUnchecked(const double* x,
                                                                   std::size_t count, double k,
                                                                   double n, double factor,
                                                                   double* theta) {
  const Lanes kk = {k, k, k, k}, nn = {n, n, n, n}, ff = {factor, factor, factor, factor};
  LaneMask finite = {-1, -1, -1, -1};
  std::size_t i = 0;
  for (; i + 4 <= count; i += 4) {
    Lanes v;
    std::memcpy(&v, x + i, sizeof v);
    // A fault shows as a value that is not finite: t - t is 0 only for a
    // finite t (NaN for an infinity or a NaN).
    const Lanes t = ((v - kk) / nn) / ff;
    finite &= (t - t) == Lanes{};
    std::memcpy(theta + i, &t, sizeof t);
  }
  bool allFinite = finite[0] && finite[1] && finite[2] && finite[3];
  for (; i < count; ++i) {
    theta[i] = ((x[i] - k) / n) / factor;  // as above
    allFinite = allFinite && std::isfinite(theta[i]);
  }
  return allFinite;
}

}  // namespace

// Method: the list is mapped with plain operators, then tested once.
//
// Every fault of the checked operations gives an infinite or NaN result
// (arith.h), and a non-finite x - k or (x - k) / n stays non-finite through
// the division that follows it, by a finite n or by the finite, nonzero
// AngleFactor. So a value that comes out finite was reached without a fault,
// and is the checked operations' value bit for bit. Only when the list holds
// a value that is not finite is it mapped again, value by value, with the
// checked operations, which raise the fault where the checked loop would.
void ThetasOfX(const double* x, std::size_t count, double k, double n, bool radians,
               double* theta) {
  if (MapUnchecked(x, count, k, n, AngleFactor(radians), theta)) return;
  for (std::size_t i = 0; i < count; ++i) theta[i] = ThetaOfX(x[i], k, n, radians);
}

}  // namespace quelmar
