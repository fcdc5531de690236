// Takes the user guide's pictures of the five windows, window-manager frame
// included: barfont_screenshots OUT_DIR, on a running X display with a
// window manager (windows/screenshots.sh provides both).
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cstdio>

#include "barcode_fonts.h"
#include "program.h"

namespace {

bool Shoot(const QWidget& window, const QString& file) {
  QTest::qWait(400);
  const QRect frame = window.frameGeometry();
  const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, frame.x(), frame.y(),
                                                                    frame.width(), frame.height());
  if (!shot.save(file)) {
    std::fprintf(stderr, "barfont_screenshots: cannot write %s\n", qUtf8Printable(file));
    return false;
  }
  std::printf("%s\n", qUtf8Printable(file));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: barfont_screenshots OUT_DIR\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  LoadBarcodeFonts();
  TProgram p;
  p.Start();
  bool ok = Shoot(p.Auswahl, out.filePath(QStringLiteral("auswahl.png")));

  struct TShot {
    QPushButton* Opener;
    TBarcodeWindow* Window;
    const char* Entry;
    const char* File;
  };
  const TShot shots[] = {
      {p.Auswahl.code39, &p.Form39, "ABC-123", "code39.png"},
      {p.Auswahl.code25, &p.Form2of5, "1234567", "2of5.png"},
      {p.Auswahl.Code128, &p.Form128, "Barcode", "code128.png"},
      {p.Auswahl.Button1, &p.FormEan, "400638133393", "ean.png"},
  };
  for (const TShot& s : shots) {
    p.Auswahl.BcTxt->setText(QString::fromLatin1(s.Entry));
    s.Opener->click();
    if (s.Window == &p.Form2of5) {
      QTest::qWait(300);
      p.Form2of5.Button2->click();  // the check digit: hidden and shown again
      QTest::qWait(600);
    }
    ok = Shoot(*s.Window, out.filePath(QString::fromLatin1(s.File))) && ok;
    s.Window->Button1->click();
    QTest::qWait(200);
  }
  return ok ? 0 : 1;
}
