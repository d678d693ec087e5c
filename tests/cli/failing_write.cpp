// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the program under test: its first write to standard output
// fails with EIO, as a failing disk would, and every later write goes
// through. A program that tries a failed write again is caught writing.
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

extern "C" ssize_t write(int fd, const void* buffer, std::size_t count) {
  static bool failed = false;
  if (fd == STDOUT_FILENO && !failed) {
    failed = true;
    errno = EIO;
    return -1;
  }
  return syscall(SYS_write, fd, buffer, count);
}
