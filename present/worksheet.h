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
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "input/number_format.h"
#include "present/explain.h"
#include "present/solve_request.h"
#include "solver/function_table.h"

namespace quelmar {

inline constexpr int kMaxWorksheetExercises = 200;

struct WorksheetSettings {
  int count = 10;  // 1 to kMaxWorksheetExercises
  std::uint64_t seed = 1;
  int level = 4;  // 1 to 4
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
};

// The exercise's answer as a key writes it, from the program's own request.
struct ExerciseAnswer {
  std::string equation;  // "2·sin(3θ + 30°) = 1"
  std::string interval;  // "[0°; 360°]"
  bool solvable = false;
  std::string general;             // the exact general solution, or the reason for none
  std::string solutions;           // in the interval: exact where exact, as listed otherwise
  std::vector<std::string> steps;  // the working, when asked for
};

// The settings' problem in words ("the number of exercises must be 1 to
// 200"), or empty when they can be used.
std::string WorksheetSettingsProblem(const WorksheetSettings& s);

// settings.count exercises, or fewer when the values run out (a single
// function and level hold only so many different exercises).
std::vector<Exercise> GenerateWorksheet(const WorksheetSettings& settings);

// The request an exercise makes, solved; record filled.
RequestRecord SolveExercise(const Exercise& e, const NumberFormat& format);

ExerciseAnswer AnswerExercise(const Exercise& e, bool steps, const NumberFormat& format);

}  // namespace quelmar
