// SPDX-License-Identifier: GPL-3.0-or-later
// quelmar-solve: the calculator's solve request from the command line, for
// one equation or a batch of JSON Lines on standard input.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <new>
#include <string>
#include <variant>
#include <vector>

#include "batch.h"
#include "check_output.h"
#include "command_line.h"
#include "explain_output.h"
#include "input/number_format.h"
#include "line_reader.h"
#include "options.h"
#include "output.h"
#include "present/messages.h"
#include "present/results_text.h"
#include "reduce_loader.h"
#include "reduced_request.h"
#include "regional/system_number_format.h"
#include "request.h"
#include "solver/function_table.h"
#include "stream_error.h"

namespace {

using quelmar::cli::Outcome;
using quelmar::cli::Request;

constexpr int kUsageError = 2;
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
  if ((line.decimalSeparator || line.thousandsSeparator) &&
      format.decimalSeparator == format.thousandsSeparator) {
    std::cerr << "quelmar-solve: --decimal-separator and --thousands-separator cannot be the "
                 "same character\n";
    return kUsageError;
  }

  if (line.worksheet.asked) {
    if (!line.texts.empty()) {
      std::cerr << "quelmar-solve: --worksheet takes no equation\n";
      return kUsageError;
    }
    return quelmar::cli::RunWorksheet(line.worksheet, out);
  }
  if (line.Batch()) {
    if (isatty(STDIN_FILENO) == 1)
      std::cerr << "quelmar-solve: reading JSON lines from the terminal; Ctrl+D ends, --help "
                   "shows the keys\n";
    quelmar::cli::LineReader in(STDIN_FILENO, "reading standard input");
    return quelmar::cli::RunBatch(in, out, line.defaults, format);
  }
  const std::vector<std::string>& texts = line.texts;
  // "-" stands for standard input only alone.
  if (texts.size() != 7 && (texts.size() < 1 || texts.size() > 3 || texts[0] == "-")) {
    std::cerr << "quelmar-solve: expected FUNCTION A B N K THETA1 THETA2 (7 arguments), "
                 "EQUATION [INTERVAL] (1 or 2) or EQUATION THETA1 THETA2 (3 arguments), got "
              << texts.size() << "\n";
    return kUsageError;
  }
  if (texts.size() == 7 && !quelmar::FindFunction(texts[0])) {
    std::cerr << "quelmar-solve: "
              << quelmar::cli::OneLine(quelmar::cli::UnknownFunctionMessage(texts[0])) << '\n';
    return kUsageError;
  }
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
