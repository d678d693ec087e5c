// SPDX-License-Identifier: GPL-3.0-or-later
#include "regional/qt_locale_facts.h"

#include <QLocale>

// Hands Qt's separators to NumberFormatFromLocale as UTF-8, where one character may take several
// bytes; UK imperial leaves letterPaper false.
quelmar::LocaleFacts QtLocaleFacts(const QLocale& locale) {
  return {quelmar::NumberFormatFromLocale(locale.decimalPoint().toStdString(),
                                          locale.groupSeparator().toStdString()),
          locale.measurementSystem() == QLocale::ImperialUSSystem};
}
