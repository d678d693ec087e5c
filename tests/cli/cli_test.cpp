// SPDX-License-Identifier: GPL-3.0-or-later
// quelmar-solve as a user runs it: the built executable, its output lines and
// exit codes, on small fixtures.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "batch_keys.h"
#include "version.h"

namespace {

struct Result {
  std::string out, err;
  int code = -1;
  long maxRssKb = 0;  // the program's peak resident memory
};

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// How the program's standard input and output are set up.
struct Plumbing {
  // Terminal: a pseudo-terminal whose first read is the end-of-file key.
  enum class In { File, Directory, Closed, Terminal } in = In::File;
  // File: a regular file; Full: /dev/full; Closed: no descriptor;
  // BrokenPipe: a pipe without reader, SIGPIPE ignored.
  enum class Out { File, Full, Closed, BrokenPipe } out = Out::File;
  long outLimit = -1;           // largest size of the output file (SIGXFSZ ignored), or -1
  long failNewFrom = -1;        // operator new fails from this many bytes on, or -1
  bool failFirstWrite = false;  // the first write to standard output fails with EIO
  std::string inputPath;        // standard input from this file instead of the input text
  std::string program;          // this copy of the program instead of the built one
};

// Runs the program with the given arguments and standard input. The
// separators are always passed so that nothing depends on the machine's locale.
Result RunSolver(std::vector<std::string> args, const std::string& input = "",
                 bool explicitSeparators = true, const Plumbing& plumbing = {}) {
  if (explicitSeparators) {
    args.insert(args.begin(), {"--decimal-separator", ".", "--thousands-separator", ","});
  }
  char dir[] = "/tmp/quelmar-cli-XXXXXX";
  const std::string d = mkdtemp(dir);
  { std::ofstream(d + "/in", std::ios::binary) << input; }
  const std::string in = plumbing.inputPath.empty() ? d + "/in" : plumbing.inputPath;
  const pid_t pid = fork();
  if (pid == 0) {
    switch (plumbing.in) {
      case Plumbing::In::File:
        if (!freopen(in.c_str(), "r", stdin)) _exit(126);
        break;
      case Plumbing::In::Directory:
        dup2(open(d.c_str(), O_RDONLY), 0);
        break;
      case Plumbing::In::Closed:
        close(0);
        break;
      case Plumbing::In::Terminal: {
        // The controlling side stays open in the program, unread.
        const int controller = posix_openpt(O_RDWR | O_NOCTTY);
        if (controller < 0 || grantpt(controller) != 0 || unlockpt(controller) != 0) _exit(126);
        dup2(open(ptsname(controller), O_RDONLY | O_NOCTTY), 0);
        if (write(controller, "\x04", 1) != 1) _exit(126);  // Ctrl+D
        break;
      }
    }
    switch (plumbing.out) {
      case Plumbing::Out::File:
        if (!freopen((d + "/out").c_str(), "w", stdout)) _exit(126);
        break;
      case Plumbing::Out::Full:
        dup2(open("/dev/full", O_WRONLY), 1);
        break;
      case Plumbing::Out::Closed:
        close(1);
        break;
      case Plumbing::Out::BrokenPipe: {
        int p[2];
        if (pipe(p) != 0) _exit(126);
        dup2(p[1], 1);
        close(p[0]);
        close(p[1]);
        signal(SIGPIPE, SIG_IGN);
        break;
      }
    }
    if (plumbing.outLimit >= 0) {
      const rlimit limit{static_cast<rlim_t>(plumbing.outLimit),
                         static_cast<rlim_t>(plumbing.outLimit)};
      setrlimit(RLIMIT_FSIZE, &limit);
      signal(SIGXFSZ, SIG_IGN);
    }
    if (!freopen((d + "/err").c_str(), "w", stderr)) _exit(126);
    if (plumbing.failFirstWrite) setenv("LD_PRELOAD", QUELMAR_FAILING_WRITE, 1);
    if (plumbing.failNewFrom >= 0) {
      setenv("LD_PRELOAD", QUELMAR_FAILING_NEW, 1);
      setenv("QUELMAR_FAIL_NEW_FROM", std::to_string(plumbing.failNewFrom).c_str(), 1);
    }
    std::string program = plumbing.program.empty() ? QUELMAR_SOLVE : plumbing.program;
    std::vector<char*> argv{program.data()};
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  Result r{Slurp(d + "/out"), Slurp(d + "/err"), WIFEXITED(status) ? WEXITSTATUS(status) : -1,
           usage.ru_maxrss};
  for (const char* f : {"/in", "/out", "/err"}) unlink((d + f).c_str());
  rmdir(d.c_str());
  return r;
}

struct OneCase {
  const char* name;
  std::vector<std::string> args;
  std::string out, err;
  int code;
};

void PrintTo(const OneCase& c, std::ostream* os) { *os << c.name; }

class OneEquation : public ::testing::TestWithParam<OneCase> {};

TEST_P(OneEquation, PrintsWhatTheWindowShows) {
  const OneCase& c = GetParam();
  const Result r = RunSolver(c.args);
  EXPECT_EQ(r.out, c.out);
  EXPECT_EQ(r.err, c.err);
  EXPECT_EQ(r.code, c.code);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, OneEquation,
    ::testing::Values(
        OneCase{"Solved", {"sin", "2", "1", "1", "0", "0", "360"}, "Principal solution: 30°\nInterval solutions: 30° ; 150°\n", "", 0},
        OneCase{"EmptyIntervalIsStillSolved", {"sin", "2", "1", "1", "0", "400", "500"}, "Principal solution: 30°\nInterval solutions: No solution\n", "", 0},
        // Texts that start with "-" are parameters, not options.
        OneCase{"RadiansSymbolic", {"--radians", "cos", "2", "-√3", "1", "0", "-π", "π"}, "Principal solution: 2.618\nInterval solutions: -2.618 ; 2.618\n", "", 0},
        OneCase{"PrecisionOne", {"--precision", "1", "tan", "1", "1", "1", "0", "0", "360"}, "Principal solution: 45°\nInterval solutions: 45° ; 225°\n", "", 0},
        OneCase{"BlankIsNotMissing", {"sin", "1", " 0.5", "1", "0", "0", "360"}, "Principal solution: 30°\nInterval solutions: 30° ; 150°\n", "", 0},
        OneCase{"MissingB", {"sin", "1", "", "1", "0", "0", "360"}, "", "Invalid data: Missing parameter b\n", 1},
        OneCase{"MissingTheta1", {"sin", "1", "1", "1", "0", "", "360"}, "", "Invalid data: Missing parameter θ₁\n", 1},
        OneCase{"NoSolution", {"sin", "1", "2", "1", "0", "0", "360"}, "This equation has no solution!\n", "", 1},
        OneCase{"FaultDivisionByZero", {"sin", "2", "1", "00", "0", "0", "360"}, "Principal solution: \nInterval solutions: \n", "Floating point division by zero\n", 1},
        OneCase{"NotANumberIsAnInputError", {"sin", "2", "1", "abc", "0", "0", "360"}, "", "Invalid data: n: \"abc\" is not a number. Write decimals with \".\" or a form such as 1/2, √3/2 or 2π/3.\n", 1},
        // The forms of a textbook, as typed on a keyboard or pasted from a page.
        OneCase{"TextbookForms", {"sin", "2", "\u22121/2", "1", "30°", "0", "360"}, "Principal solution: -44.478°\nInterval solutions: 164.478° ; 315.522°\n", "", 0},
        OneCase{"SpeltOutPi", {"--radians", "tan", "1", "sqrt(3)", "2", "-0", "0", "PI"}, "Principal solution: 0.524\nInterval solutions: 0.524 ; 2.094\n", "", 0},
        // After the function name an option is one written in full: "-h" and
        // "--1" there are parameter texts.
        OneCase{"HelpFlagAfterFunctionIsATheta1", {"sin", "2", "1", "1", "0", "-h", "360"}, "", "Invalid data: θ₁: \"-h\" is not a number. Write decimals with \".\" or a form such as 1/2, √3/2 or 2π/3.\n", 1},
        OneCase{"DoubleDashTextAfterFunctionIsAB", {"sin", "-√3", "--1", "1", "0", "0", "360"}, "", "Invalid data: b: \"--1\" is not a number. Write decimals with \".\" or a form such as 1/2, √3/2 or 2π/3.\n", 1},
        // The equation as one line, in place of the function and a, b, n, k.
        OneCase{"EquationLine", {"2cos(2x) = 1", "0", "180"}, "Principal solution: 30°\nInterval solutions: 30° ; 150°\n", "", 0},
        // Its π sets radians, without --radians.
        OneCase{"EquationLineSetsRadians", {"sin(θ/2 - π/4) = 1/2", "0", "4π"}, "Principal solution: 2.618\nInterval solutions: 2.618 ; 6.807\n", "", 0},
        // A left side that starts with a minus is no short option, before or after options.
        OneCase{"EquationLineWithLeadingMinus", {"-sin(x - 30°) = 1/2", "0", "360"}, "Principal solution: 0°\nInterval solutions: 0° ; 240° ; 360°\n", "", 0},
        OneCase{"EquationLineWithLeadingMinusAfterAnOption", {"--precision", "1", "-2sin(x) = 1", "0", "360"}, "Principal solution: -30°\nInterval solutions: 210° ; 330°\n", "", 0},
        OneCase{"EquationLineRefused", {"2sn(x)=1", "0", "360"}, "", "Invalid data: equation: \"2sn(x)=1\" is not understood at character 2: expected a function (sin, cos, tan, cot, sec or csc).\n", 1},
        // The exercise as printed: constants moved across, a factored argument,
        // the unit from the bounds, the interval as one text or on the line.
        OneCase{"EquationLineAsPrinted", {"4sin(θ) + 3 = 1", "0", "360"}, "Principal solution: -30°\nInterval solutions: 210° ; 330°\n", "", 0},
        OneCase{"EquationLineUnitFromTheBounds", {"sin(x) = 1/2", "0", "2π"}, "Principal solution: 0.524\nInterval solutions: 0.524 ; 2.618\n", "", 0},
        OneCase{"EquationLineHalfOpenInterval", {"sin x = 0", "[0, 2π)"}, "Principal solution: 0\nInterval solutions: 0 ; 3.142\n", "", 0},
        OneCase{"EquationLineIntervalOnTheLine", {"2cos x − √3 = 0, 0 ≤ x < 2π"}, "Principal solution: 0.524\nInterval solutions: 0.524 ; 5.76\n", "", 0},
        OneCase{"EquationLineOpenLowerEnd", {"sin(2(x − 45°)) = 0", "(0°; 180°]"}, "Principal solution: 45°\nInterval solutions: 45° ; 135°\n", "", 0},
        // A line that comes down to basic ones, through the reducer's module:
        // the union, then each basic equation; a line outside the forms says why.
        OneCase{"ReducedEquationLine", {"2sin²x − sin x − 1 = 0", "0", "360"}, "Principal solution: -30° ; 90°\nInterval solutions: 90° ; 210° ; 330°\nsin x = −1/2: 210° ; 330°\nsin x = 1: 90°\n", "", 0},
        OneCase{"ReducedEquationLineRefused", {"sin x + cos 2x = tan 3x", "0", "360"}, "", "Invalid data: equation: sin x + cos 2x = tan 3x: three arguments\n", 1},
        OneCase{"EquationLineTwoUnits", {"sin(x + 30°) = 1/2", "0", "2π"}, "", "Invalid data: equation: \"sin(x + 30°) = 1/2\" is not understood at character 11: expected one unit: a \"°\" sets degrees and a π radians, not both.\n", 1},
        // A closed interval in brackets is one text (held against the option
        // parser reading "[a, b]" as a list of two).
        OneCase{"EquationLineClosedIntervalText", {"sin 3x = 0", "[0, π]"}, "Principal solution: 0\nInterval solutions: 0 ; 1.047 ; 2.094 ; 3.142\n", "", 0},
        OneCase{"IntervalTextRefused", {"sin x = 0", "[0, 2π"}, "", "Invalid data: interval: \"[0, 2π\" is not understood at character 7: expected \"]\" or \")\".\n", 1},
        // A function at the end is refused at the character after it.
        OneCase{"EquationLineFunctionAtTheEnd", {"1 = 2sin", "0", "360"}, "", "Invalid data: equation: \"1 = 2sin\" is not understood at character 9: expected \"(\" or the variable, as in sin(2x) or sin 2x.\n", 1},
        // The minus before the variable is n's: n = -1, k = 30°.
        OneCase{"EquationLineMinusBeforeTheVariable", {"sin(30° - x) = 1/2", "0", "360"}, "Principal solution: 0°\nInterval solutions: 0° ; 240° ; 360°\n", "", 0},
        OneCase{"DoubleDashEndsTheOptions", {"--radians", "--", "cos", "2", "-√3", "1", "0", "-π", "π"}, "Principal solution: 2.618\nInterval solutions: -2.618 ; 2.618\n", "", 0},
        OneCase{"CommaSeparator", {"--decimal-separator", ",", "--thousands-separator", ".", "sin", "1", "0,5", "1", "0", "0", "360"}, "Principal solution: 30°\nInterval solutions: 30° ; 150°\n", "", 0},
        // A value joined to its option, before an equation with a leading minus
        // (held against the "=value" form read as a text).
        OneCase{"JoinedValueBeforeLeadingMinus", {"--precision=2", "-sin(x)=1/2", "0", "360"}, "Principal solution: -30°\nInterval solutions: 210° ; 330°\n", "", 0},
        // An option written in full after the texts is an option (held against
        // taking every argument after the first text for a text).
        OneCase{"OptionAfterTheTexts", {"sin", "2", "1", "1", "0", "0", "360", "--precision", "1"}, "Principal solution: 30°\nInterval solutions: 30° ; 150°\n", "", 0},
        OneCase{"JoinedOptionAfterTheTexts", {"tan", "1", "√3", "1", "0", "0", "2π", "--precision=0", "--radians"}, "Principal solution: 1\nInterval solutions: 1 ; 4\n", "", 0},
        // ESC and DEL typed into a field reach standard error escaped (held
        // against writing the message's bytes as they are).
        OneCase{"ControlBytesEscaped", {"sin", "1", "\x1b[31m\x7f", "1", "0", "0", "360"}, "", "Invalid data: b: \"\\x1B[31m\\x7F\" is not a number. Write decimals with \".\" or a form such as 1/2, √3/2 or 2π/3.\n", 1}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// After "--" every argument is a text, even one that looks like an option:
// here eight texts, not the radian flag and seven texts.
TEST(Usage, DoubleDashMakesEveryLaterArgumentAText) {
  const Result r = RunSolver({"--", "--radians", "sin", "2", "1", "1", "0", "0", "360"});
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("(3 arguments), got 8"), std::string::npos) << r.err;
}

constexpr const char* kTryHelp = "Try 'quelmar-solve --help' for more information.\n";

// Every wrong usage ends with exit code 2 and nothing on standard output; a
// misspelt command line is said in GNU getopt's words, then where to look.
TEST(Usage, WrongUsageInGnuWords) {
  const std::string p = "quelmar-solve: ";
  const std::string t = kTryHelp;
  // clang-format off
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"sin", "1", "2", "3"}, p + "expected FUNCTION A B N K THETA1 THETA2 (7 arguments), EQUATION [INTERVAL] (1 or 2) or EQUATION THETA1 THETA2 (3 arguments), got 4\n" + t},
      {{"tangent", "1", "1", "1", "0", "0", "360"}, p + "unknown function \"tangent\" (sin, cos, tan, cotan, sec, cosec)\n"},
      {{"--bogus"}, p + "unrecognized option '--bogus'\n" + t},
      // The whole argument is named, its value too (held against naming the part before "=").
      {{"--foo=1", "sin", "2", "1", "1", "0", "0", "360"}, p + "unrecognized option '--foo=1'\n" + t},
      {{"-x", "sin", "2", "1", "1", "0", "0", "360"}, p + "invalid option -- 'x'\n" + t},
      {{"--precision"}, p + "option '--precision' requires an argument\n" + t},
      {{"--interval", "0"}, p + "option '--interval' requires 2 arguments\n" + t},
      {{"--radians=yes", "sin", "1", "1", "1", "0", "0", "360"}, p + "option '--radians' doesn't allow an argument\n" + t},
      {{"--explain=no", "sin", "1", "1", "1", "0", "0", "360"}, p + "option '--explain' doesn't allow an argument\n" + t},
      {{"--steps=1"}, p + "option '--steps' doesn't allow an argument\n" + t},
      {{"--help=1"}, p + "option '--help' doesn't allow an argument\n" + t},
      {{"-", "sin"}, p + "expected FUNCTION A B N K THETA1 THETA2 (7 arguments), EQUATION [INTERVAL] (1 or 2) or EQUATION THETA1 THETA2 (3 arguments), got 2\n" + t},
      // An argument quoted in the message is written on its one line.
      {{"--bo\ngus", "sin", "1", "1", "1", "0", "0", "360"}, p + "unrecognized option '--bo\\x0Agus'\n" + t},
      {{"ta\nn", "1", "1", "1", "0", "0", "360"}, p + "unknown function \"ta\\x0An\" (sin, cos, tan, cotan, sec, cosec)\n"},
      // An option that would change nothing where it is given (held against
      // dropping the check of each group).
      {{"--level", "9", "sin", "1", "0.3", "1", "0", "0", "360"}, p + "--level is an option of --worksheet\n"},
      {{"--output", "/nonexistent-quelmar/x.md", "sin", "1", "0.3", "1", "0", "0", "360"}, p + "--output is an option of --worksheet\n"},
      {{"sin", "1", "0.3", "1", "0", "0", "360", "--steps"}, p + "--steps is an option of --worksheet\n"},
      {{"--seed", "1"}, p + "--seed is an option of --worksheet\n"},
      {{"--worksheet", "3", "--output", "/nonexistent-quelmar/x.md", "--explain"}, p + "--explain is not an option of --worksheet\n"},
      {{"--worksheet", "3", "--output", "/nonexistent-quelmar/x.md", "--check", "30°"}, p + "--check is not an option of --worksheet\n"},
      {{"--precision", "2", "--worksheet", "3", "--output", "/nonexistent-quelmar/x.md"}, p + "--precision is not an option of --worksheet\n"},
  };
  // clang-format on
  for (const auto& [args, err] : cases) {
    const Result r = RunSolver(args);
    EXPECT_EQ(r.err, err) << args[0];
    EXPECT_EQ(r.code, 2) << args[0];
    EXPECT_EQ(r.out, "") << args[0];
  }
}

