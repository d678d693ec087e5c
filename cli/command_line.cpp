// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <memory>
#include <ostream>
#include <sstream>
#include <string_view>

#include "options.h"
#include "version.h"

namespace quelmar::cli {
namespace {

constexpr int kUsageError = 2;

// The usage block of --help, within 80 columns: both forms, then (after
// CLI11's list of options) every key a batch line may hold.
constexpr const char* kUsage =
    "Usage: quelmar-solve [OPTIONS] FUNCTION A B N K THETA1 THETA2\n"
    "       quelmar-solve [OPTIONS] EQUATION THETA1 THETA2\n"
    "       quelmar-solve [OPTIONS] [-] < equations.jsonl\n"
    "\n"
    "Solves a*f(n*theta + k) = b, f one of sin, cos, tan, cotan, sec, cosec, and\n"
    "lists the solutions in [theta1; theta2], exactly as the Quelmar window does.\n"
    "Options come before FUNCTION; from FUNCTION on (or after \"--\") every\n"
    "argument is a parameter text: a plain number (1.5, -2e3), a fraction (1/2),\n"
    "a form such as π, 2π/3, 11π/6, -√3/2, 2√3/3 or 1/√2 (pi and sqrt may be\n"
    "typed out: 2pi/3, sqrt(3)/2), with \"-\" or U+2212 as the minus sign; k,\n"
    "theta1 and theta2 may end in \"°\" in degrees.\n"
    "EQUATION is the equation as one line, such as \"2sin(3θ+30°) = 1\" or\n"
    "\"cos(x/2 - π/4) = -1/2\": a \"°\" in it sets degrees, a π without one\n"
    "radians.\n";

constexpr const char* kFooter =
    "With no equation, or \"-\", reads one JSON object per line from standard\n"
    "input and writes one JSON object per line. The keys of a line:\n"
    "  function              sin, cos, tan, cotan, sec or cosec\n"
    "  equation              the equation as one line, for function, a, b, n, k\n"
    "  a, b, n, k            parameter texts; a missing key is an empty field\n"
    "  theta1, theta2        the interval's bounds, parameter texts\n"
    "  radians               true or false (default: --radians)\n"
    "  precision             0 to 3 (default: --precision)\n"
    "  explain               true or false (default: --explain)\n"
    "  answer                a student's answer to judge (as --check)\n"
    "\n"
    "Separators: a batch reads and writes \".\" and \",\" whatever the locale;\n"
    "one equation on the command line follows the locale, as the window does.\n"
    "--decimal-separator and --thousands-separator override both.\n"
    "\n"
    "Checking: --check or \"answer\" takes a general solution (\"30° + 360°k or\n"
    "150° + 360°k\", \"±π/3 + 2kπ\"), the solutions in the interval (\"30°, 150°\")\n"
    "or \"no solution\", and says correct, equivalent, incomplete, wrong,\n"
    "wrong_period or unreadable, with notes why.\n"
    "\n"
    "Worksheets: --worksheet N --output FILE writes N exercises and their memo\n"
    "(FILE-memo beside it), as PDF, LaTeX, Markdown or JSON lines by FILE's\n"
    "ending; the same --seed makes the same sheet. Levels: 1 f(θ) = q,\n"
    "2 a·f(θ) = b, 3 f(nθ) = q or f(θ + k) = q, 4 a·f(nθ + k) = b; a mix\n"
    "such as --level 1:4,2:4,3:2 orders them easy to hard.\n"
    "\n"
    "Exit codes: 0 solved, 1 no solution, input error or fault, 2 wrong usage,\n"
    "3 reading or writing failed.";

class UsageFormatter : public CLI::Formatter {
 public:
  std::string make_usage(const CLI::App*, std::string) const override { return kUsage; }
  std::string make_description(const CLI::App*) const override { return ""; }
};

// The separator given by `option`, into `out`; false after the reason.
bool TakeSeparator(const CLI::Option* option, const std::string& value, std::optional<char>& out,
                   std::ostream& err) {
  if (option->count() == 0) return true;
  const auto separator = SeparatorFromArgument(option->get_name(), value);
  if (const auto* problem = std::get_if<std::string>(&separator)) {
    err << "quelmar-solve: " << *problem << '\n';
    return false;
  }
  out = std::get<char>(separator);
  return true;
}

}  // namespace

NumberFormat CommandLine::Format(NumberFormat (*readLocale)()) const {
  NumberFormat format = Batch() ? NumberFormat{} : readLocale();
  if (decimalSeparator) format.decimalSeparator = *decimalSeparator;
  if (thousandsSeparator) format.thousandsSeparator = *thousandsSeparator;
  return format;
}

std::variant<CommandLine, int> ParseCommandLine(int argc, char** argv, Output& out,
                                                std::ostream& err) {
  CLI::App app{"", "quelmar-solve"};
  app.formatter(std::make_shared<UsageFormatter>());
  app.get_formatter()->column_width(26);
  app.footer(kFooter);
  app.failure_message([](const CLI::App*, const CLI::Error& e) {
    std::string what = e.what();
    // CLI11 calls a value given to a flag a "flag override", without dashes.
    const std::string_view override = " was given a disallowed flag override";
    if (what.ends_with(override))
      what = "--" + what.substr(0, what.size() - override.size()) + " takes no value";
    return "quelmar-solve: " + OneLine(what) + "\n";
  });
  // The first argument that is not an option ends the options: "-h" and
  // "--1" after the function name are parameter texts.
  app.positionals_at_end();

  CommandLine line;
  std::string precision, decimal, thousands;
  app.add_flag("--radians", line.defaults.radians, "k, theta1, theta2, results in radians")
      ->disable_flag_override();
  app.add_flag("--explain", line.defaults.explain, "also the general solution, exact values, steps")
      ->disable_flag_override();
  CLI::Option* checkOption =
      app.add_option("--check", line.checkAnswer, "judge a student's answer (see Checking)")
          ->type_name("ANSWER")
          ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  CLI::Option* precisionOption =
      app.add_option("--precision", precision, "decimal digits, 0 to 3 (default 3)")
          ->type_name("N")
          ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  CLI::Option* decimalOption =
      app.add_option("--decimal-separator", decimal, "one character (see Separators)")
          ->type_name("C")
          ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  CLI::Option* thousandsOption =
      app.add_option("--thousands-separator", thousands, "one character (see Separators)")
          ->type_name("C")
          ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  CLI::Option* worksheetOption =
      app.add_option("--worksheet", line.worksheet.count, "a sheet of N exercises (see Worksheets)")
          ->type_name("N");
  app.add_option("--seed", line.worksheet.seed, "worksheet: the same sheet again")->type_name("S");
  app.add_option("--level", line.worksheet.level, "worksheet: 1 to 4 (default 4)")->type_name("L");
  app.add_option("--functions", line.worksheet.functions, "worksheet: e.g. sin,cos (default all)")
      ->type_name("LIST");
  app.add_option("--interval", line.worksheet.interval, "worksheet: bounds (default 0 360)")
      ->type_name("A B")
      ->expected(2)
      ->allow_extra_args(false);
  app.add_option("--without-solution", line.worksheet.withoutSolution,
                 "worksheet: percent without solution")
      ->type_name("P");
  app.add_flag("--steps", line.worksheet.steps, "worksheet: the working in the memo")
      ->disable_flag_override();
  app.add_option("--output", line.worksheet.output, "worksheet: .pdf, .tex, .md or .jsonl")
      ->type_name("FILE");
  AddWorksheetFormOptions(app, line.worksheet);
  app.set_help_flag("-h,--help", "this help")->disable_flag_override();
  app.set_version_flag("--version", "quelmar-solve " + std::string(kShortVersion), "the version")
      ->disable_flag_override();
  app.add_option("texts", line.texts)->group("");

  // An equation whose left side starts with a minus, "-sin(x - 30°) = 1/2",
  // looks like a short option to the parser; no option is written "-x…=…",
  // so such an argument, and every one after it, is a text.
  // The values of the options that take one are skipped: an answer given to
  // --check may hold anything.
  std::vector<char*> args(argv, argv + argc);
  static char endOfOptions[] = "--";
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string_view a = args[i];
    // The first text ends the options: from there on nothing is an option.
    if (a == "--" || a.size() < 2 || a[0] != '-') break;
    const std::size_t eq = a.find('=');
    const CLI::Option* option = app.get_option_no_throw(std::string(a.substr(0, eq)));
    if (option) {
      const int takes = option->get_expected_max();
      // A flag with a value, "--radians=true": the parser lets "true" through.
      if (eq != std::string_view::npos && takes == 0 && a[1] == '-') {
        err << "quelmar-solve: " << a.substr(0, eq) << " takes no value\n";
        return kUsageError;
      }
      if (eq == std::string_view::npos) i += static_cast<std::size_t>(std::max(takes, 0));
      continue;
    }
    // No option of the program's: an equation "-x…=…" is the first text;
    // anything else is the parser's to judge.
    if (a[1] != '-' && eq != std::string_view::npos)
      args.insert(args.begin() + static_cast<std::ptrdiff_t>(i), endOfOptions);
    break;
  }
  try {
    app.parse(static_cast<int>(args.size()), args.data());
  } catch (const CLI::ParseError& e) {
    std::ostringstream help;
    const int code = app.exit(e, help, err);
    out.Write(help.str());
    return code == 0 ? 0 : kUsageError;
  }

