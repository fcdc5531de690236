#include "desktop/desktop.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

bool UseDesktopConventions(QGuiApplication& app) {
  QGuiApplication::setDesktopFileName(QStringLiteral(BARFONT_APP_ID));

  // The program speaks German whatever the user's locale, so Qt's catalogue
  // is the German one, not the one QLocale::system() would pick. "qt_de" is
  // the catalogue that pulls in "qtbase_de" and Qt's other modules.
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  auto* translator = new QTranslator(&app);
  if (!translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qt"),
                        QStringLiteral("_"), folder)) {
    delete translator;
    std::fprintf(stderr,
                 "barfont: Qt's German translations are missing in %s (Debian package "
                 "qt6-translations-l10n); Qt's own texts stay English\n",
                 qUtf8Printable(folder));
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}
