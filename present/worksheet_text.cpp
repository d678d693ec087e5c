// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/worksheet_text.h"

#include <string_view>

#include "input/field.h"
#include "input/utf8.h"
#include "present/json_escape.h"

namespace quelmar {

namespace {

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

// LaTeX for one sign of the program's texts, in maths mode where it is a
// mathematical sign ("$\theta$"), or its text-mode escape.
std::string LatexSign(char32_t c, std::string_view utf8) {
  switch (c) {
    case '#':
    case '$':
    case '%':
    case '&':
    case '_':
    case '{':
    case '}':
      return std::string("\\") + static_cast<char>(c);
    case '~':
      return "\\textasciitilde{}";
    case '^':
      return "\\textasciicircum{}";
    case '\\':
      return "\\textbackslash{}";
    case '|':
      return "\\textbar{}";
    case '<':
      return "$<$";
    case '>':
      return "$>$";
    case U'θ':
      return "$\\theta$";
    case U'π':
      return "$\\pi$";
    case U'°':
      return "$^\\circ$";
    case U'·':
      return "$\\cdot$";
    case U'−':
      return "$-$";
    case U'≤':
      return "$\\le$";
    case U'≥':
      return "$\\ge$";
    case U'∈':
      return "$\\in$";
    case U'ℤ':
      return "$\\mathbb{Z}$";
    case U'∞':
      return "$\\infty$";
    case U'±':
      return "$\\pm$";
    case U'₀':
      return "$_0$";
    case U'₁':
      return "$_1$";
    case U'₂':
      return "$_2$";
    case U'⁻':
      return "$^{-}$";
    case U'¹':
      return "$^{1}$";
    default:
      return std::string(utf8);  // ASCII, or a Latin letter inputenc's utf8 knows
  }
}

// Whether the code point can be part of a fraction's numerator or
// denominator: a digit, a decimal point, θ, π or √.
bool InFraction(char32_t c) {
  return (c >= '0' && c <= '9') || c == '.' || c == U'θ' || c == U'π' || c == U'√';
}

// The code points of text from i on that InFraction takes, as bytes.
std::size_t FractionPart(std::string_view text, std::size_t i) {
  std::size_t j = i;
  while (j < text.size()) {
    char32_t c = 0;
    const std::size_t n = Utf8SequenceAt(text, j, &c);
    if (n == 0 || !InFraction(c)) break;
    j += n;
  }
  return j - i;
}

// The signs a formula's spaces stand beside: the relations (∈ too) and the
// binary operators.
constexpr std::string_view kOperators[] = {"=", "+", "−", "≤", "≥", "±", "∈", "<", ">"};

// The length of the operator a text starts (ends) with, 0 for none.
std::size_t OperatorAtStart(std::string_view text) {
  for (std::string_view op : kOperators)
    if (text.starts_with(op)) return op.size();
  return 0;
}

std::size_t OperatorAtEnd(std::string_view text) {
  for (std::string_view op : kOperators)
    if (text.ends_with(op)) return op.size();
  return 0;
}

bool StartsWithOperator(std::string_view text) { return OperatorAtStart(text) > 0; }
bool EndsWithOperator(std::string_view text) { return OperatorAtEnd(text) > 0; }

// Whether the space between `before` and `after` stands beside an operator
// between two operands ("3θ + 45°", "θ = π/6"), not beside a sign that
// opens a value ("gives −π/4", "m = −2, −1", where a line may break).
bool BesideBinaryOperator(std::string_view before, std::string_view after) {
  const std::size_t next = OperatorAtStart(after);
  if (next > 0 && after.substr(next).starts_with(" ")) return true;
  const std::size_t last = OperatorAtEnd(before);
  return last > 0 && (before.size() == last || before[before.size() - last - 1] == ' ');
}

std::string Latex(std::string_view text);

// One part of a fraction in maths mode: "4\sqrt{3}", "5\pi".
std::string LatexMath(std::string_view part) {
  std::string out = Latex(part);
  std::erase(out, '$');
  return out;
}

// LaTeX for one of the program's texts, in text mode: its special
// characters escaped, each mathematical sign as a little formula, a
// fraction such as 5π/6 or 4√3/3 as \frac and √3 as \sqrt; formulas that
// meet are joined into one. The function names stay words, as the rest of
// the sheet writes them.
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
    if (InFraction(c)) {
      const std::size_t top = FractionPart(text, i);
      const std::size_t slash = i + top;
      if (slash < text.size() && text[slash] == '/') {
        const std::size_t bottom = FractionPart(text, slash + 1);
        if (bottom > 0) {
          out += "$\\frac{" + LatexMath(text.substr(i, top)) + "}{" +
                 LatexMath(text.substr(slash + 1, bottom)) + "}$";
          i = slash + 1 + bottom;
          continue;
        }
      }
    }
    i += n;
    // A tie: a list breaks after its ";", a line never beside an operator
    // or relation between two operands of a formula.
    if (c == ' ' && (text.substr(i).starts_with(";") ||
                     BesideBinaryOperator(text.substr(0, i - 1), text.substr(i)))) {
      out += '~';
      continue;
    }
    if (c == U'⁻' && std::string_view(text).substr(i).starts_with("¹")) {  // an inverse
      out += "$^{-1}$";
      i += std::string_view("¹").size();
      continue;
    }
    if (c == U'√') {
      std::string root;
      while (i < text.size() && text[i] >= '0' && text[i] <= '9') root += text[i++];
      out += "$\\sqrt{" + root + "}$";
      continue;
    }
    out += LatexSign(c, text.substr(i - n, n));
  }
  // Formulas side by side are one: "$-$$\frac{1}{2}$" is "$-\frac{1}{2}$".
  std::string joined;
  joined.reserve(out.size());
  for (std::size_t j = 0; j < out.size(); ++j) {
    if (out[j] == '$' && j + 1 < out.size() && out[j + 1] == '$' &&
        (j == 0 || out[j - 1] != '\\')) {
      ++j;
      continue;
    }
    joined += out[j];
  }
  return joined;
}

}  // namespace

