// SPDX-License-Identifier: GPL-3.0-or-later
#include "check_output.h"

#include "json_text.h"
#include "options.h"

namespace quelmar::cli {

// Notes quote the answer as written, and the reader takes a tab for a blank:
// each sentence goes out as OneLine writes it, so that no control character
// typed into an answer reaches the terminal or the batch's reader.
std::string CheckText(const AnswerCheck& c) {
  std::string out = "Check: " + OneLine(c.headline) + "\n";
  for (const std::string& note : c.notes) out += "  " + OneLine(note) + "\n";
  return out;
}

void AppendCheckJson(std::string& object, const AnswerCheck& c) {
  if (object.empty() || object.back() != '}') return;
  object.pop_back();
  object += ",\"check\":{\"verdict\":";
  AppendJsonString(object, VerdictKey(c.verdict));
  object += ",\"notes\":[";
  // An unreadable, a differently written or a rounded answer has its reason
  // in the verdict's sentence (where reading stopped, what the answer
  // equals, "to the nearest degree"), not in a note; the verdict's key alone
  // would lose it, so it leads the notes.
  const bool reasonInHeadline = c.verdict == Verdict::Unreadable ||
                                c.verdict == Verdict::Equivalent ||
                                (c.verdict == Verdict::Correct && c.headline != "Correct.");
  if (reasonInHeadline) AppendJsonString(object, OneLine(c.headline));
  for (std::size_t i = 0; i < c.notes.size(); ++i) {
    if (i > 0 || reasonInHeadline) object.push_back(',');
    AppendJsonString(object, OneLine(c.notes[i]));
  }
  object += "]}}";
}

}  // namespace quelmar::cli
