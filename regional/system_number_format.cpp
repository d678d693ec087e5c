// SPDX-License-Identifier: GPL-3.0-or-later
#include "regional/system_number_format.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "regional/locale_facts.h"

namespace {

// The locale name that rules a category: LC_ALL overrides every category,
// LANG is the default of all of them; an empty variable counts as unset.
const char* LocaleNameFor(const char* category) {
  for (const char* variable : {"LC_ALL", category, "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return value;
  }
  return "C";
}

}  // namespace

// The generated table's lookup; here, not beside the other, so that the
// table's generator links the lookup without the table it makes.
namespace quelmar {
LocaleFacts FindLocaleFacts(std::string_view name) {
  const std::span<const LocaleRow> table = LocaleTable();
  LocaleFacts found;
  return FindLocaleFacts(name, [&](const std::string& key) -> const LocaleFacts* {
    const auto row = std::lower_bound(
        table.begin(), table.end(), key,
        [](const LocaleRow& r, const std::string& k) { return std::strcmp(r.key, k.c_str()) < 0; });
    if (row == table.end() || key != row->key) return nullptr;
    found = {{row->decimalSeparator, row->thousandsSeparator}, row->letterPaper, row->decimalText};
    return &found;
  });
}

}  // namespace quelmar

quelmar::NumberFormat SystemNumberFormat() {
  return quelmar::FindLocaleFacts(LocaleNameFor("LC_NUMERIC")).format;
}

std::string LocaleDecimalText() {
  return quelmar::FindLocaleFacts(LocaleNameFor("LC_NUMERIC")).decimalText;
}

bool LetterPaperForLocale() {
  return quelmar::FindLocaleFacts(LocaleNameFor("LC_MEASUREMENT")).letterPaper;
}
