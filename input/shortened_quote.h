// SPDX-License-Identifier: GPL-3.0-or-later
// A text as a message quotes it: short enough for a message box.
#pragma once

#include <string>
#include <string_view>

namespace quelmar {

// Up to 200 characters whole, a longer text as its first 100 characters,
// "…" and its last 100, so that a huge paste gives a small box. Characters
// are UTF-8 sequences; a byte that starts none counts as one character.
std::string ShortenedQuote(std::string_view text);

// The text on one line as a message writes what the user typed: each control
// character (below 0x20, and DEL) as \xNN (ESC as \x1B), so that no message
// sends a terminal an escape sequence or breaks its line.
std::string ControlsEscaped(std::string_view text);

}  // namespace quelmar
