// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet as PDF, through the PDF writer's module: loaded on the first
// PDF asked for, so that every other run of quelmar-solve maps no Qt library.
#pragma once

#include <string>
#include <vector>

#include "present/worksheet_text.h"

namespace quelmar::cli {

// Writes path and its memo as PDF: empty on success, else the problem. The
// module is looked for in the program's own folder (the build tree), then
// in the installed module folder relative to it (../lib/<multiarch>/quelmar).
std::string WriteWorksheetPdf(const Worksheet& worksheet, const std::string& path);

// The same with the module from the first of these paths that exists. The
// problem names the paths tried when none exists, or the one that exists
// and what is wrong with it (dlerror, or no entry point).
std::string WriteWorksheetPdfWith(const std::vector<std::string>& candidates,
                                  const Worksheet& worksheet, const std::string& path);

}  // namespace quelmar::cli