// Each refused option value, with the message that says why.
TEST(Usage, RefusedOptionValues) {
  const std::string precision = "quelmar-solve: --precision must be 0, 1, 2 or 3\n";
  const std::string dec = "--decimal-separator";
  const std::string thou = "--thousands-separator";
  const std::string p = "quelmar-solve: ";
  // clang-format off
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--precision", " 3"}, precision},
      {{"--precision", "0x3"}, precision},
      {{"--precision", "3.0"}, precision},
      {{"--precision", "4"}, precision},
      {{"--precision", "-1"}, precision},
      {{"--precision", ""}, precision},
      {{"--precision="}, precision},
      {{dec, ""}, p + dec + " takes exactly one character\n"},
      {{dec, ".."}, p + dec + " takes exactly one character\n"},
      {{dec, "\xC3"}, p + dec + " takes exactly one character\n"},
      {{dec, "5"}, p + dec + " cannot be a digit\n"},
      {{thou, "0"}, p + thou + " cannot be a digit\n"},
      {{dec, "+"}, p + dec + " cannot be \"+\": it is part of a number\n"},
      {{thou, "-"}, p + thou + " cannot be \"-\": it is part of a number\n"},
      {{dec, "e"}, p + dec + " cannot be \"e\": it is part of a number\n"},
      {{thou, "E"}, p + thou + " cannot be \"E\": it is part of a number\n"},
      {{dec, "π"}, p + dec + " cannot be \"π\": it is a symbol of the parameter forms\n"},
      {{thou, "√"}, p + thou + " cannot be \"√\": it is a symbol of the parameter forms\n"},
      {{dec, ";"}, p + dec + " cannot be \";\": it separates the interval solutions\n"},
      {{thou, "°"}, p + thou + " cannot be \"°\": it is the degree sign\n"},
      {{dec, "\t"}, p + dec + " cannot be a control character\n"},
      {{thou, "\x7F"}, p + thou + " cannot be a control character\n"},
      {{dec, "€"}, p + dec + " cannot be \"€\": it has no one-byte form\n"},
      {{dec, ",", thou, ","}, p + dec + " and " + thou + " cannot be the same character\n"},
      // The no-break space becomes a blank: the same as the blank.
      {{dec, " ", thou, "\u00A0"}, p + dec + " and " + thou + " cannot be the same character\n"},
  };
  // clang-format on
  for (const auto& [options, message] : cases) {
    std::vector<std::string> args = options;
    for (const char* p : {"sin", "2", "1", "1", "0", "0", "360"}) args.push_back(p);
    const Result r = RunSolver(args);
    EXPECT_EQ(r.err, message) << options[0] << " " << (options.size() > 1 ? options[1] : "");
    EXPECT_EQ(r.code, 2) << message;
    EXPECT_EQ(r.out, "") << message;
  }
}

TEST(Usage, BlanksStayThousandsSeparators) {
  for (const char* blank : {" ", "\u00A0", "\u202F"}) {
    const Result r = RunSolver({"--decimal-separator", ",", "--thousands-separator", blank, "sin",
                                "1", "0,5", "1", "0", "0", "360"});
    EXPECT_EQ(r.out, "Principal solution: 30°\nInterval solutions: 30° ; 150°\n") << blank;
    EXPECT_EQ(r.code, 0) << blank;
  }
}

// Number of characters (code points) of a UTF-8 line.
std::size_t Columns(const std::string& line) {
  std::size_t n = 0;
  for (const unsigned char c : line) n += (c & 0xC0) != 0x80;
  return n;
}

