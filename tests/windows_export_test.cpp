// The symbol saved as PNG, SVG and PDF, printed to a PDF file and copied as
// an image, from the Parts' windows (on their shortcuts) and from every row
// of the window of the other codes that a decoder reads: each read back by
// ZXing-C++ (and zbar where it reads the format) at its nominal size, its
// narrowest bar the module chosen.
#include <QCheckBox>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <iostream>

#include "tests/scan.h"
#include "tests/windows_fixture.h"
#include "tests/windows_weitere_rows.h"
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
    {"Interleaved2of5Window",
     [](TProgram& p, QPushButton*& b) {
       p.Form2of5.PostFont->setChecked(false);
       b = p.Auswahl.code25;
     },
     "1234567890123456789012345", BarcodeFormat::ITF, "12345678901234567890123450"},
    {"Code128CWindow",
     [](TProgram& p, QPushButton*& b) {
       p.Form128.c128c->setChecked(true);
       b = p.Auswahl.Code128;
     },
     "98765432109876543210", BarcodeFormat::Code128, "98765432109876543210"},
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

// The symbol of a page in the middle of a picture of its own, with a white
// margin of `margin` pixels around its dark parts: ZXing-C++ 1.4 as Debian
// builds it (without coroutines) looks for a Data Matrix only on the lines
// through the picture's centre, and a printed symbol stands in the page's
// top left corner.
QImage Centred(const QImage& image, int margin = 240) {
  const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  QRect dark;
  for (int y = 0; y < grey.height(); ++y) {
    const uchar* row = grey.constScanLine(y);
    for (int x = 0; x < grey.width(); ++x)
      if (row[x] < 128) dark |= QRect(x, y, 1, 1);
  }
  if (dark.isEmpty()) return image;
  QImage centred(dark.size() + QSize(2 * margin, 2 * margin), QImage::Format_Grayscale8);
  centred.fill(Qt::white);
  QPainter painter(&centred);
  painter.drawImage(QPoint(margin, margin), grey, dark);
  painter.end();
  return centred;
}

// What a scanner reads from a symbol: ZXing-C++'s format and reading, the
// bytes the symbol holds rather than their text where `Bytes`, and zbar's
// reading where it reads the format.
struct TReading {
  BarcodeFormat Format;
  std::string Decoded;
  bool Extended = false;            // Code 39 in full ASCII
  bool Bytes = false;               // a payment code's UTF-8 without an ECI
  std::optional<std::string> Zbar;  // std::nullopt: zbar is not asked
  // Of a module, what a dark module may reach beyond its own width in the
  // outlines (set from the face).
  double Overlap = 0;
};

class ExportTest : public WindowsTest {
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

