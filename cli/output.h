// SPDX-License-Identifier: GPL-3.0-or-later
// Output written straight to a file descriptor, every failure reported: a
// full disk, a closed descriptor, a broken pipe (when SIGPIPE is ignored).
#pragma once

#include <string>
#include <string_view>

namespace quelmar::cli {

class Output {
 public:
  // name: what a failed write reports as failed, e.g. "writing standard output".
  Output(int fd, std::string name) : fd_(fd), name_(std::move(name)) {}

  // Writes all of text before it returns; throws StreamError at the first
  // write that fails or writes nothing.
  void Write(std::string_view text);

  // A pipe gets a buffer of kPipeBytes, where the system allows it, so that
  // the writer waits for a slow reader less often and wakes it less often;
  // anything else, and a pipe the system will not enlarge, stays as it is.
  void EnlargePipe();
  static constexpr int kPipeBytes = 1 << 20;

 private:
  int fd_;
  std::string name_;
};

}  // namespace quelmar::cli
