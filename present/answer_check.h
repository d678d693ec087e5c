// SPDX-License-Identifier: GPL-3.0-or-later
// Judges a student's answer to the last request: a general solution, a list
// of the solutions in the interval, or "no solution", against what the
// request found, and says why, as a marking guide does.
//
// Families are compared as sets: two answers are the same when they hold
// the same angles, however they are written. Every period is brought to a
// rational multiple u/v of the true period P; then a family is inside the
// true set when its v members in one true period are, and the true set is
// covered when each true family's members over lcm(u) true periods are.
// Values exact on both sides (rational multiples of π, rational degrees) are
// compared exactly; a decimal matches within half a unit of its last digit,
// and a whole number a solution that is not whole itself rounded to the
// nearest unit (79° for 78.69°). A list is matched one to one: each value
// stands for one listed solution (the largest such matching), so that one
// value never answers for two close solutions. Notes write values exactly,
// or in fixed notation to at least three decimals and never fewer than the
// answer writes, whatever the fields' precision: a note is never rounded
// into a false sentence.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "input/number_format.h"
#include "present/solve_request.h"

namespace quelmar {

enum class Verdict { Correct, Equivalent, Incomplete, Wrong, WrongPeriod, Unreadable };

// "correct", "equivalent", "incomplete", "wrong", "wrong_period", "unreadable".
std::string_view VerdictKey(Verdict v);

struct AnswerCheck {
  Verdict verdict = Verdict::Unreadable;
  std::string headline;            // "Correct.", "Incomplete.", ...
  std::vector<std::string> notes;  // one sentence each
  // The student's values that are no solution in the interval, in the
  // display unit, for the graph to mark.
  std::vector<double> wrongValues;
};

// `record` is what RunSolveRequest filled for a request that was solved or
// had no solution; anything else gets Unreadable with a note that there is
// nothing to check against.
AnswerCheck CheckAnswer(const RequestRecord& record, std::string_view answer,
                        std::int32_t precision, const NumberFormat& format);

}  // namespace quelmar
