// Our faces for the programs a test starts (LibreOffice, Pango, Chromium):
// a fontconfig file that adds the build's font folder (BARFONT_FONT_DIR,
// which the including test defines) to the system's, its cache and HOME
// in the test's own folder.
#pragma once

#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

inline QProcessEnvironment FontEnvironment(const QTemporaryDir& dir) {
  const QString conf = dir.filePath(QStringLiteral("fonts.conf"));
  QFile file(conf);
  if (file.open(QIODevice::WriteOnly))
    file.write(QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">"
                              "<fontconfig><include ignore_missing=\"yes\">/etc/fonts/fonts.conf"
                              "</include><dir>%1</dir><cachedir>%2</cachedir></fontconfig>")
                   .arg(QStringLiteral(BARFONT_FONT_DIR), dir.filePath(QStringLiteral("cache")))
                   .toUtf8());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("FONTCONFIG_FILE"), conf);
  env.insert(QStringLiteral("HOME"), dir.path());
  return env;
}
