// SPDX-License-Identifier: GPL-3.0-or-later
// A bound of the interval that looks written in the other angle unit, said in
// one line beside the results. It only points at the bound; the request and
// its answer stay as they are.
#pragma once

#include <string>

#include "input/number_format.h"
#include "present/solve_request.h"

namespace quelmar {

// For a request that read its bounds (solved or found without solution):
// in degrees, each bound written with π ("θ₂ = 2π is 6.283° here;
// radians?"); in radians, each bound of ±180 or ±360 ("θ₂ = 360 is 360
// here; degrees?"). Both bounds, when both look so, in one line. Empty
// when neither does, and for an input error or a record a fault cut short.
std::string BoundUnitHint(const RequestRecord& record, const NumberFormat& format);

}  // namespace quelmar