  // The rasterisers the saved drawings are read back through; a test
  // without them is skipped.
  static std::string MissingTool() {
    for (const char* tool : {"rsvg-convert", "pdftoppm"})
      if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) return tool;
    return {};
  }

  // True if `image` reads as `expected` with its narrowest bar `mm`.
  bool ExpectReads(const QImage& image, const std::string& what, double mm,
                   const TReading& expected) {
    SCOPED_TRACE(what);
    EXPECT_FALSE(image.isNull());
    if (image.isNull()) return false;
    const TScan scan = ScanImage(image, expected.Format, expected.Extended);
    EXPECT_TRUE(scan.Found);
    const std::string& read = expected.Bytes ? scan.Bytes : scan.Text;
    EXPECT_EQ(read, expected.Decoded);
    bool reads = scan.Found && read == expected.Decoded;
    if (expected.Zbar) {
      const std::optional<std::string> zbar = ZbarImage(image, expected.Bytes);
      EXPECT_EQ(zbar, expected.Zbar) << "zbar";
      reads = reads && zbar == expected.Zbar;
    }
    // Nominal size: the narrowest bar is the module, within a pixel.
    const double module = mm * kReadDpi / 25.4;
    const double within = 1.0 + expected.Overlap * module;
    const int narrowest = NarrowestBar(image);
    EXPECT_NEAR(narrowest, module, within);
    return reads && std::abs(narrowest - module) <= within;
  }

  // Saves the symbol of `w` as PNG, SVG and PDF (Strg+S), prints it to a
  // PDF file (Strg+P) and copies it as an image (Strg+Umschalt+C), each
  // read back; returns a "yes" or "no" for each form, in that order.
  std::string ExpectEveryFormReads(TBarcodeWindow& w, TReading expected) {
    std::string table;
    const auto note = [&](const char* form, bool reads) {
      table += std::string(table.empty() ? "" : ", ") + form + (reads ? " yes" : " no");
    };
    EXPECT_EQ(w.Shown().Kind, eoBarcode) << w.Shown().MessageText;
    const TBarcodeFace* face = FaceNamed(w.Shown().FontName);
    EXPECT_NE(face, nullptr);
    if (face == nullptr) return "no face";
    // The matrix faces' dark modules reach 1 % of the em beyond a cell's
    // edges, on either side, so that neighbouring cells leave no seam.
    if (face == &kFacesMatrix) expected.Overlap = 2 * 0.01 * face->ModulesPerEm;
    // The print table's size at 300 dpi, unless the window has its own.
    const double mm = &w == &P->FormWeitere ? P->FormWeitere.Modul->value() : DefaultModuleMm(*face);
    EXPECT_NEAR(mm, DefaultModuleMm(*face), 1e-3);
    const double png = ModuleDots(mm, kImageDpi) * 25.4 / kImageDpi;

    NextFile = Dir.filePath(QStringLiteral("symbol.png"));
    QFile::remove(NextFile);
    AskedModule.reset();
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    if (&w != &P->FormWeitere) {
      EXPECT_EQ(AskedModule, DefaultModuleMm(*face));
    }
    const QImage saved(NextFile);
    EXPECT_EQ(saved.dotsPerMeterX(), qRound(kImageDpi / 0.0254));
    note("PNG", ExpectReads(saved, "PNG", png, expected));

    NextFile = Dir.filePath(QStringLiteral("symbol.svg"));
    QFile::remove(NextFile);
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    const QString svgPng = Dir.filePath(QStringLiteral("svg.png"));
    note("SVG", ExpectReads(Rasterise(QStringLiteral("rsvg-convert"),
                                      {QStringLiteral("--dpi-x=%1").arg(kReadDpi),
                                       QStringLiteral("--dpi-y=%1").arg(kReadDpi),
                                       QStringLiteral("-b"), QStringLiteral("white"),
                                       QStringLiteral("-o"), svgPng, NextFile},
                                      svgPng),
                            "SVG", mm, expected));

    const QString pdfBase = Dir.filePath(QStringLiteral("pdf"));
    for (const char* how : {"saved PDF", "printed PDF"}) {
      const bool print = std::string_view(how) == "printed PDF";
      NextFile = Dir.filePath(QStringLiteral("symbol.pdf"));
      QFile::remove(NextFile);
      QTest::keyClick(&w, print ? Qt::Key_P : Qt::Key_S, Qt::ControlModifier);
      // The printer puts the module on whole dots of its resolution.
      const double printed = print ? ModuleDots(mm, 1200) * 25.4 / 1200 : mm;
      note(print ? "print" : "PDF",
           ExpectReads(Centred(Rasterise(QStringLiteral("pdftoppm"),
                                 // the page's top left corner: the symbol stands there
                                 {QStringLiteral("-r"), QString::number(kReadDpi),
                                  QStringLiteral("-png"), QStringLiteral("-W"),
                                  QStringLiteral("4000"), QStringLiteral("-H"),
                                  QStringLiteral("1500"), QStringLiteral("-singlefile"), NextFile,
                                  pdfBase},
                                 pdfBase + QStringLiteral(".png"))),
                       how, printed, expected));
    }

    // The image copy on its own shortcut; the barcode copy carries no image.
    QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    note("copy", ExpectReads(QApplication::clipboard()->image(), "image copy", png, expected));
    Click(w.CopyBarcodeButton);
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    EXPECT_NE(copied, nullptr);
    if (copied != nullptr) {
      EXPECT_FALSE(copied->hasImage());
      EXPECT_TRUE(copied->hasFormat(QStringLiteral("text/rtf")));
    }
    return table;
  }

  QTemporaryDir Dir;
  QString NextFile;
  std::optional<double> AskedModule;

 private:
  std::function<QString(QWidget*)> SavedFile;
  std::function<std::optional<double>(QWidget*, double)> SavedModule;
  std::function<bool(QWidget*, QPrinter&)> SavedPrinter;
};

