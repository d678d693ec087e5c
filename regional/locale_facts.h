// SPDX-License-Identifier: GPL-3.0-or-later
// What the program takes from a locale name such as "de_DE.UTF-8": the two
// separators (as NumberFormatFromLocale makes them of the locale's texts)
// and whether paper is US Letter. The values are Qt's own locale data,
// dumped into a table when the program is built (locale_table_gen.cpp), so
// that reading them at run time needs no Qt library: quelmar-solve maps
// none for a solve.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "input/number_format.h"

namespace quelmar {

struct LocaleFacts {
  NumberFormat format;
  bool letterPaper = false;  // the locale measures in US units
  // The locale's decimal separator as it writes it (UTF-8) where that is not
  // the one byte format holds, such as the Arabic "٫" (U+066B) for ",";
  // else empty.
  std::string decimalText;
  bool operator==(const LocaleFacts& o) const {
    return format.decimalSeparator == o.format.decimalSeparator &&
           format.thousandsSeparator == o.format.thousandsSeparator &&
           letterPaper == o.letterPaper && decimalText == o.decimalText;
  }
};

// One row of the table: a key and its facts. Keys are "" (the C locale,
// for any name whose language is unknown), a language code ("de", "deu"),
// language and territory ("de_AT"), language and script ("sr_Latn") and all
// three ("sr_Latn_ME"); a row with a territory or script is there only
// where its facts differ from what the shorter keys give.
struct LocaleRow {
  const char* key;
  char decimalSeparator;
  char thousandsSeparator;
  bool letterPaper;
  const char* decimalText;
};

// The table, sorted by key (strcmp).
std::span<const LocaleRow> LocaleTable();

// The keys a name is looked up by, longest first, as Qt reads the name: up
// to the first '.' or '@' (codeset and modifier), parts separated by '_' or
// '-', the language case-blind, then an optional script (four letters) and
// an optional territory (two letters, or three digits); a part of another
// shape ends the name. The last key is always "".
std::vector<std::string> LocaleKeys(std::string_view name);

// The facts of the first key the table holds.
LocaleFacts FindLocaleFacts(std::string_view name,
                            const std::function<const LocaleFacts*(const std::string&)>& find);
// In LocaleTable() (defined with the programs' lookup, system_number_format.cpp).
LocaleFacts FindLocaleFacts(std::string_view name);

}  // namespace quelmar
