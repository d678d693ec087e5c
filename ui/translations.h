// SPDX-License-Identifier: GPL-3.0-or-later
// The window's texts in the user's language. English is the texts' source;
// a catalogue quelmar_<language>.qm (German, French and Spanish are shipped)
// translates them, and Qt's own catalogue its standard buttons.
#pragma once

#include <QString>

class QCoreApplication;

// Installs the catalogues for the user's languages (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, as Qt reads them) where one is found, and lays the
// windows out right to left where the language is written so.
void InstallTranslations(QCoreApplication& app);

// The program's catalogues: share/quelmar/translations beside the program's
// bin folder, as installed and in the build tree alike.
QString TranslationsFolder();
