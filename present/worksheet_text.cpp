// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/worksheet_text.h"

#include <string_view>

#include "input/field.h"
#include "input/utf8.h"
#include "present/json_escape.h"

namespace quelmar {

namespace {

// Builds a worksheet with its answers and writes the sheet or its memo as Markdown, LaTeX, JSON
// Lines or HTML. MakeWorksheet fills exercises and answers once and the writers only read them, so
// sheet and memo agree. The page formats share the wording of WorksheetTitle, ExerciseLine and
// MemoLines, which LaTeX and HTML then escape for their own syntax; JSON Lines takes the separate
// fields instead. Exercises and answers are paired by index, and a printed exercise number is that
// index plus one.
constexpr std::string_view kSubject = "trigonometric equations";

// Keeps the order of the settings: GenerateWorksheet picks functions by index, so the same
// functions in another order can give another sheet from the same seed.
std::string FunctionsText(const WorksheetSettings& s) {
  std::string out;
  for (Function f : s.functions) {
    if (!out.empty()) out += ", ";
    out += RowOf(f).name;
  }
  return out;
}

// Callers put the result straight after a colon or comma without quotes of their own, so it has to
// be a complete JSON string value.
std::string JsonString(std::string_view text) {
  std::string out;
  AppendJsonString(out, text);
  return out;
}

// One pass over the input, so the & of an entity just written is not escaped again: "a<b" gives
// "a&lt;b". Bytes of multi-byte UTF-8 characters match no case and pass through unchanged.
std::string HtmlEscaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// LaTeX for one of the program's texts, in text mode: its special
// characters escaped, and each mathematical sign as a little formula.
// The function names stay words, as the rest of the sheet writes them.
std::string Latex(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t c = 0;
    const std::size_t n = Utf8SequenceAt(text, i, &c);
    if (n == 0) {  // never in the program's texts; dropped rather than passed on
      ++i;
      continue;
    }
    // Moved on before the switch: the root case reads its digits from i, and the default case
    // finds the character's own bytes at i - n.
    i += n;
    switch (c) {
      case '#':
      case '$':
      case '%':
      case '&':
      case '_':
      case '{':
      case '}':
        out += '\\';
        out += static_cast<char>(c);
        break;
      case '~':
        // The empty braces end the command name, which would otherwise swallow a following space
        // or run into a following letter.
        out += "\\textasciitilde{}";
        break;
      case '^':
        out += "\\textasciicircum{}";
        break;
      case '\\':
        out += "\\textbackslash{}";
        break;
      case '|':
        out += "\\textbar{}";
        break;
      case '<':
        out += "$<$";
        break;
      case '>':
        out += "$>$";
        break;
      case U'θ':
        out += "$\\theta$";
        break;
      case U'π':
        out += "$\\pi$";
        break;
      case U'°':
        out += "$^\\circ$";
        break;
      case U'·':
        out += "$\\cdot$";
        break;
      case U'−':
        out += "$-$";
        break;
      case U'≤':
        out += "$\\le$";
        break;
      case U'≥':
        out += "$\\ge$";
        break;
      case U'∈':
        out += "$\\in$";
        break;
      // Bold Z needs no package beyond those WorksheetLatex loads; \mathbb would need amsfonts.
      case U'ℤ':
        out += "$\\mathbf{Z}$";
        break;
      case U'∞':
        out += "$\\infty$";
        break;
      case U'±':
        out += "$\\pm$";
        break;
      case U'₀':
        out += "$_0$";
        break;
      case U'₁':
        out += "$_1$";
        break;
      case U'₂':
        out += "$_2$";
        break;
      case U'⁻':
        out += "$^{-}$";
        break;
      case U'¹':
        out += "$^{1}$";
        break;
      // The root covers just the digits right after the sign, so "√3/2" becomes $\sqrt{3}$
      // followed by a plain "/2".
      case U'√': {
        std::string root;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') root += text[i++];
        out += "$\\sqrt{" + root + "}$";
        break;
      }
      default:
        if (c < 0x80) {
          out += static_cast<char>(c);
        } else {
          out += text.substr(i - n, n);  // inputenc's utf8 knows the Latin letters
        }
    }
  }
  return out;
}

}  // namespace

// Settings that WorksheetSettingsProblem rejects give a worksheet without exercises, not an error.
// The number format shapes the answers' texts, not the choice of exercises. The paper size stays
// A4 unless the caller changes it afterwards.
Worksheet MakeWorksheet(const WorksheetSettings& settings, const NumberFormat& format) {
  Worksheet w;
  w.settings = settings;
  w.exercises = GenerateWorksheet(settings);
  for (const Exercise& e : w.exercises)
    w.answers.push_back(AnswerExercise(e, settings.steps, format));
  return w;
}

