// SPDX-License-Identifier: GPL-3.0-or-later
#include "present/fault_report.h"

namespace quelmar {

// Reads an exception's message and wraps a message into the report's text.
std::string FaultReportText(std::string_view message) {
  std::string text(message);
  // The empty test must come first, since back() on an empty string is undefined.
  if (text.empty() || text.back() != '.') text.push_back('.');
  text +=
      "\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Abort to kill the program.";
  return text;
}

std::string FailureMessage(const std::exception& failure) { return failure.what(); }

}  // namespace quelmar
