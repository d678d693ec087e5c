// SPDX-License-Identifier: GPL-3.0-or-later
#include "regional/system_number_format.h"

#include <QLocale>

quelmar::NumberFormat NumberFormatOf(const QLocale& locale) {
  return quelmar::NumberFormatFromLocale(locale.decimalPoint().toStdString(),
                                         locale.groupSeparator().toStdString());
}

quelmar::NumberFormat SystemNumberFormat() { return NumberFormatOf(QLocale::system()); }
