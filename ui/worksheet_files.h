// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a worksheet and its memo beside it (sheet.pdf and sheet-memo.pdf),
// in the format the name's ending asks for, both completely or not at all
// (SaveWorksheetPair). PDF pages are laid out by Qt's own text layout, A4 or
// Letter as the worksheet says, fonts embedded, the footer with the seed on
// every page. Needs a QGuiApplication for PDF. The batch solver reaches this
// through its PDF module (worksheet_pdf_module.cpp) only.
#pragma once

#include <QString>

#include "present/worksheet_text.h"

// Empty on success, else what went wrong ("cannot write /x/s.pdf: Permission denied").
QString WriteWorksheetFiles(const quelmar::Worksheet& worksheet, const QString& path);
