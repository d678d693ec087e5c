// SPDX-License-Identifier: GPL-3.0-or-later
// A worksheet's settings and the teacher's title through the writers.
// Input: a settings byte (level, versions, work space, unit, share without
// solution), 8 bytes of the seed, then the title (any bytes, any length).
// Properties: a title is accepted exactly when it is one line of valid
// UTF-8 within its limit; an accepted sheet writes every format as valid
// UTF-8, the Markdown with the title as given, the LaTeX with its formulas
// closed and its braces balanced, every JSON line an object; the LaTeX of
// any text (the whole input) is balanced too.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>

#include "input/utf8.h"
#include "present/worksheet.h"
#include "present/worksheet_save.h"
#include "present/worksheet_text.h"

namespace {

// Formulas closed ("$" pairs, "\$" aside) and braces balanced ("\{" and
// "\}" aside), never closed before they open.
bool BalancedLatex(std::string_view tex) {
  bool inMaths = false;
  long depth = 0;
  for (std::size_t i = 0; i < tex.size(); ++i) {
    if (tex[i] == '\\' && i + 1 < tex.size()) {
      ++i;  // an escaped sign or a command's first letter
      continue;
    }
    if (tex[i] == '$') inMaths = !inMaths;
    if (tex[i] == '{') ++depth;
    if (tex[i] == '}' && --depth < 0) return false;
  }
  return !inMaths && depth == 0;
}

bool OneLine(std::string_view title) {
  if (title.size() > 200 || !quelmar::DecodeUtf8(title)) return false;
  for (std::size_t i = 0; i < title.size();) {
    char32_t c = 0;
    const std::size_t n = quelmar::Utf8SequenceAt(title, i, &c);
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0x2028 || c == 0x2029)
      return false;
    i += n;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  if (quelmar::DecodeUtf8(all) && !BalancedLatex(quelmar::LatexText(all))) std::abort();
  if (size < 9) return 0;
  quelmar::WorksheetSettings s;
  const std::uint8_t b = data[0];
  s.count = 2;
  s.level = 1 + (b & 3);
  s.versions = 1 + ((b >> 2) & 1);
  s.workSpace = quelmar::kWorkSpaceNames[(b >> 3) & 3].space;
  s.radians = (b >> 5) & 1;
  s.withoutSolutionPercent = (b >> 6) * 50;  // 0, 50, 100, 150 (refused)
  std::memcpy(&s.seed, data + 1, sizeof s.seed);
  s.title.assign(all.substr(9));
  const std::string problem = quelmar::WorksheetSettingsProblem(s);
  const bool fine = OneLine(s.title) && s.withoutSolutionPercent <= 100;
  if (problem.empty() != fine) std::abort();
  if (!fine) return 0;
  const quelmar::Worksheet w = quelmar::MakeWorksheet(s, quelmar::NumberFormat{});
  for (bool memo : {false, true}) {
    const std::string md = quelmar::WorksheetMarkdown(w, memo);
    const std::string tex = quelmar::WorksheetLatex(w, memo);
    const std::string lines = quelmar::WorksheetJsonLines(w, memo);
    const std::string html = quelmar::WorksheetHtml(w, memo);
    for (const std::string* text : {&md, &tex, &lines, &html})
      if (!quelmar::DecodeUtf8(*text)) std::abort();
    if (md.find("# " + quelmar::WorksheetTitle(w, memo, w.settings.versions == 2 ? 1 : 0)) != 0)
      std::abort();
    if (!BalancedLatex(tex)) std::abort();
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);)
      if (line.empty() || line.front() != '{' || line.back() != '}') std::abort();
  }
  return 0;
}
