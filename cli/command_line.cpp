// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <ostream>
#include <sstream>
#include <string_view>
#include <tuple>

#include "batch_keys.h"
#include "options.h"
#include "request.h"
#include "solver/function_table.h"
#include "version.h"

namespace quelmar::cli {
namespace {

constexpr int kUsageError = 2;

// The groups of the option table, which are also the sections of the help:
// an option of the solving group changes one equation or a batch, one of
// the worksheet group a sheet; one of either given where it changes nothing
// is refused.
constexpr const char* kSolvingGroup = "Solving";
constexpr const char* kWorksheetGroup = "Worksheets";
constexpr const char* kGeneralGroup = "Options";

constexpr std::string_view kTryHelp = "Try 'quelmar-solve --help' for more information.\n";

// The usage block of --help, within 80 columns: the three forms, the
// function names (from the function table, on a line of their own that the
// bash completion reads), then what the arguments are; the option table and
// the batch keys follow.
constexpr const char* kUsage =
    "Usage: quelmar-solve [OPTION]... FUNCTION A B N K THETA1 THETA2\n"
    "  or:  quelmar-solve [OPTION]... EQUATION THETA1 THETA2\n"
    "  or:  quelmar-solve [OPTION]... EQUATION [INTERVAL]\n"
    "  or:  quelmar-solve [OPTION]... [-] < equations.jsonl\n"
    "Solves a*f(n*theta + k) = b and lists the solutions in [theta1; theta2],\n"
    "exactly as the Quelmar window does.\n"
    "FUNCTION (f) is one of: ";
constexpr const char* kArguments =
    ".\n"
    "\n"
    "Each parameter text is a plain number (1.5, -2e3), a fraction (1/2), or a\n"
    "form such as π, 2π/3, 11π/6, -√3/2, 2√3/3 or 1/√2 (pi and sqrt may be\n"
    "typed out: 2pi/3, sqrt(3)/2), with \"-\" or U+2212 as the minus sign; k,\n"
    "theta1 and theta2 may end in \"°\" in degrees.\n"
    "EQUATION is the equation as the book prints it, such as \"2sin(3θ+30°) = 1\",\n"
    "\"4sin(t) + 3 = 1\", \"cos(π(s - 1)) = 1/2\" or \"sin x = sin 30°\", with the\n"
    "interval after it or as INTERVAL: \"sin x = 0, 0 ≤ x < 2π\", \"[0, 2π)\";\n"
    "a \"°\" in the equation or its bounds sets degrees, a π radians. A bound\n"
    "written \"(0\" or \"2π)\" is an open end: a solution on it is left out.\n"
    "Options may also follow the texts, written in full (\"--explain\"); after\n"
    "\"--\" every argument is a text.\n";

// Before and after the keys of a batch line (batch_keys.h).
constexpr const char* kBatch =
    "With no equation, or \"-\", reads one JSON object per line from standard\n"
    "input and writes one JSON object per line. The keys of a line:\n";
constexpr const char* kFooter =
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
    "Exit status: 0 solved, 1 no solution, input error or fault, 2 wrong usage,\n"
    "3 reading or writing failed.\n"
    "\n"
    "Report bugs to: <https://quelmar.org/bugs/>\n"
    "Quelmar home page: <https://quelmar.org/>\n";

// The option table: every option of quelmar-solve, declared once, with its
// group, its value's name and what it does. The help, the splitting of the
// arguments and the checks below read it; an option is one line here.
void DeclareOptions(CLI::App& app, CommandLine& line, bool& help, bool& version) {
  app.set_help_flag();  // --help is the table's own row, answered by the split
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.add_flag("--radians", line.defaults.radians, "k, theta1, theta2, results in radians")
      ->group(kGeneralGroup);
  app.add_option("--decimal-separator", line.decimalText, "one character (see Separators)")
      ->type_name("C")
      ->group(kGeneralGroup);
  app.add_option("--thousands-separator", line.thousandsText, "one character (see Separators)")
      ->type_name("C")
      ->group(kGeneralGroup);
  app.add_flag("-h,--help", help, "display this help and exit")->group(kGeneralGroup);
  app.add_flag("--version", version, "output version information and exit")->group(kGeneralGroup);

  app.add_flag("--explain", line.defaults.explain, "also the general solution, exact values, steps")
      ->group(kSolvingGroup);
  app.add_option("--check", line.checkAnswer, "judge a student's answer (see Checking)")
      ->type_name("ANSWER")
      ->group(kSolvingGroup);
  app.add_option("--precision", line.precisionText, "decimal digits, 0 to 3 (default 3)")
      ->type_name("N")
      ->group(kSolvingGroup);

  WorksheetOptions& w = line.worksheet;
  app.add_option("--worksheet", w.count, "a sheet of N exercises (see Worksheets)")
      ->type_name("N")
      ->group(kWorksheetGroup);
  app.add_option("--seed", w.seed, "the same sheet again")->type_name("S")->group(kWorksheetGroup);
  app.add_option("--level", w.level, "1 to 4, or a mix 1:4,2:4 (default 4)")
      ->type_name("L")
      ->group(kWorksheetGroup);
  app.add_option("--functions", w.functions, "e.g. sin,cos (default all)")
      ->type_name("LIST")
      ->group(kWorksheetGroup);
  app.add_option("--interval", w.interval, "the bounds (default 0 360)")
      ->type_name("A B")
      ->expected(2)
      ->group(kWorksheetGroup);
  app.add_option("--without-solution", w.withoutSolution, "percent without solution")
      ->type_name("P")
      ->group(kWorksheetGroup);
  app.add_flag("--steps", w.steps, "the working in the memo")->group(kWorksheetGroup);
  app.add_option("--output", w.output, ".pdf, .tex, .md or .jsonl")
      ->type_name("FILE")
      ->group(kWorksheetGroup);
  AddWorksheetFormOptions(app, w, kWorksheetGroup);
}

// The option list of --help in the GNU layout: a section per group, the
// short name (if any) and the long one, its value, and at column 32 what it
// does.
std::string OptionList(const CLI::App& app) {
  std::string list;
  for (const char* group : {kSolvingGroup, kWorksheetGroup, kGeneralGroup}) {
    list += std::string("\n") + group + ":\n";
    for (const CLI::Option* o : app.get_options()) {
      if (o->get_group() != group || o->get_positional()) continue;
      std::string entry = o->get_snames().empty() ? "      " : "  -" + o->get_snames()[0] + ", ";
      entry += "--" + o->get_lnames()[0];
      if (o->get_expected_max() == 1) entry += "=" + o->get_type_name();
      if (o->get_expected_max() > 1) entry += " " + o->get_type_name();
      entry.resize(std::max<std::size_t>(entry.size() + 2, 32), ' ');
      list += entry + o->get_description() + "\n";
    }
  }
  return list + "\n";
}

// What --version writes: the version of the package, its copyright and
// licence, as GNU programs write them.
std::string VersionText() {
  return "quelmar-solve (Quelmar) " + std::string(kVersion) + "\n" + std::string(kCopyrightText);
}

// An option of the table by an argument's name part ("--level", "-h").
const CLI::Option* FindOption(const CLI::App& app, std::string_view name) {
  if (name.size() < 2 || name[0] != '-') return nullptr;
  for (const CLI::Option* o : app.get_options()) {
    if (o->get_positional()) continue;
    for (const std::string& l : o->get_lnames())
      if (name == "--" + l) return o;
    for (const std::string& s : o->get_snames())
      if (name == "-" + s) return o;
  }
  return nullptr;
}

// The arguments split once into options and texts. Options are read up to
// "--" or the first text, and after the texts too where an argument names
// an option of the table in full ("--explain", "--precision=2"): the count
// of texts is fixed and no text starts with "--". An argument that starts
// with "-" is an option, unless it is "-" alone or an equation "-x…=…"
// (no option is written so). Each option's value is its "=value" or the
// arguments after it, whatever they look like.
struct Split {
  std::vector<std::string> options;  // for the parser: "--name", "--name=value" or "--name" v w
  std::vector<std::string> texts;
  std::string problem;                // a usage error, with the line that points to --help
  const CLI::Option* stop = nullptr;  // --help or --version, which end the reading
};

// An option and its value for the parser: "--name=value", which it reads
// whatever the value looks like ("-30°"); an empty value apart, since the
// parser takes "--name=" for a name without its value and would take the
// next argument for it.
void PushValue(std::vector<std::string>& options, const std::string& name, std::string_view value) {
  if (value.empty()) {
    options.push_back(name);
    options.emplace_back();
  } else {
    options.push_back(name + "=" + std::string(value));
  }
}

Split SplitArguments(const CLI::App& app, int argc, char** argv) {
  Split s;
  bool dashes = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (dashes) {
      s.texts.emplace_back(a);
      continue;
    }
    if (a == "--") {
      dashes = true;
      continue;
    }
    const std::size_t eq = a.find('=');
    const std::string_view name = a.substr(0, eq);
    const CLI::Option* option = FindOption(app, name);
    const bool optionLike = a.size() > 1 && a[0] == '-' &&
                            (s.texts.empty() ? (a[1] == '-' || eq == std::string_view::npos)
                                             : option != nullptr && a[1] == '-');
    if (!optionLike) {
      s.texts.emplace_back(a);
      continue;
    }
    const std::string shown = OneLine(a);
    if (!option) {
      s.problem = a[1] == '-' || a.size() > 2 ? "unrecognized option '" + shown + "'"
                                              : "invalid option -- '" + shown.substr(1) + "'";
      return s;
    }
    const std::string longName = "--" + option->get_lnames()[0];
    const int takes = option->get_expected_max();
    if (takes == 0) {
      if (eq != std::string_view::npos) {
        s.problem = "option '" + longName + "' doesn't allow an argument";
        return s;
      }
      if (longName == "--help" || longName == "--version") {
        s.stop = option;
        return s;
      }
      s.options.push_back(longName);
    } else if (eq != std::string_view::npos && takes == 1) {
      PushValue(s.options, longName, a.substr(eq + 1));
    } else {
      if (eq != std::string_view::npos || i + takes >= argc) {
        s.problem =
            "option '" + longName + "' requires " +
            (takes == 1 ? std::string("an argument") : std::to_string(takes) + " arguments");
        return s;
      }
      if (takes == 1) {
        PushValue(s.options, longName, argv[++i]);
      } else {
        s.options.push_back(longName);
        for (int v = 0; v < takes; ++v) s.options.emplace_back(argv[++i]);
      }
    }
  }
  return s;
}

// The checks of what was read, in one pass: the values, the options against
// the mode they belong to, the texts. Empty, or the reason; `tryHelp` tells
// whether the line that points to --help follows it.
std::string Validate(const CLI::App& app, CommandLine& line, bool& tryHelp) {
  tryHelp = false;
  const bool worksheet = line.worksheet.asked;
  for (const CLI::Option* o : app.get_options()) {
    if (o->count() == 0 || o->get_positional()) continue;
    const std::string name = "--" + o->get_lnames()[0];
    if (o->get_group() == kWorksheetGroup && !worksheet && name != "--worksheet")
      return name + " is an option of --worksheet";
    if (o->get_group() == kSolvingGroup && worksheet)
      return name + " is not an option of --worksheet";
  }
  const auto given = [&app](const char* name) { return app.get_option(name)->count() > 0; };
  if (given("--precision")) {
    const auto digits = PrecisionFromArgument(line.precisionText);
    if (!digits) return std::string(kPrecisionUsage);
    line.defaults.precision = *digits;
  }
  for (auto [option, text, out] :
       {std::tuple{"--decimal-separator", &line.decimalText, &line.decimalSeparator},
        std::tuple{"--thousands-separator", &line.thousandsText, &line.thousandsSeparator}}) {
    if (!given(option)) continue;
    const auto separator = SeparatorFromArgument(option, *text);
    if (const auto* problem = std::get_if<std::string>(&separator)) return *problem;
    *out = std::get<char>(separator);
  }
  if (line.decimalSeparator && line.thousandsSeparator &&
      *line.decimalSeparator == *line.thousandsSeparator)
    return "--decimal-separator and --thousands-separator cannot be the same character";
  const std::vector<std::string>& texts = line.texts;
  if (worksheet) return texts.empty() ? "" : "--worksheet takes no equation";
  if (line.Batch()) return "";
  // "-" stands for standard input only alone.
  if (texts.size() != 7 && (texts.size() < 1 || texts.size() > 3 || texts[0] == "-")) {
    tryHelp = true;
    return "expected FUNCTION A B N K THETA1 THETA2 (7 arguments), EQUATION [INTERVAL] (1 or "
           "2) or EQUATION THETA1 THETA2 (3 arguments), got " +
           std::to_string(texts.size());
  }
  if (texts.size() == 7 && !FindFunction(texts[0])) return UnknownFunctionMessage(texts[0]);
  return "";
}

}  // namespace

