// SPDX-License-Identifier: GPL-3.0-or-later
// A locale's facts as Qt gives them: what the locale table is made of, and
// what its test holds it against.
#pragma once

#include "regional/locale_facts.h"

class QLocale;

quelmar::LocaleFacts QtLocaleFacts(const QLocale& locale);