// --version as GNU programs write it; --help in their layout: the usage
// lines, the options in groups, the bug-report address last.
TEST(Usage, HelpAndVersion) {
  const Result v = RunSolver({"--version"});
  EXPECT_EQ(v.out, "quelmar-solve (Quelmar) " + std::string(quelmar::kVersion) +
                       "\nCopyright (C) 2025 The Quelmar developers.\n"
                       "License GPLv3+: GNU GPL version 3 or later "
                       "<https://gnu.org/licenses/gpl.html>.\n"
                       "This is free software: you are free to change and redistribute it.\n"
                       "There is NO WARRANTY, to the extent permitted by law.\n");
  EXPECT_EQ(v.code, 0);
  const Result h = RunSolver({"--help"});
  EXPECT_EQ(h.code, 0);
  EXPECT_EQ(h.err, "");
  EXPECT_EQ(h.out.rfind("Usage: quelmar-solve [OPTION]... FUNCTION A B N K THETA1 THETA2\n"
                        "  or:  quelmar-solve [OPTION]... EQUATION THETA1 THETA2\n"
                        "  or:  quelmar-solve [OPTION]... EQUATION [INTERVAL]\n"
                        "  or:  quelmar-solve [OPTION]... [-] < equations.jsonl\n",
                        0),
            0u)
      << h.out;
  EXPECT_EQ(h.out.find("Usage", 1), std::string::npos) << h.out;
  for (const char* entry : {"\n  -h, --help                    display this help and exit\n",
                            "\n      --precision=N             decimal digits, 0 to 3",
                            "\n      --interval A B            ", "\nWorksheets:\n"})
    EXPECT_NE(h.out.find(entry), std::string::npos) << entry;
  EXPECT_TRUE(
      h.out.ends_with("\nReport bugs to: <https://quelmar.org/bugs/>\n"
                      "Quelmar home page: <https://quelmar.org/>\n"))
      << h.out;
  std::istringstream lines(h.out);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(Columns(line), 79u) << line;
  // The first option read decides: help before a wrong option, the error after it.
  EXPECT_EQ(RunSolver({"--help", "--bogus"}).out, h.out);
  EXPECT_EQ(RunSolver({"--bogus", "--help"}).code, 2);
}

// Every key of the batch's table is listed by --help at the start of a line
// (alone or in a list "a, b, n, k"), and the batch takes each: the two lines
// below hold every key of the table between them, each with a value it takes.
TEST(Usage, HelpListsEveryBatchKey) {
  const std::string help = RunSolver({"--help"}).out;
  std::set<std::string> listed;
  const std::string heading = "The keys of a line:\n";
  std::istringstream lines(help.substr(help.find(heading) + heading.size()));
  for (std::string line; std::getline(lines, line) && line.rfind("  ", 0) == 0;) {
    std::string names = line.substr(2, line.find("  ", 2) - 2);
    for (std::size_t comma; (comma = names.find(", ")) != std::string::npos;
         names.erase(0, comma + 2))
      listed.insert(names.substr(0, comma));
    listed.insert(names);
  }
  const std::string withFunction =
      "{\"function\": \"sin\", \"a\": \"2\", \"b\": \"1\", \"n\": \"1\", \"k\": \"0\", "
      "\"theta1\": \"0\", \"theta2\": \"360\", \"radians\": false, \"precision\": 3, "
      "\"explain\": false, \"answer\": \"30°, 150°\"}\n";
  const std::string withEquation =
      "{\"equation\": \"2sin(x) = 1\", \"theta1\": \"0\", \"theta2\": \"360\"}\n"
      "{\"equation\": \"2sin(x) = 1\", \"interval\": \"[0, 360)\"}\n";
  for (const quelmar::cli::BatchKey& key : quelmar::cli::kBatchKeys) {
    const std::string name(key.name);
    EXPECT_TRUE(listed.count(name)) << name << " is not in the help's list";
    EXPECT_NE((withFunction + withEquation).find("\"" + name + "\":"), std::string::npos)
        << name << " is in no line of this test";
  }
  EXPECT_EQ(listed.size(), std::size(quelmar::cli::kBatchKeys));
  const Result r = RunSolver({}, withFunction + withEquation);
  EXPECT_EQ(r.out,
            "{\"principal\":\"30°\",\"interval\":\"30° ; 150°\",\"check\":{\"verdict\":"
            "\"correct\",\"notes\":[]}}\n"
            "{\"principal\":\"30°\",\"interval\":\"30° ; 150°\"}\n"
            "{\"principal\":\"30°\",\"interval\":\"30° ; 150°\"}\n");
}

TEST(Usage, LocaleSeparatorsByDefault) {
  // Without the options the separators come from the locale, as in the window.
  setenv("LC_ALL", "C", 1);
  const Result c = RunSolver({"sin", "3", "1", "1", "0", "0", "360"}, "", false);
  EXPECT_EQ(c.out, "Principal solution: 19.471°\nInterval solutions: 19.471° ; 160.529°\n");
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  const Result de = RunSolver({"sin", "1,5", "0,5", "1", "0", "0", "360"}, "", false);
  EXPECT_EQ(de.out, "Principal solution: 19,471°\nInterval solutions: 19,471° ; 160,529°\n");
  // French groups thousands with a narrow no-break space: a blank separator.
  setenv("LC_ALL", "fr_FR.UTF-8", 1);
  const Result fr = RunSolver({"sin", "1", "0,5", "1", "0", "0", "1 000"}, "", false);
  EXPECT_EQ(fr.err,
            "Invalid data: θ₂: \"1 000\" is not a number. Write decimals with \",\" or a form such "
            "as 1/2, √3/2 or 2π/3.\n");
  // Egyptian Arabic writes decimals with "٫" (U+066B), read as its ","
  // (held against reading the locale's byte alone).
  setenv("LC_ALL", "ar_EG.UTF-8", 1);
  const Result ar = RunSolver({"sin", "2", "1٫5", "1", "0", "0", "360"}, "", false);
  EXPECT_EQ(ar.out, "Principal solution: 48,59°\nInterval solutions: 48,59° ; 131,41°\n") << ar.err;
  unsetenv("LC_ALL");
}

// A batch reads and writes "." and "," in any locale, so one file has one set
// of answers; the separator options still set them; "-" is standard input.
TEST(Batch, SeparatorsDoNotFollowTheLocale) {
  const std::string line =
      "{\"function\": \"sin\", \"a\": \"2\", \"b\": \"0.5\", \"n\": \"1\", "
      "\"k\": \"0\", \"theta1\": \"0\", \"theta2\": \"360\"}\n";
  const std::string answer = "{\"principal\":\"14.478°\",\"interval\":\"14.478° ; 165.522°\"}\n";
  struct {
    const char* name;
    std::vector<std::string> args;
    std::string input, out;
  } cases[] = {
      {"default", {}, line, answer},
      {"dash", {"-"}, line, answer},
      {"options",
       {"--decimal-separator", ",", "--thousands-separator", "."},
       "{\"function\": \"sin\", \"a\": \"2\", \"b\": \"0,5\", \"n\": \"1\", "
       "\"k\": \"0\", \"theta1\": \"0\", \"theta2\": \"360\"}\n",
       "{\"principal\":\"14,478°\",\"interval\":\"14,478° ; 165,522°\"}\n"},
  };
  for (const char* locale : {"de_DE.UTF-8", "fr_FR.UTF-8", "C"}) {
    setenv("LC_ALL", locale, 1);
    for (const auto& c : cases) {
      const Result r = RunSolver(c.args, c.input, false);
      EXPECT_EQ(r.out, c.out) << locale << " " << c.name;
      EXPECT_EQ(r.err, "") << locale << " " << c.name;
    }
  }
  unsetenv("LC_ALL");
}

// Waiting for lines typed at a terminal says so, once, on standard error.
TEST(Batch, TellsATerminalWhatItWaitsFor) {
  Plumbing terminal;
  terminal.in = Plumbing::In::Terminal;
  const Result r = RunSolver({}, "", true, terminal);
  EXPECT_EQ(r.err,
            "quelmar-solve: reading JSON lines from the terminal; Ctrl+D ends, --help shows the "
            "keys\n");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.code, 0);
}

TEST(Batch, OneLinePerRequestInOrder) {
  const std::string input =
      "{\"function\": \"sin\", \"a\": \"2\", \"b\": \"1\", \"n\": \"1\", \"k\": \"0\", "
      "\"theta1\": \"0\", \"theta2\": \"360\"}\n"
      "\n"     // empty lines are skipped,
      "\r\n"   // also when they end in CR LF
      " \t\n"  // and when they hold blanks and tabs alone
      "{\"function\": \"sin\", \"a\": \"2\", \"n\": \"1\", \"k\": \"0\", \"theta1\": \"0\", "
      "\"theta2\": \"360\"}\r\n"
      "{\"function\": \"sin\", \"a\": \"1\", \"b\": \"2\", \"n\": \"1\", \"k\": \"0\", "
      "\"theta1\": \"0\", \"theta2\": \"360\"}\n"
      "{\"function\": \"sin\", \"a\": \"2\", \"b\": \"1\", \"n\": \"00\", \"k\": \"0\", "
      "\"theta1\": \"0\", \"theta2\": \"360\"}\n"
      // One line's fault does not touch the next; options per line.
      "{\"function\": \"sin\", \"a\": \"1\", \"b\": \"0.5\", \"n\": \"1\", \"k\": \"0\", "
      "\"theta1\": \"0\", \"theta2\": \"2π\", \"radians\": true, \"precision\": 0}\n"
      "{\"function\": \"cos\", \"a\": \"1\", \"b\": \"1\", \"n\": \"1\", \"k\": \"0\", "
      "\"theta1\": \"0\", \"theta2\": \"\"}\n";
  const Result r = RunSolver({}, input);
  EXPECT_EQ(r.out,
            "{\"principal\":\"30°\",\"interval\":\"30° ; 150°\"}\n"
            "{\"error\":\"Missing parameter b\",\"field\":\"b\"}\n"
            "{\"noSolution\":\"This equation has no solution!\"}\n"
            "{\"fault\":\"Floating point division by zero\",\"principal\":\"\",\"interval\":\"\"}\n"
            "{\"principal\":\"1\",\"interval\":\"1 ; 3\"}\n"
            "{\"error\":\"Missing parameter θ₂\",\"field\":\"theta2\"}\n");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "");
}

