// SPDX-License-Identifier: GPL-3.0-or-later
#include "output.h"

#include <unistd.h>

#include <cerrno>

#include "stream_error.h"

namespace quelmar::cli {

void Output::Write(std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = write(fd_, text.data(), text.size());
    if (n > 0) {
      text.remove_prefix(static_cast<std::size_t>(n));
    } else if (n == 0) {
      throw StreamError(name_, "short write");
    } else if (errno != EINTR) {
      throw StreamError(name_, errno);
    }
  }
}

}  // namespace quelmar::cli
