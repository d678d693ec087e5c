// SPDX-License-Identifier: GPL-3.0-or-later
// quelmar-solve: the calculator's solve request from the command line, for
// one equation or a batch of JSON Lines on standard input.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <new>
#include <string>
#include <variant>
#include <vector>

#include "batch.h"
#include "check_output.h"
#include "command_line.h"
#include "error_stream.h"
#include "explain_output.h"
#include "input/number_format.h"
#include "line_reader.h"
#include "options.h"
#include "output.h"
#include "present/messages.h"
#include "present/results_text.h"
#include "present/worksheet_text.h"
#include "reduce_loader.h"
#include "reduced_request.h"
#include "regional/system_number_format.h"
#include "request.h"
#include "solver/function_table.h"
#include "stream_error.h"

namespace {

using quelmar::cli::Outcome;
using quelmar::cli::Request;

constexpr int kStreamFailure = 3;  // reading or writing failed

// A standard descriptor closed at start gets /dev/null opened the wrong way
// round in its place, so that using it still fails as on a closed descriptor
// (EBADF), and no file the program opens later takes its number and
// receives the output meant for it.
void HoldClosedStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int held = open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
    if (held >= 0 && held != fd) {
      dup2(held, fd);
      close(held);
    }
  }
}

// SIGTERM, SIGINT and SIGHUP held back while the object lives: a worksheet
// and its memo are written whole or not at all, and a temporary file that
// a signal cut short would stay behind. A signal that came meanwhile ends
// the program as soon as they are let through again, by the signal.
class TerminationDeferred {
 public:
  TerminationDeferred() {
    sigset_t held;
    sigemptyset(&held);
    for (const int s : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&held, s);
    pthread_sigmask(SIG_BLOCK, &held, &before_);
  }
  ~TerminationDeferred() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
  TerminationDeferred(const TerminationDeferred&) = delete;
  TerminationDeferred& operator=(const TerminationDeferred&) = delete;

 private:
  sigset_t before_;
};

// The runtime folder of the Qt the PDF writer starts. Without XDG_RUNTIME_DIR
// Qt warns on standard error and makes /tmp/runtime-USER, which stays; a
// private folder (mode 0700, as Qt wants it) stands in for it while the
// object lives and is removed with it. With the variable set, or for a
// sheet that is no PDF, nothing is done.
class PdfRuntimeFolder {
 public:
  explicit PdfRuntimeFolder(const std::string& output) {
    const char* given = std::getenv("XDG_RUNTIME_DIR");
    if ((given && *given) || quelmar::WorksheetFormatOf(output) != quelmar::WorksheetFormat::Pdf)
      return;
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/quelmar-solve-XXXXXX";
    if (!mkdtemp(folder.data())) return;  // Qt's own fallback then
    folder_ = folder;
    setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
  }
  ~PdfRuntimeFolder() {
    if (folder_.empty()) return;
    unsetenv("XDG_RUNTIME_DIR");
    rmdir(folder_.c_str());
  }
  PdfRuntimeFolder(const PdfRuntimeFolder&) = delete;
  PdfRuntimeFolder& operator=(const PdfRuntimeFolder&) = delete;

 private:
  std::string folder_;
};

