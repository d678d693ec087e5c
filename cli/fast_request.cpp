// SPDX-License-Identifier: GPL-3.0-or-later
#include "fast_request.h"

#include <array>

#include "input/utf8.h"
#include "solver/function_table.h"

namespace quelmar::cli {

namespace {

// The keys of a request, as bits of the set of keys already read.
enum Key { kA, kB, kN, kK, kTheta1, kTheta2, kFunction, kRadians, kExplain, kPrecision, kNone };

// The length picks the few names worth comparing. Any other name, "equation" among them, gives
// kNone, on which ReadCommonRequest gives up the line.
Key KeyOf(std::string_view k) {
  switch (k.size()) {
    case 1:
      switch (k[0]) {
        case 'a':
          return kA;
        case 'b':
          return kB;
        case 'n':
          return kN;
        case 'k':
          return kK;
      }
      return kNone;
    case 6:
      if (k == "theta1") return kTheta1;
      if (k == "theta2") return kTheta2;
      return kNone;
    case 7:
      if (k == "radians") return kRadians;
      if (k == "explain") return kExplain;
      return kNone;
    case 8:
      return k == "function" ? kFunction : kNone;
    case 9:
      return k == "precision" ? kPrecision : kNone;
  }
  return kNone;
}

// The bytes a string takes as they are, in ASCII: all but the quote, the
// backslash and the control characters.
constexpr auto kPlain = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
  return plain;
}();

class Scanner {
 public:
  explicit Scanner(std::string_view s) : s_(s) {}

  // JSON allows CR and LF between tokens too; they are left to the full reader.
  void SkipBlanks() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t')) ++i_;
  }
  bool Take(char c) {
    if (i_ < s_.size() && s_[i_] == c) {  // most often right there
      ++i_;
      return true;
    }
    SkipBlanks();
    if (i_ < s_.size() && s_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  bool AtEnd() {
    SkipBlanks();
    return i_ == s_.size();
  }
  bool Word(std::string_view w) {
    SkipBlanks();
    // Near the end substr gives a shorter piece, which compares unequal. What follows the word is
    // not checked here: in "truex" the "x" fails the caller's next Take.
    if (s_.substr(i_, w.size()) != w) return false;
    i_ += w.size();
    return true;
  }

  // A string without escapes and control characters, of valid UTF-8.
  bool String(std::string_view& out) {
    if (!Take('"')) return false;
    const std::size_t start = i_;
    while (i_ < s_.size()) {
      // The batch's texts are a few bytes each: a table lookup a byte ends
      // the run of plain bytes sooner than a scan by words would start.
      while (i_ < s_.size() && kPlain[static_cast<unsigned char>(s_[i_])]) ++i_;
      if (i_ == s_.size()) return false;
      const auto c = static_cast<unsigned char>(s_[i_]);
      if (c == '"') {
        out = s_.substr(start, i_ - start);
        ++i_;
        return true;
      }
      if (c < 0x80) return false;  // a backslash or a control character
      const std::size_t len = Utf8SequenceAt(s_, i_);
      if (len == 0) return false;
      i_ += len;
    }
    return false;
  }

  // One digit 0 to 3. More of a number after it ("30", "3.5", "3e0") is
  // no "," or "}", so the object is refused there.
  bool Precision(int& out) {
    SkipBlanks();
    if (i_ >= s_.size() || s_[i_] < '0' || s_[i_] > '3') return false;
    out = s_[i_] - '0';
    ++i_;
    return true;
  }

 private:
  std::string_view s_;
  std::size_t i_ = 0;
};

}  // namespace

bool ReadCommonRequest(std::string_view line, const Request& defaults, Request& out) {
  Scanner in(line);
  if (!in.Take('{')) return false;
  out.radians = defaults.radians;
  out.precision = defaults.precision;
  out.explain = defaults.explain;
  out.answer = defaults.answer;
  out.function.clear();
  for (std::string& t : out.texts) t.clear();
  out.equation.reset();
  out.interval.reset();
  unsigned seen = 0;
  bool first = true;
  while (!in.Take('}')) {
    if (!first && !in.Take(',')) return false;
    first = false;
    std::string_view name;
    if (!in.String(name) || !in.Take(':')) return false;
    const Key key = KeyOf(name);
    if (key == kNone || (seen & (1u << key))) return false;
    seen |= 1u << key;
    if (key == kRadians || key == kExplain) {
      bool& flag = key == kRadians ? out.radians : out.explain;
      if (in.Word("true"))
        flag = true;
      else if (in.Word("false"))
        flag = false;
      else
        return false;
    } else if (key == kPrecision) {
      if (!in.Precision(out.precision)) return false;
    } else {
      std::string_view value;
      if (!in.String(value)) return false;
      // Both are empty here (each key is read once): appending is assigning.
      if (key == kFunction)
        out.function.append(value);
      else
        out.texts[key].append(value);
    }
  }
  if (!in.AtEnd() || !(seen & (1u << kFunction))) return false;
  return FindFunction(out.function).has_value();
}

}  // namespace quelmar::cli