// The comparison is case-sensitive: "sheet.PDF" has no format.
std::optional<WorksheetFormat> WorksheetFormatOf(const std::string& path) {
  if (path.ends_with(".pdf")) return WorksheetFormat::Pdf;
  if (path.ends_with(".tex")) return WorksheetFormat::Latex;
  if (path.ends_with(".md")) return WorksheetFormat::Markdown;
  if (path.ends_with(".jsonl")) return WorksheetFormat::JsonLines;
  return std::nullopt;
}

// Only the last ending is split off: "sheet.v2.pdf" gives "sheet.v2-memo.pdf".
std::string MemoPathOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  // A dot counts as an ending only inside the file name and not at its start. So "dir.v2/sheet"
  // gives "dir.v2/sheet-memo" rather than a path in another folder, and ".tex" gives ".tex-memo".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot == 0 ||
      (slash != std::string::npos && dot == slash + 1))
    return path + "-memo";
  return path.substr(0, dot) + "-memo" + path.substr(dot);
}

std::string WorksheetTitle(bool memo) {
  return std::string(memo ? "Memo: " : "Worksheet: ") + std::string(kSubject);
}

// i counts from 0 and must be below the number of answers; i = 0 prints "1.".
std::string ExerciseLine(const Worksheet& w, std::size_t i) {
  const ExerciseAnswer& a = w.answers[i];
  return std::to_string(i + 1) + ". Solve " + a.equation + " for θ in " + a.interval + ".";
}

// Gives at least two lines, the heading and then the general solution or the reason for none. The
// writers rely on this when they take lines[0] as the heading and list the rest.
std::vector<std::string> MemoLines(const Worksheet& w, std::size_t i) {
  const ExerciseAnswer& a = w.answers[i];
  std::vector<std::string> lines;
  lines.push_back(std::to_string(i + 1) + ". " + a.equation + ", θ in " + a.interval);
  if (a.solvable) {
    lines.push_back("General solution: " + a.general);
    lines.push_back("Solutions in " + a.interval + ": " + a.solutions);
  } else {
    // For an equation without solution, AnswerExercise puts the reason in general.
    lines.push_back("No solution: " + a.general);
  }
  for (std::size_t s = 0; s < a.steps.size(); ++s)
    lines.push_back("Step " + std::to_string(s + 1) + ": " + a.steps[s]);
  return lines;
}

std::string WorksheetFooter(const Worksheet& w) {
  const WorksheetSettings& s = w.settings;
  std::string out = "Quelmar worksheet · seed " + std::to_string(s.seed) + " · level " +
                    std::to_string(s.level) + " · " + FunctionsText(s) + " · " +
                    (s.radians ? "radians" : "degrees");
  // Testing one bound is enough, since usable settings have both or neither; the default interval
  // is left unsaid.
  if (!s.theta1.empty()) out += " · interval " + s.theta1 + " to " + s.theta2;
  if (s.withoutSolutionPercent > 0)
    out += " · " + std::to_string(s.withoutSolutionPercent) + "% without solution";
  return out;
}

// The text is not escaped for Markdown. In the memo the lines after the heading are indented to
// form a list below it.
std::string WorksheetMarkdown(const Worksheet& w, bool memo) {
  std::string out = "# " + WorksheetTitle(memo) + "\n\n";
  if (!memo) out += "Name: ____________________  Class: __________  Date: __________\n\n";
  for (std::size_t i = 0; i < w.exercises.size(); ++i) {
    if (!memo) {
      out += ExerciseLine(w, i) + "\n\n\n\n";
      continue;
    }
    const std::vector<std::string> lines = MemoLines(w, i);
    out += lines[0] + "\n";
    for (std::size_t l = 1; l < lines.size(); ++l) out += "   - " + lines[l] + "\n";
    out += "\n";
  }
  // Both kinds of entry, and the title when there are none, end in a blank line. Without it
  // Markdown would read "---" as underlining the text above into a heading, not as a rule.
  return out + "---\n" + WorksheetFooter(w) + "\n";
}

