// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/results_text.h"

#include "present/messages.h"

namespace quelmar {

// Both texts go in as given, unit marks included; RequestAnnouncement and ChartDescription build
// on this wording, so a change here reaches both.
std::string ResultsText(std::string_view principal, std::string_view interval) {
  std::string text = "Principal solution: ";
  text += principal;
  text += "\nInterval solutions: ";
  text += interval;
  return text;
}

// Only the outcome is read from the record; the result texts come from the caller, so they may
// differ from those the record holds.
std::string RequestAnnouncement(const RequestRecord& record, std::string_view principal,
                                std::string_view interval, std::string_view inputError) {
  if (record.outcome == RequestOutcome::InputError) {
    std::string text(kInvalidDataTitle);
    text += ": ";
    text += inputError;
    return text;
  }
  // Past this test only Solved is left, the one outcome with result texts.
  if (record.outcome == RequestOutcome::NoSolution) return std::string(kNoSolutionText);
  return ResultsText(principal, interval);
}

std::string BoundsText(const RequestRecord& record) {
  const std::string_view unit = UnitMark(record.radians);
  // An open end is a round bracket, as the interval is printed: [0°; 360°).
  std::string text = record.state.bThetaMinOpen ? "(" : "[";
  // The bounds are the state's texts, not formatted numbers: "0" and "360" in degrees with only
  // the upper end open give "[0°; 360°)".
  text += record.state.sThetaMin;
  text += unit;
  text += "; ";
  text += record.state.sThetaMax;
  text += unit;
  text += record.state.bThetaMaxOpen ? ")" : "]";
  return text;
}

// Unlike RequestAnnouncement, this takes the results from the record's own texts.
std::string ChartDescription(const RequestRecord& record, std::string_view equation) {
  std::string text(equation);
  text += " on ";
  text += BoundsText(record);
  text += "\n";
  if (record.outcome == RequestOutcome::Solved)
    text += ResultsText(record.principalText, record.intervalText);
  else
    text += kNoSolutionText;
  return text;
}

}  // namespace quelmar
