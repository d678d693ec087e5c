// SPDX-License-Identifier: GPL-3.0-or-later
// The core's fixed texts that the main window shows whole (the boxes' titles,
// the no-solution box, the interval field's "No solution"), in the user's
// language: the core writes English, the catalogues translate these.
#pragma once

#include <QString>
#include <string_view>

// The text translated when it is one of them, else as it is.
QString ShownCoreText(std::string_view text);
