// SPDX-License-Identifier: GPL-3.0-or-later
#include "error_stream.h"

#include <string>

#include "options.h"

namespace quelmar::cli {

EscapingBuffer::int_type EscapingBuffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char byte = traits_type::to_char_type(c);
  // The line feed ends a message; every other control character is
  // written as OneLine writes it.
  const std::string written = byte == '\n' ? std::string(1, byte) : OneLine({&byte, 1});
  const auto size = static_cast<std::streamsize>(written.size());
  return to_->sputn(written.data(), size) == size ? c : traits_type::eof();
}

std::streamsize EscapingBuffer::xsputn(const char* text, std::streamsize n) {
  for (std::streamsize i = 0; i < n; ++i)
    if (traits_type::eq_int_type(overflow(traits_type::to_int_type(text[i])), traits_type::eof()))
      return i;
  return n;
}

void EscapeControlCharacters(std::ostream& stream) {
  // Never destroyed: the standard streams are flushed at exit after every
  // static object made here is gone, and they would write through a buffer
  // no longer there (AddressSanitizer saw the flush at exit fault).
  static EscapingBuffer* const buffer = new EscapingBuffer(stream.rdbuf());
  stream.rdbuf(buffer);
}

}  // namespace quelmar::cli