// The footer is set by redefining \@oddfoot, which needs \makeatletter because of the @ in its
// name. It must go through Latex(): a bare % in "20% without solution" would start a comment and
// hide the closing brace of the definition.
std::string WorksheetLatex(const Worksheet& w, bool memo) {
  std::string out = std::string("\\documentclass[") + (w.letterPaper ? "letterpaper" : "a4paper") +
                    ",11pt]{article}\n"
                    "\\usepackage[utf8]{inputenc}\n"
                    "\\usepackage[T1]{fontenc}\n"
                    "\\usepackage{amsmath}\n"
                    "\\makeatletter\n"
                    "\\def\\@oddfoot{\\footnotesize " +
                    Latex(WorksheetFooter(w)) +
                    "\\hfil\\thepage}\n"
                    "\\let\\@evenfoot\\@oddfoot\n"
                    "\\makeatother\n"
                    "\\begin{document}\n"
                    "\\section*{" +
                    Latex(WorksheetTitle(memo)) + "}\n";
  if (!memo)
    out +=
        "Name: \\rule{5cm}{0.4pt}\\quad Class: \\rule{2.5cm}{0.4pt}\\quad Date: "
        "\\rule{2.5cm}{0.4pt}\n\\bigskip\n\n";
  for (std::size_t i = 0; i < w.exercises.size(); ++i) {
    if (!memo) {
      out += "\\noindent " + Latex(ExerciseLine(w, i)) + "\n\\vspace{3cm}\n\n";
      continue;
    }
    const std::vector<std::string> lines = MemoLines(w, i);
    // LaTeX reports an error for an itemize without \item; MemoLines' second line rules that out.
    out += "\\noindent\\textbf{" + Latex(lines[0]) + "}\n\\begin{itemize}\n";
    for (std::size_t l = 1; l < lines.size(); ++l) out += "\\item " + Latex(lines[l]) + "\n";
    out += "\\end{itemize}\n\n";
  }
  return out + "\\end{document}\n";
}

// One JSON object per line with no title or footer, so each line can be parsed by itself; no
// exercises give an empty text. A memo line has either general and solutions or noSolution, so the
// key present tells the outcome.
std::string WorksheetJsonLines(const Worksheet& w, bool memo) {
  std::string out;
  for (std::size_t i = 0; i < w.exercises.size(); ++i) {
    const Exercise& e = w.exercises[i];
    if (memo) {
      const ExerciseAnswer& a = w.answers[i];
      out += "{\"exercise\":" + std::to_string(i + 1) + ",\"equation\":" + JsonString(a.equation) +
             ",\"interval\":" + JsonString(a.interval) +
             (a.solvable ? ",\"general\":" + JsonString(a.general) +
                               ",\"solutions\":" + JsonString(a.solutions)
                         : ",\"noSolution\":" + JsonString(a.general));
      if (!a.steps.empty()) {
        out += ",\"steps\":[";
        for (std::size_t s = 0; s < a.steps.size(); ++s)
          out += (s ? "," : "") + JsonString(a.steps[s]);
        out += "]";
      }
      out += "}\n";
      continue;
    }
    out += "{\"function\":" + JsonString(RowOf(e.function).name);
    // The number f is both the Field and the index into texts, so Field's first six values must
    // keep the order a, b, n, k, θ₁, θ₂.
    for (int f = 0; f < 6; ++f)
      out += ",\"" + std::string(FieldKey(static_cast<Field>(f))) + "\":" + JsonString(e.texts[f]);
    out += std::string(",\"radians\":") + (e.radians ? "true" : "false") + "}\n";
  }
  return out;
}

// Unlike the Markdown and LaTeX documents, this one does not contain WorksheetFooter's line.
std::string WorksheetHtml(const Worksheet& w, bool memo) {
  std::string out = "<html><body><h2>" + HtmlEscaped(WorksheetTitle(memo)) + "</h2>\n";
  if (!memo)
    out +=
        "<p>Name: ____________________&nbsp;&nbsp;Class: __________&nbsp;&nbsp;Date: "
        "__________</p>\n";
  for (std::size_t i = 0; i < w.exercises.size(); ++i) {
    if (!memo) {
      // Room to work below each exercise.
      out += "<p style=\"margin-top: 6px; margin-bottom: 96px\">" +
             HtmlEscaped(ExerciseLine(w, i)) + "</p>\n";
      continue;
    }
    const std::vector<std::string> lines = MemoLines(w, i);
    out += "<p style=\"margin-bottom: 2px\"><b>" + HtmlEscaped(lines[0]) + "</b></p>\n<ul>";
    for (std::size_t l = 1; l < lines.size(); ++l) out += "<li>" + HtmlEscaped(lines[l]) + "</li>";
    out += "</ul>\n";
  }
  return out + "</body></html>\n";
}

}  // namespace quelmar
