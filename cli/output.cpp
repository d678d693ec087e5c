// SPDX-License-Identifier: GPL-3.0-or-later
#include "output.h"

#include <fcntl.h>
#include <sys/stat.h>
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

void Output::EnlargePipe() {
  struct stat st {};
  if (fstat(fd_, &st) != 0 || !S_ISFIFO(st.st_mode)) return;
  if (fcntl(fd_, F_GETPIPE_SZ) >= kPipeBytes) return;
  // Refused beyond the user's limit (fs.pipe-max-size): the pipe works as it was.
  fcntl(fd_, F_SETPIPE_SZ, kPipeBytes);
}

}  // namespace quelmar::cli
