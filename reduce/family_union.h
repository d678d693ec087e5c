// SPDX-License-Identifier: GPL-3.0-or-later
// The union of the families of several basic equations, merged where they
// merge: θ = 0 + π·m and θ = π/2 + π·m are θ = π/2·m.
//
// Method: every family base + period·m is a set of residues modulo the
// least common multiple L of the periods; their union is shifted by L/d for
// each divisor d of its size, largest d first, and the first shift that
// maps the set onto itself is the union's period. Exact, in units of π.
#pragma once

#include <optional>
#include <vector>

#include "solver/general_solution.h"

namespace quelmar {

// The merged families, ascending base in [0, period), one period for all;
// none where the residues would be too many to walk (more than
// kMaxUnionResidues) or a value does not fit.
inline constexpr int kMaxUnionResidues = 4096;
std::optional<std::vector<ExactPiFamily>> UnionOfFamilies(const std::vector<ExactPiFamily>& all);

}  // namespace quelmar
