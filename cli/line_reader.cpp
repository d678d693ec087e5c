// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_reader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "stream_error.h"

namespace quelmar::cli {

namespace {
constexpr std::size_t kChunkBytes = 64 * 1024;  // one read(2)
}  // namespace

LineReader::LineReader(int fd, std::string name)
    : fd_(fd), name_(std::move(name)), buffer_(kChunkBytes) {}

bool LineReader::Fill() {
  if (beforeWait_) {
    pollfd ready{fd_, POLLIN, 0};
    if (poll(&ready, 1, 0) != 1) beforeWait_();
  }
  for (;;) {
    const ssize_t n = read(fd_, buffer_.data(), buffer_.size());
    if (n > 0) {
      pos_ = 0;
      end_ = static_cast<std::size_t>(n);
      return true;
    }
    if (n == 0) return false;
    if (errno != EINTR) throw StreamError(name_, errno);
  }
}

LineReader::Status LineReader::Next(std::string& line) {
  line.clear();
  bool any = false;      // some byte of this line was read
  bool tooLong = false;  // past the limit: the rest is dropped
  for (;;) {
    if (pos_ == end_) {
      if (!Fill()) {
        if (!any) return Status::End;
        break;
      }
    }
    any = true;
    const char* start = buffer_.data() + pos_;
    const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - pos_));
    const std::size_t n = newline ? static_cast<std::size_t>(newline - start) : end_ - pos_;
    // One byte more than the limit may be a "\r" before the "\n".
    if (!tooLong && line.size() + n > kMaxLineBytes + 1) {
      tooLong = true;
      line.clear();
    }
    if (!tooLong) line.append(start, n);
    pos_ += n;
    if (newline) {
      ++pos_;
      break;
    }
  }
  if (!tooLong && !line.empty() && line.back() == '\r') line.pop_back();
  if (tooLong || line.size() > kMaxLineBytes) {
    line.clear();
    return Status::TooLong;
  }
  return Status::Line;
}

}  // namespace quelmar::cli
