// Barcode strings as they leave barfont, from the batch command and from the
// windows' copies, set in our fonts by the programs users print labels from:
// LibreOffice Writer and Calc (a flat ODF document written here, converted
// to PDF headless and rasterised at 300 dpi), Writer's HTML import for the
// HTML of the copies, and Pango (pango-view). Every symbol must read back
// with ZXing-C++ as the entry the user typed. The fonts are found through
// fontconfig, as after installing them, and LibreOffice runs on a fresh
// profile of its own.
//
// The cases are those that text engines have trouble with: code 173 (Code
// 128 symbol value 102, the check character or a typed FNC1), code 160
// (Interleaved 2 of 5 pair 90) and runs of spaces.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>

#include "fonts/faces.h"
#include "tests/batch_run.h"
#include "tests/scan.h"
#include "tests/windows_fixture.h"

namespace {

using ZXing::BarcodeFormat;

// Where an entry is encoded: the batch command's symbology, and the window
// with its variant.
struct TSymbology {
  const char* Batch;                      // barfont-encode -s
  QAbstractButton* (*Opener)(TProgram&);  // nullptr: the batch command's alone
  TBarcodeWindow& (*Window)(TProgram&);
  QRadioButton* const TForm128::*Variant;  // nullptr: as it is
};

const TSymbology k39 = {"code39", [](TProgram& p) -> QAbstractButton* { return p.Auswahl.code39; },
                        [](TProgram& p) -> TBarcodeWindow& { return p.Form39; }, nullptr};
const TSymbology k25 = {"2of5", [](TProgram& p) -> QAbstractButton* { return p.Auswahl.code25; },
                        [](TProgram& p) -> TBarcodeWindow& { return p.Form2of5; }, nullptr};
constexpr auto kOpen128 = [](TProgram& p) -> QAbstractButton* { return p.Auswahl.Code128; };
constexpr auto kWindow128 = [](TProgram& p) -> TBarcodeWindow& { return p.Form128; };
const TSymbology k128a = {"code128a", kOpen128, kWindow128, &TForm128::c128a};
const TSymbology k128b = {"code128b", kOpen128, kWindow128, &TForm128::c128b};
const TSymbology k128c = {"code128c", kOpen128, kWindow128, &TForm128::c128c};
const TSymbology kEan128 = {"ean128", kOpen128, kWindow128, &TForm128::c128ean};
const TSymbology kEan = {"ean", [](TProgram& p) -> QAbstractButton* { return p.Auswahl.Button1; },
                         [](TProgram& p) -> TBarcodeWindow& { return p.FormEan; }, nullptr};
const TSymbology kShortest128 = {"code128", nullptr, nullptr, nullptr};

struct TEntryCase {
  const char* Name;
  const TSymbology& In;
  std::string Entry;  // Windows-1252
  BarcodeFormat Format;
  std::string Data;  // as decoded
};

// Check values: Code 128 sums the start value and each data value times its
// position, modulo 103; value 102 is code 173.
const TEntryCase kCases[] = {
    // Start A 103 + 41 + 2*52 + 3*37 + 4*45 + 5*17 + 6*16 = 720 = 6*103 + 102
    {"code128a_check102", k128a, "ITEM10", BarcodeFormat::Code128, "ITEM10"},
    // Start B 104 + 33 + 2*34 = 205 = 103 + 102
    {"code128b_check102", k128b, "AB", BarcodeFormat::Code128, "AB"},
    // Start C 105 + 10 + 2*0 + 3*30 = 205 = 103 + 102; pair 00 is a space
    {"code128c_check102", k128c, "100030", BarcodeFormat::Code128, "100030"},
    // the same in the shortest symbol, subset C
    {"code128_check102", kShortest128, "100030", BarcodeFormat::Code128, "100030"},
    // Start B 104 + FNC1 102 + 2*17 + 3*16 + 4*44 + 5*47 + 6*52 + 7*25 + 8*19
    // = 1338 = 12*103 + 102
    {"ean128_check102", kEan128, "10LOT93", BarcodeFormat::Code128, "10LOT93"},
    // FNC1 typed as the separator after a variable-length field (AI 10),
    // read back as GS
    {"ean128_fnc1", kEan128,
     "10LOT93\xAD"
     "3712",
     BarcodeFormat::Code128,
     "10LOT93\x1D"
     "3712"},
    // pairs 00 00 00: three spaces in a row
    {"code128c_spaces", k128c, "12000000", BarcodeFormat::Code128, "12000000"},
    {"code39_spaces", k39, "A  B", BarcodeFormat::Code39, "A  B"},
    // pair 90 is code 160, the no-break space
    {"itf_nbsp", k25, "901234", BarcodeFormat::ITF, "901234"},
    {"ean13", kEan, "400638133393", BarcodeFormat::EAN13, "4006381333931"},
    {"ean8", kEan, "9638507", BarcodeFormat::EAN8, "96385074"},
    {"upca", kEan, "03600029145", BarcodeFormat::UPCA, "036000291452"},
};

// One barcode line as it left barfont, and what it must read as.
struct TSymbol {
  std::string Label;
  QString Text;
  QString Face;
  double PointSize = 0;
  BarcodeFormat Format = BarcodeFormat::None;
  std::string Data;
};

QString Label(const TSymbol& s) { return QString::fromStdString(s.Label); }

std::vector<TSymbol> FromBatch() {
  std::vector<TSymbol> symbols;
  for (const TEntryCase& c : kCases) {
    std::vector<int> codes;
    for (char b : c.Entry) codes.push_back(static_cast<unsigned char>(b));
    const std::string input = Utf8OfCodes(codes) + "\n";
    const TRun plain = RunEncode({"-s", c.In.Batch}, input);
    const TRun json = RunEncode({"-s", c.In.Batch, "--json"}, input);
    if (plain.Status != 0 || json.Status != 0) {
      ADD_FAILURE() << c.Name << ": " << plain.Err << json.Err;
      continue;
    }
    const nlohmann::json described = nlohmann::json::parse(json.Out);
    const std::string face = described.at("font");
    symbols.push_back({std::string("batch_") + c.Name,
                       QString::fromUtf8(plain.Out.substr(0, plain.Out.find('\n'))),
                       QString::fromStdString(face), described.at("size"), c.Format, c.Data});
  }
  return symbols;
}

QString XmlEscaped(const QString& text) {
  QString out;
  for (QChar c : text) {
    if (c == u'&')
      out += u"&amp;";
    else if (c == u'<')
      out += u"&lt;";
    else if (c == u'>')
      out += u"&gt;";
    else if (c == u'"')
      out += u"&quot;";
    else
      out += c;
  }
  return out;
}

// ODF keeps a space only as text:s.
QString OdfText(const QString& text) {
  QString out;
  for (QChar c : text) out += c == u' ' ? QStringLiteral("<text:s/>") : XmlEscaped(QString(c));
  return out;
}

// The font declarations and a label-sized page without header or footer
// (16 x 5 cm: the longest symbol here, 198 modules of 0.53 mm, fits across),
// in a flat ODF document of `mimetype` whose body is `body` and whose
// automatic styles include `styles`.
QByteArray FlatOdf(const char* mimetype, const std::vector<TSymbol>& symbols, const QString& styles,
                   const QString& body) {
  QStringList names;
  for (const TSymbol& s : symbols)
    if (!names.contains(s.Face)) names << s.Face;
  QString faces;
  for (const QString& name : names)
    faces +=
        QStringLiteral("<style:font-face style:name=\"%1\" svg:font-family=\"&apos;%1&apos;\"/>")
            .arg(XmlEscaped(name));
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<office:document"
             " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
             " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
             " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
             " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
             " xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\""
             " xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\""
             " office:version=\"1.3\" office:mimetype=\"%1\">\n"
             "<office:font-face-decls>%2</office:font-face-decls>\n"
             "<office:automatic-styles>"
             "<style:page-layout style:name=\"pm1\"><style:page-layout-properties"
             " fo:page-width=\"16cm\" fo:page-height=\"5cm\" style:print-orientation=\"landscape\""
             " fo:margin=\"0.5cm\"/></style:page-layout>%3</office:automatic-styles>\n"
             "<office:master-styles><style:master-page style:name=\"Label\""
             " style:page-layout-name=\"pm1\"/></office:master-styles>\n"
             "<office:body>%4</office:body></office:document>\n")
      .arg(QLatin1StringView(mimetype), faces, styles, body)
      .toUtf8();
}

