// SPDX-License-Identifier: GPL-3.0-or-later
#include "json_text.h"

namespace quelmar::cli {

// The views in `fields` need to live only for the call, since the text is copied into the result.
std::string JsonObject(
    std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
  std::string out;
  AppendJsonObject(out, fields);
  return out;
}

// Values are written as JSON strings whatever they hold, so 3 goes out as "3". An empty list gives
// {}.
void AppendJsonObject(std::string& out,
                      std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
  out.push_back('{');
  bool first = true;
  for (const auto& [key, value] : fields) {
    if (!first) out.push_back(',');
    first = false;
    AppendJsonString(out, key);
    out.push_back(':');
    AppendJsonString(out, value);
  }
  out.push_back('}');
}

}  // namespace quelmar::cli
