// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/exact_text.h"

#include <cstdint>

#include "present/messages.h"

namespace quelmar {

namespace {

// "p/r" of a fraction, or "p" for a whole number.
std::string FractionText(std::int64_t num, std::int64_t den) {
  std::string out = std::to_string(num);
  if (den != 1) out += "/" + std::to_string(den);
  return out;
}

}  // namespace

std::string PiText(Rational v) {
  if (v.num == 0) return "0";
  const std::int64_t p = v.num < 0 ? -v.num : v.num;
  std::string out = v.num < 0 ? "-" : "";
  if (p != 1) out += std::to_string(p);
  out += "π";
  if (v.den != 1) out += "/" + std::to_string(v.den);
  return out;
}

std::string DegreeText(Rational v) {
  const Rational d = Times(v, Rational{180, 1}).value_or(Rational{0, 1});
  return FractionText(d.num, d.den) + std::string(kDegreeMark);
}

bool WholeDegrees(Rational v) {
  const auto d = Times(v, Rational{180, 1});
  return d && d->den == 1;
}

std::string SurdText(Surd s) {
  if (s.num == 0) return "0";
  if (s.den == 0) return s.num < 0 ? "-∞" : "∞";
  const int p = s.num < 0 ? -s.num : s.num;
  std::string out = s.num < 0 ? "-" : "";
  if (s.root == 1 || p != 1) out += std::to_string(p);
  if (s.root != 1) out += "√" + std::to_string(s.root);
  if (s.den != 1) out += "/" + std::to_string(s.den);
  return out;
}

}  // namespace quelmar
