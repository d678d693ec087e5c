// SPDX-License-Identifier: GPL-3.0-or-later
// A student's answer, fuzzed, judged against a textbook equation.
// Input: function byte, quotient byte, n byte, k byte, mode byte, then the
// answer's text.
// Properties: reading and judging never raise and stop inside the text; an
// answer the reader cannot read is unreadable and nothing else; one written
// value never stands for two solutions, so a list judged right has a value
// for each listed solution; the true families written out as a student
// would are always judged right, and so are the general solution as written
// at the fields' precision and the solutions listed in the interval. Inputs
// run up to the batch's longest line (1 MiB) after the five bytes that
// choose the request, so that deep brackets and long lists come as large as
// a student can send them.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzzed_request.h"
#include "input/answer_reader.h"
#include "present/answer_check.h"
#include "present/explain.h"
#include "present/solve_request.h"
#include "present/text_request.h"
#include "solver/constants.h"
#include "solver/general_solution.h"

using namespace quelmar;

namespace {

// -0.999 with n = 4 puts solutions in close pairs, which one value must
// not both stand for.
constexpr std::array<const char*, 11> kQuotients = {"0.5", "-0.5", "√2/2", "-√3/2", "1",     "-1",
                                                    "0",   "√3",   "2",    "0.3",   "-0.999"};
constexpr std::array<const char*, 7> kNs = {"1", "2", "3", "-1", "0.5", "-2", "4"};
constexpr std::array<const char*, 5> kKs = {"0", "30", "-45", "90", "π/6"};

std::string PiUnitsText(Rational v, bool radians) {
  if (radians) return std::to_string(v.num) + "π/" + std::to_string(v.den);
  const Rational d = *Times(v, Rational{180, 1});
  return std::to_string(d.num) + "/" + std::to_string(d.den) + "°";
}

bool Right(Verdict v) { return v == Verdict::Correct || v == Verdict::Equivalent; }

// The five request bytes and the batch's longest line.
constexpr std::size_t kMaxInput = 5 + 1048576;

}  // namespace

// libFuzzer reads its flags after this: without a -max_len of its own the
// target runs with inputs as long as an answer can be.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static std::vector<char*> args;
  static std::string maxLen = "-max_len=" + std::to_string(kMaxInput);
  for (int i = 0; i < *argc; ++i) {
    if (std::strncmp((*argv)[i], "-max_len=", 9) == 0) return 0;
    args.push_back((*argv)[i]);
  }
  args.push_back(maxLen.data());
  args.push_back(nullptr);
  *argc = static_cast<int>(args.size()) - 1;
  *argv = args.data();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5 || size > kMaxInput) return 0;
  const std::string function = fuzzing::FuzzedFunction(data[0]);
  const bool radians = data[4] & 1;
  const int precision = (data[4] >> 1) % 4;
  const std::string answer(reinterpret_cast<const char*>(data) + 5, size - 5);
  const RequestRecord record =
      SolveTexts(function,
                 {"1", kQuotients[data[1] % kQuotients.size()], kNs[data[2] % kNs.size()],
                  kKs[data[3] % kKs.size()], "0", radians ? "2π" : "360"},
                 radians, NumberFormat{}, precision);

  const Answer read = ReadAnswer(answer, radians);
  if (read.kind == Answer::Kind::Unreadable && read.stoppedAt > answer.size() + 1) std::abort();
  const AnswerCheck check = CheckAnswer(record, answer, precision, NumberFormat{});
  if ((read.kind == Answer::Kind::Unreadable) != (check.verdict == Verdict::Unreadable) &&
      check.headline.rfind("Unreadable", 0) == 0)
    std::abort();
  if (read.kind == Answer::Kind::Unreadable && check.verdict != Verdict::Unreadable) std::abort();
  // One value, one solution: a list judged right has at least as many values.
  if (read.kind == Answer::Kind::Values && check.verdict == Verdict::Correct &&
      record.interval.status == IntervalSolutions::Status::Listed &&
      read.values.size() < record.interval.values.size())
    std::abort();

  if (record.outcome != RequestOutcome::Solved) return 0;
  const GeneralSolution g = SolveGeneral(record.state, radians);
  if (!g.exact) return 0;
  // The true families, written out; and the interval's list as listed.
  std::string families;
  for (int i = 0; i < g.count; ++i) {
    if (i > 0) families += " or ";
    families += PiUnitsText(g.exactTheta[i].base, radians) + " + " +
                PiUnitsText(g.exactTheta[i].period, radians) + "k";
  }
  if (!Right(CheckAnswer(record, families, precision, NumberFormat{}).verdict)) std::abort();
  // The general solution as the program writes it at the fields' precision,
  // typed back, is right: its rounded bases stand for the true ones.
  const Explanation shown = Explain(record.state, radians, precision, NumberFormat{});
  if (!shown.generalLine.empty() && shown.note.empty() &&
      !Right(CheckAnswer(record, shown.generalLine, precision, NumberFormat{}).verdict))
    std::abort();
  if (record.interval.status == IntervalSolutions::Status::Listed) {
    const std::string list = record.interval.values.empty() ? "no solution" : record.intervalText;
    // The list as shown is rounded to the precision: good to its digits.
    const AnswerCheck c = CheckAnswer(record, list, 3, NumberFormat{});
    if (precision == 3 && c.verdict != Verdict::Correct) std::abort();
  }
  return 0;
}
