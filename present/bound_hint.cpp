// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/bound_hint.h"

#include <string_view>

#include "input/shortened_quote.h"
#include "present/format_result.h"
#include "present/messages.h"
#include "solver/arith.h"
#include "solver/constants.h"

namespace quelmar {

namespace {

// A π written in the text, as the fields read it: the symbol or "pi" in any
// case.
bool WritesPi(std::string_view text) {
  if (text.find("\u03C0") != std::string_view::npos) return true;
  for (std::size_t i = 0; i + 1 < text.size(); ++i)
    if ((text[i] == 'p' || text[i] == 'P') && (text[i + 1] == 'i' || text[i + 1] == 'I'))
      return true;
  return false;
}

// A whole turn or half a turn in degrees, either way round.
bool LooksLikeDegrees(double radians) {
  for (double degrees : {180.0, 360.0})
    if (Eq(radians, degrees) || Eq(radians, -degrees)) return true;
  return false;
}

}  // namespace

std::string BoundUnitHint(const RequestRecord& record, const NumberFormat& format) {
  if (!record.complete || record.outcome == RequestOutcome::InputError) return "";
  const struct {
    std::string_view name;
    const std::string& text;
    double value;  // radians, as read
  } bounds[] = {{"\u03B8\u2081", record.state.sThetaMin, record.thetaMin},
                {"\u03B8\u2082", record.state.sThetaMax, record.thetaMax}};
  std::string hint;
  for (const auto& b : bounds) {
    const bool other = record.radians ? LooksLikeDegrees(b.value) : WritesPi(b.text);
    if (!other) continue;
    // The bound as this unit takes it: its degrees, or its radians as they
    // are. Neither faults: a bound written with π is at most 999999999π
    // (whole numbers of the forms have up to 9 digits), in radians it is
    // ±180 or ±360, and either formats at every precision.
    const double shown = record.radians ? b.value : Div(b.value, AngleFactor(false));
    hint += hint.empty() ? "" : ", ";
    hint += b.name;
    hint += " = ";
    hint += ControlsEscaped(b.text);  // a blank the field skips may be a line feed
    hint += " is ";
    hint += WithUnit(FormatResult(shown, record.state.iPrecision, format), record.radians);
    hint += " here";
  }
  if (!hint.empty()) hint += record.radians ? "; degrees?" : "; radians?";
  return hint;
}

}  // namespace quelmar
