// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/result_texts.h"

#include "present/exact_text.h"
#include "present/format_result.h"
#include "present/messages.h"

namespace quelmar {

// Decides the two fields separately, so an exact principal solution can stand beside the interval
// text the request already showed.
ResultTexts ShownResults(const RequestRecord& r, bool exactValues, const NumberFormat& format) {
  ResultTexts out;
  const std::int32_t precision = r.state.iPrecision;
  if (exactValues && r.exact) {
    out.principal = ExactFieldText(r.exact->principal, r.radians, precision, format);
  } else {
    out.principal = FormatResult(r.state.rPSolution, precision, format);
    out.principal += UnitMark(r.radians);
  }
  // Exact bounds on the list need their own flag: r.exact may be set while intervalExact is false.
  // TooMany and TooFar keep their message.
  const bool exactList =
      exactValues && r.intervalExact && r.interval.status == IntervalSolutions::Status::Listed;
  if (!exactList) {
    out.interval = r.intervalText;
    return out;
  }
  if (r.exactInterval.empty()) {
    out.interval = kEmptyListText;
    return out;
  }
  for (const Rational& v : r.exactInterval) {
    // out.interval starts empty, so the first value gets no separator: two values, one separator.
    if (!out.interval.empty()) out.interval += kListSeparator;
    out.interval += ExactFieldText(v, r.radians, precision, format);
  }
  return out;
}

}  // namespace quelmar
