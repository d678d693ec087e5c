// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a batch of typical equations for quelmar-solve, one JSON object per
// line: all six functions, both angle modes, plain and symbolic texts, and
// intervals of one to ten periods.
//   gen_batch [count] > batch.jsonl
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

int main(int argc, char** argv) {
  const long count = argc > 1 ? std::atol(argv[1]) : 1000000;
  std::mt19937_64 rng(7);
  const char* functions[] = {"sin", "cos", "tan", "cotan", "sec", "cosec"};
  const char* as[] = {"1", "2", "3", "-2", "0.5", "√2", "2√3", "-1.5", "4", "√3/2"};
  const char* bs[] = {"1", "-1", "0.5", "√3/2", "-√2/2", "0", "0.25", "2", "√3", "-3"};
  const char* ns[] = {"1", "2", "3", "-1", "0.5", "4", "1.5"};
  const char* ksDeg[] = {"0", "30", "-45", "90", "12.5"};
  const char* ksRad[] = {"0", "π/6", "-π/4", "π/2", "0.2"};
  for (long i = 0; i < count; ++i) {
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
    std::printf(
        "{\"function\": \"%s\", \"a\": \"%s\", \"b\": \"%s\", \"n\": \"%s\", \"k\": \"%s\", "
        "\"theta1\": \"%s\", \"theta2\": \"%s\", \"radians\": %s, \"precision\": %d}\n",
        functions[rng() % 6], as[rng() % 10], bs[rng() % 10], ns[rng() % 7],
        radians ? ksRad[rng() % 5] : ksDeg[rng() % 5], t1.c_str(), t2.c_str(),
        radians ? "true" : "false", static_cast<int>(rng() % 4));
  }
}
