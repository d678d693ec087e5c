// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the program under test: operator new fails with
// std::bad_alloc for every request of QUELMAR_FAIL_NEW_FROM bytes or more,
// as it does when memory runs out, and allocates as usual below that.
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {
std::size_t FailFrom() {
  static const std::size_t from = [] {
    const char* v = std::getenv("QUELMAR_FAIL_NEW_FROM");
    return v ? static_cast<std::size_t>(std::strtoull(v, nullptr, 10)) : SIZE_MAX;
  }();
  return from;
}
}  // namespace

void* operator new(std::size_t size) {
  if (size >= FailFrom()) throw std::bad_alloc();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
