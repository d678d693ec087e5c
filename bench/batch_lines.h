// SPDX-License-Identifier: GPL-3.0-or-later
// Typical batch lines for quelmar-solve: all six functions, both angle modes,
// plain and symbolic texts, and intervals of one to ten periods. The
// throughput benchmark writes a million of them; the tests explain a sample.
#pragma once

#include <cstdio>
#include <random>
#include <string>

namespace quelmar::bench {

// The next line of the sequence that `rng` (seeded by the caller) gives,
// without its "\n".
inline std::string BatchLine(std::mt19937_64& rng) {
  static const char* const functions[] = {"sin", "cos", "tan", "cotan", "sec", "cosec"};
  static const char* const as[] = {"1", "2", "3", "-2", "0.5", "√2", "2√3", "-1.5", "4", "√3/2"};
  static const char* const bs[] = {"1", "-1", "0.5", "√3/2", "-√2/2", "0", "0.25", "2", "√3", "-3"};
  static const char* const ns[] = {"1", "2", "3", "-1", "0.5", "4", "1.5"};
  static const char* const ksDeg[] = {"0", "30", "-45", "90", "12.5"};
  static const char* const ksRad[] = {"0", "π/6", "-π/4", "π/2", "0.2"};
  const bool radians = rng() % 2;
  const int periods = 1 + rng() % 10;
  const long start = static_cast<long>(rng() % 9) - 4;
  std::string t1, t2;
  if (radians) {
    // Whole multiples of π: "π", "-3π", or a decimal where the form has two digits.
    auto turns = [](long m) -> std::string {
      if (m == 0) return "0";
      if (m == 1) return "π";
      if (m == -1) return "-π";
      if (m >= -9 && m <= 9) return std::to_string(m) + "π";
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.17g", m * 3.141592653589793);
      return buf;
    };
    t1 = turns(start);
    t2 = turns(start + 2 * periods);
  } else {
    t1 = std::to_string(start * 360);
    t2 = std::to_string((start + periods) * 360);
  }
  // The fields are drawn in this order, one statement each, so that the
  // sequence is the same with every compiler.
  const char* function = functions[rng() % 6];
  const char* a = as[rng() % 10];
  const char* b = bs[rng() % 10];
  const char* n = ns[rng() % 7];
  const char* k = radians ? ksRad[rng() % 5] : ksDeg[rng() % 5];
  const int precision = static_cast<int>(rng() % 4);
  char line[512];
  std::snprintf(
      line, sizeof line,
      "{\"function\": \"%s\", \"a\": \"%s\", \"b\": \"%s\", \"n\": \"%s\", \"k\": \"%s\", "
      "\"theta1\": \"%s\", \"theta2\": \"%s\", \"radians\": %s, \"precision\": %d}",
      function, a, b, n, k, t1.c_str(), t2.c_str(), radians ? "true" : "false", precision);
  return line;
}

}  // namespace quelmar::bench
