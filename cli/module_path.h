// SPDX-License-Identifier: GPL-3.0-or-later
// Where quelmar-solve finds the modules it loads: next to the program in
// the build tree, else in the installed module folder.
#pragma once

#include <string>
#include <vector>

namespace quelmar::cli {

// The folder of the running program, from the kernel's link to it: no
// argument or environment variable decides where a module comes from. On
// failure empty, with `problem` set.
std::string ProgramDir(std::string& problem);

// dir/relative with the relative path's leading ".." steps taken, so that
// a message names /usr/lib/..., not /usr/bin/../lib/...
std::string Beneath(std::string dir, std::string relative);

bool Exists(const std::string& path);

// The places a module of that name is looked for, in order.
std::vector<std::string> ModuleCandidates(const std::string& name, std::string& problem);

// The first candidate that exists; empty when none does.
std::string FindModule(const std::string& name);

}  // namespace quelmar::cli
