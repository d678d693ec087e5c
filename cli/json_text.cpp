// SPDX-License-Identifier: GPL-3.0-or-later
#include "json_text.h"

#include "input/utf8.h"

namespace quelmar::cli {

void AppendJsonString(std::string& out, std::string_view text) {
  static const char kHex[] = "0123456789abcdef";
  out.push_back('"');
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(static_cast<char>(c));
      ++i;
    } else if (c < 0x20) {
      out += "\\u00";
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
      ++i;
    } else if (c < 0x80) {
      // A run of plain characters goes on in one piece.
      std::size_t j = i + 1;
      while (j < text.size()) {
        const auto d = static_cast<unsigned char>(text[j]);
        if (d >= 0xC2 && d <= 0xDF && j + 1 < text.size() &&
            (static_cast<unsigned char>(text[j + 1]) & 0xC0) == 0x80) {
          j += 2;  // a two-byte sequence, always valid with these bytes ("°")
          continue;
        }
        if (d < 0x20 || d >= 0x80 || d == '"' || d == '\\') break;
        ++j;
      }
      out.append(text.data() + i, j - i);
      i = j;
    } else if (const std::size_t len = Utf8SequenceAt(text, i)) {
      out.append(text.substr(i, len));
      i += len;
    } else {
      out += "\xEF\xBF\xBD";  // U+FFFD
      ++i;
    }
  }
  out.push_back('"');
}

std::string JsonObject(
    std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
  std::string out;
  AppendJsonObject(out, fields);
  return out;
}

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
