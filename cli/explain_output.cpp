// SPDX-License-Identifier: GPL-3.0-or-later
#include "explain_output.h"

#include "json_text.h"

namespace quelmar::cli {

// Every part but the step numbers depends on its text being non-empty, so the result may itself be
// empty: an unsolvable explanation without a reason gives "".
std::string ExplanationText(const Explanation& e) {
  if (!e.solvable) return e.reason.empty() ? "" : "Reason: " + e.reason + "\n";
  std::string out;
  if (!e.generalLine.empty()) out += "General solution: " + e.generalLine + "\n";
  if (!e.exactLine.empty()) out += "Exact: " + e.exactLine + "\n";
  if (!e.steps.empty()) out += "Steps:\n";
  for (std::size_t i = 0; i < e.steps.size(); ++i)
    out += std::to_string(i + 1) + ". " + e.steps[i] + "\n";
  if (!e.note.empty()) out += "Note: " + e.note + "\n";
  return out;
}

namespace {

// The array opens with a comma, so it can only follow an earlier member of an open object. The two
// callables pick the texts out of a family, which lets one loop serve both family types. An empty
// list still gives "key":[].
template <typename Family>
void AppendFamilies(std::string& out, std::string_view key, const std::vector<Family>& families,
                    auto base, auto period) {
  out.push_back(',');
  AppendJsonString(out, key);
  out += ":[";
  for (std::size_t i = 0; i < families.size(); ++i) {
    if (i > 0) out.push_back(',');
    out += "{\"base\":";
    AppendJsonString(out, base(families[i]));
    out += ",\"period\":";
    AppendJsonString(out, period(families[i]));
    out.push_back('}');
  }
  out.push_back(']');
}

}  // namespace

void AppendExplanationJson(std::string& object, const Explanation& e) {
  // The object is reopened by dropping its last "}", and each key added brings its own leading
  // comma: {"a":"1"} becomes {"a":"1","reason":"..."}. It must therefore hold a member already.
  // Text that does not end in "}" is left untouched.
  if (object.empty() || object.back() != '}') return;
  object.pop_back();
  if (!e.solvable) {
    object += ",\"reason\":";
    AppendJsonString(object, e.reason);
  } else {
    AppendFamilies(
        object, "general", e.general, [](const SolutionFamily& f) { return f.baseText; },
        [](const SolutionFamily& f) { return f.periodText; });
    if (!e.exact.empty())
      AppendFamilies(
          object, "exact", e.exact, [](const ExactFamily& f) { return f.base; },
          [](const ExactFamily& f) { return f.period; });
    // Unlike "exact", this key is written even when the list is empty.
    object += ",\"steps\":[";
    for (std::size_t i = 0; i < e.steps.size(); ++i) {
      if (i > 0) object.push_back(',');
      AppendJsonString(object, e.steps[i]);
    }
    object.push_back(']');
  }
  if (!e.note.empty()) {
    object += ",\"note\":";
    AppendJsonString(object, e.note);
  }
  object.push_back('}');
}

}  // namespace quelmar::cli