  if (checkOption->count() > 0) line.defaults.answer = line.checkAnswer;
  line.worksheet.asked = worksheetOption->count() > 0;
  line.worksheet.radians = line.defaults.radians;
  if (precisionOption->count() > 0) {
    const auto digits = PrecisionFromArgument(precision);
    if (!digits) {
      err << "quelmar-solve: " << kPrecisionUsage << '\n';
      return kUsageError;
    }
    line.defaults.precision = *digits;
  }
  if (!TakeSeparator(decimalOption, decimal, line.decimalSeparator, err) ||
      !TakeSeparator(thousandsOption, thousands, line.thousandsSeparator, err))
    return kUsageError;
  // The texts are the arguments from the first text on, exactly as given;
  // an argument the parser took apart or moved ("-6-6", say, read as a
  // cluster of short options) would be misread, so it is refused instead.
  {
    const std::size_t n = line.texts.size();
    bool tail = n <= static_cast<std::size_t>(argc - 1);
    for (std::size_t i = 0; tail && i < n; ++i)
      tail = line.texts[i] == argv[static_cast<std::size_t>(argc) - n + i];
    // Before the texts only options, their values and "--"; and the first
    // text is no option of the program's unless "--" stands before it.
    const std::size_t first = static_cast<std::size_t>(argc) - n;
    for (std::size_t i = 1; tail && i < first; ++i) {
      const std::string_view a = argv[i];
      if (a == "--") continue;
      const std::size_t eq = a.find('=');
      const CLI::Option* option = a.size() > 1 && a[0] == '-'
                                      ? app.get_option_no_throw(std::string(a.substr(0, eq)))
                                      : nullptr;
      if (!option) {
        tail = false;
        break;
      }
      if (eq == std::string_view::npos)
        i += static_cast<std::size_t>(std::max(option->get_expected_max(), 0));
    }
    if (tail && n > 0 && !(first > 1 && std::string_view(argv[first - 1]) == "--")) {
      const std::string_view t = line.texts[0];
      if (t.size() > 1 && t[0] == '-' &&
          app.get_option_no_throw(std::string(t.substr(0, t.find('=')))))
        tail = false;
    }
    if (!tail) {
      err << "quelmar-solve: the arguments cannot be told apart into options and texts; put "
             "\"--\" before the first text\n";
      return kUsageError;
    }
  }
  return line;
}

}  // namespace quelmar::cli
