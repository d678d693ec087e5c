// SPDX-License-Identifier: GPL-3.0-or-later
// quelmar-solve's command line through its one parser.
// Input: the arguments after the program's name, separated by NUL bytes (at
// most 24 of them).
// Properties: the parser ends in a command line, or in exit code 0 with
// nothing on standard error (--help, --version), or in exit code 2 with
// exactly one line "quelmar-solve: reason"; a command line holds a precision
// of 0 to 3, and its texts are the arguments from the first text on, exactly
// as given (options end at the function name or after "--"), the first of
// them no option of the program's.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "command_line.h"
#include "output.h"

namespace {

constexpr std::size_t kMostArguments = 24;

// Options of the program that a text must never be taken for.
constexpr const char* kOptions[] = {"-h",
                                    "--help",
                                    "--version",
                                    "--radians",
                                    "--explain",
                                    "--precision",
                                    "--check",
                                    "--decimal-separator",
                                    "--thousands-separator",
                                    "--worksheet",
                                    "--seed",
                                    "--level",
                                    "--functions",
                                    "--interval",
                                    "--without-solution",
                                    "--steps",
                                    "--output"};

bool EndsWith(const std::vector<std::string>& args, const std::vector<std::string>& tail) {
  if (tail.size() > args.size()) return false;
  for (std::size_t i = 0; i < tail.size(); ++i)
    if (args[args.size() - tail.size() + i] != tail[i]) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args{""};
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      if (args.size() == kMostArguments) break;
      args.emplace_back();
    } else {
      args.back() += static_cast<char>(data[i]);
    }
  }
  std::vector<std::string> argvText{"quelmar-solve"};
  argvText.insert(argvText.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : argvText) argv.push_back(a.data());
  argv.push_back(nullptr);

  static const int devNull = open("/dev/null", O_WRONLY);
  quelmar::cli::Output out(devNull, "writing standard output");
  std::ostringstream err;
  const auto parsed =
      quelmar::cli::ParseCommandLine(static_cast<int>(argvText.size()), argv.data(), out, err);
  const std::string said = err.str();
  if (const int* code = std::get_if<int>(&parsed)) {
    if (*code == 0) {
      if (!said.empty()) std::abort();
    } else if (*code == 2) {
      if (said.rfind("quelmar-solve: ", 0) != 0 || said.find('\n') != said.size() - 1) std::abort();
    } else {
      std::abort();
    }
    return 0;
  }
  const quelmar::cli::CommandLine& line = std::get<quelmar::cli::CommandLine>(parsed);
  if (!said.empty()) std::abort();
  if (line.defaults.precision < 0 || line.defaults.precision > 3) std::abort();
  if (!EndsWith(args, line.texts)) std::abort();
  // The first text is none of the options (with or without "=value")
  // unless it follows "--"; a text that merely starts with "-" ("-1",
  // "---x") is a text.
  if (!line.texts.empty()) {
    const std::size_t first = args.size() - line.texts.size();
    const std::string& t = line.texts[0];
    const bool afterDashes = first > 0 && args[first - 1] == "--";
    for (const char* name : kOptions) {
      const std::string n = name;
      if (!afterDashes && (t == n || t.rfind(n + "=", 0) == 0)) std::abort();
    }
  }
  return 0;
}
