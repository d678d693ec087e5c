// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of two programs side by side: each is started `runs` times,
// alternately, and its wall time to exit and its peak resident memory are
// recorded; the medians and their ratios are printed.
//   startup_bench BASELINE PROGRAM [runs]
// Both programs are expected to end at their first frame.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Sample {
  double ms;
  long peakKb;
};

bool RunOnce(const char* program, Sample& out) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return false;
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s: did not end normally (status %d)\n", program, status);
    return false;
  }
  out.ms = std::chrono::duration<double, std::milli>(end - start).count();
  out.peakKb = usage.ru_maxrss;
  return true;
}

template <class T>
T Median(std::vector<T> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: startup_bench BASELINE PROGRAM [runs]\n");
    return 2;
  }
  const int runs = argc > 3 ? std::atoi(argv[3]) : 20;
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::vector<double> ms[2];
  std::vector<long> kb[2];
  for (int i = 0; i < runs; ++i) {
    for (int p = 0; p < 2; ++p) {
      Sample s;
      if (!RunOnce(argv[1 + p], s)) return 1;
      ms[p].push_back(s.ms);
      kb[p].push_back(s.peakKb);
    }
  }
  const double t0 = Median(ms[0]), t1 = Median(ms[1]);
  const long m0 = Median(kb[0]), m1 = Median(kb[1]);
  std::printf("%-12s %10s %12s\n", "", "first frame", "peak memory");
  std::printf("%-12s %8.1f ms %9ld KB\n", "empty window", t0, m0);
  std::printf("%-12s %8.1f ms %9ld KB\n", "quelmar", t1, m1);
  std::printf("%-12s %10.2fx %11.2fx\n", "ratio", t1 / t0, double(m1) / double(m0));
  return 0;
}
