// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of a program against yardsticks, side by side: in each round every
// program is started once, in turn, and its wall time to exit and its peak
// resident memory are recorded. Printed are the medians of each program and,
// for each yardstick, the median of the round-by-round ratios program /
// yardstick: pairing the runs of one round keeps the ratio meaningful when
// the machine's speed drifts.
//   startup_bench [--platform NAME] [--runs N] PROGRAM NAME=YARDSTICK...
// Every program is expected to end at its first frame. The platform (default
// offscreen) is given to each as QT_QPA_PLATFORM.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Sample {
  double ms;
  long peakKb;
};

struct Program {
  std::string name, path;
  std::vector<Sample> runs = {};
};

bool RunOnce(const std::string& program, Sample& out) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return false;
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s: did not end normally (status %d)\n", program.c_str(), status);
    return false;
  }
  out.ms = std::chrono::duration<double, std::milli>(end - start).count();
  out.peakKb = usage.ru_maxrss;
  return true;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

template <class F>
double MedianOf(const std::vector<Sample>& runs, F value) {
  std::vector<double> v;
  for (const Sample& s : runs) v.push_back(value(s));
  return Median(std::move(v));
}

int Usage() {
  std::fprintf(stderr,
               "usage: startup_bench [--platform NAME] [--runs N] PROGRAM NAME=YARDSTICK...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const char* platform = "offscreen";
  int runs = 20;
  int i = 1;
  for (; i + 1 < argc && std::strncmp(argv[i], "--", 2) == 0; i += 2) {
    if (std::strcmp(argv[i], "--platform") == 0)
      platform = argv[i + 1];
    else if (std::strcmp(argv[i], "--runs") == 0)
      runs = std::atoi(argv[i + 1]);
    else
      return Usage();
  }
  if (argc - i < 2 || runs < 1) return Usage();
  std::vector<Program> programs;
  programs.push_back(Program{"quelmar", argv[i]});
  for (++i; i < argc; ++i) {
    const char* eq = std::strchr(argv[i], '=');
    if (!eq) return Usage();
    programs.push_back(Program{std::string(argv[i], std::size_t(eq - argv[i])), eq + 1});
  }
  setenv("QT_QPA_PLATFORM", platform, 1);

  for (int r = 0; r < runs; ++r) {
    for (Program& p : programs) {
      Sample s;
      if (!RunOnce(p.path, s)) return 1;
      p.runs.push_back(s);
    }
  }

  std::printf("%s, %d rounds, each program once a round in turn; medians\n", platform, runs);
  std::printf("%-14s %11s %12s\n", "", "first frame", "peak memory");
  for (const Program& p : programs)
    std::printf("%-14s %8.1f ms %9.0f KB\n", p.name.c_str(),
                MedianOf(p.runs, [](const Sample& s) { return s.ms; }),
                MedianOf(p.runs, [](const Sample& s) { return double(s.peakKb); }));
  const Program& self = programs.front();
  for (std::size_t y = 1; y < programs.size(); ++y) {
    std::vector<double> time, memory;
    for (int r = 0; r < runs; ++r) {
      time.push_back(self.runs[r].ms / programs[y].runs[r].ms);
      memory.push_back(double(self.runs[r].peakKb) / double(programs[y].runs[r].peakKb));
    }
    std::printf("%-14s %10.3fx %11.3fx\n", ("/ " + programs[y].name).c_str(),
                Median(std::move(time)), Median(std::move(memory)));
  }
  return 0;
}
