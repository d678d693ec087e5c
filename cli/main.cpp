// SPDX-License-Identifier: GPL-3.0-or-later
// quelmar-solve: the calculator's solve request from the command line, for
// one equation or a batch of JSON Lines on standard input.
#include <fcntl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <iostream>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "batch.h"
#include "explain_output.h"
#include "input/number_format.h"
#include "line_reader.h"
#include "options.h"
#include "output.h"
#include "present/messages.h"
#include "regional/system_number_format.h"
#include "request.h"
#include "solver/solve_core.h"
#include "stream_error.h"
#include "version.h"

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

int SolveOne(const std::vector<std::string>& p, const Request& options,
             const quelmar::NumberFormat& format, quelmar::cli::Output& out) {
  Request r = options;
  r.function = p[0];
  for (int i = 0; i < 6; ++i) r.texts[i] = p[i + 1];
  const Outcome o = quelmar::cli::Run(r, format);
  const std::string results =
      "Principal solution: " + o.principal + "\nInterval solutions: " + o.interval + "\n";
  switch (o.kind) {
    case Outcome::Kind::Solved:
      out.Write(results);
      if (o.explanation) out.Write(quelmar::cli::ExplanationText(*o.explanation));
      return 0;
    case Outcome::Kind::InputError:
      std::cerr << quelmar::kInvalidDataTitle << ": " << o.message << '\n';
      return 1;
    case Outcome::Kind::NoSolution:
      out.Write(std::string(quelmar::kNoSolutionText) + "\n");
      if (o.explanation) out.Write(quelmar::cli::ExplanationText(*o.explanation));
      return 1;
    case Outcome::Kind::Fault:
      std::cerr << o.message << '\n';
      out.Write(results);
      return 1;
  }
  return 1;
}

// The separator given by `option`, into `out`; false after a usage message.
bool TakeSeparator(const char* option, const std::optional<std::string>& value, char& out) {
  if (!value) return true;
  const auto separator = quelmar::cli::SeparatorFromArgument(option, *value);
  if (const auto* problem = std::get_if<std::string>(&separator)) {
    std::cerr << *problem << '\n';
    return false;
  }
  out = std::get<char>(separator);
  return true;
}

int Main(int argc, char** argv, quelmar::cli::Output& out) {
  const quelmar::cli::Arguments args = quelmar::cli::SplitArguments(argc, argv);

  CLI::App app{"Solves a*f(n*theta + k) = b for f one of " + quelmar::cli::FunctionList() +
                   ", and lists the\n"
                   "solutions in [theta1; theta2], exactly as the Quelmar window does.\n\n"
                   "  quelmar-solve [OPTIONS] FUNCTION A B N K THETA1 THETA2\n"
                   "  quelmar-solve [OPTIONS] < equations.jsonl\n",
               "quelmar-solve"};
  app.footer(
      "Options come before FUNCTION; every argument after it is a parameter text.\n"
      "With no equation on the command line, reads one JSON object per line from standard "
      "input,\ne.g. {\"function\": \"sin\", \"a\": \"2\", \"b\": \"1\", \"n\": \"1\", \"k\": "
      "\"0\", \"theta1\": \"0\", \"theta2\": \"360\"},\noptionally with \"radians\" and "
      "\"precision\", and writes one JSON object per line.\nParameter texts take plain numbers "
      "and the forms π, 2π/3, -√3/2, ...\nExit codes: 0 solved, 1 no solution, input error or "
      "fault, 2 wrong usage, 3 reading or writing failed.");
  bool radians = false;
  bool explain = false;
  std::string unused;
  app.add_flag("--radians", radians,
               "k, theta1, theta2 and the results in radians (default degrees)");
  app.add_flag("--explain", explain,
               "also the general solution, its exact values and the steps (or why there is "
               "no solution)");
  // The valued options are read by SplitArguments; they are declared here
  // for the help text only.
  app.add_option("--precision", unused, "decimal digits of the results, 0 to 3 (default 3)");
  app.add_option("--decimal-separator", unused, "one character (default: from the locale)");
  app.add_option("--thousands-separator", unused, "one character (default: from the locale)");
  app.set_version_flag("--version", "quelmar-solve " + std::string(quelmar::kShortVersion));

  std::vector<const char*> cliArgs{argv[0]};
  for (const std::string& f : args.flags) cliArgs.push_back(f.c_str());
  try {
    app.parse(static_cast<int>(cliArgs.size()), const_cast<char**>(cliArgs.data()));
  } catch (const CLI::ParseError& e) {
    std::ostringstream help;
    const int code = app.exit(e, help, std::cerr);
    out.Write(help.str());
    return code == 0 ? 0 : kUsageError;
  }

  Request defaults;
  defaults.radians = radians;
  if (args.precision) {
    const auto precision = quelmar::cli::PrecisionFromArgument(*args.precision);
    if (!precision) {
      std::cerr << quelmar::cli::kPrecisionUsage << '\n';
      return kUsageError;
    }
    defaults.precision = *precision;
  }
  defaults.explain = explain;

  quelmar::NumberFormat format = SystemNumberFormat();
  if (!TakeSeparator("--decimal-separator", args.decimalSeparator, format.decimalSeparator) ||
      !TakeSeparator("--thousands-separator", args.thousandsSeparator, format.thousandsSeparator))
    return kUsageError;
  if ((args.decimalSeparator || args.thousandsSeparator) &&
      format.decimalSeparator == format.thousandsSeparator) {
    std::cerr << "--decimal-separator and --thousands-separator cannot be the same character\n";
    return kUsageError;
  }

  const std::vector<std::string>& positionals = args.positionals;
  if (positionals.empty()) {
    quelmar::cli::LineReader in(STDIN_FILENO, "reading standard input");
    return quelmar::cli::RunBatch(in, out, defaults, format);
  }
  if (positionals.size() != 7) {
    std::cerr << "quelmar-solve: expected FUNCTION A B N K THETA1 THETA2 (7 arguments), got "
              << positionals.size() << "\nRun with --help for more information.\n";
    return kUsageError;
  }
  if (quelmar::FunctionIndex(positionals[0]) < 0) {
    std::cerr << "quelmar-solve: " << quelmar::cli::UnknownFunctionMessage(positionals[0]) << '\n';
    return kUsageError;
  }
  return SolveOne(positionals, defaults, format, out);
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
