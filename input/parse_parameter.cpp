// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/parse_parameter.h"

#include <cmath>
#include <optional>

#include "input/text_to_real.h"
#include "input/utf8.h"
#include "solver/constants.h"

namespace quelmar {

namespace {

constexpr std::string_view kPiUtf8 = "\u03C0";
constexpr std::string_view kRootUtf8 = "\u221A";
constexpr char32_t kPiCp = 0x03C0;
constexpr char32_t kRootCp = 0x221A;

// Reads the symbolic forms left to right over code points.
class SymbolicReader {
 public:
  explicit SymbolicReader(const std::u32string& cps) : cps_(cps) {}

  // Plain operators throughout: i, j and m are digits 1 to 9, so every
  // product, square root and quotient below is finite and no divisor is 0.
  std::optional<double> Read() {
    const bool negative = Accept(U'-');
    const std::optional<int> i = Digit();
    double value;
    if (Accept(kPiCp)) {
      if (i)
        value = (negative ? -double(*i) : double(*i)) * kPi;
      else
        value = negative ? -kPi : kPi;
    } else if (Accept(kRootCp)) {
      const std::optional<int> m = Digit();
      if (!m) return std::nullopt;
      const double root = std::sqrt(double(*m));
      if (i)
        value = (negative ? -double(*i) : double(*i)) * root;
      else
        value = negative ? -root : root;
    } else if (i && Accept(U'/') && Accept(kRootCp)) {
      const std::optional<int> m = Digit();
      if (!m) return std::nullopt;
      value = (negative ? -double(*i) : double(*i)) / std::sqrt(double(*m));
    } else {
      return std::nullopt;
    }
    if (Accept(U'/')) {
      const std::optional<int> j = Digit();
      if (!j) return std::nullopt;
      value = value / double(*j);
    }
    if (pos_ != cps_.size()) return std::nullopt;
    return value;
  }

 private:
  bool Accept(char32_t c) {
    if (pos_ < cps_.size() && cps_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  std::optional<int> Digit() {
    if (pos_ < cps_.size() && cps_[pos_] >= U'1' && cps_[pos_] <= U'9')
      return static_cast<int>(cps_[pos_++] - U'0');
    return std::nullopt;
  }

  const std::u32string& cps_;
  std::size_t pos_ = 0;
};

}  // namespace

void ParseParameter(std::string_view text, double& value, std::string& error,
                    const NumberFormat& format) {
  error.clear();
  const bool hasPi = text.find(kPiUtf8) != std::string_view::npos;
  const bool hasRoot = text.find(kRootUtf8) != std::string_view::npos;
  if (!hasPi && !hasRoot) {
    value = TextToReal(text, format);
    return;
  }
  // A text with both symbols is never one of the forms.
  std::optional<double> parsed;
  if (!(hasPi && hasRoot)) {
    if (const auto cps = DecodeUtf8(text)) parsed = SymbolicReader(*cps).Read();
  }
  if (parsed)
    value = *parsed;
  else
    error = kUnsupportedParameterValue;
}

}  // namespace quelmar
