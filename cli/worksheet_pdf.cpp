// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet_pdf.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "ui/worksheet_pdf_entry.h"

namespace quelmar::cli {

namespace {

// The folder of the running program, from the kernel's link to it: no
// argument or environment variable decides where the module comes from.
std::string ProgramDir(std::string& problem) {
  std::string target(256, '\0');
  for (;;) {
    const ssize_t n = readlink("/proc/self/exe", target.data(), target.size());
    if (n < 0) {
      problem =
          std::string("cannot find the program's folder: /proc/self/exe: ") + std::strerror(errno);
      return {};
    }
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

// dir/relative with the relative path's leading ".." steps taken, so that
// a message names /usr/lib/..., not /usr/bin/../lib/...
std::string Beneath(std::string dir, std::string relative) {
  while (relative.rfind("../", 0) == 0 && dir.rfind('/') != std::string::npos) {
    dir.erase(dir.rfind('/'));
    relative.erase(0, 3);
  }
  return dir + "/" + relative;
}

}  // namespace

std::string WriteWorksheetPdfWith(const std::vector<std::string>& candidates,
                                  const Worksheet& worksheet, const std::string& path) {
  // The module is loaded once and never unloaded: the Qt application it
  // makes lives on. dlopen is called on the exact path, so that a failure
  // names the file that was tried.
  static WriteWorksheetPdfFn write = nullptr;
  if (!write) {
    std::string tried;
    for (const std::string& candidate : candidates) {
      if (!Exists(candidate)) {
        tried += (tried.empty() ? "" : " nor ") + candidate;
        continue;
      }
      // The first file that exists is the module: a broken one is
      // reported, not passed over for another elsewhere.
      void* handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (!handle) return std::string("cannot load the PDF writer: ") + dlerror();
      write = reinterpret_cast<WriteWorksheetPdfFn>(dlsym(handle, kWorksheetPdfEntryPoint));
      if (!write) {
        dlclose(handle);
        return "cannot load the PDF writer: " + candidate + " has no " + kWorksheetPdfEntryPoint;
      }
      break;
    }
    if (!write) return "cannot load the PDF writer: no file " + tried;
  }
  char* problem = nullptr;
  if (write(&worksheet, path.c_str(), &problem) == 0) return {};
  const std::unique_ptr<char, decltype(&std::free)> owned(problem, &std::free);
  return problem ? std::string(problem) : std::string("the PDF writer failed: out of memory");
}

std::string WriteWorksheetPdf(const Worksheet& worksheet, const std::string& path) {
  std::string problem;
  const std::string dir = ProgramDir(problem);
  if (!problem.empty()) return problem;
  return WriteWorksheetPdfWith(
      {dir + "/" + kWorksheetPdfModuleName,
       Beneath(dir, QUELMAR_MODULE_DIR_FROM_PROGRAM "/") + kWorksheetPdfModuleName},
      worksheet, path);
}

}  // namespace quelmar::cli
