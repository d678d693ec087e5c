// SPDX-License-Identifier: GPL-3.0-or-later
// Worksheets for teachers: random exercises a·f(nθ + k) = b with textbook
// values, reproducible from a seed, and their answer key.
//
// Method: a seeded splitmix64 stream (the same numbers on every machine and
// compiler, unlike the standard library's distributions) picks, for each
// exercise, a function among those asked for, a standard value q of it and,
// by level, a coefficient a with b = a·q written exactly, n and k. Every
// candidate is solved by the program's own request: it is kept when it is
// new, its families are exact, and it has a solution in its interval (or,
// when it is meant to have none, no solution at all); otherwise the next
// candidate is drawn. Levels:
//   1  f(θ) = q
//   2  a·f(θ) = b
//   3  f(nθ) = q or f(θ + k) = q
//   4  a·f(nθ + k) = b, n also negative and fractional
//
// A sheet is first planned as places: the level of each (easy to hard) and
// whether it is meant to have no solution, the places without solution
// drawn at random from a stream of their own (a partial Fisher-Yates
// shuffle), so that every place is as likely as any other. Version A fills
// the places from the seed's main stream; version B fills the same places
// with the same function and level from a second stream, never repeating
// an exercise of A, so that the two are of equal difficulty.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "input/number_format.h"
#include "present/explain.h"
#include "present/solve_request.h"
#include "solver/function_table.h"

namespace quelmar {

inline constexpr int kMaxWorksheetExercises = 200;
inline constexpr int kWorksheetLevels = 4;
inline constexpr int kMaxWorksheetMarks = 100;  // per exercise
inline constexpr char kDefaultWorksheetTitle[] = "Trigonometric equations";

// The room left below each exercise of a sheet.
enum class WorkSpace { None, Blank, Lines, Box };

struct WorkSpaceName {
  WorkSpace space;
  const char* name;  // as --work-space and the dialog take it
};
inline constexpr WorkSpaceName kWorkSpaceNames[] = {
    {WorkSpace::None, "none"},
    {WorkSpace::Blank, "blank"},
    {WorkSpace::Lines, "lines"},
    {WorkSpace::Box, "box"},
};

struct WorksheetSettings {
  int count = 10;  // 1 to kMaxWorksheetExercises; the mix's sum when there is one
  std::uint64_t seed = 1;
  int level = 4;  // 1 to 4
  // Exercises of each level, easy to hard; all zero for count exercises of
  // `level`.
  std::array<int, kWorksheetLevels> levelMix{};
  // The marks of an exercise of each level.
  std::array<int, kWorksheetLevels> marks = {2, 3, 4, 5};
  std::string title = kDefaultWorksheetTitle;
  int versions = 1;  // 1, or 2 for versions A and B
  WorkSpace workSpace = WorkSpace::Blank;
  std::vector<Function> functions = {Function::Sin,   Function::Cos, Function::Tan,
                                     Function::Cotan, Function::Sec, Function::Cosec};
  bool radians = false;
  // The interval as parameter texts; empty for one full turn from 0.
  std::string theta1, theta2;
  int withoutSolutionPercent = 0;  // share of exercises meant to have no solution
  bool steps = false;              // the memo shows the working
};

struct Exercise {
  Function function = Function::Sin;
  std::array<std::string, 6> texts;  // a, b, n, k, θ₁, θ₂ as parameter texts
  bool radians = false;
  bool withoutSolution = false;
  int level = 4;
  int marks = 0;
  int version = 0;  // 0 on a sheet of one version, else 1 for A and 2 for B
  int number = 1;   // its number within its version, from 1
};

// The exercise's answer as a key writes it, from the program's own request.
// Its texts write the minus sign as U+2212.
struct ExerciseAnswer {
  std::string equation;  // "2·sin(3θ + 30°) = 1", b exact as generated ("1/2", "−√3/2")
  std::string interval;  // "[0°; 360°]"
  bool solvable = false;
  std::string general;             // the exact general solution, or the reason for none
  std::string solutions;           // in the interval: exact where exact, as listed otherwise
  std::vector<std::string> steps;  // the working, when asked for
};

// The settings' problem in words ("the number of exercises must be 1 to
// 200"), or empty when they can be used.
std::string WorksheetSettingsProblem(const WorksheetSettings& s);

// The level of each place of the sheet, easy to hard: the mix, or count
// places of the one level.
std::vector<int> WorksheetLevels(const WorksheetSettings& settings);

// settings.count exercises per version, version A's before B's, or fewer
// when the values run out (a single function and level hold only so many
// different exercises).
std::vector<Exercise> GenerateWorksheet(const WorksheetSettings& settings);

// The equation of an exercise from its parameter texts, as a textbook writes
// it: "2·sin(3θ + 30°) = 1/2", "sin(60° − θ) = −√3/2".
std::string ExerciseEquation(const Exercise& e);

// A program text with each minus sign as U+2212: a "-" between two letters
// is a hyphen and stays.
std::string WithMinusSigns(std::string_view text);

// An interval as the sheet writes it, "[0°; 360°)": the bound texts with
// their end marks taken ("360)" is an open end, a round bracket).
std::string WorksheetInterval(std::string lower, std::string upper, bool radians);

// The request an exercise makes, solved; record filled.
RequestRecord SolveExercise(const Exercise& e, const NumberFormat& format);

ExerciseAnswer AnswerExercise(const Exercise& e, bool steps, const NumberFormat& format);

}  // namespace quelmar
