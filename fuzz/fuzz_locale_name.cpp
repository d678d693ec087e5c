// SPDX-License-Identifier: GPL-3.0-or-later
// A locale name from the environment (LC_ALL, LC_NUMERIC, LC_MEASUREMENT,
// LANG) through the keys it is looked up by.
// Input: the name, any bytes.
// Properties: the keys end in "" (the C locale) and are at most five,
// longest first, each one "lang", "lang_Script", "lang_TT" or
// "lang_Script_TT" of one language in lower case; the codeset and the
// modifier ('.', '@' and what follows) change nothing, nor does case, nor
// '-' for '_'; the lookup returns the facts of the first key found.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "regional/locale_facts.h"

namespace {

void Require(bool ok) {
  if (!ok) std::abort();
}

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }

// One key's shape: a language of two or three lower-case letters, then
// "_Xxxx" (script) and/or "_XX" or "_999" (territory).
bool WellFormed(const std::string& key, const std::string& language) {
  if (key.compare(0, language.size(), language) != 0) return false;
  std::string rest = key.substr(language.size());
  if (rest.size() >= 5 && rest[0] == '_' && rest[1] >= 'A' && rest[1] <= 'Z' &&
      std::all_of(rest.begin() + 2, rest.begin() + 5, IsLower) &&
      (rest.size() == 5 || rest[5] == '_'))
    rest.erase(0, 5);
  if (rest.empty()) return true;
  const bool letters = rest.size() == 3 && std::isupper(static_cast<unsigned char>(rest[1])) &&
                       std::isupper(static_cast<unsigned char>(rest[2]));
  const bool digits = rest.size() == 4 && std::all_of(rest.begin() + 1, rest.end(),
                                                      [](char c) { return c >= '0' && c <= '9'; });
  return rest[0] == '_' && (letters || digits);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string name(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> keys = quelmar::LocaleKeys(name);
  Require(!keys.empty() && keys.size() <= 5 && keys.back().empty());
  if (keys.size() > 1) {
    const std::string& language = keys[keys.size() - 2];
    Require(language.size() >= 2 && language.size() <= 3 &&
            std::all_of(language.begin(), language.end(), IsLower));
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
      Require(WellFormed(keys[i], language));
      if (i > 0) Require(keys[i].size() < keys[i - 1].size());
    }
  }

  // What follows the name proper, in any case and with either separator,
  // leaves the keys alone.
  const std::string proper = name.substr(0, std::min(name.find('.'), name.find('@')));
  Require(quelmar::LocaleKeys(proper) == keys);
  Require(quelmar::LocaleKeys(proper + ".UTF-8@euro") == keys);
  std::string other = proper;
  for (char& c : other) {
    if (c == '-')
      c = '_';
    else if (c == '_')
      c = '-';
    else if (IsLower(c))
      c = static_cast<char>(c - 'a' + 'A');
    else if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  }
  Require(quelmar::LocaleKeys(other) == keys);

  // A table that holds only the shortest key but one, and the C locale.
  const quelmar::LocaleFacts c{{'.', ','}, false}, language{{',', '.'}, true};
  const auto facts = quelmar::FindLocaleFacts(name, [&](const std::string& key) {
    return key.empty()                                          ? &c
           : key == keys[keys.size() > 1 ? keys.size() - 2 : 0] ? &language
                                                                : nullptr;
  });
  Require(facts == (keys.size() > 1 ? language : c));
  return 0;
}
