#include "barcode_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <cstdio>

namespace {

struct TFace {
  const char* Family;  // the face name the encoders ask for
  const char* File;    // as make_fonts.py names it
};

constexpr TFace kFaces[] = {
    {"Code39", "Code39.ttf"},
    {"Demo39", "Demo39.ttf"},
    {"2/5 Interleaved", "Interleaved2of5.ttf"},
    {"2/5 Demo", "Demo2of5.ttf"},
    {"2/5 POST", "Post2of5.ttf"},
    {"2/5 PODemo", "PostDemo2of5.ttf"},
    {"Code128", "Code128.ttf"},
    {"DemoCode128", "DemoCode128.ttf"},
    {"EAN", "EAN.ttf"},
    {"DemoEAN", "DemoEAN.ttf"},
};

// The fonts lie in share/fonts/truetype/barfont/ next to the bin/ folder
// of the executable, in the build tree as in an installed prefix.
QString FontFolder() {
  return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                         QStringLiteral("/../share/fonts/truetype/barfont"));
}

void Warn(const TFace& face, const QString& path, const char* what) {
  std::fprintf(stderr, "barfont: barcode font \"%s\" %s (%s); its symbols will not scan\n",
               face.Family, what, qUtf8Printable(QDir::toNativeSeparators(path)));
}

}  // namespace

int LoadBarcodeFonts() {
  const QString folder = FontFolder();
  int loaded = 0;
  for (const TFace& face : kFaces) {
    const QString path = folder + QLatin1Char('/') + QLatin1String(face.File);
    if (!QFileInfo::exists(path)) {
      Warn(face, path, "is missing");
      continue;
    }
    const int id = QFontDatabase::addApplicationFont(path);
    const QString family = QLatin1String(face.Family);
    if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(family)) {
      Warn(face, path, "could not be loaded");
      continue;
    }
    // exactMatch() is false whenever a point size is set; the family that
    // the font engine resolved is the real test.
    if (QFontInfo(QFont(family)).family() != family) {
      Warn(face, path, "is not used for its face name");
      continue;
    }
    ++loaded;
  }
  return loaded;
}
