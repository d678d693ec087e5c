// SPDX-License-Identifier: GPL-3.0-or-later
// A generated grid of reducible equations against exact mathematics done
// here, apart from the program: every angle that can solve them is a
// multiple of 2.5° (n ∈ {1, 2, 3}, k and the roots' angles multiples of
// 15°), and at a multiple of 15° each of the six functions has one of a
// few exact values, written here as names ("r3/2" for √3/2). A candidate θ
// solves the equation when one of its factors' functions has that factor's
// value there, and no term as written is undefined there. In degrees the
// united families must give the same set on the interval.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "reduce/reduce_equation.h"
#include "reduced_request.h"
#include "request.h"

namespace quelmar::cli {
namespace {

enum F { kSin, kCos, kTan, kCot, kSec, kCsc };
constexpr const char* kName[] = {"sin", "cos", "tan", "cot", "sec", "cosec"};

// sin(15°·j), j = 0 … 11; the second half turn is the first negated.
// a = sin 15° = (√6 − √2)/4, b = sin 75°.
const std::array<std::string, 12> kSinHalf = {"0", "a", "1/2",  "r2/2", "r3/2", "b",
                                              "1", "b", "r3/2", "r2/2", "1/2",  "a"};
// tan(15°·j), j = 0 … 11 (period 180°).
const std::array<std::string, 12> kTanTable = {"0",  "2-r3",  "r3/3", "1",  "r3",    "2+r3",
                                               "oo", "-2-r3", "-r3",  "-1", "-r3/3", "-2+r3"};

std::string Negate(const std::string& v) {
  if (v == "0" || v == "oo") return v;
  if (v[0] == '-') return v.substr(1);
  return "-" + v;
}
std::string Reciprocal(const std::string& v) {
  const bool neg = v[0] == '-';
  const std::string m = neg ? v.substr(1) : v;
  std::string r;
  if (m == "0") return "oo";
  if (m == "oo") return "0";
  if (m == "1")
    r = "1";
  else if (m == "1/2")
    r = "2";
  else if (m == "r2/2")
    r = "r2";
  else if (m == "r3/2")
    r = "2r3/3";
  else
    r = "1/" + m;
  return neg ? "-" + r : r;
}
int Mod(int a, int m) { return ((a % m) + m) % m; }
std::string SinAt(int j) {
  j = Mod(j, 24);
  return j < 12 ? kSinHalf[j] : Negate(kSinHalf[j - 12]);
}
std::string ValueAt(F f, int j) {  // f(15°·j)
  switch (f) {
    case kSin:
      return SinAt(j);
    case kCos:
      return SinAt(j + 6);
    case kTan:
      return kTanTable[Mod(j, 12)];
    case kCot:
      return kTanTable[Mod(6 - j, 12)];
    case kSec:
      return Reciprocal(SinAt(j + 6));
    case kCsc:
      return Reciprocal(SinAt(j));
  }
  return "";
}

// A factor as written and the values its roots give its function.
struct Factor {
  F f;
  std::string text;                 // "2sin(2x + 30°) − 1", "4cos²(x) − 3"
  std::vector<std::string> values;  // names of the roots
};

// The factors a function can give: linear in it with a rational root, or
// its square against a number with two surd roots.
struct Shape {
  const char* pattern;  // % stands for f(u)
  std::vector<std::string> values;
};
std::vector<Shape> ShapesOf(F f) {
  if (f == kSin || f == kCos)
    return {{"%", {"0"}},
            {"2% − 1", {"1/2"}},
            {"2% + 1", {"-1/2"}},
            {"% − 1", {"1"}},
            {"% + 1", {"-1"}},
            {"4%² − 3", {"r3/2", "-r3/2"}},
            {"2%^2 − 1", {"r2/2", "-r2/2"}},
            {"% − 2", {}}};
  if (f == kTan || f == kCot)
    return {{"%", {"0"}},
            {"% − 1", {"1"}},
            {"% + 1", {"-1"}},
            {"%² − 3", {"r3", "-r3"}},
            {"3%^2 − 1", {"r3/3", "-r3/3"}}};
  return {{"% − 1", {"1"}},  {"% + 1", {"-1"}},         {"% − 2", {"2"}},
          {"% + 2", {"-2"}}, {"%² − 2", {"r2", "-r2"}}, {"3%^2 − 4", {"2r3/3", "-2r3/3"}},
          {"2% − 1", {}}};
}

std::string Replace(std::string pattern, const std::string& by) {
  for (std::size_t at; (at = pattern.find('%')) != std::string::npos;) pattern.replace(at, 1, by);
  return pattern;
}

std::uint64_t g_seed = 12345;
std::uint32_t Next() {
  g_seed = g_seed * 6364136223846793005ULL + 1442695040888963407ULL;
  return static_cast<std::uint32_t>(g_seed >> 33);
}

// An exact family's degrees ("45/2°", "180°") in units of 2.5°, or none
// when it is no whole number of them.
std::optional<long> Units(const std::string& text) {
  const std::string t = text.substr(0, text.find("°"));
  const std::size_t slash = t.find('/');
  // "45/2" or a decimal such as "52.5", both exact in a double here.
  const double degrees = slash == std::string::npos
                             ? std::strtod(t.c_str(), nullptr)
                             : std::strtod(t.substr(0, slash).c_str(), nullptr) /
                                   std::strtod(t.substr(slash + 1).c_str(), nullptr);
  const double units = degrees / 2.5;
  if (std::abs(units - std::round(units)) > 1e-9) return std::nullopt;
  return std::lround(units);
}

// "22.5", "-90": 2.5°·t as the interval field writes it.
std::string Degrees(int t) {
  const int tenths = t * 25;  // 2.5° in tenths of a degree
  std::string s = std::to_string(tenths / 10);
  if (tenths % 10 != 0) s = (tenths < 0 && tenths / 10 == 0 ? "-" : "") + s + ".5";
  return s + "°";
}

// i·π/2 as a bound text: "0", "π/2", "-π", "5π/2".
std::string HalfTurns(int i) {
  if (i == 0) return "0";
  if (i % 2 != 0) return (i == 1 ? "" : i == -1 ? "-" : std::to_string(i)) + "π/2";
  const int h = i / 2;
  return (h == 1 ? "" : h == -1 ? "-" : std::to_string(h)) + "π";
}

TEST(ReduceGrid, MatchesExactMathematics) {
  SetReducer(&ReduceEquation);
  const int ns[] = {1, 2, 3};
  const int ks[] = {0, 15, 30, 45, 60, 90, -30, 120};  // degrees
  const int bounds[][2] = {{0, 360}, {-180, 180}, {0, 720}, {90, 450}, {-90, 0}};
  int cases = 0, differ = 0, refused = 0, familyCases = 0, familiesDiffer = 0;
  std::string firstDiffer, firstFamilies;
  while (cases < 6000) {
    const int n = ns[Next() % 3], k = ks[Next() % 8];
    const auto& b = bounds[Next() % 5];
    const bool radians = Next() % 3 == 0;
    // The argument as typed.
    std::string u = (n == 1 ? std::string("x") : std::to_string(n) + "x");
    if (k != 0) {
      std::string kt;
      if (radians) {
        // k° = k/180·π in lowest terms.
        int p = std::abs(k), q = 180;
        for (int g = p; g > 1; --g)
          if (p % g == 0 && q % g == 0) {
            p /= g;
            q /= g;
            break;
          }
        kt = (p == 1 ? "" : std::to_string(p)) + "π" + (q == 1 ? "" : "/" + std::to_string(q));
      } else {
        kt = std::to_string(std::abs(k)) + "°";
      }
      u = "(" + u + (k < 0 ? " − " : " + ") + kt + ")";
    } else {
      u = "(" + u + ")";
    }
    // One or two factors, of one function or two.
    const int count = 1 + static_cast<int>(Next() % 2);
    std::vector<Factor> factors;
    for (int i = 0; i < count; ++i) {
      const F f = static_cast<F>(Next() % 6);
      const std::vector<Shape> shapes = ShapesOf(f);
      const Shape& s = shapes[Next() % shapes.size()];
      factors.push_back({f, Replace(s.pattern, kName[f] + u), s.values});
    }
    if (count == 1 && factors[0].text.find_first_of("²^") == std::string::npos) continue;  // basic
    std::string line;
    for (const Factor& f : factors) line += "(" + f.text + ")";
    line += " = 0";
    // Where a term as written is undefined.
    bool cosNonZero = false, sinNonZero = false;
    for (const Factor& f : factors) {
      cosNonZero = cosNonZero || f.f == kTan || f.f == kSec;
      sinNonZero = sinNonZero || f.f == kCot || f.f == kCsc;
    }
    // The exact set: θ = 2.5°·t in [b0, b1], argument n·θ + k = 15°·j.
    std::vector<int> want;
    for (int t = b[0] * 2 / 5; t <= b[1] * 2 / 5; ++t) {
      const int arg = n * t * 25 + k * 10;  // tenths of a degree
      if (arg % 150 != 0) continue;
      const int j = arg / 150;
      if ((cosNonZero && ValueAt(kCos, j) == "0") || (sinNonZero && ValueAt(kSin, j) == "0"))
        continue;
      bool solves = false;
      for (const Factor& f : factors)
        for (const std::string& v : f.values) solves = solves || ValueAt(f.f, j) == v;
      if (solves) want.push_back(t);
    }
    Request r;
    r.equation = line;
    r.radians = radians;
    r.texts[4] = radians ? HalfTurns(b[0] / 90) : std::to_string(b[0]);
    r.texts[5] = radians ? HalfTurns(b[1] / 90) : std::to_string(b[1]);
    ++cases;
    r.explain = !radians;  // the families, checked in degrees
    const Outcome o = cli::Run(r, NumberFormat{});
    // The families give the same set on the interval: each value
    // base + period·m in it, once.
    if (!radians && o.explanation && o.kind == Outcome::Kind::Solved) {
      std::vector<int> fromFamilies;
      bool whole = true;
      for (const ExactFamily& f : o.explanation->exact) {
        const auto base = Units(f.base), period = Units(f.period);
        if (!base || !period || *period <= 0) {
          whole = false;
          break;
        }
        const long lo = b[0] * 2 / 5, hi = b[1] * 2 / 5;
        long v = *base - ((*base - lo) / *period + 1) * *period;
        for (; v <= hi; v += *period)
          if (v >= lo) fromFamilies.push_back(static_cast<int>(v));
      }
      std::sort(fromFamilies.begin(), fromFamilies.end());
      ++familyCases;
      if (!whole || fromFamilies != want) {
        ++familiesDiffer;
        if (firstFamilies.empty())
          firstFamilies =
              line + " on [" + r.texts[4] + ", " + r.texts[5] + "]: " + o.explanation->generalLine;
      }
    }
    std::vector<std::string> got;
    if (o.kind == Outcome::Kind::Solved && o.interval != "No solution") {
      std::string rest = o.interval;
      for (std::size_t at; (at = rest.find(" ; ")) != std::string::npos; rest.erase(0, at + 3))
        got.push_back(rest.substr(0, at));
      got.push_back(rest);
    } else if (o.kind == Outcome::Kind::InputError) {
      ++refused;
    }
    bool same = got.size() == want.size();
    for (std::size_t i = 0; same && i < got.size(); ++i) {
      if (radians) {
        const double expected = want[i] * 2.5 * 3.14159265358979323846 / 180;
        same = std::abs(std::strtod(got[i].c_str(), nullptr) - expected) < 6e-4;
      } else {
        same = got[i] == Degrees(want[i]);
      }
    }
    if (!same) {
      ++differ;
      if (firstDiffer.empty()) {
        std::string w;
        for (int t : want) w += Degrees(t) + " ";
        firstDiffer = line + " on [" + r.texts[4] + ", " + r.texts[5] + "]" +
                      (radians ? " rad" : "") + ": got \"" + o.interval + "\" " + o.message +
                      ", want " + w;
      }
    }
  }
  EXPECT_EQ(differ, 0) << "of " << cases << "; first: " << firstDiffer;
  EXPECT_EQ(refused, 0);
  EXPECT_EQ(familiesDiffer, 0) << "of " << familyCases << "; first: " << firstFamilies;
  EXPECT_GT(familyCases, 2000);
}

}  // namespace
}  // namespace quelmar::cli
