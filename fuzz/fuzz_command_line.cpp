// SPDX-License-Identifier: GPL-3.0-or-later
// quelmar-solve's command line through its one parser.
// Input: the arguments after the program's name, separated by NUL bytes (at
// most 24 of them).
// Properties: the parser ends in a command line, or in exit code 0 with
// nothing on standard error (--help, --version), or in exit code 2 with one
// line "quelmar-solve: reason", followed for a misspelt command line by the
// line that points to --help; a command line holds a precision of 0 to 3,
// and its texts are arguments as given, in their order; none of them is an
// option of the program's written in full ("--explain", "--check=x") unless
// it follows "--", and the first of them is no option at all ("-x") unless
// it is "-", an equation "-x…=…", or follows "--".
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "output.h"

namespace {

constexpr std::size_t kMostArguments = 24;

constexpr std::string_view kTryHelp = "Try 'quelmar-solve --help' for more information.\n";

// Whether `texts` are some of `args`, in the same order.
bool InOrder(const std::vector<std::string>& args, const std::vector<std::string>& texts) {
  std::size_t at = 0;
  for (const std::string& t : texts) {
    while (at < args.size() && args[at] != t) ++at;
    if (at++ >= args.size()) return false;
  }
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
      const std::size_t end = said.find('\n');
      if (said.rfind("quelmar-solve: ", 0) != 0 || end == std::string::npos) std::abort();
      const std::string_view rest = std::string_view(said).substr(end + 1);
      if (!rest.empty() && rest != kTryHelp) std::abort();
    } else {
      std::abort();
    }
    return 0;
  }
  const quelmar::cli::CommandLine& line = std::get<quelmar::cli::CommandLine>(parsed);
  if (!said.empty()) std::abort();
  if (line.defaults.precision < 0 || line.defaults.precision > 3) std::abort();
  if (!InOrder(args, line.texts)) std::abort();
  static const std::vector<std::string> options = quelmar::cli::OptionNames();
  const auto dashes = std::find(args.begin(), args.end(), "--");
  for (std::size_t i = 0; i < line.texts.size(); ++i) {
    const std::string& t = line.texts[i];
    if (dashes != args.end() && std::find(dashes + 1, args.end(), t) != args.end()) continue;
    for (const std::string& n : options)
      if (n.starts_with("--") && (t == n || t.starts_with(n + "="))) std::abort();
    if (i == 0 && t.size() > 1 && t[0] == '-' && t.find('=') == std::string::npos) std::abort();
  }
  return 0;
}
