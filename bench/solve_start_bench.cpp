// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up cost of quelmar-solve for the requests a user types: one
// equation, the same explained, a worksheet in Markdown and one in PDF (the
// one request that loads the PDF writer's module and Qt with it). Each
// request is run --runs times (default 50), in turn with the others; printed
// are the median wall time from fork to exit and the median peak resident
// memory of each.
//   solve_start_bench [--runs N] QUELMAR_SOLVE
#include <fcntl.h>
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

struct Request {
  const char* name;
  std::vector<std::string> args;
  std::vector<double> ms = {};
  std::vector<long> peakKb = {};
};

// One run, standard input and output on /dev/null: false if it failed.
bool RunOnce(const std::string& program, const std::vector<std::string>& args, double& ms,
             long& peakKb) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return false;
  ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  peakKb = usage.ru_maxrss;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <class T>
T Median(std::vector<T> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 50;
  int i = 1;
  if (argc > 2 && std::strcmp(argv[1], "--runs") == 0) {
    runs = std::atoi(argv[2]);
    i = 3;
  }
  if (i != argc - 1 || runs < 1) {
    std::fprintf(stderr, "usage: solve_start_bench [--runs N] QUELMAR_SOLVE\n");
    return 2;
  }
  const std::string program = argv[i];
  char dir[] = "/tmp/quelmar-start-XXXXXX";
  if (!mkdtemp(dir)) return 1;
  const std::string sheet = std::string(dir) + "/s";
  const std::vector<std::string> separators = {"--decimal-separator", ".", "--thousands-separator",
                                               ","};
  std::vector<Request> requests = {
      {"one equation", {"sin", "1", "0.5", "1", "0", "0", "360"}},
      {"explained", {"--explain", "sin", "1", "0.5", "1", "0", "0", "360"}},
      {"worksheet .md", {"--worksheet", "10", "--seed", "7", "--output", sheet + ".md"}},
      {"worksheet .pdf", {"--worksheet", "10", "--seed", "7", "--output", sheet + ".pdf"}},
  };
  for (Request& r : requests) r.args.insert(r.args.begin(), separators.begin(), separators.end());
  for (int round = 0; round < runs; ++round) {
    for (Request& r : requests) {
      double ms = 0;
      long kb = 0;
      if (!RunOnce(program, r.args, ms, kb)) {
        std::fprintf(stderr, "solve_start_bench: %s failed\n", r.name);
        return 1;
      }
      r.ms.push_back(ms);
      r.peakKb.push_back(kb);
    }
  }
  for (const char* f : {"s.md", "s-memo.md", "s.pdf", "s-memo.pdf"})
    unlink((std::string(dir) + "/" + f).c_str());
  rmdir(dir);
  std::printf("quelmar-solve start to exit, %d runs each (medians):\n", runs);
  for (const Request& r : requests)
    std::printf("  %-16s %7.2f ms  %6ld KB peak\n", r.name, Median(r.ms), Median(r.peakKb));
  return 0;
}
