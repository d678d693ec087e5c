// SPDX-License-Identifier: GPL-3.0-or-later
// quelmar-solve: the calculator's solve request from the command line, for
// one equation or a batch of JSON Lines on standard input.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "batch.h"
#include "input/number_format.h"
#include "input/utf8.h"
#include "present/messages.h"
#include "regional/system_number_format.h"
#include "request.h"
#include "solver/solve_core.h"
#include "version.h"

namespace {

using quelmar::cli::Outcome;
using quelmar::cli::Request;

constexpr int kUsageError = 2;

// Parameter texts such as "-√3/2" or "-1" must not be taken for options, so
// only the program's own options go to the option parser; every other
// argument (and everything after "--") is a positional text.
void SplitArguments(int argc, char** argv, std::vector<std::string>& options,
                    std::vector<std::string>& positionals) {
  static const char* const kValued[] = {"--precision", "--decimal-separator",
                                        "--thousands-separator"};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--") {
      positionals.insert(positionals.end(), argv + i + 1, argv + argc);
      return;
    }
    if (std::find(std::begin(kValued), std::end(kValued), arg) != std::end(kValued)) {
      options.push_back(arg);
      if (i + 1 < argc) options.push_back(argv[++i]);
      continue;
    }
    // Flags, "--name=value" and unknown "--words" go to the parser, which
    // rejects what it does not know; "-1" and "-√3/2" are texts.
    if (arg == "-h" || (arg.rfind("--", 0) == 0 && arg.size() > 2))
      options.push_back(arg);
    else
      positionals.push_back(arg);
  }
}

// One character, reduced to its separator byte like a locale's separator.
bool SeparatorFromArgument(const std::string& text, char& out) {
  const auto cps = quelmar::DecodeUtf8(text);
  if (!cps || cps->size() != 1) return false;
  const char b = quelmar::DeriveSeparator(text, '\0');  // '\0': no one-byte form
  if (b == '\0') return false;
  out = b;
  return true;
}

int SolveOne(const std::vector<std::string>& p, const Request& options,
             const quelmar::NumberFormat& format) {
  Request r = options;
  r.function = p[0];
  for (int i = 0; i < 6; ++i) r.texts[i] = p[i + 1];
  const Outcome o = quelmar::cli::Run(r, format);
  switch (o.kind) {
    case Outcome::Kind::Solved:
      std::cout << "Principal solution: " << o.principal << "\nInterval solutions: " << o.interval
                << '\n';
      return 0;
    case Outcome::Kind::InputError:
      std::cerr << quelmar::kInvalidDataTitle << ": " << o.message << '\n';
      return 1;
    case Outcome::Kind::NoSolution:
      std::cout << quelmar::kNoSolutionText << '\n';
      return 1;
    case Outcome::Kind::Fault:
      std::cerr << o.message << '\n';
      std::cout << "Principal solution: " << o.principal << "\nInterval solutions: " << o.interval
                << '\n';
      return 1;
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> options, positionals;
  SplitArguments(argc, argv, options, positionals);

  CLI::App app{
      "Solves a*f(n*theta + k) = b for f one of sin, cos, tan, cotan, sec, cosec, and lists the\n"
      "solutions in [theta1; theta2], exactly as the Quelmar window does.\n\n"
      "  quelmar-solve [OPTIONS] FUNCTION A B N K THETA1 THETA2\n"
      "  quelmar-solve [OPTIONS] < equations.jsonl\n",
      "quelmar-solve"};
  app.footer(
      "With no equation on the command line, reads one JSON object per line from standard "
      "input,\ne.g. {\"function\": \"sin\", \"a\": \"2\", \"b\": \"1\", \"n\": \"1\", \"k\": "
      "\"0\", \"theta1\": \"0\", \"theta2\": \"360\"},\noptionally with \"radians\" and "
      "\"precision\", and writes one JSON object per line.\nParameter texts take plain numbers "
      "and the forms π, 2π/3, -√3/2, ...\nExit codes: 0 solved, 1 no solution, input error or "
      "fault, 2 wrong usage.");
  bool radians = false;
  int precision = 3;
  std::string decimal, thousands;
  app.add_flag("--radians", radians,
               "k, theta1, theta2 and the results in radians (default degrees)");
  app.add_option("--precision", precision, "decimal digits of the results, 0 to 3 (default 3)")
      ->check(CLI::Range(0, 3))
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  // A later occurrence of an option overrides an earlier one.
  app.add_option("--decimal-separator", decimal, "one character (default: from the locale)")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.add_option("--thousands-separator", thousands, "one character (default: from the locale)")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.set_version_flag("--version", "quelmar-solve " + std::string(quelmar::kShortVersion));

  std::vector<const char*> args{argv[0]};
  for (const std::string& o : options) args.push_back(o.c_str());
  try {
    app.parse(static_cast<int>(args.size()), const_cast<char**>(args.data()));
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e);
    return code == 0 ? 0 : kUsageError;
  }

  quelmar::NumberFormat format = SystemNumberFormat();
  if (!decimal.empty() && !SeparatorFromArgument(decimal, format.decimalSeparator)) {
    std::cerr << "--decimal-separator takes one character\n";
    return kUsageError;
  }
  if (!thousands.empty() && !SeparatorFromArgument(thousands, format.thousandsSeparator)) {
    std::cerr << "--thousands-separator takes one character\n";
    return kUsageError;
  }

  Request defaults;
  defaults.radians = radians;
  defaults.precision = precision;

  if (positionals.empty()) {
    // Standard input and output through the C++ streams alone, unsynchronised
    // with C stdio: several times faster for long batches.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    return quelmar::cli::RunBatch(std::cin, std::cout, defaults, format);
  }
  if (positionals.size() != 7) {
    std::cerr << "quelmar-solve: expected FUNCTION A B N K THETA1 THETA2 (7 arguments), got "
              << positionals.size() << "\nRun with --help for more information.\n";
    return kUsageError;
  }
  if (quelmar::FunctionIndex(positionals[0]) < 0) {
    std::cerr << "quelmar-solve: unknown function \"" << positionals[0]
              << "\" (sin, cos, tan, cotan, sec, cosec)\n";
    return kUsageError;
  }
  return SolveOne(positionals, defaults, format);
}
