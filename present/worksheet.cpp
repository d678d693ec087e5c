// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/worksheet.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <set>
#include <span>
#include <tuple>

#include "input/read_parameters.h"
#include "input/utf8.h"
#include "present/exact_text.h"
#include "present/messages.h"
#include "present/text_request.h"
#include "solver/general_solution.h"

namespace quelmar {

namespace {

// splitmix64: a fixed sequence from a 64-bit seed, the same everywhere.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);  // 2^64 / golden ratio
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // One of n, evenly enough for tables of a few dozen rows.
  std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Next() % n); }
  template <class T>
  const T& Pick(std::span<const T> table) {
    return table[Below(table.size())];
  }

 private:
  std::uint64_t state_;
};

// The standard values q of each function, as surds: those its equation
// takes with a solution, and some it never takes.
// clang-format off
constexpr Surd kSinCosValues[] = {{0, 1, 1}, {1, 1, 2}, {-1, 1, 2}, {1, 2, 2}, {-1, 2, 2},
                                  {1, 3, 2}, {-1, 3, 2}, {1, 1, 1}, {-1, 1, 1}};
constexpr Surd kTanValues[] = {{0, 1, 1}, {1, 3, 3}, {-1, 3, 3}, {1, 1, 1}, {-1, 1, 1},
                               {1, 3, 1}, {-1, 3, 1}};
constexpr Surd kSecValues[] = {{1, 1, 1}, {-1, 1, 1}, {2, 1, 1}, {-2, 1, 1}, {1, 2, 1},
                               {-1, 2, 1}, {2, 3, 3}, {-2, 3, 3}};
// |q| > 1 for sin and cos, |q| < 1 for sec and cosec.
constexpr Surd kSinCosBeyond[] = {{2, 1, 1}, {-2, 1, 1}, {3, 1, 2}, {-3, 1, 2}, {1, 3, 1}};
constexpr Surd kSecWithin[] = {{1, 1, 2}, {-1, 1, 2}, {1, 2, 2}, {-1, 3, 2}, {0, 1, 1}};
// The coefficients a of levels 2 and 4.
constexpr Surd kCoefficients[] = {{2, 1, 1}, {3, 1, 1}, {4, 1, 1}, {1, 2, 1}, {1, 3, 1},
                                  {-2, 1, 1}};
// clang-format on

// The streams of the places without solution and of version B: the seed
// with these bits flipped (fractional digits of sqrt(2) and sqrt(3)), so
// that neither retraces the main stream.
constexpr std::uint64_t kPlacesStream = 0x6A09E667F3BCC908ULL;
constexpr std::uint64_t kSecondVersionStream = 0xBB67AE8584CAA73BULL;
constexpr std::size_t kMaxTitleBytes = 200;
constexpr std::string_view kMinusSign = "\u2212";

constexpr const char* kLevel3N[] = {"2", "3", "4", "1/2", "1/3"};
constexpr const char* kLevel4N[] = {"1", "2", "3", "4", "1/2", "1/3", "-1", "-2"};

// k: a multiple of 15° or of π/12, at most half a turn either way.
std::string KText(Random& r, bool radians) {
  const int twelfths = static_cast<int>(r.Below(24)) - 12;  // -12..11, 0 allowed at level 4
  const int m = twelfths >= 0 ? twelfths + 1 : twelfths;    // -12..-1, 1..12
  if (!radians) return std::to_string(15 * m);
  const Rational k = *MakeRational(m, 12);
  return PiText(k);
}

// a*q as a surd, if its root stays 1, 2 or 3.
std::optional<Surd> Product(Surd a, Surd q) {
  int root = a.root * q.root;
  int outside = a.num * q.num;
  if (root == 4) root = 1, outside *= 2;
  if (root == 9) root = 1, outside *= 3;
  if (root != 1 && root != 2 && root != 3) return std::nullopt;
  int den = a.den * q.den;
  const int g = std::gcd(outside < 0 ? -outside : outside, den);
  if (g > 1) outside /= g, den /= g;
  return Surd{outside, root, den};
}

struct Kinds {
  std::span<const Surd> solvable, unsolvable;
};

