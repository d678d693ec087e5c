// SPDX-License-Identifier: GPL-3.0-or-later
// The core's UTF-8 texts as QStrings.
#pragma once

#include <QString>
#include <string_view>

inline QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