QString TextProperties(const TSymbol& s) {
  return QStringLiteral("<style:text-properties style:font-name=\"%1\" fo:font-size=\"%2pt\"/>")
      .arg(XmlEscaped(s.Face))
      .arg(s.PointSize);
}

// A Writer document: each symbol in a paragraph of its own, on a page of
// its own.
QByteArray WriterDocument(const std::vector<TSymbol>& symbols) {
  QString styles, body;
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    styles += QStringLiteral(
                  "<style:style style:name=\"P%1\" style:family=\"paragraph\""
                  " style:master-page-name=\"Label\"><style:paragraph-properties"
                  " fo:break-before=\"page\"/>%2</style:style>")
                  .arg(i)
                  .arg(TextProperties(symbols[i]));
    body += QStringLiteral("<text:p text:style-name=\"P%1\">%2</text:p>\n")
                .arg(i)
                .arg(OdfText(symbols[i].Text));
  }
  return FlatOdf("application/vnd.oasis.opendocument.text", symbols, styles,
                 QStringLiteral("<office:text>%1</office:text>").arg(body));
}

// A Calc document: each symbol in cell A1 of a sheet of its own, a sheet
// printing on a page of its own.
QByteArray CalcDocument(const std::vector<TSymbol>& symbols) {
  QString styles = QStringLiteral(
      "<style:style style:name=\"ta1\" style:family=\"table\" style:master-page-name=\"Label\">"
      "<style:table-properties table:display=\"true\"/></style:style>"
      "<style:style style:name=\"co1\" style:family=\"table-column\">"
      "<style:table-column-properties style:column-width=\"15cm\"/></style:style>");
  QString body;
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    styles += QStringLiteral(
                  "<style:style style:name=\"ce%1\" style:family=\"table-cell\">%2"
                  "</style:style>")
                  .arg(i)
                  .arg(TextProperties(symbols[i]));
    body += QStringLiteral(
                "<table:table table:name=\"S%1\" table:style-name=\"ta1\">"
                "<table:table-column table:style-name=\"co1\"/><table:table-row>"
                "<table:table-cell table:style-name=\"ce%1\" office:value-type=\"string\">"
                "<text:p>%2</text:p></table:table-cell></table:table-row></table:table>\n")
                .arg(i)
                .arg(OdfText(symbols[i].Text));
  }
  return FlatOdf("application/vnd.oasis.opendocument.spreadsheet", symbols, styles,
                 QStringLiteral("<office:spreadsheet>%1</office:spreadsheet>").arg(body));
}

