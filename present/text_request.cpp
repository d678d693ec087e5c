// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/text_request.h"

#include <utility>

#include "input/text_fields.h"
#include "present/recording_view.h"

namespace quelmar {

// Runs one request on a fresh state and returns its record, discarding the view that the run
// needs.
RequestRecord SolveTexts(std::string_view function, std::array<std::string, 6> texts, bool radians,
                         const NumberFormat& format, std::int32_t precision) {
  EquationState s;
  // Function and precision are not among the six texts; the run reads them from the state.
  s.sFunction = std::string(function);
  s.iPrecision = precision;
  TextFields fields(std::move(texts), radians);
  RecordingView view;
  RequestRecord record;
  RunSolveRequest(s, fields, view, format, &record);
  return record;
}

}  // namespace quelmar
