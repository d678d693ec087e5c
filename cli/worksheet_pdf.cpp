// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet_pdf.h"

#include <dlfcn.h>

#include <cstdlib>
#include <memory>

#include "module_path.h"
#include "ui/worksheet_pdf_entry.h"

namespace quelmar::cli {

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
  const std::vector<std::string> candidates = ModuleCandidates(kWorksheetPdfModuleName, problem);
  if (!problem.empty()) return problem;
  return WriteWorksheetPdfWith(candidates, worksheet, path);
}

}  // namespace quelmar::cli