std::vector<std::string> OptionNames() {
  CLI::App app;
  CommandLine line;
  bool help = false, version = false;
  DeclareOptions(app, line, help, version);
  std::vector<std::string> names;
  for (const CLI::Option* o : app.get_options()) {
    for (const std::string& s : o->get_snames()) names.push_back("-" + s);
    for (const std::string& l : o->get_lnames()) names.push_back("--" + l);
  }
  return names;
}

NumberFormat CommandLine::Format(NumberFormat (*readLocale)()) const {
  NumberFormat format = Batch() ? NumberFormat{} : readLocale();
  if (decimalSeparator) format.decimalSeparator = *decimalSeparator;
  if (thousandsSeparator) format.thousandsSeparator = *thousandsSeparator;
  return format;
}

std::variant<CommandLine, int> ParseCommandLine(int argc, char** argv, Output& out,
                                                std::ostream& err) {
  CLI::App app{"", "quelmar-solve"};
  CommandLine line;
  bool help = false, version = false;
  DeclareOptions(app, line, help, version);

  const auto usage = [&err](const std::string& reason, bool tryHelp) {
    err << "quelmar-solve: " << OneLine(reason) << '\n';
    if (tryHelp) err << kTryHelp;
    return kUsageError;
  };
  Split split = SplitArguments(app, argc, argv);
  if (!split.problem.empty()) return usage(split.problem, true);
  if (split.stop) {
    out.Write(split.stop->get_lnames()[0] == "help"
                  ? kUsage + FunctionList() + kArguments + OptionList(app) + kBatch +
                        BatchKeyLines() + kFooter
                  : VersionText());
    return 0;
  }
  // The parser turns the options' values into the command line's fields;
  // the texts are the split's as they are (the parser would read a text
  // "[0, π]" as a list of two). The closing "--" lets an empty joined value
  // ("--precision=") reach the checks below.
  std::vector<std::string> args{"quelmar-solve"};
  args.insert(args.end(), split.options.begin(), split.options.end());
  args.push_back("--");
  std::vector<char*> pointers;
  for (std::string& a : args) pointers.push_back(a.data());
  try {
    app.parse(static_cast<int>(pointers.size()), pointers.data());
  } catch (const CLI::ParseError& e) {
    return usage(e.what(), true);
  }
  line.texts = std::move(split.texts);

  line.worksheet.asked = app.get_option("--worksheet")->count() > 0;
  line.worksheet.radians = line.defaults.radians;
  if (app.get_option("--check")->count() > 0) line.defaults.answer = line.checkAnswer;
  bool tryHelp = false;
  if (const std::string problem = Validate(app, line, tryHelp); !problem.empty())
    return usage(problem, tryHelp);
  return line;
}

}  // namespace quelmar::cli
