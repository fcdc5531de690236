// The symbol saved as PNG, SVG and PDF, printed to a PDF file and copied as
// an image, from the Parts' windows (on their shortcuts) and the window of
// the other codes: each read back by ZXing-C++ at its nominal size, its
// narrowest bar the module chosen.
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QImage>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>

#include "tests/scan.h"
#include "tests/windows_fixture.h"
#include "windows/symbol_export.h"

namespace {

using ZXing::BarcodeFormat;

struct TExportCase {
  const char* Name;
  void (*Open)(TProgram&, QPushButton*&);  // chooses the window and its options
  const char* Entry;
  BarcodeFormat Format;
  const char* Decoded;
};

const TExportCase kCases[] = {
    {"Code39Window", [](TProgram& p, QPushButton*& b) { b = p.Auswahl.code39; }, "ABC-12 $/+%",
     BarcodeFormat::Code39, "ABC-12 $/+%"},
    {"Gs1",
     [](TProgram& p, QPushButton*& b) {
       p.Form128.c128ean->setChecked(true);
       b = p.Auswahl.Code128;
     },
     "(01)09501101530003(10)AB1", BarcodeFormat::Code128, "0109501101530003" "10AB1"},
    {"Ean13", [](TProgram& p, QPushButton*& b) { b = p.Auswahl.Button1; }, "400638133393",
     BarcodeFormat::EAN13, "4006381333931"},
    {"IsbnAddOn",
     [](TProgram& p, QPushButton*& b) {
       p.FormWeitere.ChooseSymbology(TSymbology::Isbn);
       b = p.Auswahl.Weitere;
     },
     "978-3-16-148410-0 51299", BarcodeFormat::EAN13, "9783161484100 51299"},
    {"CodabarInTheOtherCodes",
     [](TProgram& p, QPushButton*& b) {
       p.FormWeitere.ChooseSymbology(TSymbology::Codabar);
       b = p.Auswahl.Weitere;
     },
     "A40156B", BarcodeFormat::Codabar, "A40156B"},
};

constexpr int kReadDpi = 600;

// A page or drawing rasterised by a tool: pdftoppm, rsvg-convert.
QImage Rasterise(const QString& tool, const QStringList& args, const QString& out) {
  QProcess run;
  run.start(tool, args);
  if (!run.waitForFinished(60000) || run.exitStatus() != QProcess::NormalExit ||
      run.exitCode() != 0) {
    ADD_FAILURE() << tool.toStdString() << " failed: " << run.readAllStandardError().toStdString();
    return {};
  }
  return QImage(out);
}

// The narrowest dark run across the bars, in pixels: on the row that
// crosses the most bars.
int NarrowestBar(const QImage& image) {
  const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  int most = 0;
  int narrowest = grey.width();
  for (int y = 0; y < grey.height(); ++y) {
    const uchar* row = grey.constScanLine(y);
    int runs = 0;
    int shortest = grey.width();
    int run = 0;
    for (int x = 0; x <= grey.width(); ++x) {
      if (x < grey.width() && row[x] < 128) {
        ++run;
      } else if (run > 0) {
        shortest = std::min(shortest, run);
        ++runs;
        run = 0;
      }
    }
    if (runs > most) {
      most = runs;
      narrowest = shortest;
    }
  }
  return narrowest;
}

class WindowsExportTest : public WindowsTest, public ::testing::WithParamInterface<TExportCase> {
 protected:
  void SetUp() override {
    ASSERT_EQ(LoadBarcodeFonts(), kBarcodeFontCount);
    WindowsTest::SetUp();
    SavedFile = TBarcodeWindow::AskSaveFile;
    SavedModule = TBarcodeWindow::AskModule;
    SavedPrinter = TBarcodeWindow::AskPrinter;
    TBarcodeWindow::AskSaveFile = [this](QWidget*) { return NextFile; };
    TBarcodeWindow::AskModule = [this](QWidget*, double mm) {
      AskedModule = mm;
      return std::optional<double>(mm);
    };
    TBarcodeWindow::AskPrinter = [this](QWidget*, QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(NextFile);
      return true;
    };
  }
  void TearDown() override {
    TBarcodeWindow::AskSaveFile = SavedFile;
    TBarcodeWindow::AskModule = SavedModule;
    TBarcodeWindow::AskPrinter = SavedPrinter;
    WindowsTest::TearDown();
  }