std::string LatexText(std::string_view text) { return Latex(text); }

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

std::string WorksheetPathProblem(const std::string& path) {
  if (!WorksheetFormatOf(path)) return "the name must end in .pdf, .tex, .md or .jsonl";
  const std::size_t slash = path.rfind('/');
  const std::size_t stem = slash == std::string::npos ? 0 : slash + 1;
  if (path.rfind('.') == stem) return "the name needs a name before its ending";
  return "";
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

std::vector<int> WorksheetVersions(const Worksheet& w) {
  if (w.settings.versions == 2) return {1, 2};
  return {0};
}

std::string WorksheetTitle(const Worksheet& w, bool memo, int version) {
  std::string out = memo ? "Memo: " + w.settings.title : w.settings.title;
  if (version > 0) out += std::string(" — Version ") + static_cast<char>('A' + version - 1);
  return out;
}

std::string MarksText(int marks) {
  return "(" + std::to_string(marks) + (marks == 1 ? " mark)" : " marks)");
}

int TotalMarks(const Worksheet& w, int version) {
  int total = 0;
  for (const Exercise& e : w.exercises)
    if (e.version == version) total += e.marks;  // at most 200 · 100: no overflow
  return total;
}

std::string TotalLine(const Worksheet& w, int version) {
  const int total = TotalMarks(w, version);
  return "Total: " + std::to_string(total) + (total == 1 ? " mark" : " marks");
}

std::string ExerciseLine(const Worksheet& w, std::size_t i) {
  const ExerciseAnswer& a = w.answers[i];
  return std::to_string(w.exercises[i].number) + ". Solve " + a.equation + " for θ in " +
         a.interval + ". " + MarksText(w.exercises[i].marks);
}

std::vector<std::string> MemoLines(const Worksheet& w, std::size_t i) {
  const ExerciseAnswer& a = w.answers[i];
  std::vector<std::string> lines;
  lines.push_back(std::to_string(w.exercises[i].number) + ". " + a.equation + ", θ in " +
                  a.interval + " " + MarksText(w.exercises[i].marks));
  if (a.solvable) {
    lines.push_back("General solution: " + a.general);
    lines.push_back("Solutions in " + a.interval + ": " + a.solutions);
  } else {
    lines.push_back("No solution: " + a.general);
  }
  for (std::size_t s = 0; s < a.steps.size(); ++s)
    lines.push_back("Step " + std::to_string(s + 1) + ": " + a.steps[s]);
  return lines;
}

std::string WorksheetFooter(const Worksheet& w) {
  const WorksheetSettings& s = w.settings;
  std::string levels = std::to_string(s.level);
  if (s.levelMix != std::array<int, kWorksheetLevels>{}) {
    levels.clear();
    for (int level = 1; level <= kWorksheetLevels; ++level) {
      if (s.levelMix[level - 1] == 0) continue;
      if (!levels.empty()) levels += ",";
      levels += std::to_string(level) + ":" + std::to_string(s.levelMix[level - 1]);
    }
  }
  std::string out = "Quelmar worksheet · seed " + std::to_string(s.seed) + " · level " + levels +
                    " · " + FunctionsText(s) + " · " + (s.radians ? "radians" : "degrees");
  if (!s.theta1.empty()) out += " · interval " + WorksheetInterval(s.theta1, s.theta2, s.radians);
  if (s.withoutSolutionPercent > 0)
    out += " · " + std::to_string(s.withoutSolutionPercent) + "% without solution";
  if (s.versions == 2) out += " · versions A and B";
  return WithMinusSigns(out);
}

namespace {

constexpr std::string_view kNameLine =
    "Name: ____________________  Class: __________  Date: __________";

// The work space below an exercise in Markdown, which collapses blank
// lines: paragraphs of a no-break space for blank room, escaped rules for
// lines, a fenced block drawn as a box.
std::string MarkdownSpace(WorkSpace space) {
  switch (space) {
    case WorkSpace::None:
      return "";
    case WorkSpace::Blank:
      return "&nbsp;\n\n&nbsp;\n\n&nbsp;\n\n";
    case WorkSpace::Lines: {
      std::string rule;
      for (int i = 0; i < 40; ++i) rule += "\\_";
      return rule + "\n\n" + rule + "\n\n" + rule + "\n\n" + rule + "\n\n";
    }
    case WorkSpace::Box:
      break;
  }
  std::string bar;
  for (int i = 0; i < 58; ++i) bar += "─";
  const std::string empty = "│" + std::string(58, ' ') + "│\n";
  return "```\n┌" + bar + "┐\n" + empty + empty + empty + empty + "└" + bar + "┘\n```\n\n";
}

std::string LatexSpace(WorkSpace space) {
  switch (space) {
    case WorkSpace::None:
      return "\\medskip\n";
    case WorkSpace::Blank:
      return "\\vspace{3cm}\n";
    case WorkSpace::Lines: {
      std::string out;
      for (int i = 0; i < 4; ++i) out += "\\par\\vspace{6mm}\\noindent\\rule{\\linewidth}{0.4pt}";
      return out + "\n\\medskip\n";
    }
    case WorkSpace::Box:
      break;
  }
  return "\\par\\smallskip\\noindent\\fbox{\\parbox[t][3cm]{\\dimexpr\\linewidth-2\\fboxsep-"
         "2\\fboxrule\\relax}{\\mbox{}}}\n\\medskip\n";
}

// In the PDF's HTML: the space as the exercise's bottom margin, lines as
// rules, a box as a table of one bordered cell.
std::string HtmlSpace(WorkSpace space, std::string& margin) {
  switch (space) {
    case WorkSpace::None:
      margin = "12px";
      return "";
    case WorkSpace::Blank:
      margin = "96px";
      return "";
    case WorkSpace::Lines:
      margin = "6px";
      return "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" "
             "style=\"border-collapse: collapse; margin-bottom: 12px\">" +
             [] {
               std::string rows;
               for (int i = 0; i < 4; ++i)
                 rows +=
                     "<tr><td style=\"border-bottom: 1px solid #000000; "
                     "padding-top: 18px\">&nbsp;</td></tr>";
               return rows;
             }() +
             "</table>\n";
    case WorkSpace::Box:
      break;
  }
  margin = "6px";
  return "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" border=\"1\" "
         "style=\"border-collapse: collapse; border: 1px solid #000000; margin-bottom: "
         "12px\"><tr><td style=\"padding: 4px\">&nbsp;<br>&nbsp;<br>&nbsp;<br>&nbsp;<br>&nbsp;"
         "</td></tr></table>\n";
}

}  // namespace

std::string WorksheetMarkdown(const Worksheet& w, bool memo) {
  std::string out;
  for (int version : WorksheetVersions(w)) {
    if (!out.empty()) out += "\n";
    out += "# " + WorksheetTitle(w, memo, version) + "\n\n" + TotalLine(w, version) + "\n\n";
    if (!memo) out += std::string(kNameLine) + "\n\n";
    for (std::size_t i = 0; i < w.exercises.size(); ++i) {
      if (w.exercises[i].version != version) continue;
      if (!memo) {
        out += ExerciseLine(w, i) + "\n\n" + MarkdownSpace(w.settings.workSpace);
        continue;
      }
      const std::vector<std::string> lines = MemoLines(w, i);
      out += lines[0] + "\n";
      for (std::size_t l = 1; l < lines.size(); ++l) out += "   - " + lines[l] + "\n";
      out += "\n";
    }
  }
  return out + "---\n" + WorksheetFooter(w) + "\n";
}

std::string WorksheetLatex(const Worksheet& w, bool memo) {
  // Latin Modern in T1 (outline fonts, no bitmaps); amssymb for ℤ; the foot
  // a ragged paragraph narrower than the text, the page number apart at the
  // right; no page break inside an exercise of the sheet, after a memo's
  // heading or leaving a single line of a paragraph, no line break inside a
  // formula (ties beside its operators), so lines set ragged right, as
  // justified lines of long unbreakable formulas would run past the margin.
  std::string out = std::string("\\documentclass[") + (w.letterPaper ? "letterpaper" : "a4paper") +
                    ",11pt]{article}\n"
                    "\\usepackage[utf8]{inputenc}\n"
                    "\\usepackage[T1]{fontenc}\n"
                    "\\usepackage{lmodern}\n"
                    "\\usepackage{amsmath}\n"
                    "\\usepackage{amssymb}\n"
                    "\\clubpenalty=10000\n"
                    "\\widowpenalty=10000\n"
                    "\\binoppenalty=10000\n"
                    "\\relpenalty=10000\n"
                    "\\makeatletter\n"
                    "\\@beginparpenalty=10000\n"
                    "\\def\\@oddfoot{\\parbox[t]{\\dimexpr\\textwidth-4em\\relax}{\\raggedright"
                    "\\footnotesize " +
                    Latex(WorksheetFooter(w)) +
                    "}\\hfill\\thepage}\n"
                    "\\let\\@evenfoot\\@oddfoot\n"
                    "\\makeatother\n"
                    "\\begin{document}\n"
                    "\\raggedright\n";
  bool first = true;
  for (int version : WorksheetVersions(w)) {
    if (!first) out += "\\clearpage\n";
    first = false;
    out += "\\section*{" + Latex(WorksheetTitle(w, memo, version)) + "}\n\\noindent " +
           Latex(TotalLine(w, version)) + "\n\\medskip\n\n";
    if (!memo)
      out +=
          "\\noindent Name: \\hrulefill\\quad Class: \\rule{2.5cm}{0.4pt}\\quad Date: "
          "\\rule{2.5cm}{0.4pt}\n\\bigskip\n\n";
    for (std::size_t i = 0; i < w.exercises.size(); ++i) {
      if (w.exercises[i].version != version) continue;
      if (!memo) {
        out += "\\noindent\\begin{minipage}{\\linewidth}\n" + Latex(ExerciseLine(w, i)) + "\n" +
               LatexSpace(w.settings.workSpace) + "\\end{minipage}\n\n";
        continue;
      }
      const std::vector<std::string> lines = MemoLines(w, i);
      out += "\\noindent\\textbf{" + Latex(lines[0]) + "}\\nopagebreak\n\\begin{itemize}\n";
      for (std::size_t l = 1; l < lines.size(); ++l) out += "\\item " + Latex(lines[l]) + "\n";
      out += "\\end{itemize}\n\n";
    }
  }
  return out + "\\end{document}\n";
}

std::string WorksheetJsonLines(const Worksheet& w, bool memo) {
  std::string out;
  for (int version : WorksheetVersions(w)) {
    // One line per exercise in the memo as in the sheet, whose lines are
    // the batch's requests only, so that it solves again: each memo line
    // has its version's title and total.
    const std::string title = JsonString(WorksheetTitle(w, false, version));
    const std::string total = std::to_string(TotalMarks(w, version));
    for (std::size_t i = 0; i < w.exercises.size(); ++i) {
      const Exercise& e = w.exercises[i];
      if (e.version != version) continue;
      if (memo) {
        const ExerciseAnswer& a = w.answers[i];
        out += "{\"exercise\":" + std::to_string(e.number);
        if (version > 0)
          out += ",\"version\":\"" + std::string(1, static_cast<char>('A' + version - 1)) + "\"";
        out += ",\"marks\":" + std::to_string(e.marks) + ",\"title\":" + title +
               ",\"totalMarks\":" + total + ",\"equation\":" + JsonString(a.equation) +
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
      for (int f = 0; f < 6; ++f)
        out +=
            ",\"" + std::string(FieldKey(static_cast<Field>(f))) + "\":" + JsonString(e.texts[f]);
      out += std::string(",\"radians\":") + (e.radians ? "true" : "false") + "}\n";
    }
  }
  return out;
}

namespace {

// Where a line of the PDF may wrap: never inside a formula. A space beside
// an operator or relation ("3θ + 45° = 120°") and the space before a list's
// ";" are no-break spaces, so a line breaks only between words, after a
// list's ";" or ","; a word joiner after "/" holds a fraction such as 5π/6
// together. Neither is in the PDF's text: the reader gets spaces and the
// signs.
std::string PdfText(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ' &&
        (text.substr(i + 1).starts_with(";") || StartsWithOperator(text.substr(i + 1)) ||
         EndsWithOperator(text.substr(0, i)))) {
      out += "\u00A0";
      continue;
    }
    out += text[i];
    if (text[i] == '/') out += "\u2060";
  }
  return out;
}

}  // namespace

