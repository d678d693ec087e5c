// SPDX-License-Identifier: GPL-3.0-or-later
// The batch's output descriptor: a pipe is enlarged where the system allows it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "output.h"

namespace quelmar::cli {
namespace {

int PipeMaxSize() {
  std::ifstream in("/proc/sys/fs/pipe-max-size");
  int size = 0;
  in >> size;
  return size;
}

TEST(Output, PipeEnlarged) {
  if (PipeMaxSize() < Output::kPipeBytes && geteuid() != 0)
    GTEST_SKIP() << "fs.pipe-max-size is below 1 MiB";
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  Output out(fds[1], "writing the pipe");
  out.EnlargePipe();
  EXPECT_EQ(fcntl(fds[1], F_GETPIPE_SZ), Output::kPipeBytes);
  close(fds[0]);
  close(fds[1]);
}

}  // namespace
}  // namespace quelmar::cli
