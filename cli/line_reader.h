// SPDX-License-Identifier: GPL-3.0-or-later
// Input lines read straight from a file descriptor: a read error is told
// apart from the end of the input, and a line too long to take is skipped
// without ever being held in memory.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace quelmar::cli {

// The longest line taken, in bytes, not counting its "\n" or "\r\n".
inline constexpr std::size_t kMaxLineBytes = 1048576;

class LineReader {
 public:
  enum class Status { Line, TooLong, End };

  // name: what a read error reports as failed, e.g. "reading standard input".
  LineReader(int fd, std::string name);

  // The next line without its line end. A line of more than kMaxLineBytes
  // gives TooLong and an empty `line`; the bytes past the limit are read and
  // dropped up to the line's end. The last line need not end in "\n".
  // Throws StreamError when reading fails.
  Status Next(std::string& line);

  // Called before a read that would wait: no input is ready on the
  // descriptor (or its readiness cannot be told). Null for none.
  void SetBeforeWait(std::function<void()> hook) { beforeWait_ = std::move(hook); }

 private:
  bool Fill();  // false at the end of the input

  int fd_;
  std::string name_;
  std::vector<char> buffer_;
  std::size_t pos_ = 0, end_ = 0;
  std::function<void()> beforeWait_;
};

}  // namespace quelmar::cli
