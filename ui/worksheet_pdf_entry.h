// SPDX-License-Identifier: GPL-3.0-or-later
// The PDF writer's module, libquelmar_worksheet_pdf.so: Qt Gui behind one C
// entry point, so that quelmar-solve loads Qt only when a PDF is asked for.
// The module and the program are built together from one tree: the sheet
// crosses as the same C++ type on both sides. No exception crosses: the
// entry point reports every failure as a text.
#pragma once

#include "present/worksheet_text.h"

namespace quelmar {

constexpr char kWorksheetPdfModuleName[] = "libquelmar_worksheet_pdf.so";
constexpr char kWorksheetPdfEntryPoint[] = "quelmar_write_worksheet_pdf";

}  // namespace quelmar

extern "C" {
// Writes the sheet and its memo as PDF to path and MemoPathOf(path), with a
// GUI application of the offscreen platform if there is none yet. 0 on
// success; otherwise *problem is the reason, allocated with malloc for the
// caller to free (null if even that failed).
using WriteWorksheetPdfFn = int (*)(const quelmar::Worksheet* worksheet, const char* path,
                                    char** problem);
}