bool WriteFile(const QString& path, const QByteArray& data) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A fontconfig setup in `dir`: the system's fonts and ours.
QProcessEnvironment FontEnvironment(const QTemporaryDir& dir) {
  const QString conf = dir.filePath(QStringLiteral("fonts.conf"));
  WriteFile(conf, QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">"
                                 "<fontconfig><include ignore_missing=\"yes\">/etc/fonts/fonts.conf"
                                 "</include><dir>%1</dir><cachedir>%2</cachedir></fontconfig>")
                      .arg(QStringLiteral(BARFONT_FONT_DIR), dir.filePath(QStringLiteral("cache")))
                      .toUtf8());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("FONTCONFIG_FILE"), conf);
  env.insert(QStringLiteral("HOME"), dir.path());
  return env;
}

// Converts `documents` to PDF in `dir` with one start of LibreOffice;
// `filter` names the import filter, empty for the one the file type says.
void ConvertToPdf(const QTemporaryDir& dir, const QStringList& documents, const QString& filter) {
  QStringList args{
      QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile")),
      QStringLiteral("--headless")};
  if (!filter.isEmpty()) args << QStringLiteral("--infilter=") + filter;
  args << QStringLiteral("--convert-to") << QStringLiteral("pdf") << QStringLiteral("--outdir")
       << dir.path();
  QProcess office;
  office.setProcessEnvironment(FontEnvironment(dir));
  office.setWorkingDirectory(dir.path());
  office.start(QStandardPaths::findExecutable(QStringLiteral("soffice")), args + documents);
  ASSERT_TRUE(office.waitForFinished(180000)) << "soffice did not finish";
}

