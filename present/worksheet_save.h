// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a worksheet and its memo beside it (sheet.md and sheet-memo.md)
// completely or not at all, without Qt: each document goes to a temporary
// file in the target's folder that replaces the real one only when it is
// whole, and a sheet whose memo cannot be put in place is removed again.
// The PDF writer renders its two documents into bytes and saves them here
// too, so that every format leaves the same files behind on a failure.
#pragma once

#include <functional>
#include <string>

#include "present/worksheet_text.h"

namespace quelmar {

// Makes one of the two documents (the memo when memo is true) into bytes:
// empty on success, else why it could not be made.
using WorksheetRenderer = std::function<std::string(bool memo, std::string& bytes)>;

// Renders and writes path and MemoPathOf(path): empty on success, else
// "cannot write PATH: reason", with no file of the pair written alone.
std::string SaveWorksheetPair(const std::string& path, const WorksheetRenderer& render);

// The document of a text format (.tex, .md, .jsonl); empty for PDF.
std::string WorksheetText(const Worksheet& w, bool memo, WorksheetFormat format);

}  // namespace quelmar