// "equation" takes the place of function, a, b, n and k; a unit it sets
// wins over the line's "radians"; an input error names the key to mend.
TEST(Batch, EquationKeyInPlaceOfFiveKeys) {
  const std::string input =
      "{\"equation\": \"2cos(2x) = 1\", \"theta1\": \"0\", \"theta2\": \"180\"}\n"
      "{\"equation\": \"cos(2x + 0°) = 1/2\", \"theta1\": \"0\", \"theta2\": \"180\", "
      "\"radians\": true}\n"
      "{\"equation\": \"cos(2x) = 1/0\", \"theta1\": \"0\", \"theta2\": \"180\"}\n"
      "{\"equation\": \"cos(2x) = 1\", \"theta1\": \"0\", \"theta2\": \"1,5\"}\n"
      "{\"equation\": \"cos(2x) = 1\", \"function\": \"sin\"}\n"
      "{\"equation\": 1}\n"
      "{\"equation\": \"sin x = 0\", \"interval\": \"[0, 2π)\"}\n"
      "{\"function\": \"sin\", \"a\": \"1\", \"b\": \"0\", \"n\": \"1\", \"k\": \"0\", "
      "\"interval\": \"0 < θ ≤ 360°\"}\n"
      "{\"equation\": \"sin x = 0\", \"interval\": \"[0, 2π\"}\n"
      "{\"equation\": \"sin x = 0\", \"interval\": \"[0, 2π)\", \"theta1\": \"0\"}\n";
  const Result r = RunSolver({}, input);
  EXPECT_EQ(
      r.out,
      "{\"principal\":\"30°\",\"interval\":\"30° ; 150°\"}\n"
      "{\"principal\":\"30°\",\"interval\":\"30° ; 150°\"}\n"
      "{\"error\":\"equation: \\\"cos(2x) = 1/0\\\" is not understood at character 11: "
      "expected a fraction without a zero below.\",\"field\":\"equation\"}\n"
      "{\"error\":\"θ₂: \\\"1,5\\\" is not a number. Write decimals with \\\".\\\" or a form "
      "such as 1/2, √3/2 or 2π/3.\",\"field\":\"theta2\"}\n"
      "{\"invalidRequest\":\"line 5: \\\"function\\\" cannot stand beside \\\"equation\\\"\"}\n"
      "{\"invalidRequest\":\"line 6: \\\"equation\\\" must be a string\"}\n"
      "{\"principal\":\"0\",\"interval\":\"0 ; 3.142\"}\n"
      "{\"principal\":\"0°\",\"interval\":\"180° ; 360°\"}\n"
      "{\"error\":\"interval: \\\"[0, 2π\\\" is not understood at character 7: expected "
      "\\\"]\\\" or \\\")\\\".\",\"field\":\"interval\"}\n"
      "{\"invalidRequest\":\"line 10: \\\"theta1\\\" cannot stand beside \\\"interval\\\"\"}\n");
  EXPECT_EQ(r.code, 2);
}

TEST(Batch, InvalidRequestsAreReportedAndTheBatchGoesOn) {
  struct {
    std::string line;
    const char* problem;
  } cases[] = {
      {"not json", "not valid JSON"},
      {"[1, 2]", "not a JSON object"},
      {"{\"function\": \"sin\", \"a\": 2}", "\"a\" must be a string"},
      {"{\"function\": \"tangent\"}", "unknown function \"tangent\""},
      {"{\"function\": \"sin\", \"precision\": 4}", "\"precision\" must be an integer from 0 to 3"},
      {"{\"function\": \"sin\", \"radians\": \"yes\"}", "\"radians\" must be true or false"},
      {"{\"a\": \"1\"}", "missing \"function\" (or \"equation\")"},
      {"{\"function\": \"sin\", \"theta3\": \"1\"}", "unknown key \"theta3\""},
      // A NUL would end the JSON early: the rest of this line would be lost.
      {std::string("{\"function\": \"sin\"}") + '\0' + "{\"a\": 1}", "holds a NUL byte"},
      {std::string("{\"function\": \"sin\", \"a\": \"1") + '\0' + "\"}", "holds a NUL byte"},
      // The last of two values would win silently.
      {"{\"function\": \"sin\", \"a\": \"1\", \"a\": \"2\"}", "key \"a\" given twice"},
      {"{\"function\": \"sin\", \"a\": \"1\", \"\\u0061\": \"2\"}", "key \"a\" given twice"},
      // DEL is written as \x7F, as on standard error (held against the raw byte).
      {"{\"function\": \"s\x7Fin\"}", "unknown function \"s\\x7Fin\""},
  };
  std::string input;
  for (auto& c : cases) input += c.line + "\n";
  input +=
      "{\"function\": \"sin\", \"a\": \"2\", \"b\": \"1\", \"n\": \"1\", \"k\": \"0\", "
      "\"theta1\": \"0\", \"theta2\": \"360\"}\n";
  const Result r = RunSolver({}, input);
  std::istringstream lines(r.out);
  std::string line;
  int number = 0;
  for (auto& c : cases) {
    ASSERT_TRUE(std::getline(lines, line));
    ++number;
    EXPECT_EQ(line.rfind("{\"invalidRequest\":\"line " + std::to_string(number) + ": ", 0), 0u)
        << line;
    std::string problem = c.problem;
    std::string escaped;
    for (char ch : problem)
      escaped += ch == '"' || ch == '\\' ? std::string("\\") + ch : std::string(1, ch);
    EXPECT_NE(line.find(escaped), std::string::npos) << line;
  }
  ASSERT_TRUE(std::getline(lines, line));
  EXPECT_EQ(line, "{\"principal\":\"30°\",\"interval\":\"30° ; 150°\"}");
  EXPECT_EQ(r.code, 2);
}

constexpr std::size_t kMaxLine = 1048576;  // bytes, without the line end
const std::string kSolvedLine =
    "{\"function\": \"sin\", \"a\": \"2\", \"b\": \"1\", \"n\": \"1\", \"k\": \"0\", "
    "\"theta1\": \"0\", \"theta2\": \"360\"}";
const std::string kSolvedAnswer = "{\"principal\":\"30°\",\"interval\":\"30° ; 150°\"}\n";

// The solved request padded with blanks to `bytes` bytes.
std::string PaddedLine(std::size_t bytes) {
  return kSolvedLine + std::string(bytes - kSolvedLine.size(), ' ');
}

