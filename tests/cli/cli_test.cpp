// SPDX-License-Identifier: GPL-3.0-or-later
// quelmar-solve as a user runs it: the built executable, its output lines and
// exit codes, on small fixtures.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "version.h"

namespace {

struct Result {
  std::string out, err;
  int code = -1;
};

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs the program with the given arguments and standard input. The
// separators are always passed so that nothing depends on the machine's locale.
Result RunSolver(std::vector<std::string> args, const std::string& input = "",
                 bool explicitSeparators = true) {
  if (explicitSeparators) {
    args.insert(args.begin(), {"--decimal-separator", ".", "--thousands-separator", ","});
  }
  char dir[] = "/tmp/quelmar-cli-XXXXXX";
  const std::string d = mkdtemp(dir);
  { std::ofstream(d + "/in") << input; }
  const pid_t pid = fork();
  if (pid == 0) {
    freopen((d + "/in").c_str(), "r", stdin);
    freopen((d + "/out").c_str(), "w", stdout);
    freopen((d + "/err").c_str(), "w", stderr);
    std::vector<char*> argv{const_cast<char*>(QUELMAR_SOLVE)};
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(QUELMAR_SOLVE, argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  Result r{Slurp(d + "/out"), Slurp(d + "/err"), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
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
        OneCase{"FaultNotANumber", {"sin", "2", "1", "abc", "0", "0", "360"}, "Principal solution: \nInterval solutions: \n", "\"abc\" is an invalid float\n", 1},
        OneCase{"CommaSeparator", {"--decimal-separator", ",", "--thousands-separator", ".", "sin", "1", "0,5", "1", "0", "0", "360"}, "Principal solution: 30°\nInterval solutions: 30° ; 150°\n", "", 0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(Usage, WrongUsageExitsWithTwo) {
  const std::vector<std::vector<std::string>> wrong = {
      {"sin", "1", "2"},                            // too few texts
      {"tangent", "1", "1", "1", "0", "0", "360"},  // unknown function
      {"--precision", "4", "sin", "1", "1", "1", "0", "0", "360"},
      {"--decimal-separator", "ab", "sin", "1", "1", "1", "0", "0", "360"},
      {"--frobnicate", "sin", "1", "1", "1", "0", "0", "360"},
  };
  for (const auto& args : wrong) {
    const Result r = RunSolver(args);
    EXPECT_EQ(r.code, 2) << args[0];
    EXPECT_EQ(r.out, "") << args[0];
    EXPECT_NE(r.err, "") << args[0];
  }
}

TEST(Usage, HelpAndVersion) {
  const Result v = RunSolver({"--version"});
  EXPECT_EQ(v.out, "quelmar-solve " + std::string(quelmar::kShortVersion) + "\n");
  EXPECT_EQ(v.code, 0);
  const Result h = RunSolver({"--help"});
  EXPECT_EQ(h.code, 0);
  EXPECT_NE(h.out.find("FUNCTION A B N K THETA1 THETA2"), std::string::npos);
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
  EXPECT_EQ(fr.err, "\"1 000\" is an invalid float\n");
  unsetenv("LC_ALL");
}

TEST(Batch, OneLinePerRequestInOrder) {
  const std::string input =
      "{\"function\": \"sin\", \"a\": \"2\", \"b\": \"1\", \"n\": \"1\", \"k\": \"0\", "
      "\"theta1\": \"0\", \"theta2\": \"360\"}\n"
      "\n"  // empty lines are skipped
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

TEST(Batch, InvalidRequestsAreReportedAndTheBatchGoesOn) {
  struct {
    const char* line;
    const char* problem;
  } cases[] = {
      {"not json", "not valid JSON"},
      {"[1, 2]", "not a JSON object"},
      {"{\"function\": \"sin\", \"a\": 2}", "\"a\" must be a string"},
      {"{\"function\": \"tangent\"}", "unknown function \"tangent\""},
      {"{\"function\": \"sin\", \"precision\": 4}", "\"precision\" must be an integer from 0 to 3"},
      {"{\"function\": \"sin\", \"radians\": \"yes\"}", "\"radians\" must be true or false"},
      {"{\"a\": \"1\"}", "missing \"function\""},
      {"{\"function\": \"sin\", \"theta3\": \"1\"}", "unknown key \"theta3\""},
  };
  std::string input;
  for (auto& c : cases) input += std::string(c.line) + "\n";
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
    for (char ch : problem) escaped += ch == '"' ? std::string("\\\"") : std::string(1, ch);
    EXPECT_NE(line.find(escaped), std::string::npos) << line;
  }
  ASSERT_TRUE(std::getline(lines, line));
  EXPECT_EQ(line, "{\"principal\":\"30°\",\"interval\":\"30° ; 150°\"}");
  EXPECT_EQ(r.code, 2);
}

}  // namespace
