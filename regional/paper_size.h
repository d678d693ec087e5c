// SPDX-License-Identifier: GPL-3.0-or-later
// The paper of the user's locale, as Qt reports its measurement system.
#pragma once

// Whether the locale measures paper in inches (US Letter) or not (A4).
bool LetterPaperForLocale();
