// SPDX-License-Identifier: GPL-3.0-or-later
// A quick reader for the common shape of a batch line: one flat object of the
// known keys, each at most once, with strings free of escapes for the function
// and the six texts, true or false for "radians" and "explain", and a digit 0 to 3 for
// "precision". Anything else is left to the full JSON reader, which gives
// every other line its outcome or its invalidRequest text.
#pragma once

#include <string_view>

#include "request.h"

namespace quelmar::cli {

// True when `line` has the common shape and is a well-formed request; it is
// then read into `out`, exactly as the full reader would read it. False
// otherwise, with `out` in an unspecified state.
bool ReadCommonRequest(std::string_view line, const Request& defaults, Request& out);

}  // namespace quelmar::cli
