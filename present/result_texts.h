// SPDX-License-Identifier: GPL-3.0-or-later
// The two result fields of a solved request, as the request wrote them or
// in exact values: what the window shows when "Exact values" is checked.
#pragma once

#include <string>

#include "input/number_format.h"
#include "present/solve_request.h"

namespace quelmar {

struct ResultTexts {
  std::string principal, interval;
};

// The texts of a request that ended solved. With exactValues, an exact
// request's principal solution and listed solutions are written exactly
// (ExactFieldText: "π/6 ; 5π/6", "100/3°"); without it, and for a request
// that is not exact, the texts are those the request showed. A list cut
// short ("Too many solutions to list") stays as it was.
ResultTexts ShownResults(const RequestRecord& r, bool exactValues, const NumberFormat& format);

}  // namespace quelmar
