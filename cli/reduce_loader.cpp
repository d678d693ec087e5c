// SPDX-License-Identifier: GPL-3.0-or-later
#include "reduce_loader.h"

#include <dlfcn.h>

#include <iostream>

#include "module_path.h"
#include "reduce/reduce_entry.h"

namespace quelmar::cli {

// Resolves the reducer's entry point and calls it for each line. Both outcomes of the load are
// kept in statics, so it is tried once; the handle is not closed, which keeps the pointer valid.
Reduction ReduceThroughModule(std::string_view line, const NumberFormat& format,
                              const EquationContext& context) {
  static ReduceEntryFn reduce = nullptr;
  static bool failed = false;
  if (!reduce && !failed) {
    const std::string path = FindModule(kReduceModuleName);
    void* handle = path.empty() ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle) reduce = reinterpret_cast<ReduceEntryFn>(dlsym(handle, kReduceEntryPoint));
    if (!reduce) {
      failed = true;
      std::cerr << "quelmar-solve: cannot load the reducer " << kReduceModuleName
                << (path.empty() ? ": not found" : std::string(": ") + dlerror()) << "\n";
    }
  }
  Reduction out;
  // A nonzero return drops whatever was written to out; a default Reduction goes back instead.
  if (reduce && reduce(line.data(), line.size(), &format, &context, &out) != 0) return {};
  return out;
}

}  // namespace quelmar::cli
