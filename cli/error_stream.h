// SPDX-License-Identifier: GPL-3.0-or-later
// Standard error with every control character but the line feed written as
// \xNN as OneLine writes it (ESC as \x1B, DEL as \x7F): a message that quotes what the user typed
// never sends a terminal an escape sequence.
#pragma once

#include <ostream>
#include <streambuf>

namespace quelmar::cli {

// Writes through `to`, each byte below 0x20 other than '\n' and 0x7F escaped.
class EscapingBuffer : public std::streambuf {
 public:
  explicit EscapingBuffer(std::streambuf* to) : to_(to) {}

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize n) override;
  int sync() override { return to_->pubsync(); }

 private:
  std::streambuf* to_;
};

// From here on `stream` (std::cerr) writes through an EscapingBuffer.
void EscapeControlCharacters(std::ostream& stream);

}  // namespace quelmar::cli
