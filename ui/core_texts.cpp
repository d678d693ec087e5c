// SPDX-License-Identifier: GPL-3.0-or-later
#include "core_texts.h"

#include <QCoreApplication>
#include <algorithm>

#include "present/messages.h"
#include "qt_text.h"

namespace {

// Each of the core's texts beside the same text as lupdate reads it here;
// the compiler holds the two to the letter, so that a changed core text
// cannot lose its translation unnoticed.
struct CoreText {
  std::string_view core;
  const char* source;
};
constexpr CoreText kCoreTexts[] = {
    {quelmar::kInvalidDataTitle, QT_TRANSLATE_NOOP("CoreTexts", "Invalid data")},
    {quelmar::kNoSolutionTitle, QT_TRANSLATE_NOOP("CoreTexts", "Trigonometric equations")},
    {quelmar::kNoSolutionText, QT_TRANSLATE_NOOP("CoreTexts", "This equation has no solution!")},
    {quelmar::kEmptyListText, QT_TRANSLATE_NOOP("CoreTexts", "No solution")},
    {quelmar::kTooManyText, QT_TRANSLATE_NOOP("CoreTexts", "Too many solutions to list")},
    {quelmar::kTooFarText, QT_TRANSLATE_NOOP("CoreTexts", "Interval too far from 0")},
};
static_assert(std::all_of(std::begin(kCoreTexts), std::end(kCoreTexts),
                          [](const CoreText& t) { return t.core == std::string_view(t.source); }),
              "a core text and its source for the catalogues differ");

}  // namespace

QString ShownCoreText(std::string_view text) {
  for (const CoreText& t : kCoreTexts)
    if (t.core == text) return QCoreApplication::translate("CoreTexts", t.source);
  return Q(text);
}
