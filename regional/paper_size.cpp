// SPDX-License-Identifier: GPL-3.0-or-later
#include "regional/paper_size.h"

#include <QLocale>

// Compares with ImperialUSSystem alone, so a UK imperial locale gives false.
bool LetterPaperForLocale() {
  return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
}