  void ExpectReads(const QImage& image, const std::string& what, double mm) {
    SCOPED_TRACE(what);
    ASSERT_FALSE(image.isNull());
    const TExportCase& c = GetParam();
    const TScan scan = ScanImage(image, c.Format);
    EXPECT_TRUE(scan.Found);
    EXPECT_EQ(scan.Text, c.Decoded);
    // Nominal size: the narrowest bar is the module, within a pixel.
    const double module = mm * kReadDpi / 25.4;
    EXPECT_NEAR(NarrowestBar(image), module, 1.0);
  }

  QTemporaryDir Dir;
  QString NextFile;
  std::optional<double> AskedModule;

 private:
  std::function<QString(QWidget*)> SavedFile;
  std::function<std::optional<double>(QWidget*, double)> SavedModule;
  std::function<bool(QWidget*, QPrinter&)> SavedPrinter;
};

TEST_P(WindowsExportTest, SavedPrintedAndCopiedSymbolsReadAtTheirNominalSize) {
  // The saved drawings are read back through these rasterisers.
  for (const char* tool : {"rsvg-convert", "pdftoppm"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
      GTEST_SKIP() << "needs " << tool;
  const TExportCase& c = GetParam();
  QPushButton* opener = nullptr;
  c.Open(*P, opener);
  OpenWith(opener, c.Entry);
  auto* w = dynamic_cast<TBarcodeWindow*>(QApplication::activeWindow());
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->Shown().Kind, eoBarcode);
  const TBarcodeFace* face = FaceNamed(w->Shown().FontName);
  ASSERT_NE(face, nullptr);
  // The print table's size at 300 dpi, unless the window has its own.
  const double mm = w == &P->FormWeitere ? P->FormWeitere.Modul->value() : DefaultModuleMm(*face);
  EXPECT_NEAR(mm, DefaultModuleMm(*face), 1e-3);
  const double png = ModuleDots(mm, kImageDpi) * 25.4 / kImageDpi;

  NextFile = Dir.filePath(QStringLiteral("symbol.png"));
  QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
  if (w != &P->FormWeitere) {
    EXPECT_EQ(AskedModule, DefaultModuleMm(*face));
  }
  const QImage saved(NextFile);
  EXPECT_EQ(saved.dotsPerMeterX(), qRound(kImageDpi / 0.0254));
  ExpectReads(saved, "PNG", png);

  NextFile = Dir.filePath(QStringLiteral("symbol.svg"));
  QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
  const QString svgPng = Dir.filePath(QStringLiteral("svg.png"));
  ExpectReads(Rasterise(QStringLiteral("rsvg-convert"),
                        {QStringLiteral("--dpi-x=%1").arg(kReadDpi),
                         QStringLiteral("--dpi-y=%1").arg(kReadDpi), QStringLiteral("-b"),
                         QStringLiteral("white"), QStringLiteral("-o"), svgPng, NextFile},
                        svgPng),
              "SVG", mm);

  const QString pdfBase = Dir.filePath(QStringLiteral("pdf"));
  for (const char* how : {"saved PDF", "printed PDF"}) {
    NextFile = Dir.filePath(QStringLiteral("symbol.pdf"));
    QFile::remove(NextFile);
    if (std::string_view(how) == "saved PDF")
      QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
    else
      QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
    // The printer puts the module on whole dots of its resolution.
    const double printed = std::string_view(how) == "saved PDF" ? mm : ModuleDots(mm, 1200) * 25.4 / 1200;
    ExpectReads(Rasterise(QStringLiteral("pdftoppm"),
                          // the page's top left corner: the symbol stands there
                          {QStringLiteral("-r"), QString::number(kReadDpi), QStringLiteral("-png"),
                           QStringLiteral("-W"), QStringLiteral("4000"), QStringLiteral("-H"),
                           QStringLiteral("1500"), QStringLiteral("-singlefile"), NextFile,
                           pdfBase},
                          pdfBase + QStringLiteral(".png")),
                how, printed);
  }

  // The image copy on its own shortcut; the barcode copy carries no image.
  QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  ExpectReads(QApplication::clipboard()->image(), "image copy", png);
  Click(w->CopyBarcodeButton);
  const QMimeData* copied = QApplication::clipboard()->mimeData();
  ASSERT_NE(copied, nullptr);
  EXPECT_FALSE(copied->hasImage());
  EXPECT_TRUE(copied->hasFormat(QStringLiteral("text/rtf")));
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowsExportTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TExportCase>& test) {
                           return std::string(test.param.Name);
                         });

}  // namespace
