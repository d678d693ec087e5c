// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a worksheet and its memo beside it (sheet.pdf and sheet-memo.pdf),
// in the format the name's ending asks for. Both are written completely or
// not at all: each goes to a temporary file that replaces the real one only
// when it is whole, and a sheet whose memo cannot be written is removed.
// PDF pages are laid out by Qt's own text layout, A4 or Letter as the locale
// measures, fonts embedded, the footer with the seed on every page. Needs a
// QGuiApplication for PDF.
#pragma once

#include <QString>

#include "present/worksheet_text.h"

// Empty on success, else what went wrong ("cannot write /x/s.pdf: Permission denied").
QString WriteWorksheetFiles(const quelmar::Worksheet& worksheet, const QString& path);

// Whether the locale measures paper in inches (US Letter) or not (A4).
bool LetterPaperForLocale();