Kinds ValuesOf(Function f) {
  switch (f) {
    case Function::Sin:
    case Function::Cos:
      return {kSinCosValues, kSinCosBeyond};
    case Function::Tan:
    case Function::Cotan:
      return {kTanValues, {}};
    case Function::Sec:
    case Function::Cosec:
      break;
  }
  return {kSecValues, kSecWithin};
}

std::string DefaultBound(bool radians, bool upper) {
  if (!upper) return "0";
  return radians ? "2π" : "360";
}

// One candidate exercise of the level.
Exercise Candidate(Random& r, const WorksheetSettings& s, int level, Function f,
                   bool withoutSolution) {
  Exercise e;
  e.function = f;
  e.radians = s.radians;
  e.withoutSolution = withoutSolution;
  e.level = level;
  e.marks = s.marks[static_cast<std::size_t>(level - 1)];
  const Kinds kinds = ValuesOf(f);
  const std::span<const Surd> values = withoutSolution ? kinds.unsolvable : kinds.solvable;
  const Surd q = r.Pick(values);
  Surd a{1, 1, 1}, b = q;
  if (level == 2 || level == 4) {
    for (int tries = 0; tries < 8; ++tries) {
      const Surd c = r.Pick(std::span<const Surd>(kCoefficients));
      if (const auto p = Product(c, q)) {
        a = c;
        b = *p;
        break;
      }
    }
  }
  std::string n = "1", k = "0";
  if (level == 3) {
    if (r.Below(2) == 0)
      n = r.Pick(std::span<const char* const>(kLevel3N));
    else
      k = KText(r, s.radians);
  } else if (level == 4) {
    n = r.Pick(std::span<const char* const>(kLevel4N));
    k = r.Below(6) == 0 ? "0" : KText(r, s.radians);
  }
  e.texts = {SurdText(a),
             SurdText(b),
             n,
             k,
             s.theta1.empty() ? DefaultBound(s.radians, false) : s.theta1,
             s.theta2.empty() ? DefaultBound(s.radians, true) : s.theta2};
  return e;
}

// A candidate is kept when it has a solution in its interval, or none at all
// when it is meant to have none. Its families are always exact, so that is
// not asked again: q is a standard value and b = a·q a surd of root 1, 2 or
// 3, whose texts make the quotient exactly q; n and k are
// fractions (of a degree or of pi). Every candidate of the tables above
// was solved once to see it, and the generator's tests hold the promise.
bool Usable(const Exercise& e, const RequestRecord& r) {
  if (!r.complete) return false;
  if (e.withoutSolution) return r.outcome == RequestOutcome::NoSolution;
  if (r.outcome != RequestOutcome::Solved) return false;
  return r.interval.status == IntervalSolutions::Status::Listed && !r.interval.values.empty();
}

// The places of a sheet of `places` exercises meant to have no solution:
// percent of them, rounded down, chosen by a partial Fisher-Yates shuffle
// of the places from a stream of their own, so that each place is equally
// likely and the exercises of the main stream stay the seed's.
std::vector<bool> PlacesWithoutSolution(std::uint64_t seed, int places, int percent) {
  std::vector<bool> none(static_cast<std::size_t>(places), false);
  const int count = places * percent / 100;  // at most 200·100: no overflow
  std::vector<std::size_t> order(static_cast<std::size_t>(places));
  std::iota(order.begin(), order.end(), std::size_t{0});
  Random r(seed ^ kPlacesStream);
  for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
    std::swap(order[i], order[i + r.Below(order.size() - i)]);
    none[order[i]] = true;
  }
  return none;
}

// In degrees, whether every exact value of the families is a decimal of at
// most three places: the general line then says it exactly, as a key does
// (22.5°, not 45/2°).
bool DecimalDegrees(const EquationState& state, bool radians) {
  if (radians) return false;
  const GeneralSolution g = SolveGeneral(state, false);
  if (!g.exact) return false;
  for (int i = 0; i < g.count; ++i) {
    for (Rational v : {g.exactTheta[i].base, g.exactTheta[i].period}) {
      const auto d = Times(v, Rational{180, 1});
      if (!d || 1000 % d->den != 0) return false;
    }
  }
  return true;
}

}  // namespace