// The pages of `pdf` at 300 dpi, in order; with `top`, only their top
// 8 cm.
std::vector<QImage> Pages(const QString& pdf, bool top = false) {
  const QFileInfo info(pdf);
  const QString prefix =
      info.absolutePath() + u'/' + info.completeBaseName() + QStringLiteral("-page");
  QStringList args{QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-gray"),
                   QStringLiteral("-png")};
  if (top) args << QStringLiteral("-H") << QStringLiteral("945");  // 8 / 2.54 * 300
  const int status = QProcess::execute(QStringLiteral("pdftoppm"), args << pdf << prefix);
  std::vector<QImage> pages;
  if (status != 0) return pages;
  const QDir folder(info.absolutePath());
  for (const QString& name :
       folder.entryList(QStringList{info.completeBaseName() + QStringLiteral("-page-*.png")},
                        QDir::Files, QDir::Name))
    pages.emplace_back(folder.filePath(name));
  return pages;
}

void ExpectScans(const TSymbol& s, const QImage& image) {
  const TScan scan = ScanImage(image, s.Format);
  EXPECT_TRUE(scan.Found) << s.Label << " does not scan";
  if (!scan.Found) return;
  EXPECT_EQ(scan.Text, s.Data) << s.Label;
  if (s.Label.find("ean128") != std::string::npos) {
    EXPECT_EQ(scan.SymbologyIdentifier, "]C1") << "not GS1-128";
  }
}

// Each symbol on a page of its own in `pdf`.
void ExpectPagesScan(const QString& pdf, const std::vector<TSymbol>& symbols) {
  SCOPED_TRACE(pdf.toStdString());
  const std::vector<QImage> pages = Pages(pdf);
  ASSERT_EQ(pages.size(), symbols.size()) << "one page per symbol";
  for (std::size_t i = 0; i < symbols.size(); ++i) ExpectScans(symbols[i], pages[i]);
}

bool HaveOffice() {
  const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  if (soffice.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
    return false;
  // Calc comes in a package of its own.
  return QFileInfo::exists(QFileInfo(QFileInfo(soffice).canonicalFilePath()).absolutePath() +
                           QStringLiteral("/libsclo.so"));
}

enum TCopy { cpString, cpBarcodeButton, cpCopyKey };

class OfficeScan : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    ASSERT_EQ(BarcodeFontsLoaded(), kBarcodeFontCount);
  }

  QPushButton* Button(TBarcodeWindow& w, const char* caption) {
    for (QPushButton* b : w.findChildren<QPushButton*>())
      if (b->text() == QLatin1StringView(caption)) return b;
    ADD_FAILURE() << "no button " << caption;
    return nullptr;
  }

  // The clipboard after copying the case's barcode `how`.
  const QMimeData* Copy(const TEntryCase& c, TCopy how) {
    if (c.In.Variant) (P->Form128.*c.In.Variant)->setChecked(true);
    TBarcodeWindow& w = c.In.Window(*P);
    OpenWith(c.In.Opener(*P), c.Entry);
    QApplication::clipboard()->clear();
    switch (how) {
      case cpString:
        Click(Button(w, "&String kopieren"));
        break;
      case cpBarcodeButton:
        Click(Button(w, "&Barcode kopieren"));
        break;
      case cpCopyKey:
        w.Display->setFocus();
        QTest::keyClick(w.Display, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w.Display, Qt::Key_C, Qt::ControlModifier);
        break;
    }
    Click(w.Button1);
    return QApplication::clipboard()->mimeData();
  }

  // The first line of the plain text that `how` copies, set in the face
  // and size of the display's barcode line.
  std::vector<TSymbol> FromWindows(TCopy how, const char* source) {
    std::vector<TSymbol> symbols;
    for (const TEntryCase& c : kCases) {
      if (!c.In.Opener) continue;
      const QMimeData* mime = Copy(c, how);
      if (!mime || !mime->hasText()) {
        ADD_FAILURE() << c.Name << ": nothing copied";
        continue;
      }
      const TShownLine shown = ShownLines(*c.In.Window(*P).Display).front();
      symbols.push_back({std::string(source) + c.Name, mime->text().section(u'\n', 0, 0),
                         shown.Face, shown.PointSize, c.Format, c.Data});
    }
    return symbols;
  }

  // Every path that hands a barcode line to another program as plain text.
  std::vector<TSymbol> AllPlainText() {
    std::vector<TSymbol> all = FromBatch();
    for (auto [how, source] :
         {std::pair{cpString, "string_copy_"}, std::pair{cpBarcodeButton, "barcode_copy_"},
          std::pair{cpCopyKey, "copy_key_"}}) {
      std::vector<TSymbol> more = FromWindows(how, source);
      all.insert(all.end(), more.begin(), more.end());
    }
    return all;
  }
};

