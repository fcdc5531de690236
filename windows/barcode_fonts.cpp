#include "windows/barcode_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <cstdio>

#include "fonts/faces.h"

namespace {

// The fonts lie in share/fonts/truetype/barfont/ next to the bin/ folder
// of the executable, in the build tree as in an installed prefix.
QString FontFolder() {
  return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                         QStringLiteral("/../share/fonts/truetype/barfont"));
}

void Warn(const TFontFile& font, const QString& path, const char* what) {
  std::fprintf(stderr, "barfont: barcode font \"%.*s\" %s (%s); its symbols will not scan\n",
               static_cast<int>(font.Family.size()), font.Family.data(), what,
               qUtf8Printable(QDir::toNativeSeparators(path)));
}

QString Latin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Loads one face; false, with a warning, when it cannot be used.
bool Load(const QString& folder, const TFontFile& font) {
  const QString path = folder + QLatin1Char('/') + Latin1(font.File);
  if (!QFileInfo::exists(path)) {
    Warn(font, path, "is missing");
    return false;
  }
  const int id = QFontDatabase::addApplicationFont(path);
  const QString family = Latin1(font.Family);
  if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(family)) {
    Warn(font, path, "could not be loaded");
    return false;
  }
  // exactMatch() is false whenever a point size is set; the family that
  // the font engine resolved is the real test.
  if (QFontInfo(QFont(family)).family() != family) {
    Warn(font, path, "is not used for its face name");
    return false;
  }
  return true;
}

}  // namespace

int LoadBarcodeFonts() {
  const QString folder = FontFolder();
  int loaded = 0;
  for (const TBarcodeFace* face : kBarcodeFaces)
    for (const TFontFile& font : {face->Full, face->Demo}) loaded += Load(folder, font) ? 1 : 0;
  return loaded;
}

int LoadMatrixFonts() {
  const QString folder = FontFolder();
  int loaded = 0;
  for (const TBarcodeFace* face : kMatrixFaces)
    for (const TFontFile& font : {face->Full, face->Demo}) loaded += Load(folder, font) ? 1 : 0;
  return loaded;
}
