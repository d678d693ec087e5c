// SPDX-License-Identifier: GPL-3.0-or-later
#include "regional/qt_locale_facts.h"

#include <QLocale>

// Converts Qt's separators to the one-byte format first, since the decimal text is then compared
// with that result.
quelmar::LocaleFacts QtLocaleFacts(const QLocale& locale) {
  const std::string decimal = locale.decimalPoint().toStdString();
  const quelmar::NumberFormat format =
      quelmar::NumberFormatFromLocale(decimal, locale.groupSeparator().toStdString());
  // ImperialUKSystem gives false, as metric does. "٫" is two bytes in UTF-8, so it never equals
  // the one-byte string and is kept.
  return {format, locale.measurementSystem() == QLocale::ImperialUSSystem,
          decimal == std::string(1, format.decimalSeparator) ? std::string() : decimal};
}