TEST_F(OfficeScan, PlainTextSetInWriterAndCalcScans) {
  if (!HaveOffice()) GTEST_SKIP() << "needs soffice with Writer and Calc, and pdftoppm";
  const std::vector<TSymbol> symbols = AllPlainText();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString writer = dir.filePath(QStringLiteral("labels.fodt"));
  const QString calc = dir.filePath(QStringLiteral("sheet.fods"));
  ASSERT_TRUE(WriteFile(writer, WriterDocument(symbols)));
  ASSERT_TRUE(WriteFile(calc, CalcDocument(symbols)));
  ConvertToPdf(dir, {writer, calc}, {});
  ExpectPagesScan(dir.filePath(QStringLiteral("labels.pdf")), symbols);
  ExpectPagesScan(dir.filePath(QStringLiteral("sheet.pdf")), symbols);
}

TEST_F(OfficeScan, HtmlCopyPastedIntoWriterScans) {
  if (!HaveOffice()) GTEST_SKIP() << "needs soffice and pdftoppm";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QStringList documents;
  std::vector<TSymbol> symbols;
  for (auto [how, source] :
       {std::pair{cpBarcodeButton, "barcode_copy_"}, std::pair{cpCopyKey, "copy_key_"}}) {
    for (const TEntryCase& c : kCases) {
      if (!c.In.Opener) continue;
      const QMimeData* mime = Copy(c, how);
      ASSERT_TRUE(mime && mime->hasHtml()) << c.Name;
      symbols.push_back({std::string(source) + c.Name, {}, {}, 0, c.Format, c.Data});
      documents << dir.filePath(Label(symbols.back()) + QStringLiteral(".html"));
      ASSERT_TRUE(WriteFile(documents.back(), mime->html().toUtf8()));
    }
  }
  // The filter with which Writer takes HTML from the clipboard.
  ConvertToPdf(dir, documents, QStringLiteral("HTML (StarWriter)"));
  for (const TSymbol& s : symbols) {
    const std::vector<QImage> pages = Pages(dir.filePath(Label(s) + QStringLiteral(".pdf")), true);
    ASSERT_FALSE(pages.empty()) << s.Label << ": no PDF";
    ExpectScans(s, pages.front());
  }
}

TEST_F(OfficeScan, PlainTextSetByPangoScans) {
  if (QStandardPaths::findExecutable(QStringLiteral("pango-view")).isEmpty())
    GTEST_SKIP() << "needs pango-view (pango1.0-tools)";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QProcessEnvironment env = FontEnvironment(dir);
  for (const TSymbol& s : AllPlainText()) {
    const QString png = dir.filePath(Label(s) + QStringLiteral(".png"));
    QProcess pango;
    pango.setProcessEnvironment(env);
    // "FAMILY, SIZE": the comma ends the family list, whatever its words.
    pango.start(QStringLiteral("pango-view"),
                {QStringLiteral("-q"), QStringLiteral("--dpi=300"), QStringLiteral("--margin=60"),
                 QStringLiteral("--font=%1, %2").arg(s.Face).arg(s.PointSize),
                 QStringLiteral("--output=") + png, QStringLiteral("--text=") + s.Text});
    ASSERT_TRUE(pango.waitForFinished(30000));
    ASSERT_EQ(pango.exitCode(), 0) << pango.readAllStandardError().toStdString();
    ExpectScans(s, QImage(png));
  }
}

}  // namespace
