// What "Barcode kopieren" puts on the clipboard, pasted into a word
// processor: the rich text goes through LibreOffice Writer into a PDF,
// the PDF is rasterised at 300 dpi, and ZXing-C++ must read the entry back.
// This proves the font table, the sizes and the symbol character set of the
// RTF, codes 160 and 173 included. Skipped where LibreOffice or pdftoppm is
// not installed (scripts/install-deps --dev installs both).
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "fonts/faces.h"
#include "tests/scan.h"
#include "tests/windows_fixture.h"

namespace {

using ZXing::BarcodeFormat;

struct TPasteRow {
  const char* Name;
  TBarcodeForm Form;
  QRadioButton* const TForm128::*Variant;  // nullptr: as it is
  std::string Entry;
  BarcodeFormat Format;
  std::string Data;
};

const TPasteRow kRows[] = {
    {"code39", bf39, nullptr, "ABC-123", BarcodeFormat::Code39, "ABC-123"},
    // pair 90 is code 160, the no-break space
    {"itf_nbsp", bf2of5, nullptr, "901234", BarcodeFormat::ITF, "901234"},
    // 104 + 33 + 2 * 34 = 205, 205 % 103 = 102: check character 173, the soft hyphen
    {"code128b_shy", bf128, &TForm128::c128b, "AB", BarcodeFormat::Code128, "AB"},
    {"code128c", bf128, &TForm128::c128c, "12345678", BarcodeFormat::Code128, "12345678"},
    {"ean13", bfEan, nullptr, "400638133393", BarcodeFormat::EAN13, "4006381333931"},
    {"ean8", bfEan, nullptr, "9638507", BarcodeFormat::EAN8, "96385074"},
};

class PasteIntoWordProcessor : public WindowsTest {};

TEST_F(PasteIntoWordProcessor, RichTextPrintsSymbolsThatScan) {
  const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  if (soffice.isEmpty() || pdftoppm.isEmpty()) GTEST_SKIP() << "needs soffice and pdftoppm";
  ASSERT_EQ(BarcodeFontsLoaded(), kBarcodeFontCount);

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QStringList documents;
  for (const TPasteRow& row : kRows) {
    if (row.Variant) (P->Form128.*row.Variant)->setChecked(true);
    OpenWith(Opener(kBarcodeWindows[row.Form]), row.Entry);
    Click(P->Window(row.Form).CopyBarcodeButton);
    QFile file(dir.filePath(QString::fromLatin1(row.Name) + QStringLiteral(".rtf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QApplication::clipboard()->mimeData()->data(QStringLiteral("text/rtf")));
    documents << file.fileName();
  }

  // The word processor finds our fonts through fontconfig, as after
  // installing them; its profile is a fresh one.
  QFile conf(dir.filePath(QStringLiteral("fonts.conf")));
  ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
  conf.write(QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">"
                            "<fontconfig><include ignore_missing=\"yes\">/etc/fonts/fonts.conf"
                            "</include><dir>%1</dir><cachedir>%2</cachedir></fontconfig>")
                 .arg(QStringLiteral(BARFONT_FONT_DIR), dir.filePath(QStringLiteral("cache")))
                 .toUtf8());
  conf.close();
  QProcess office;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("FONTCONFIG_FILE"), conf.fileName());
  env.insert(QStringLiteral("HOME"), dir.path());
  office.setProcessEnvironment(env);
  office.setWorkingDirectory(dir.path());
  office.start(soffice, QStringList{QStringLiteral("-env:UserInstallation=file://") +
                                        dir.filePath(QStringLiteral("profile")),
                                    QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                    QStringLiteral("pdf"), QStringLiteral("--outdir"), dir.path()} +
                            documents);
  ASSERT_TRUE(office.waitForFinished(180000)) << "soffice did not finish";

  for (const TPasteRow& row : kRows) {
    SCOPED_TRACE(row.Name);
    const QString base = dir.filePath(QString::fromLatin1(row.Name));
    const QStringList args{QStringLiteral("-r"),          QStringLiteral("300"),
                           QStringLiteral("-png"),        QStringLiteral("-singlefile"),
                           base + QStringLiteral(".pdf"), base};
    ASSERT_EQ(QProcess::execute(pdftoppm, args), 0);
    const TScan scan = ScanImage(QImage(base + QStringLiteral(".png")), row.Format);
    ASSERT_TRUE(scan.Found);
    EXPECT_EQ(scan.Text, row.Data);
  }
}

}  // namespace
