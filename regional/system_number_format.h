// SPDX-License-Identifier: GPL-3.0-or-later
// The number format and the paper of the user's locale, read as Qt reads
// them from the environment, without Qt (locale_facts.h): the separators
// from LC_ALL, else LC_NUMERIC, else LANG; the paper from LC_ALL, else
// LC_MEASUREMENT, else LANG; the C locale when none is set.
#pragma once

#include <string>

#include "input/number_format.h"

quelmar::NumberFormat SystemNumberFormat();

// The locale's decimal separator as it writes it, where that is more than
// the one byte SystemNumberFormat gives (the Arabic "٫" for ","); else empty.
std::string LocaleDecimalText();

// Whether the locale measures paper in inches (US Letter) or not (A4).
bool LetterPaperForLocale();
