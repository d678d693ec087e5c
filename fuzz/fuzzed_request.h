// SPDX-License-Identifier: GPL-3.0-or-later
// The input of the request fuzz targets: a function byte, a mode/precision
// byte (bit 0 radians, the next bits the precision mod 4), then the six
// parameter texts separated by '\n' (a seventh '\n' and beyond belong to
// the last text).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "solver/function_table.h"

namespace quelmar::fuzzing {

struct FuzzedRequest {
  std::string function;
  bool radians = false;
  int precision = 0;
  std::array<std::string, 6> texts;
};

// The six texts from data[from] on, separated by '\n'.
inline std::array<std::string, 6> FuzzedTexts(const std::uint8_t* data, std::size_t from,
                                              std::size_t size) {
  std::array<std::string, 6> texts;
  std::size_t field = 0;
  for (std::size_t i = from; i < size; ++i) {
    if (data[i] == '\n' && field < 5)
      ++field;
    else
      texts[field].push_back(static_cast<char>(data[i]));
  }
  return texts;
}

// The function of a function byte.
inline std::string FuzzedFunction(std::uint8_t byte) {
  return std::string(FunctionNames[byte % kFunctionCount]);
}

// False for an input shorter than its two leading bytes.
inline bool ReadFuzzedRequest(const std::uint8_t* data, std::size_t size, FuzzedRequest& out) {
  if (size < 2) return false;
  out.function = FuzzedFunction(data[0]);
  out.radians = data[1] & 1;
  out.precision = (data[1] >> 1) % 4;
  out.texts = FuzzedTexts(data, 2, size);
  return true;
}

}  // namespace quelmar::fuzzing