std::string WorksheetHtml(const Worksheet& w, bool memo) {
  std::string out = "<html><body>";
  bool first = true;
  for (int version : WorksheetVersions(w)) {
    out += std::string("<h2") + (first ? "" : " style=\"page-break-before: always\"") + ">" +
           HtmlEscaped(WorksheetTitle(w, memo, version)) + "</h2>\n<p>" +
           HtmlEscaped(TotalLine(w, version)) + "</p>\n";
    first = false;
    if (!memo)
      out +=
          "<p>Name: ____________________&nbsp;&nbsp;Class: __________&nbsp;&nbsp;Date: "
          "__________</p>\n";
    for (std::size_t i = 0; i < w.exercises.size(); ++i) {
      if (w.exercises[i].version != version) continue;
      // Each exercise opens with an anchor: the PDF writer keeps what
      // follows it, up to the next one, on one page where it fits.
      const std::string anchor =
          "<a name=\"" + std::string(kExerciseAnchor) + std::to_string(i) + "\"></a>";
      if (!memo) {
        std::string margin;
        const std::string space = HtmlSpace(w.settings.workSpace, margin);
        out += "<p style=\"margin-top: 6px; margin-bottom: " + margin + "\">" + anchor +
               HtmlEscaped(PdfText(ExerciseLine(w, i))) + "</p>\n" + space;
        continue;
      }
      const std::vector<std::string> lines = MemoLines(w, i);
      out += "<p style=\"margin-bottom: 2px\">" + anchor + "<b>" + HtmlEscaped(PdfText(lines[0])) +
             "</b></p>\n<ul>";
      for (std::size_t l = 1; l < lines.size(); ++l)
        out += "<li>" + HtmlEscaped(PdfText(lines[l])) + "</li>";
      out += "</ul>\n";
    }
  }
  return out + "</body></html>\n";
}

}  // namespace quelmar
