// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QString TranslationsFolder() {
  return QDir(QCoreApplication::applicationDirPath())
      .filePath(QStringLiteral(QUELMAR_TRANSLATIONS_DIR));
}

void InstallTranslations(QCoreApplication& app) {
  const QLocale locale;  // the user's, with the languages asked for first
  // Owned by the application, so that they live as long as it does.
  auto* own = new QTranslator(&app);
  if (own->load(locale, QStringLiteral("quelmar"), QStringLiteral("_"), TranslationsFolder()))
    QCoreApplication::installTranslator(own);
  auto* qt = new QTranslator(&app);
  if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qt);
  if (locale.textDirection() == Qt::RightToLeft)
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
}