// FUNCTION A B N K THETA1 THETA2, or EQUATION THETA1 THETA2, EQUATION INTERVAL or
// EQUATION with the interval on the line.
int SolveOne(const std::vector<std::string>& p, const Request& options,
             const quelmar::NumberFormat& format, quelmar::cli::Output& out) {
  Request r = options;
  if (p.size() <= 3) {
    r.equation = p[0];
    if (p.size() == 2) r.interval = p[1];
    if (p.size() == 3) {
      r.texts[4] = p[1];
      r.texts[5] = p[2];
    }
  } else {
    r.function = p[0];
    for (int i = 0; i < 6; ++i) r.texts[i] = p[i + 1];
  }
  const Outcome o = quelmar::cli::Run(r, format);
  const std::string results = quelmar::ResultsText(o.principal, o.interval) + "\n";
  switch (o.kind) {
    case Outcome::Kind::Solved:
      out.Write(results);
      for (const quelmar::cli::ReducedPart& part : o.reduced)
        out.Write((part.note.empty() ? part.equation + ": " + part.interval : part.note) + "\n");
      if (!o.exactInterval.empty()) out.Write("Exact solutions: " + o.exactInterval + "\n");
      if (o.explanation) out.Write(quelmar::cli::ExplanationText(*o.explanation));
      if (o.check) out.Write(quelmar::cli::CheckText(*o.check));
      return 0;
    case Outcome::Kind::InputError:
      std::cerr << quelmar::kInvalidDataTitle << ": " << o.message << '\n';
      return 1;
    case Outcome::Kind::NoSolution:
      out.Write(std::string(quelmar::kNoSolutionText) + "\n");
      for (const quelmar::cli::ReducedPart& part : o.reduced) out.Write(part.note + "\n");
      if (o.explanation) out.Write(quelmar::cli::ExplanationText(*o.explanation));
      if (o.check) out.Write(quelmar::cli::CheckText(*o.check));
      return 1;
    case Outcome::Kind::Fault:
      std::cerr << o.message << '\n';
      out.Write(results);
      return 1;
  }
  return 1;
}

int Main(int argc, char** argv, quelmar::cli::Output& out) {
  quelmar::cli::SetReducer(&quelmar::cli::ReduceThroughModule);
  const auto parsed = quelmar::cli::ParseCommandLine(argc, argv, out, std::cerr);
  if (const int* code = std::get_if<int>(&parsed)) return *code;
  const quelmar::cli::CommandLine& line = std::get<quelmar::cli::CommandLine>(parsed);

  const quelmar::NumberFormat format = line.Format(SystemNumberFormat);
  if (line.worksheet.asked) {
    const TerminationDeferred whole;
    const PdfRuntimeFolder runtime(line.worksheet.output);
    return quelmar::cli::RunWorksheet(line.worksheet, out);
  }
  if (line.Batch()) {
    if (isatty(STDIN_FILENO) == 1)
      std::cerr << "quelmar-solve: reading JSON lines from the terminal; Ctrl+D ends, --help "
                   "shows the keys\n";
    quelmar::cli::LineReader in(STDIN_FILENO, "reading standard input");
    return quelmar::cli::RunBatch(in, out, line.defaults, format);
  }
  std::vector<std::string> texts = line.texts;
  // The locale's own decimal character, where it is more than the byte the
  // reader takes (the Arabic "٫" for ","), stands for that byte: it is what a
  // user of the locale types. A separator given as an option replaces the
  // locale's, this character with it.
  if (const std::string own = LocaleDecimalText(); !own.empty() && !line.decimalSeparator)
    for (std::string& t : texts)
      for (std::size_t at = t.find(own); at != std::string::npos; at = t.find(own, at + 1))
        t.replace(at, own.size(), 1, format.decimalSeparator);
  return SolveOne(texts, line.defaults, format, out);
}

// Standard error, without allocating: also for running out of memory.
void ReportFailure(const char* message) {
  const std::string_view parts[] = {"quelmar-solve: ", message, "\n"};
  for (std::string_view p : parts) {
    while (!p.empty()) {
      const ssize_t n = write(STDERR_FILENO, p.data(), p.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return;  // nowhere left to report to
      p.remove_prefix(static_cast<std::size_t>(n));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  HoldClosedStandardDescriptors();
  quelmar::cli::EscapeControlCharacters(std::cerr);
  try {
    quelmar::cli::Output out(STDOUT_FILENO, "writing standard output");
    return Main(argc, argv, out);
  } catch (const quelmar::cli::StreamError& e) {
    ReportFailure(e.what());
  } catch (const std::bad_alloc&) {
    ReportFailure("allocating memory: out of memory");
  }
  return kStreamFailure;
}