std::string WorksheetSettingsProblem(const WorksheetSettings& s) {
  if (s.count < 1 || s.count > kMaxWorksheetExercises)
    return "the number of exercises must be 1 to " + std::to_string(kMaxWorksheetExercises);
  if (s.level < 1 || s.level > 4) return "the level must be 1, 2, 3 or 4";
  int mixed = 0;
  for (int n : s.levelMix) {
    if (n < 0 || n > kMaxWorksheetExercises)
      return "the exercises of a level must be 0 to " + std::to_string(kMaxWorksheetExercises);
    mixed += n;  // four terms of at most 200: no overflow
  }
  if (mixed != 0 && mixed != s.count) return "the level mix must add up to the number of exercises";
  for (int m : s.marks)
    if (m < 0 || m > kMaxWorksheetMarks)
      return "the marks of an exercise must be 0 to " + std::to_string(kMaxWorksheetMarks);
  if (s.versions != 1 && s.versions != 2) return "the versions must be 1 or 2";
  if (s.title.size() > kMaxTitleBytes)
    return "the title must be at most " + std::to_string(kMaxTitleBytes) + " bytes";
  for (std::size_t i = 0; i < s.title.size();) {
    char32_t c = 0;
    const std::size_t n = Utf8SequenceAt(s.title, i, &c);
    if (n == 0 || c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0x2028 || c == 0x2029)
      return "the title must be one line of text";
    i += n;
  }
  if (s.functions.empty()) return "at least one function must be chosen";
  if (s.withoutSolutionPercent < 0 || s.withoutSolutionPercent > 100)
    return "the share without solution must be 0 to 100 percent";
  if (s.theta1.empty() != s.theta2.empty()) return "the interval needs both bounds";
  return "";
}

RequestRecord SolveExercise(const Exercise& e, const NumberFormat& format) {
  try {
    return SolveTexts(RowOf(e.function).name, e.texts, e.radians, format);
  } catch (const ArithmeticFault&) {
    return RequestRecord{};  // incomplete: a generated exercise never faults; dropped if it did
  }
}

std::vector<int> WorksheetLevels(const WorksheetSettings& settings) {
  std::vector<int> levels;
  for (int level = 1; level <= kWorksheetLevels; ++level)
    levels.insert(levels.end(), static_cast<std::size_t>(settings.levelMix[level - 1]), level);
  if (levels.empty()) levels.assign(static_cast<std::size_t>(settings.count), settings.level);
  return levels;
}

std::vector<Exercise> GenerateWorksheet(const WorksheetSettings& settings) {
  std::vector<Exercise> out;
  if (!WorksheetSettingsProblem(settings).empty()) return out;
  std::vector<Function> unsolvable;
  for (Function f : settings.functions)
    if (!ValuesOf(f).unsolvable.empty()) unsolvable.push_back(f);
  const std::vector<int> levels = WorksheetLevels(settings);
  const std::vector<bool> none =
      unsolvable.empty() ? std::vector<bool>(levels.size(), false)
                         : PlacesWithoutSolution(settings.seed, static_cast<int>(levels.size()),
                                                 settings.withoutSolutionPercent);
  std::set<std::tuple<Function, std::array<std::string, 6>>> seen;
  const NumberFormat format;  // parameter texts are written with "."
  // One place filled from the stream r: the function drawn from `choices`.
  const auto fill = [&](Random& r, int level, bool withoutSolution,
                        std::span<const Function> choices) -> std::optional<Exercise> {
    for (int attempt = 0; attempt < 400; ++attempt) {
      const Function f = r.Pick(choices);
      Exercise e = Candidate(r, settings, level, f, withoutSolution);
      if (seen.count({e.function, e.texts})) continue;
      if (!Usable(e, SolveExercise(e, format))) continue;
      seen.insert({e.function, e.texts});
      return e;
    }
    return std::nullopt;
  };
  const int version = settings.versions == 2 ? 1 : 0;
  Random r(settings.seed);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    auto e = fill(r, levels[i], none[i],
                  none[i] ? std::span<const Function>(unsolvable)
                          : std::span<const Function>(settings.functions));
    if (!e) continue;
    e->version = version;
    e->number = static_cast<int>(out.size()) + 1;
    out.push_back(std::move(*e));
  }
  if (settings.versions != 2) return out;
  // Version B: A's places, each with A's function, from a stream of its own.
  Random second(settings.seed ^ kSecondVersionStream);
  const std::size_t placesOfA = out.size();
  int number = 0;
  for (std::size_t i = 0; i < placesOfA; ++i) {
    const Exercise& a = out[i];
    const Function f = a.function;
    auto e = fill(second, a.level, a.withoutSolution, std::span<const Function>(&f, 1));
    if (!e) continue;
    e->version = 2;
    e->number = ++number;
    out.push_back(std::move(*e));
  }
  return out;
}

