// SPDX-License-Identifier: GPL-3.0-or-later
// A whole solve request from the six parameter texts, as the window runs it,
// for the rooms that make their own requests (worksheets, tests,
// benchmarks): the record of what it read and found.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "input/number_format.h"
#include "present/solve_request.h"

namespace quelmar {

// Arithmetic faults propagate, as from RunSolveRequest.
RequestRecord SolveTexts(std::string_view function, std::array<std::string, 6> texts, bool radians,
                         const NumberFormat& format = NumberFormat{}, std::int32_t precision = 3);

}  // namespace quelmar
