// SPDX-License-Identifier: GPL-3.0-or-later
#include "module_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quelmar::cli {

// Turns the running program's own location into module paths: ProgramDir feeds ModuleCandidates,
// and FindModule returns the first candidate that Exists accepts. Nothing is cached, so each
// lookup reads the link again.
std::string ProgramDir(std::string& problem) {
  std::string target(256, '\0');
  for (;;) {
    const ssize_t n = readlink("/proc/self/exe", target.data(), target.size());
    if (n < 0) {
      problem =
          std::string("cannot find the program's folder: /proc/self/exe: ") + std::strerror(errno);
      return {};
    }
    // readlink cuts silently and adds no terminator, so a result that fills the buffer, even one
    // that fits exactly, counts as cut off.
    if (static_cast<std::size_t>(n) < target.size()) {
      target.resize(static_cast<std::size_t>(n));
      break;
    }
    target.resize(target.size() * 2);  // cut off: try again with more room
  }
  return target.substr(0, target.rfind('/'));
}

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

std::string Beneath(std::string dir, std::string relative) {
  // Dir /opt/q/bin with "../../lib/" gives /opt/lib/; once dir has no slash left, further "../"
  // steps stay in the text.
  while (relative.rfind("../", 0) == 0 && dir.rfind('/') != std::string::npos) {
    dir.erase(dir.rfind('/'));
    relative.erase(0, 3);
  }
  return dir + "/" + relative;
}

std::vector<std::string> ModuleCandidates(const std::string& name, std::string& problem) {
  const std::string dir = ProgramDir(problem);
  if (!problem.empty()) return {};
  return {dir + "/" + name, Beneath(dir, QUELMAR_MODULE_DIR_FROM_PROGRAM "/") + name};
}

std::string FindModule(const std::string& name) {
  std::string problem;
  for (const std::string& c : ModuleCandidates(name, problem))
    if (Exists(c)) return c;
  return {};
}

}  // namespace quelmar::cli
