// SPDX-License-Identifier: GPL-3.0-or-later
#include "regional/locale_facts.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace quelmar {

namespace {

// Turns a locale name into lookup keys, most specific first, and returns the facts of the first
// key that the caller's find function knows. LocaleKeys normalises separators and case, so
// "ZH-hant-tw" and "zh_Hant_TW" give the same keys.
bool Letters(std::string_view s) {
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; });
}

// True for an empty text, as Letters is, so callers check the length too.
bool Digits(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Cased(std::string_view s, bool firstUpper, bool restUpper) {
  std::string out(s);
  for (std::size_t i = 0; i < out.size(); ++i) {
    // ASCII letters: case is bit 0x20; digits stay.
    const bool upper = i == 0 ? firstUpper : restUpper;
    // Digits must be skipped: clearing bit 0x20 would turn the '4' of "419" into a control
    // character.
    if (Letters(out.substr(i, 1)))
      out[i] = static_cast<char>(upper ? out[i] & ~0x20 : out[i] | 0x20);
  }
  return out;
}

}  // namespace

std::vector<std::string> LocaleKeys(std::string_view name) {
  // Cuts the encoding and modifier: "de_DE.UTF-8@euro" becomes "de_DE". With neither sign, find
  // gives npos and the whole name stays.
  name = name.substr(0, std::min(name.find('.'), name.find('@')));
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = std::min(name.find('_', start), name.find('-', start));
    parts.push_back(name.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  std::vector<std::string> keys;
  // Even an empty name yields one part, so parts[0] exists.
  const std::string_view language = parts[0];
  if (language.size() >= 2 && language.size() <= 3 && Letters(language)) {
    const std::string lang = Cased(language, false, false);
    std::size_t next = 1;
    std::optional<std::string> script, territory;
    if (next < parts.size() && parts[next].size() == 4 && Letters(parts[next]))
      script = Cased(parts[next++], true, false);
    // next moved on only if a script was found, so "es-419" finds its territory directly after the
    // language.
    if (next < parts.size() && ((parts[next].size() == 2 && Letters(parts[next])) ||
                                (parts[next].size() == 3 && Digits(parts[next]))))
      territory = Cased(parts[next], true, true);
    // "zh-Hant-TW" gives zh_Hant_TW, zh_Hant, zh_TW, zh and "", while "C" gives only "".
    if (script && territory) keys.push_back(lang + "_" + *script + "_" + *territory);
    if (script) keys.push_back(lang + "_" + *script);
    if (territory) keys.push_back(lang + "_" + *territory);
    keys.push_back(lang);
  }
  keys.push_back("");
  return keys;
}

LocaleFacts FindLocaleFacts(std::string_view name,
                            const std::function<const LocaleFacts*(const std::string&)>& find) {
  for (const std::string& key : LocaleKeys(name))
    if (const LocaleFacts* facts = find(key)) return *facts;
  return {};  // a table without the C locale's row: the C locale's facts
}

}  // namespace quelmar