class WindowsExportTest : public ExportTest, public ::testing::WithParamInterface<TExportCase> {};

TEST_P(WindowsExportTest, SavedPrintedAndCopiedSymbolsReadAtTheirNominalSize) {
  if (const std::string tool = MissingTool(); !tool.empty()) GTEST_SKIP() << "needs " << tool;
  const TExportCase& c = GetParam();
  QPushButton* opener = nullptr;
  c.Open(*P, opener);
  OpenWith(opener, c.Entry);
  auto* w = dynamic_cast<TBarcodeWindow*>(QApplication::activeWindow());
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->Shown().Kind, eoBarcode);
  ExpectEveryFormReads(*w, {c.Format, c.Decoded, false, false, std::nullopt});
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowsExportTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TExportCase>& test) {
                           return std::string(test.param.Name);
                         });

// zbar's reading of a row's symbol: none for a format it does not read.
std::optional<std::string> ZbarReading(const TSymbologyRow& registry, std::string_view zbar,
                                       const std::string& decoded) {
  if (registry.ZbarTypes.empty()) return std::nullopt;
  return zbar.empty() ? decoded : std::string(zbar);
}

// Every row of the window of the other codes that a decoder reads, in the
// full face: its longest entry, or a row of several fields its first
// published example typed into the inputs; each form read to exactly the
// entry. One line a row for the table of rows and forms.
TEST_F(ExportTest, EveryOtherCodeSavedPrintedAndCopied) {
  if (const std::string tool = MissingTool(); !tool.empty()) GTEST_SKIP() << "needs " << tool;
  const bool zbar = ZbarImage(QImage(8, 8, QImage::Format_RGB32)).has_value();
  if (!zbar) ADD_FAILURE() << "zbarimg cannot run (Debian's zbar-tools)";
  TFormWeitere& w = P->FormWeitere;
  w.CheckDigit->setChecked(false);
  w.Post->setChecked(false);
  for (const TSymbology symbology : WeitereRows()) {
    const TSymbologyRow& registry = RowOf(symbology);
    const std::string name(registry.Name);
    SCOPED_TRACE(name);
    TReading expected{};
    ASSERT_TRUE(w.ChooseSymbology(symbology));
    if (registry.Fields.empty()) {
      const TWeitereRow* row = WeitereLongest(symbology);
      ASSERT_NE(row, nullptr) << "a row of the window without its longest entry (Longest in "
                                 "tests/row_cases.cpp)";
      // MSI and the 4-state codes: no decoder reads them.
      if (row->Decoded.empty()) continue;
      expected = {FormatOf(symbology, row->Decoded), row->Decoded, row->Extended, false,
                  ZbarReading(registry, row->Zbar, row->Decoded)};
      OpenWith(P->Auswahl.Weitere, std::string(row->Entry));
    } else {
      const auto* example = std::find_if(
          std::begin(kWeitereFieldExamples), std::end(kWeitereFieldExamples),
          [&](const TWeitereFieldExample& e) { return e.Symbology == symbology; });
      ASSERT_NE(example, std::end(kWeitereFieldExamples))
          << "a row of fields without an example in tests/windows_weitere_rows.h";
      SCOPED_TRACE(example->Note);
      expected = {FormatOf(symbology, example->Decoded), example->Decoded, false, true,
                  ZbarReading(registry, example->Zbar, example->Decoded)};
      OpenWith(P->Auswahl.Weitere, "");
      const TFormWeitere::TFieldPane* pane = w.FieldPane();
      ASSERT_NE(pane, nullptr);
      ASSERT_LE(example->Fields.size(), pane->Inputs.size());
      TypeOverFields(pane->Inputs, example->Fields);
      Settle();
    }
    if (!zbar) expected.Zbar.reset();
    ASSERT_EQ(w.Shown().Kind, eoBarcode) << w.Shown().MessageText;
    std::cout << "export FormWeitere " << name << ": " << ExpectEveryFormReads(w, expected)
              << "\n";
    Click(w.Button1);
  }
}

}  // namespace
