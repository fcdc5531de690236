// Takes the user guide's pictures of the five windows, window-manager frame
// included: barfont_screenshots OUT_DIR, on a running X display with a
// window manager (windows/screenshots.sh provides both).
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScrollArea>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <cstdio>

#include "windows/barcode_fonts.h"
#include "windows/program.h"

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
  // The windows start from no remembered row or option, whatever the user
  // last chose, and what they remember of this run goes with it.
  QTemporaryDir config;
  if (!config.isValid()) {
    std::fprintf(stderr, "barfont_screenshots: cannot make a temporary folder\n");
    return 1;
  }
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: barfont_screenshots OUT_DIR\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  LoadBarcodeFonts();
  LoadMatrixFonts();
  TProgram p;
  p.Start();
  bool ok = Shoot(p.Auswahl, out.filePath(QStringLiteral("auswahl.png")));

  // What each barcode window shows, in the order of kBarcodeWindows.
  struct TShot {
    const char* Entry;
    const char* File;
  };
  constexpr std::array<TShot, kBarcodeForms> shots{{
      {"ABC-123", "code39.png"},
      {"1234567", "2of5.png"},
      {"Barcode", "code128.png"},
      {"400638133393", "ean.png"},
  }};
  for (const TBarcodeWindowEntry& entry : kBarcodeWindows) {
    const TShot& s = shots[entry.Form];
    TBarcodeWindow& window = entry.Window(p);
    p.Auswahl.BcTxt->setText(QString::fromLatin1(s.Entry));
    (p.Auswahl.*entry.Button)->click();
    if (entry.Form == bf2of5) {
      QTest::qWait(300);
      p.Form2of5.Button2->click();  // the check digit: hidden and shown again
      QTest::qWait(600);
    }
    ok = Shoot(window, out.filePath(QString::fromLatin1(s.File))) && ok;
    window.Button1->click();
    QTest::qWait(200);
  }
  // The window of the other codes, with an ISBN and its price add-on.
  p.Auswahl.BcTxt->setText(QStringLiteral("978-3-16-148410-0 51299"));
  p.FormWeitere.ChooseSymbology(TSymbology::Isbn);
  p.Auswahl.Weitere->click();
  ok = Shoot(p.FormWeitere, out.filePath(QStringLiteral("weitere.png"))) && ok;
  // A code of several fields: EPC069-12's example transfer.
  p.FormWeitere.ChooseSymbology(TSymbology::EpcQr);
  const char* const epc[] = {"Red Cross of Belgium", "BE72000000001616", "1", "Urgency fund",
                             "BPOTBEB1", "", "CHAR", "Sample EPC QR code", "001"};
  for (std::size_t i = 0; i < std::size(epc); ++i)
    p.FormWeitere.FieldPane()->Inputs[i]->setText(QString::fromLatin1(epc[i]));
  ok = Shoot(p.FormWeitere, out.filePath(QStringLiteral("weitere-epcqr.png"))) && ok;
  return ok ? 0 : 1;
}