// Answers go out in blocks, but never wait for input that has not come: a
// reader that sends one line and waits for its answer gets it.
TEST(Batch, EachAnswerComesWhileTheNextLineIsAwaited) {
  int toSolver[2], fromSolver[2];
  ASSERT_EQ(pipe(toSolver), 0);
  ASSERT_EQ(pipe(fromSolver), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(toSolver[0], 0);
    dup2(fromSolver[1], 1);
    for (int fd : {toSolver[0], toSolver[1], fromSolver[0], fromSolver[1]}) close(fd);
    execl(QUELMAR_SOLVE, QUELMAR_SOLVE, "--decimal-separator", ".", "--thousands-separator", ",",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(toSolver[0]);
  close(fromSolver[1]);
  // One line at a time; the answer must arrive within 5 s, the next line
  // being sent only after it.
  auto ask = [&](const std::string& line) {
    const std::string text = line + "\n";
    EXPECT_EQ(write(toSolver[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    std::string answer;
    char c;
    pollfd ready{fromSolver[0], POLLIN, 0};
    while (answer.empty() || answer.back() != '\n') {
      if (poll(&ready, 1, 5000) != 1 || read(fromSolver[0], &c, 1) != 1) break;
      answer.push_back(c);
    }
    return answer;
  };
  EXPECT_EQ(
      ask(R"({"function": "sin", "a": "2", "b": "1", "n": "1", "k": "0", "theta1": "0", "theta2": "360"})"),
      "{\"principal\":\"30°\",\"interval\":\"30° ; 150°\"}\n");
  EXPECT_EQ(ask(R"({"function": "sin", "a": "1", "b": "2"})"),
            "{\"error\":\"Missing parameter n\",\"field\":\"n\"}\n");
  EXPECT_EQ(ask("[1]"), "{\"invalidRequest\":\"line 3: not a JSON object\"}\n");
  close(toSolver[1]);
  int status = 0;
  waitpid(pid, &status, 0);
  close(fromSolver[0]);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
}

TEST(Batch, LinesOverTheLimitAreNotParsed) {
  const std::string tooLong = "longer than 1048576 bytes";
  // clang-format off
  const std::vector<std::pair<std::string, std::string>> lines = {
      {PaddedLine(kMaxLine) + "\n", kSolvedAnswer},
      {PaddedLine(kMaxLine + 1) + "\n", "{\"invalidRequest\":\"line 2: " + tooLong + "\"}\n"},
      {PaddedLine(kMaxLine) + "\r\n", kSolvedAnswer},
      {PaddedLine(kMaxLine + 1) + "\r\n", "{\"invalidRequest\":\"line 4: " + tooLong + "\"}\n"},
      {"{" + std::string(3 * kMaxLine, '[') + "\n", "{\"invalidRequest\":\"line 5: " + tooLong + "\"}\n"},
      {kSolvedLine + "\n", kSolvedAnswer},
      {PaddedLine(kMaxLine + 1), "{\"invalidRequest\":\"line 7: " + tooLong + "\"}\n"},
  };
  // clang-format on
  std::string input, expected;
  for (const auto& [line, answer] : lines) {
    input += line;
    expected += answer;
  }
  const Result r = RunSolver({}, input);
  EXPECT_EQ(r.out, expected);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.code, 2);
}

// A line of 128 MiB is dropped as it is read, never held whole. The input
// is written piecewise: the test itself must not hold it either, since the
// program starts as a copy of it.
TEST(Batch, AHugeLineIsNotHeldInMemory) {
  char path[] = "/tmp/quelmar-huge-XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  {
    std::ofstream file(path, std::ios::binary);
    const std::string mib(1u << 20, ' ');
    for (int i = 0; i < 128; ++i) file << mib;
    file << "x\n" << kSolvedLine << "\n";
  }
  close(fd);
  Plumbing p;
  p.inputPath = path;
  const Result r = RunSolver({}, "", true, p);
  unlink(path);
  EXPECT_EQ(r.out, "{\"invalidRequest\":\"line 1: longer than 1048576 bytes\"}\n" + kSolvedAnswer);
  EXPECT_LT(r.maxRssKb, 64 * 1024);
}

struct StreamCase {
  const char* name;
  std::vector<std::string> args;
  std::string input;
  Plumbing plumbing;
  std::string out, err;  // out: what reached a regular output file
};

void PrintTo(const StreamCase& c, std::ostream* os) { *os << c.name; }

class StreamFailures : public ::testing::TestWithParam<StreamCase> {};

// A failure of the program's own streams is reported and ends it with 3;
// what was answered before stays written.
TEST_P(StreamFailures, ReportAndExitThree) {
  const StreamCase& c = GetParam();
#if defined(__SANITIZE_ADDRESS__)
  if (c.plumbing.failNewFrom >= 0) GTEST_SKIP() << "AddressSanitizer has its own operator new";
  if (c.plumbing.failFirstWrite)
    GTEST_SKIP() << "AddressSanitizer must be the first library loaded";
#endif
  const Result r = RunSolver(c.args, c.input, true, c.plumbing);
  EXPECT_EQ(r.out, c.out);
  EXPECT_EQ(r.err, c.err);
  EXPECT_EQ(r.code, 3);
}

Plumbing In(Plumbing::In in) {
  Plumbing p;
  p.in = in;
  return p;
}
Plumbing Out(Plumbing::Out out) {
  Plumbing p;
  p.out = out;
  return p;
}
Plumbing OutLimit(long bytes) {
  Plumbing p;
  p.outLimit = bytes;
  return p;
}
Plumbing FailNewFrom(long bytes) {
  Plumbing p;
  p.failNewFrom = bytes;
  return p;
}
Plumbing FailFirstWrite() {
  Plumbing p;
  p.failFirstWrite = true;
  return p;
}

const std::string kOneEquation[] = {"sin", "2", "1", "1", "0", "0", "360"};
const std::string kWriting = "quelmar-solve: writing standard output: ";
const std::string kReading = "quelmar-solve: reading standard input: ";
const std::string kOutOfMemory = "quelmar-solve: allocating memory: out of memory\n";
const std::string kTwoLines = kSolvedLine + "\n" + kSolvedLine + "\n";
// A line of 600,000 bytes, under the line limit.
const std::string kLongTextLine =
    kTwoLines + "{\"function\": \"sin\", \"a\": \"" + std::string(600000, '1') + "\"}\n";
// 10,000 interval solutions: an answer of about 114,000 bytes.
const std::string kManySolutionsLine =
    kTwoLines +
    "{\"function\": \"sin\", \"a\": \"1\", \"b\": \"0.5\", \"n\": \"1\", \"k\": \"0\", "
    "\"theta1\": \"0\", \"theta2\": \"1800000\"}\n" +
    kSolvedLine + "\n";

// Two solved lines, then one whose explained answer holds an exact list of
// about 176,000 bytes: the solve's texts fit under 400,000 bytes, the output
// block's growth to take the answer does not.
const std::string kLongExactListLine =
    kTwoLines +
    "{\"function\": \"sin\", \"a\": \"1\", \"b\": \"0.5\", \"n\": \"13\", \"k\": \"1\", "
    "\"theta1\": \"100000000\", \"theta2\": \"100138000\", \"explain\": true}\n" +
    kSolvedLine + "\n";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, StreamFailures,
    ::testing::Values(
        StreamCase{"FullDiskBatch", {}, kTwoLines, Out(Plumbing::Out::Full), "", kWriting + "No space left on device\n"},
        StreamCase{"FullDiskOneEquation", {std::begin(kOneEquation), std::end(kOneEquation)}, "", Out(Plumbing::Out::Full), "", kWriting + "No space left on device\n"},
        StreamCase{"FullDiskHelp", {"--help"}, "", Out(Plumbing::Out::Full), "", kWriting + "No space left on device\n"},
        StreamCase{"ClosedOutputBatch", {}, kTwoLines, Out(Plumbing::Out::Closed), "", kWriting + "Bad file descriptor\n"},
        StreamCase{"ClosedOutputOneEquation", {std::begin(kOneEquation), std::end(kOneEquation)}, "", Out(Plumbing::Out::Closed), "", kWriting + "Bad file descriptor\n"},
        StreamCase{"BrokenPipe", {}, kTwoLines, Out(Plumbing::Out::BrokenPipe), "", kWriting + "Broken pipe\n"},
        // The third answer is cut after 10 bytes: nothing after it is written.
        StreamCase{"ShortWriteKeepsEarlierAnswers", {}, kTwoLines + kTwoLines, OutLimit(2 * kSolvedAnswer.size() + 10), kSolvedAnswer + kSolvedAnswer + kSolvedAnswer.substr(0, 10), kWriting + "File too large\n"},
        // The third answer fills the 64 KiB block, whose write fails: the
        // block is not written again on the way out, and nothing reaches the file.
        StreamCase{"FailedWriteIsNotTriedAgain", {}, kManySolutionsLine, FailFirstWrite(), "", kWriting + "Input/output error\n"},
        StreamCase{"InputIsADirectory", {}, "", In(Plumbing::In::Directory), "", kReading + "Is a directory\n"},
        StreamCase{"InputClosed", {}, "", In(Plumbing::In::Closed), "", kReading + "Bad file descriptor\n"},
        StreamCase{"OutOfMemoryReadingALine", {}, kLongTextLine, FailNewFrom(300000), kSolvedAnswer + kSolvedAnswer, kOutOfMemory},
        StreamCase{"OutOfMemorySolving", {}, kManySolutionsLine, FailNewFrom(100000), kSolvedAnswer + kSolvedAnswer, kOutOfMemory},
        // Solved (the interval text of about 114,000 bytes is allocated), but
        // the 64 KiB output block cannot double to take the answer: the part
        // of it already written into the block is dropped.
        StreamCase{"OutOfMemoryWritingAnAnswer", {}, kManySolutionsLine, FailNewFrom(130000), kSolvedAnswer + kSolvedAnswer, kOutOfMemory},
        // Memory runs out half way through writing the third answer into the
        // block: only the two whole answers go out (held against keeping the
        // half answer in the block).
        StreamCase{"OutOfMemoryCutsNoAnswer", {}, kLongExactListLine, FailNewFrom(400000), kSolvedAnswer + kSolvedAnswer, kOutOfMemory},
        StreamCase{"OutOfMemoryOneEquation", {"sin", std::string(100000, '2'), "1", "1", "0", "0", "360"}, "", FailNewFrom(60000), "", kOutOfMemory}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// --check judges the answer after the results; an unreadable one says where
// and keeps exit code 0, since the request itself was solved.
TEST(Check, OneEquationPrintsTheVerdict) {
  const std::vector<std::string> worked = {"sin", "2", "1", "3", "30", "0", "360"};
  auto with = [&](const std::string& answer) {
    std::vector<std::string> args = {"--check", answer};
    args.insert(args.end(), worked.begin(), worked.end());
    return RunSolver(args);
  };
  const Result right = with("120°k, 40° + 120°k");
  EXPECT_NE(right.out.find("\nCheck: Correct.\n"), std::string::npos) << right.out;
  EXPECT_EQ(right.code, 0);
  const Result part = with("40° + 120°k");
  EXPECT_NE(part.out.find("\nCheck: Incomplete.\n  Missing θ = 120°·m"), std::string::npos)
      << part.out;
  const Result bad = with("40° + 120°k or ?");
  EXPECT_NE(bad.out.find("Check: Unreadable: reading stopped at character 16"), std::string::npos)
      << bad.out;
  EXPECT_EQ(bad.code, 0);
  // The check compares with the request's list: an open end left out is no
  // solution missing.
  const Result open = RunSolver({"--check", "0, π", "sin x = 0", "[0, 2π)"});
  EXPECT_NE(open.out.find("\nCheck: Correct.\n"), std::string::npos) << open.out;
  const Result none = RunSolver({"--check", "no solution", "sin", "1", "2", "1", "0", "0", "360"});
  EXPECT_NE(none.out.find("Check: Correct."), std::string::npos) << none.out;
  EXPECT_EQ(none.code, 1);
  // 50,000 "(" are refused where the brackets get too deep, not by a crash.
  const Result deep = with(std::string(50000, '('));
  EXPECT_NE(deep.out.find("Check: Unreadable: reading stopped at character 101"), std::string::npos)
      << deep.out.substr(0, 200);
  EXPECT_EQ(deep.code, 0);
}

// A tab read as a blank inside an answer is quoted by the notes; it goes out
// as \x09 on the terminal and in the batch, as every message does.
TEST(Check, ControlCharacterInTheNotesEscaped) {
  const Result one = RunSolver({"--check", "45\t°, 150°", "sin", "2", "1", "1", "0", "0", "360"});
  EXPECT_NE(one.out.find("\n  45\\x09° does not solve it: 2·sin(45\\x09°) = 1.414, not 1.\n"),
            std::string::npos)
      << one.out;
  const Result batch = RunSolver({"--check", "45\t°, 150°"}, kSolvedLine + "\n");
  EXPECT_NE(batch.out.find("\"45\\\\x09° does not solve it"), std::string::npos) << batch.out;
}

// The batch key "answer" adds "check" with the verdict's key and its notes;
// a line without it is answered as before. Where the verdict's sentence holds
// the reason (where reading stopped, what a shifted answer equals), that
// sentence leads the notes, since the key alone would lose it.
TEST(Check, BatchKeyAnswer) {
  const std::string line =
      "{\"function\": \"cos\", \"a\": \"1\", \"b\": \"-0.5\", \"n\": \"1\", \"k\": \"0\", "
      "\"theta1\": \"0\", \"theta2\": \"2π\", \"radians\": true";
  const Result r = RunSolver(
      {}, line + ", \"answer\": \"2π/3 + kπ\"}\n" + line + ", \"answer\": \"±2π/3 + 2kπ\"}\n" +
              line + ", \"answer\": 1}\n" + line + ", \"answer\": \"2π/3 + 2kπ or ?\"}\n" + line +
              ", \"answer\": \"-4π/3 + 2kπ or 4π/3 + 2kπ\"}\n" + line + ", \"answer\": \"" +
              std::string(100000, '(') + "\"}\n" + line + ", \"answer\": \"2, 4\"}\n");
  std::istringstream lines(r.out);
  std::string period, right, invalid, unreadable, shifted, deep, rounded;
  ASSERT_TRUE(std::getline(lines, period) && std::getline(lines, right) &&
              std::getline(lines, invalid) && std::getline(lines, unreadable) &&
              std::getline(lines, shifted) && std::getline(lines, deep) &&
              std::getline(lines, rounded));
  // 100,000 "(" end where the brackets get too deep; the lines after it are answered.
  EXPECT_NE(deep.find("\"verdict\":\"unreadable\",\"notes\":[\"Unreadable: reading stopped at "
                      "character 101"),
            std::string::npos)
      << deep.substr(0, 200);
  // A rounded answer's reason leads its notes.
  EXPECT_NE(rounded.find("\"check\":{\"verdict\":\"correct\",\"notes\":[\"Correct to the nearest "
                         "whole number.\"]}"),
            std::string::npos)
      << rounded;
  EXPECT_NE(unreadable.find(",\"check\":{\"verdict\":\"unreadable\",\"notes\":[\"Unreadable: "
                            "reading stopped at character 15"),
            std::string::npos)
      << unreadable;
  EXPECT_NE(shifted.find(",\"check\":{\"verdict\":\"equivalent\",\"notes\":[\"Correct, written "
                         "differently: the same solutions as θ = 2π/3 + 2π·m"),
            std::string::npos)
      << shifted;
  EXPECT_NE(period.find(",\"check\":{\"verdict\":\"wrong_period\",\"notes\":[\"The period of "
                        "2π/3 + kπ is π; the right one is 2π. It adds 5π/3"),
            std::string::npos)
      << period;
  EXPECT_NE(right.find(",\"check\":{\"verdict\":\"correct\",\"notes\":[]}}"), std::string::npos)
      << right;
  EXPECT_NE(invalid.find("\\\"answer\\\" must be a string"), std::string::npos) << invalid;
}

// The answer given by --check is judged on every line, also on the batch's
// fast path for a plain line (held against the fast reader leaving it out).
TEST(Check, OptionOnThePlainBatchLine) {
  const Result r = RunSolver({"--check", "30°, 150°"}, kSolvedLine + "\n");
  EXPECT_EQ(r.out,
            "{\"principal\":\"30°\",\"interval\":\"30° ; 150°\",\"check\":{\"verdict\":"
            "\"correct\",\"notes\":[]}}\n");
  EXPECT_EQ(r.code, 0);
}

// A temporary folder for files the program writes, removed with its files.
class Folder {
 public:
  Folder() {
    char dir[] = "/tmp/quelmar-sheet-XXXXXX";
    path_ = mkdtemp(dir);
  }
  ~Folder() {
    for (const std::string& f : Files()) unlink((path_ + "/" + f).c_str());
    rmdir(path_.c_str());
  }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    if (DIR* d = opendir(path_.c_str())) {
      while (dirent* e = readdir(d))
        if (e->d_name[0] != '.') names.push_back(e->d_name);
      closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::string path_;
};

bool Have(const char* tool) {
  return std::system((std::string("command -v ") + tool + " > /dev/null 2>&1").c_str()) == 0;
}

std::string Shell(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    while (std::size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    pclose(p);
  }
  return out;
}

// The sheet and its memo as PDF, read back: the exercises on one, the
// answers on the other, the seed on both.
TEST(Worksheet, PdfSheetAndMemo) {
  Folder f;
  const Result r = RunSolver({"--worksheet", "10", "--seed", "7", "--output", f / "s.pdf"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out,
            "Wrote " + (f / "s.pdf") + " and " + (f / "s-memo.pdf") + ": 10 exercises, seed 7\n");
  EXPECT_EQ(f.Files(), (std::vector<std::string>{"s-memo.pdf", "s.pdf"}));
  EXPECT_EQ(Slurp(f / "s.pdf").rfind("%PDF-", 0), 0u);
  if (!Have("pdftotext")) GTEST_SKIP() << "pdftotext is not installed: the PDFs are not read back";
  const std::string sheet = Shell("pdftotext " + (f / "s.pdf") + " -");
  const std::string memo = Shell("pdftotext " + (f / "s-memo.pdf") + " -");
  EXPECT_NE(sheet.find("1. Solve 2·cotan(4θ − 45°) = 2 for θ in [0°; 360°]. (5 marks)"),
            std::string::npos)
      << sheet;
  EXPECT_NE(sheet.find("seed 7"), std::string::npos);
  EXPECT_EQ(sheet.find("General solution"), std::string::npos);
  EXPECT_NE(memo.find("1. 2·cotan(4θ − 45°) = 2, θ in [0°; 360°] (5 marks)"), std::string::npos)
      << memo;
  EXPECT_NE(memo.find("General solution: θ = "), std::string::npos);
  EXPECT_NE(memo.find("Solutions in [0°; 360°]: "), std::string::npos);
}

// The text lines of each page of a PDF as pdftotext lays them out (which,
// unlike its reading order, keeps a hyphen that ends a wrapped line), trimmed,
// without blank lines and the footer (seed and page number).
std::vector<std::vector<std::string>> PdfPageLines(const std::string& pdf) {
  std::vector<std::vector<std::string>> pages(1);
  std::istringstream text(Shell("pdftotext -layout " + pdf + " -"));
  for (std::string line; std::getline(text, line);) {
    for (; !line.empty() && line.front() == '\f'; line.erase(0, 1)) pages.emplace_back();
    line.erase(0, line.find_first_not_of(' '));
    line.erase(line.find_last_not_of(' ') + 1);
    if (line.empty() || line.rfind("Quelmar worksheet", 0) == 0) continue;
    pages.back().push_back(line);
  }
  if (pages.back().empty()) pages.pop_back();  // after the last page's form feed
  return pages;
}

std::string WithoutSpaces(std::string text) {
  std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
  return text;
}

// Across page breaks every exercise is in the sheet's text once: the one
// that opens a page must not also be drawn, clipped out of sight, at the foot
// of the page before it (seed 2 breaks before exercises 9, 17 and 26).
TEST(Worksheet, PdfPageBreaksWriteEachExerciseOnce) {
  Folder f;
  ASSERT_EQ(RunSolver({"--worksheet", "30", "--seed", "2", "--output", f / "s.pdf"}).code, 0);
  if (!Have("pdftotext")) GTEST_SKIP() << "pdftotext is not installed: the PDFs are not read back";
  const auto pages = PdfPageLines(f / "s.pdf");
  ASSERT_GE(pages.size(), 3u);
  for (std::size_t i = 0; i + 1 < pages.size(); ++i) {
    if (pages[i].empty() || pages[i + 1].empty()) continue;
    EXPECT_NE(pages[i].back(), pages[i + 1].front()) << "pages " << i + 1 << " and " << i + 2;
  }
}

// A step that wraps to two lines and meets a page break has its first line
// at the foot of one page and its second at the head of the next; each page's
// text must hold only the lines drawn on it, or pdftotext, search, copy and
// screen readers read the paragraph twice. The memo's text, read back page by
// page, is the Markdown memo's lines once each and in order (spaces aside: a
// wrapped line breaks at one). Seed 2 wraps "Solutions in [0°; 360°]" across
// pages 2 and 3 and a "Step 7" across pages 9 and 10; seed 3 a "Step 7"
// across pages 4 and 5.
TEST(Worksheet, PdfMemoWritesWrappedLinesOnTheirOwnPage) {
  for (const char* seed : {"2", "3"}) {
    Folder f;
    for (const char* name : {"s.pdf", "s.md"})
      ASSERT_EQ(
          RunSolver({"--worksheet", "60", "--seed", seed, "--steps", "--output", f / name}).code, 0)
          << "seed " << seed;
    if (!Have("pdftotext"))
      GTEST_SKIP() << "pdftotext is not installed: the PDFs are not read back";
    const auto pages = PdfPageLines(f / "s-memo.pdf");
    ASSERT_GE(pages.size(), 5u) << "seed " << seed;
    std::string read;
    for (std::size_t i = 0; i < pages.size(); ++i) {
      if (i + 1 < pages.size() && !pages[i].empty() && !pages[i + 1].empty()) {
        EXPECT_NE(pages[i].back(), pages[i + 1].front())
            << "seed " << seed << ", pages " << i + 1 << " and " << i + 2;
      }
      for (const std::string& line : pages[i]) read += line;
    }
    // The Markdown memo: a "# " title, the exercises' lines, their steps as
    // "   - " items, and a footer below "---".
    std::string written;
    std::istringstream md(Slurp(f / "s-memo.md"));
    for (std::string line; std::getline(md, line) && line != "---";) {
      if (line.rfind("# ", 0) == 0) line.erase(0, 2);
      if (line.rfind("   - ", 0) == 0) line.erase(0, 5);
      written += line;
    }
    read = WithoutSpaces(read);
    written = WithoutSpaces(written);
    const std::size_t differ =
        std::mismatch(read.begin(), read.end(), written.begin(), written.end()).first -
        read.begin();
    EXPECT_EQ(read.size(), written.size()) << "seed " << seed;
    EXPECT_EQ(differ, std::min(read.size(), written.size()))
        << "seed " << seed << ": the PDF's text differs from here:\n  read    "
        << read.substr(differ, 160) << "\n  written " << written.substr(differ, 160);
  }
}

// The LaTeX pair builds with pdflatex, in outline fonts only (no Type 3
// bitmaps), with both versions, a box to work in and the working.
TEST(Worksheet, LatexBuilds) {
  Folder f;
  const Result r =
      RunSolver({"--worksheet", "6", "--seed", "3", "--steps", "--radians", "--versions", "2",
                 "--work-space", "box", "--without-solution", "30", "--output", f / "s.tex"});
  ASSERT_EQ(r.code, 0) << r.err;
  if (!Have("pdflatex")) GTEST_SKIP() << "pdflatex is not installed (Debian: texlive-latex-base)";
  for (const char* name : {"s", "s-memo"}) {
    const std::string built = Shell("cd " + (f / "") +
                                    " && pdflatex -interaction=nonstopmode "
                                    "-halt-on-error " +
                                    name + ".tex > /dev/null 2>&1 && echo built");
    EXPECT_EQ(built, "built\n") << name;
    // Nothing runs past the margin (the name line did, by 44 pt).
    const std::string log = Slurp(f / name + ".log");
    EXPECT_EQ(log.find("Overfull \\hbox"), std::string::npos) << name << ":\n" << log;
    if (!Have("pdffonts")) continue;
    const std::string fonts = Shell("pdffonts " + (f / name) + ".pdf");
    EXPECT_NE(fonts.find("Type 1"), std::string::npos) << fonts;
    EXPECT_EQ(fonts.find("Type 3"), std::string::npos) << name << ":\n" << fonts;
  }
}

// A line of a sheet read back that starts or ends inside a formula: at an
// operator, a relation, a list's ";" or a fraction's "/".
bool SplitInsideAFormula(const std::string& line) {
  for (const std::string sign : {"=", "+", "−", "≤", "∈", ">"})
    if (line.rfind(sign + " ", 0) == 0 || line.ends_with(" " + sign)) return true;
  // A list breaks after its ";", never before it.
  return line.rfind("; ", 0) == 0 || line.front() == '/' || line.back() == '/';
}

// The LaTeX memo, built and read back over ten seeds: no page ends with an
// exercise's heading (its answers follow it onto the next page), and no
// line starts or ends inside a formula.
TEST(Worksheet, LatexMemoKeepsHeadingsWithTheirAnswers) {
  if (!Have("pdflatex") || !Have("pdftotext"))
    GTEST_SKIP() << "pdflatex or pdftotext is not installed: the LaTeX is not built";
  Folder f;
  for (int seed = 1; seed <= 10; ++seed) {
    const std::string s = std::to_string(seed);
    ASSERT_EQ(RunSolver({"--worksheet", "20", "--seed", s, "--steps", "--without-solution", "20",
                         "--output", f / "m.tex"})
                  .code,
              0);
    ASSERT_EQ(Shell("cd " + (f / "") +
                    " && pdflatex -interaction=nonstopmode -halt-on-error m-memo.tex > /dev/null "
                    "2>&1 && echo built"),
              "built\n");
    for (const auto& page : PdfPageLines(f / "m-memo.pdf")) {
      // The foot's lines: the settings and the page number.
      std::vector<std::string> body;
      for (const std::string& line : page)
        if (line.find("without solution") == std::string::npos &&
            line.find_first_not_of("0123456789") != std::string::npos)
          body.push_back(line);
      if (body.empty()) continue;
      EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(body.back()[0])) &&
                   body.back().ends_with("marks)"))
          << "seed " << s << ": " << body.back();
      for (const std::string& line : body)
        EXPECT_FALSE(SplitInsideAFormula(line)) << "seed " << s << ": " << line;
    }
  }
}

// The PDF memo with its working, read back over 200 seeds: every page opens
// with an exercise (or the title), so no heading is left at a page's foot
// and no line of an exercise's working stands alone on a page; no line
// starts or ends inside a formula (at an operator, a relation, a list's ";"
// or a fraction's "/"). The sheet's pages open with an exercise too.
TEST(Worksheet, PdfPagesBreakBetweenExercises) {
  if (!Have("pdftotext")) GTEST_SKIP() << "pdftotext is not installed: the PDFs are not read back";
  const auto opens = [](const std::string& line) {
    return std::isdigit(static_cast<unsigned char>(line[0])) || line.rfind("Memo: ", 0) == 0 ||
           line.rfind("Trigonometric equations", 0) == 0;
  };
  const auto split = SplitInsideAFormula;
  Folder f;
  int broken = 0;
  for (int seed = 1; seed <= 200; ++seed) {
    const std::string s = std::to_string(seed);
    std::vector<std::string> args = {"--worksheet",        "12", "--seed",   s,          "--steps",
                                     "--without-solution", "20", "--output", f / "s.pdf"};
    if (seed % 2) args.push_back("--radians");
    ASSERT_EQ(RunSolver(args).code, 0) << "seed " << s;
    for (const char* name : {"s.pdf", "s-memo.pdf"}) {
      const auto pages = PdfPageLines(f / name);
      for (std::size_t p = 0; p < pages.size(); ++p) {
        if (pages[p].empty()) continue;
        EXPECT_TRUE(opens(pages[p].front()))
            << "seed " << s << " " << name << " page " << p + 1 << ": " << pages[p].front();
        broken += !opens(pages[p].front());
        for (const std::string& line : pages[p]) {
          EXPECT_FALSE(split(line)) << "seed " << s << " " << name << ": " << line;
          broken += split(line);
        }
      }
    }
    ASSERT_LT(broken, 10) << "stopped after ten faults";
  }
}

// The foot of each PDF page numbers it n/N.
TEST(Worksheet, PdfPageNumbers) {
  if (!Have("pdftotext")) GTEST_SKIP() << "pdftotext is not installed: the PDFs are not read back";
  Folder f;
  ASSERT_EQ(RunSolver({"--worksheet", "10", "--seed", "7", "--output", f / "s.pdf"}).code, 0);
  std::vector<std::string> numbers;
  std::istringstream text(Shell("pdftotext -layout " + (f / "s.pdf") + " -"));
  for (std::string line; std::getline(text, line);) {
    if (line.find("Quelmar worksheet") == std::string::npos) continue;
    // The number stands apart at the right, after a gap of spaces.
    std::string number = line.substr(line.rfind("  ") + 2);
    std::erase(number, ' ');
    numbers.push_back(number);
  }
  EXPECT_EQ(numbers, (std::vector<std::string>{"1/2", "2/2"}));
  // A footer of many settings, wider than the page, wraps beside the number
  // instead of running under it (it read "versi1s/A" where the two met).
  ASSERT_EQ(RunSolver({"--worksheet", "12", "--seed", "5", "--level", "1:4,2:4,4:4", "--versions",
                       "2", "--functions", "sin,cos,tan,cot,sec,csc", "--interval", "0", "360)",
                       "--output", f / "long.pdf"})
                .code,
            0);
  std::string all = Shell("pdftotext -layout " + (f / "long.pdf") + " -");
  std::erase(all, ' ');
  EXPECT_NE(all.find("versionsAandB"), std::string::npos) << all;
  for (const char* number : {"1/4\n", "2/4\n", "3/4\n", "4/4\n"})
    EXPECT_NE(all.find(number), std::string::npos) << number << all;
}

// Two versions in one PDF: B opens a page of its own, and the last exercise
// of A is kept with the one before it, not pushed onto a page of its own
// by B's page break (seed 2 in boxes: A on pages 1 and 2, B on 3 and 4).
TEST(Worksheet, PdfVersionsOnPagesOfTheirOwn) {
  if (!Have("pdftotext")) GTEST_SKIP() << "pdftotext is not installed: the PDFs are not read back";
  Folder f;
  ASSERT_EQ(RunSolver({"--worksheet", "8", "--seed", "2", "--versions", "2", "--work-space", "box",
                       "--output", f / "s.pdf"})
                .code,
            0);
  const auto pages = PdfPageLines(f / "s.pdf");
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_EQ(pages[0].front(), "Trigonometric equations — Version A");
  EXPECT_EQ(pages[1].front().substr(0, 9), "7. Solve ");
  EXPECT_EQ(pages[1].back().substr(0, 9), "8. Solve ");
  EXPECT_EQ(pages[2].front(), "Trigonometric equations — Version B");
}

// A sheet of several settings at once: the equation line's spellings of
// the functions, a level mix, marks, a title and two versions, as the
// line that reports the files says.
TEST(Worksheet, FormOptions) {
  Folder f;
  const Result r =
      RunSolver({"--worksheet", "4", "--seed", "5", "--functions", "cot,csc,TG", "--level",
                 "1:2,2:1,4:1", "--marks", "1,2,3,4", "--versions", "2", "--title", "Test 3",
                 "--work-space", "lines", "--output", f / "s.md"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "Wrote " + (f / "s.md") + " and " + (f / "s-memo.md") +
                       ": 4 exercises in each of versions A and B, seed 5\n");
  const std::string sheet = Slurp(f / "s.md");
  EXPECT_EQ(sheet.rfind("# Test 3 — Version A\n\nTotal: 8 marks\n", 0), 0u) << sheet;
  EXPECT_NE(sheet.find("# Test 3 — Version B\n"), std::string::npos);
  EXPECT_EQ(sheet.find("sin("), std::string::npos);
  EXPECT_NE(sheet.find("\\_\\_"), std::string::npos);
  // An empty value is its option's, not the next option (held against the
  // parser reading "--title=" as a name and taking "--output=…" for its value).
  const Result empty =
      RunSolver({"--worksheet", "3", "--seed", "5", "--title", "", "--output", f / "e.md"});
  EXPECT_EQ(empty.code, 0) << empty.err;
  EXPECT_EQ(Slurp(f / "e.md").rfind("# Trigonometric equations\n", 0), 0u);
}

// A sheet with fewer exercises than asked says so: level 1 holds only a few
// dozen different ones.
TEST(Worksheet, FewerThanAskedIsSaid) {
  Folder f;
  const Result r =
      RunSolver({"--worksheet", "200", "--seed", "1", "--level", "1", "--output", f / "s.jsonl"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "Wrote " + (f / "s.jsonl") + " and " + (f / "s-memo.jsonl") +
                       ": 48 exercises (of 200 asked: no more different ones fit these "
                       "settings), seed 1\n");
  // Version B repeats none of A's: with sin alone at level 1, A takes the
  // nine there are.
  const Result b = RunSolver({"--worksheet", "20", "--seed", "1", "--level", "1", "--functions",
                              "sin", "--versions", "2", "--output", f / "v.md"});
  EXPECT_EQ(b.out, "Wrote " + (f / "v.md") + " and " + (f / "v-memo.md") +
                       ": 9 exercises in version A and 0 in version B (of 20 asked: no more "
                       "different ones fit these settings), seed 1\n");
}

// The JSON lines are requests quelmar-solve answers, each with a solution.
TEST(Worksheet, JsonLinesSolveAgain) {
  Folder f;
  ASSERT_EQ(RunSolver({"--worksheet", "5", "--seed", "11", "--output", f / "s.jsonl"}).code, 0);
  const std::string requests = Slurp(f / "s.jsonl");
  const Result again = RunSolver({}, requests);
  std::istringstream lines(again.out);
  std::string line;
  int solved = 0;
  while (std::getline(lines, line)) solved += line.rfind("{\"principal\":", 0) == 0;
  EXPECT_EQ(solved, 5) << again.out;
  // Without --seed the seed is said, and makes the same sheet again.
  Folder g;
  const Result unseeded = RunSolver({"--worksheet", "5", "--output", g / "a.md"});
  ASSERT_EQ(unseeded.code, 0);
  const std::string seed = unseeded.out.substr(unseeded.out.rfind("seed ") + 5);
  ASSERT_EQ(RunSolver({"--worksheet", "5", "--seed", seed.substr(0, seed.size() - 1), "--output",
                       g / "b.md"})
                .code,
            0);
  EXPECT_EQ(Slurp(g / "a.md"), Slurp(g / "b.md"));
}

// A memo that cannot be put in place (a folder has its name) takes the
// sheet with it, in every format, and leaves no temporary file behind.
TEST(Worksheet, SheetWithoutItsMemoIsNotLeft) {
  for (const char* ending : {"md", "pdf"}) {
    Folder f;
    const std::string memo = f / (std::string("s-memo.") + ending);
    ASSERT_EQ(mkdir(memo.c_str(), 0700), 0);
    const Result r = RunSolver(
        {"--worksheet", "5", "--seed", "1", "--output", f / ("s." + std::string(ending))});
    EXPECT_EQ(r.code, 2) << ending;
    // The last line: Qt may have warned about its environment before it.
    const std::string line = "quelmar-solve: cannot write " + memo + ": Is a directory\n";
    EXPECT_TRUE(r.err.ends_with(line)) << ending << ": " << r.err;
    EXPECT_EQ(f.Files(), (std::vector<std::string>{"s-memo." + std::string(ending)})) << ending;
    rmdir(memo.c_str());
  }
}

// The PDF writer is a module beside the program or in the installed module
// folder: run from a folder of its own with no module, a broken one or a
// library that is not the writer, quelmar-solve refuses a PDF with the path
// and the reason and leaves no file; the other formats need no module.
TEST(Worksheet, PdfWriterModuleThatCannotBeLoaded) {
  namespace fs = std::filesystem;
  struct {
    const char* name;
    const char* module;  // copied in as the module, or written as text, or none
    std::string err;     // what standard error starts with; MODULE is the module's path
  } cases[] = {
      {"missing", nullptr, "cannot load the PDF writer: no file MODULE nor "},
      {"not a library", "", "cannot load the PDF writer: MODULE: "},
      {"another library", QUELMAR_FAILING_WRITE,
       "cannot load the PDF writer: MODULE has no quelmar_write_worksheet_pdf\n"},
  };
  for (const auto& c : cases) {
    Folder f;
    const fs::path bin = f / "bin";
    fs::create_directory(bin);
    fs::copy_file(QUELMAR_SOLVE, bin / "quelmar-solve");
    const std::string module = bin / "libquelmar_worksheet_pdf.so";
    if (c.module && *c.module) fs::copy_file(c.module, module);
    if (c.module && !*c.module) std::ofstream(module) << "not a library\n";
    Plumbing plumbing;
    plumbing.program = bin / "quelmar-solve";
    std::string err = c.err;
    err.replace(err.find("MODULE"), 6, module);
    const Result pdf = RunSolver({"--worksheet", "5", "--output", f / "s.pdf"}, "", true, plumbing);
    EXPECT_EQ(pdf.code, 2) << c.name;
    EXPECT_EQ(pdf.err.rfind("quelmar-solve: " + err, 0), 0u) << c.name << ": " << pdf.err;
    EXPECT_EQ(f.Files(), std::vector<std::string>{"bin"}) << c.name;
    const Result md = RunSolver({"--worksheet", "5", "--output", f / "s.md"}, "", true, plumbing);
    EXPECT_EQ(md.code, 0) << c.name << ": " << md.err;
    EXPECT_EQ(f.Files(), (std::vector<std::string>{"bin", "s-memo.md", "s.md"})) << c.name;
    fs::remove_all(bin);
  }
}

// Without XDG_RUNTIME_DIR a PDF is written silently and leaves nothing in
// the temporary folder (Qt alone would warn and make TMPDIR/runtime-USER
// there; held against dropping the stand-in folder).
TEST(Worksheet, PdfWithoutRuntimeFolderIsSilent) {
  Folder f, tmp;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::string kept = runtime ? runtime : "";
  const char* tmpdir = std::getenv("TMPDIR");
  const std::string keptTmp = tmpdir ? tmpdir : "";
  unsetenv("XDG_RUNTIME_DIR");
  setenv("TMPDIR", (tmp / "").c_str(), 1);
  const Result r = RunSolver({"--worksheet", "3", "--seed", "1", "--output", f / "a.pdf"});
  if (runtime) setenv("XDG_RUNTIME_DIR", kept.c_str(), 1);
  if (tmpdir)
    setenv("TMPDIR", keptTmp.c_str(), 1);
  else
    unsetenv("TMPDIR");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(tmp.Files(), std::vector<std::string>{});
  EXPECT_EQ(f.Files(), (std::vector<std::string>{"a-memo.pdf", "a.pdf"}));
}

// SIGTERM, SIGINT or SIGHUP at any moment of writing a sheet and its memo
// ends the program by that signal and leaves no temporary file: the pair is
// there whole or not at all. The signals fall across the whole run (about
// 0.13 s for this sheet), 5 ms apart.
TEST(Worksheet, SignalsLeaveNoTemporaryFile) {
  const int signals[] = {SIGTERM, SIGINT, SIGHUP};
  int killed = 0;
  for (int i = 0; i < 36; ++i) {
    Folder f;
    const std::string output = f / "s.pdf";
    const pid_t pid = fork();
    if (pid == 0) {
      if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(126);
      execl(QUELMAR_SOLVE, QUELMAR_SOLVE, "--worksheet", "200", "--steps", "--seed", "1",
            "--output", output.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    const int signal = signals[i % 3];
    usleep(static_cast<useconds_t>(5000 * i));
    kill(pid, signal);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFSIGNALED(status)) {
      EXPECT_EQ(WTERMSIG(status), signal) << i;
      ++killed;
    } else {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << i;
    }
    const std::vector<std::string> files = f.Files();
    EXPECT_TRUE(files.empty() || files == (std::vector<std::string>{"s-memo.pdf", "s.pdf"}))
        << i << ": " << ::testing::PrintToString(files);
  }
  EXPECT_GT(killed, 0);
}

struct SheetUsage {
  const char* name;
  std::vector<std::string> args;
  const char* err;
};

void PrintTo(const SheetUsage& c, std::ostream* os) { *os << c.name; }

class WorksheetUsage : public ::testing::TestWithParam<SheetUsage> {};

// Settings that cannot be used: exit 2, the reason, and no file left.
TEST_P(WorksheetUsage, RefusedWithoutFiles) {
  const SheetUsage& c = GetParam();
  Folder f;
  std::vector<std::string> args = c.args;
  for (std::string& a : args)
    if (a.rfind("DIR/", 0) == 0) a = f / a.substr(4);
  const Result r = RunSolver(args);
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.err.rfind(std::string("quelmar-solve: ") + c.err, 0), 0u) << r.err;
  EXPECT_TRUE(f.Files().empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, WorksheetUsage, ::testing::Values(
    SheetUsage{"NoExercises", {"--worksheet", "0", "--output", "DIR/s.pdf"}, "--worksheet must be a whole number from 1 to 200"},
    SheetUsage{"TooMany", {"--worksheet", "201", "--output", "DIR/s.pdf"}, "--worksheet must be a whole number from 1 to 200"},
    SheetUsage{"NotANumber", {"--worksheet", "ten", "--output", "DIR/s.pdf"}, "--worksheet must be a whole number"},
    SheetUsage{"UnknownFunction", {"--worksheet", "5", "--functions", "sin,sine", "--output", "DIR/s.pdf"}, "--functions: unknown function \"sine\""},
    SheetUsage{"LevelFive", {"--worksheet", "5", "--level", "5", "--output", "DIR/s.pdf"}, "--level must be 1, 2, 3 or 4"},
    SheetUsage{"NoOutput", {"--worksheet", "5"}, "--worksheet needs --output FILE"},
    SheetUsage{"UnknownEnding", {"--worksheet", "5", "--output", "DIR/s.txt"}, "--output must end in .pdf, .tex, .md or .jsonl"},
    SheetUsage{"UnwritableFolder", {"--worksheet", "5", "--output", "DIR/no/such/folder/s.md"}, "cannot write"},
    SheetUsage{"OnlyAnEnding", {"--worksheet", "3", "--output", "DIR/.md"}, "--output needs a file name before its ending, such as sheet.md"},
    SheetUsage{"MixNotTheCount", {"--worksheet", "10", "--level", "1:4,2:4", "--output", "DIR/s.md"}, "--level: the mix adds up to 8, not to the 10 exercises of --worksheet"},
    SheetUsage{"MixLevelTwice", {"--worksheet", "8", "--level", "1:4,1:4", "--output", "DIR/s.md"}, "--level must be 1, 2, 3 or 4, or a mix such as 1:4,2:4,3:2"},
    SheetUsage{"MarksOfTwo", {"--worksheet", "5", "--marks", "1,2", "--output", "DIR/s.md"}, "--marks must be one whole number from 0 to 100, or four separated by commas"},
    SheetUsage{"ThreeVersions", {"--worksheet", "5", "--versions", "3", "--output", "DIR/s.md"}, "--versions must be 1 or 2"},
    SheetUsage{"UnknownWorkSpace", {"--worksheet", "5", "--work-space", "grid", "--output", "DIR/s.md"}, "--work-space must be none, blank, lines or box"},
    SheetUsage{"TitleOfTwoLines", {"--worksheet", "5", "--title", "a\nb", "--output", "DIR/s.md"}, "the title must be one line of text"},
    SheetUsage{"WithAnEquation", {"--worksheet", "5", "--output", "DIR/s.md", "sin", "1", "1", "1", "0", "0", "360"}, "--worksheet takes no equation"}
));
// clang-format on

}  // namespace

TEST(Explain, OneEquationPrintsTheFamiliesAndSteps) {
  const Result r = RunSolver({"--explain", "--radians", "sin", "2", "1", "1", "0", "0", "2π"});
  EXPECT_EQ(r.out,
            "Principal solution: 0.524\n"
            "Interval solutions: 0.524 ; 2.618\n"
            "Exact solutions: π/6 ; 5π/6\n"
            "General solution: θ = 0.524 + 2π·m or θ = 2.618 + 2π·m, m ∈ ℤ\n"
            "Exact: θ = π/6 + 2π·m or θ = 5π/6 + 2π·m, m ∈ ℤ\n"
            "Steps:\n"
            "1. sin(θ) = 1/2\n"
            "2. Reference angle: sin⁻¹(1/2) = π/6\n"
            "3. sin is positive in quadrants I and II: θ = π/6 + 2π·m or θ = 5π/6 + 2π·m\n"
            "4. θ = π/6 + 2π·m or θ = 5π/6 + 2π·m, m ∈ ℤ\n"
            "5. 0 ≤ θ ≤ 2π: m = 0 for π/6 + 2π·m and m = 0 for 5π/6 + 2π·m\n"
            "6. θ = π/6, 5π/6\n");
  EXPECT_EQ(r.code, 0);

  // A request that solves keeps its answer and exit code with --explain,
  // also where no family in θ can be written (a period of 0 or beyond the
  // largest double): the note says what is left out.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"sin", "2", "1", "inf", "0", "1", "2"},
        std::vector<std::string>{"tan", "1", "1", "1e-307", "45", "0", "360"}}) {
    const Result bare = RunSolver(args);
    std::vector<std::string> explained = args;
    explained.insert(explained.begin(), "--explain");
    const Result r = RunSolver(explained);
    EXPECT_EQ(r.out.substr(0, bare.out.size()), bare.out);
    EXPECT_NE(r.out.find("\nNote: The families in θ are left out: "), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(bare.code, 0);
  }

  const Result none = RunSolver({"--explain", "sin", "1", "2", "1", "0", "0", "360"});
  EXPECT_EQ(none.out,
            "This equation has no solution!\nReason: |b/a| = 2 > 1, but |sin(x)| ≤ 1 for every "
            "x.\n");
  EXPECT_EQ(none.code, 1);
}

TEST(Explain, BatchKeysOnlyWhenAsked) {
  const std::string line =
      "{\"function\": \"sin\", \"a\": \"2\", \"b\": \"1\", \"n\": \"1\", \"k\": \"0\", "
      "\"theta1\": \"0\", \"theta2\": \"2π\", \"radians\": true";
  const std::string input =
      line + "}\n" + line + ", \"explain\": true}\n" +
      "{\"function\": \"sec\", \"a\": \"2\", \"b\": \"1\", \"explain\": "
      "true, \"n\": \"1\", \"k\": \"0\", \"theta1\": \"0\", \"theta2\": "
      "\"1\"}\n" +
      line + ", \"explain\": 1}\n" +
      // An input error has nothing to explain: no reason.
      "{\"function\": \"sin\", \"a\": \"2\", \"explain\": true, \"n\": \"1\", "
      "\"k\": \"0\", \"theta1\": \"0\", \"theta2\": \"1\"}\n";
  const Result r = RunSolver({}, input);
  std::istringstream lines(r.out);
  std::string plain, explained, reason, invalid, inputError;
  ASSERT_TRUE(std::getline(lines, plain) && std::getline(lines, explained) &&
              std::getline(lines, reason) && std::getline(lines, invalid) &&
              std::getline(lines, inputError));
  EXPECT_EQ(inputError, "{\"error\":\"Missing parameter b\",\"field\":\"b\"}");
  EXPECT_EQ(plain, "{\"principal\":\"0.524\",\"interval\":\"0.524 ; 2.618\"}");
  EXPECT_EQ(explained.rfind("{\"principal\":\"0.524\",\"interval\":\"0.524 ; 2.618\","
                            "\"exact_principal\":\"π/6\",\"exact_interval\":\"π/6 ; 5π/6\","
                            "\"general\":[{\"base\":\"0.524\",\"period\":\"2π\"},{\"base\":"
                            "\"2.618\",\"period\":\"2π\"}],\"exact\":[{\"base\":\"π/6\","
                            "\"period\":\"2π\"},{\"base\":\"5π/6\",\"period\":\"2π\"}],"
                            "\"steps\":[\"sin(θ) = 1/2\",",
                            0),
            0u)
      << explained;
  const std::string last = "\"θ = π/6, 5π/6\"]}";
  EXPECT_EQ(explained.substr(explained.size() - last.size()), last);
  EXPECT_EQ(reason,
            "{\"noSolution\":\"This equation has no solution!\",\"reason\":\"sec(x) = b/a = 0.5, "
            "but sec(x) is never between -1 and 1, since |cos(x)| ≤ 1.\"}");
  EXPECT_NE(invalid.find("\"explain\\\" must be true or false"), std::string::npos) << invalid;

  // --explain asks it for every line.
  const Result all = RunSolver({"--explain"}, line + "}\n");
  EXPECT_NE(all.out.find("\"steps\":["), std::string::npos);
}
