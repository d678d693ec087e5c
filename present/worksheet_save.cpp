// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/worksheet_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace quelmar {

namespace {

std::string Problem(const std::string& path, const std::string& reason) {
  return "cannot write " + path + ": " + reason;
}

std::string ErrnoText() { return std::strerror(errno); }

// A temporary file beside its target, removed unless it was moved into place.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::string target) : target_(std::move(target)) {}
  ~TemporaryFile() {
    if (!path_.empty()) unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // Writes the bytes to a new file in the target's folder and flushes them
  // to the disk: empty on success, else the problem.
  std::string Write(const std::string& bytes) {
    // A fresh name with O_EXCL, created with mode 0666 so that the umask
    // applies as to any new file; a name that is taken is drawn again.
    std::random_device device;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
      char suffix[32];
      std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(device()));
      const std::string candidate = target_ + suffix;
      fd = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd >= 0)
        path_ = candidate;
      else if (errno != EEXIST)
        return Problem(target_, ErrnoText());
    }
    if (fd < 0) return Problem(target_, ErrnoText());
    // A file that is replaced keeps its permissions.
    struct stat old;
    if (stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode)) fchmod(fd, old.st_mode & 07777);
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
      const ssize_t n = ::write(fd, data, left);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        const std::string reason = n < 0 ? ErrnoText() : "write failed";
        close(fd);
        return Problem(target_, reason);
      }
      data += n;
      left -= static_cast<std::size_t>(n);
    }
    if (fsync(fd) != 0 && errno != EINVAL) {
      const std::string reason = ErrnoText();
      close(fd);
      return Problem(target_, reason);
    }
    if (close(fd) != 0) return Problem(target_, ErrnoText());
    return {};
  }

  // Moves the written file over the target.
  std::string Commit() {
    if (rename(path_.c_str(), target_.c_str()) != 0) return Problem(target_, ErrnoText());
    path_.clear();
    return {};
  }

 private:
  std::string target_;
  std::string path_;  // the temporary file while it exists
};

}  // namespace

std::string SaveWorksheetPair(const std::string& path, const WorksheetRenderer& render) {
  const std::string memoPath = MemoPathOf(path);
  TemporaryFile sheet(path), memo(memoPath);
  std::string bytes;
  if (std::string reason = render(false, bytes); !reason.empty()) return Problem(path, reason);
  if (std::string problem = sheet.Write(bytes); !problem.empty()) return problem;
  bytes.clear();
  if (std::string reason = render(true, bytes); !reason.empty()) return Problem(memoPath, reason);
  if (std::string problem = memo.Write(bytes); !problem.empty()) return problem;
  if (std::string problem = sheet.Commit(); !problem.empty()) return problem;
  if (std::string problem = memo.Commit(); !problem.empty()) {
    unlink(path.c_str());  // the sheet alone would be half the pair
    return problem;
  }
  return {};
}

std::string WorksheetText(const Worksheet& w, bool memo, WorksheetFormat format) {
  switch (format) {
    case WorksheetFormat::Latex:
      return WorksheetLatex(w, memo);
    case WorksheetFormat::Markdown:
      return WorksheetMarkdown(w, memo);
    case WorksheetFormat::JsonLines:
      return WorksheetJsonLines(w, memo);
    case WorksheetFormat::Pdf:
      break;
  }
  return {};
}

}  // namespace quelmar
