// SPDX-License-Identifier: GPL-3.0-or-later
// The number format settings of the user's locale, as Qt reports it.
#pragma once

#include "input/number_format.h"

class QLocale;

quelmar::NumberFormat NumberFormatOf(const QLocale& locale);
quelmar::NumberFormat SystemNumberFormat();  // QLocale::system()
