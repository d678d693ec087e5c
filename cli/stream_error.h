// SPDX-License-Identifier: GPL-3.0-or-later
// A failure of the program's own input or output: what failed and why.
#pragma once

#include <cstring>
#include <stdexcept>
#include <string>

namespace quelmar::cli {

// what() is "<what failed>: <reason>", e.g. "writing standard output: No
// space left on device".
class StreamError : public std::runtime_error {
 public:
  StreamError(const std::string& whatFailed, const std::string& reason)
      : std::runtime_error(whatFailed + ": " + reason) {}
  // The reason from an errno value.
  StreamError(const std::string& whatFailed, int errnum)
      : StreamError(whatFailed, std::strerror(errnum)) {}
};

}  // namespace quelmar::cli
