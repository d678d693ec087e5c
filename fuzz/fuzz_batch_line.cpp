// SPDX-License-Identifier: GPL-3.0-or-later
// One batch line through quelmar-solve's request code, with separators
// derived from fuzzed locale texts.
// Input: byte 0: length of the decimal separator text (low 3 bits) and the
// line number; byte 1: length of the group separator text (low 3 bits),
// radians, precision and explain; then the two locale texts, then the line
// (up to the first "\n", as the batch reads it).
// Properties: each separator is its locale default or a one-byte character,
// a one-character ASCII text gives itself, an unreadable or over-long text
// gives the default, blanks alone give a blank; the answer is exactly one
// line of valid UTF-8 and valid JSON, an object of one of the documented
// shapes; nothing but a blank line goes unanswered.
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "batch.h"
#include "input/number_format.h"
#include "input/utf8.h"

namespace {

using nlohmann::json;

bool IsBlankLike(char32_t c) {
  return c == 0x20 || c == 0xA0 || c == 0x2002 || c == 0x2003 || c == 0x2009 || c == 0x202F;
}

void CheckSeparator(const std::string& text, char fallback, char got) {
  if (got != fallback && static_cast<unsigned char>(got) >= 0x80) std::abort();
  const auto cps = quelmar::DecodeUtf8(text);
  if (!cps || cps->empty() || cps->size() > 3) {
    if (got != fallback) std::abort();
    return;
  }
  if (cps->size() == 1 && (*cps)[0] < 0x80 && got != static_cast<char>((*cps)[0])) std::abort();
  bool allBlank = true;
  for (char32_t c : *cps) allBlank = allBlank && IsBlankLike(c);
  if (allBlank && got != ' ') std::abort();
}

bool IsString(const json& j, const char* key) { return j.contains(key) && j[key].is_string(); }

// An array of {"base": text, "period": text}.
bool IsFamilies(const json& j) {
  if (!j.is_array()) return false;
  for (const json& f : j)
    if (!f.is_object() || f.size() != 2 || !IsString(f, "base") || !IsString(f, "period"))
      return false;
  return true;
}

// The object holds exactly `keys` as texts, perhaps the exact results as
// texts, perhaps an explanation ("reason", or "general", "steps" and perhaps
// "exact"; either with a "note" on what it left out), and perhaps the check
// of an answer ({"verdict": text, "notes": [texts]}).
void CheckShape(const json& j, std::initializer_list<const char*> keys) {
  std::set<std::string> expected;
  for (const char* k : keys) {
    if (!IsString(j, k)) std::abort();
    expected.insert(k);
  }
  std::set<std::string> extra;
  for (const auto& [k, v] : j.items())
    if (!expected.count(k)) extra.insert(k);
  // The exact results of an exact request, beside the decimal ones.
  for (const char* k : {"exact_principal", "exact_interval"})
    if (extra.erase(k) && !IsString(j, k)) std::abort();
  if (extra.erase("check")) {
    const json& c = j["check"];
    if (!c.is_object() || c.size() != 2 || !IsString(c, "verdict")) std::abort();
    if (!c.contains("notes") || !c["notes"].is_array()) std::abort();
    for (const json& n : c["notes"])
      if (!n.is_string()) std::abort();
  }
  const bool note = extra.erase("note");
  if (note && !IsString(j, "note")) std::abort();
  if (extra.empty()) {
    if (note) std::abort();  // a note belongs to an explanation
    return;
  }
  if (extra == std::set<std::string>{"reason"}) {
    if (!IsString(j, "reason")) std::abort();
    return;
  }
  if (!j.contains("general") || !IsFamilies(j["general"])) std::abort();
  if (!j.contains("steps") || !j["steps"].is_array()) std::abort();
  for (const json& s : j["steps"])
    if (!s.is_string()) std::abort();
  extra.erase("general");
  extra.erase("steps");
  if (extra.erase("exact") && !IsFamilies(j["exact"])) std::abort();
  if (!extra.empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t decLen = data[0] & 7, groupLen = data[1] & 7;
  if (size < 2 + decLen + groupLen) return 0;
  const char* p = reinterpret_cast<const char*>(data) + 2;
  const std::string decText(p, decLen), groupText(p + decLen, groupLen);
  std::string line(p + decLen + groupLen, size - 2 - decLen - groupLen);
  line = line.substr(0, line.find('\n'));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  const long long number = 1 + (data[0] >> 3);

  const quelmar::NumberFormat format = quelmar::NumberFormatFromLocale(decText, groupText);
  CheckSeparator(decText, '.', format.decimalSeparator);
  CheckSeparator(groupText, ',', format.thousandsSeparator);

  quelmar::cli::Request defaults;
  defaults.radians = data[1] & 8;
  defaults.precision = (data[1] >> 4) & 3;
  defaults.explain = data[1] & 64;
  const auto answer = quelmar::cli::AnswerLine(line, number, defaults, format);
  const bool blank = line.find_first_not_of(" \t") == std::string::npos;
  if (!answer) {
    if (!blank) std::abort();
    return 0;
  }
  if (blank) std::abort();

  const std::string& out = answer->json;
  for (unsigned char c : out)
    if (c < 0x20) std::abort();  // one line: every control character escaped
  if (!quelmar::DecodeUtf8(out)) std::abort();
  const json j = json::parse(out, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded() || !j.is_object()) std::abort();

  if (answer->invalidRequest) {
    if (j.size() != 1 || !IsString(j, "invalidRequest")) std::abort();
    const std::string prefix = "line " + std::to_string(number) + ": ";
    if (j["invalidRequest"].get<std::string>().rfind(prefix, 0) != 0) std::abort();
  } else if (j.contains("fault")) {
    CheckShape(j, {"fault", "principal", "interval"});
  } else if (j.contains("principal")) {
    CheckShape(j, {"principal", "interval"});
  } else if (j.contains("error")) {
    CheckShape(j, {"error", "field"});
    const std::string field = j["field"];
    static const std::set<std::string> kFields = {"a",      "b",      "n",       "k",
                                                  "theta1", "theta2", "equation"};
    if (!kFields.count(field)) std::abort();
  } else if (j.contains("noSolution")) {
    CheckShape(j, {"noSolution"});
  } else {
    std::abort();
  }
  return 0;
}
