// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of libquelmar_worksheet_pdf.so.
#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <type_traits>

#include "worksheet_files.h"
#include "worksheet_pdf_entry.h"

namespace {

// PDF pages are laid out by Qt, which needs a GUI application object; the
// batch solver has no window, so it gets the offscreen platform. It lives
// as long as the process: the module is never unloaded.
void EnsureGuiApplication() {
  if (QCoreApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "quelmar-solve";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
}

// The two texts joined, from malloc; nothing here throws, so that it also
// serves the handlers of the failures.
char* Copy(const char* first, const char* second = "") {
  const std::size_t a = std::strlen(first), b = std::strlen(second);
  char* copy = static_cast<char*>(std::malloc(a + b + 1));
  if (!copy) return nullptr;
  std::memcpy(copy, first, a);
  std::memcpy(copy + a, second, b + 1);
  return copy;
}

}  // namespace

extern "C" Q_DECL_EXPORT int quelmar_write_worksheet_pdf(const quelmar::Worksheet* worksheet,
                                                         const char* path, char** problem) {
  *problem = nullptr;
  try {
    EnsureGuiApplication();
    const QString reason = WriteWorksheetFiles(*worksheet, QString::fromUtf8(path));
    if (reason.isEmpty()) return 0;
    *problem = Copy(reason.toUtf8().constData());
  } catch (const std::exception& e) {
    *problem = Copy("the PDF writer failed: ", e.what());
  } catch (...) {
    *problem = Copy("the PDF writer failed");
  }
  return 1;
}

// The type the program calls it through.
static_assert(std::is_same_v<decltype(&quelmar_write_worksheet_pdf), WriteWorksheetPdfFn>);