std::string WithMinusSigns(std::string_view text) {
  const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  std::string out;
  out.reserve(text.size() + 8);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool hyphen = i > 0 && i + 1 < text.size() && letter(text[i - 1]) && letter(text[i + 1]);
    if (text[i] == '-' && !hyphen)
      out += kMinusSign;
    else
      out += text[i];
  }
  return out;
}

std::string ExerciseEquation(const Exercise& e) {
  const std::string& a = e.texts[0];
  const std::string& b = e.texts[1];
  const std::string& n = e.texts[2];
  const std::string& k = e.texts[3];
  const std::string unit = e.radians ? "" : "°";
  // n·θ: "θ", "−θ", "3θ", "θ/2", "−2θ".
  std::string theta;
  if (n == "1")
    theta = "θ";
  else if (n == "-1")
    theta = "-θ";
  else if (const std::size_t slash = n.find('/'); slash != std::string::npos)
    theta = (n.substr(0, slash) == "1" ? "" : n.substr(0, slash)) + "θ" + n.substr(slash);
  else
    theta = n + "θ";
  // The argument, k after θ; with n negative and k positive, k first, as a
  // textbook writes 60° − θ and 105° − 2θ rather than −θ + 60°.
  std::string argument = theta;
  if (k != "0") {
    const bool negative = k.front() == '-';
    const std::string magnitude = (negative ? k.substr(1) : k) + unit;
    if (n.front() == '-' && !negative)
      argument = magnitude + " - " + theta.substr(1);
    else
      argument += (negative ? " - " : " + ") + magnitude;
  }
  const std::string factor = a == "1" ? "" : a == "-1" ? "-" : a + "·";
  return WithMinusSigns(factor + std::string(RowOf(e.function).name) + "(" + argument + ") = " + b);
}

std::string WorksheetInterval(std::string lower, std::string upper, bool radians) {
  const std::string unit(UnitMark(radians));
  const bool openLower = TakeEndMark(lower, Field::ThetaMin);
  const bool openUpper = TakeEndMark(upper, Field::ThetaMax);
  return WithMinusSigns((openLower ? "(" : "[") + lower + unit + "; " + upper + unit +
                        (openUpper ? ")" : "]"));
}

ExerciseAnswer AnswerExercise(const Exercise& e, bool steps, const NumberFormat& format) {
  const RequestRecord r = SolveExercise(e, format);
  const Explanation x = Explain(r, format);
  ExerciseAnswer a;
  a.equation = ExerciseEquation(e);
  a.interval = WorksheetInterval(e.texts[4], e.texts[5], e.radians);
  a.solvable = r.outcome == RequestOutcome::Solved;
  if (a.solvable) {
    a.general = WithMinusSigns(
        x.exactLine.empty() || DecimalDegrees(r.state, e.radians) ? x.generalLine : x.exactLine);
    // Exact where the request is, as a key writes it (π/6, 100/3°).
    if (r.intervalExact && !r.exactInterval.empty()) {
      for (const Rational& v : r.exactInterval) {
        if (!a.solutions.empty()) a.solutions += kListSeparator;
        a.solutions += ExactFieldText(v, e.radians, 3, format);
      }
    } else {
      a.solutions = r.intervalText;
    }
    a.solutions = WithMinusSigns(a.solutions);
  } else {
    a.general = WithMinusSigns(x.reason);
    a.solutions = std::string(kEmptyListText);
  }
  if (steps)
    for (const std::string& step : x.steps) a.steps.push_back(WithMinusSigns(step));
  return a;
}

}  // namespace quelmar
