// Each window's display, grabbed as pixels after its activation, read back
// by ZXing-C++: the symbol on the screen carries what the user typed.
#include <QCheckBox>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <optional>

#include "fonts/faces.h"
#include "tests/face_names.h"
#include "tests/published_examples.h"
#include "tests/scan.h"
#include "tests/windows_fixture.h"
#include "tests/windows_scan_rows.h"

namespace {

using ZXing::BarcodeFormat;

const TScanRow kShortRows[] = {
    // the initial entry in the windows where it is no published example
    {FullFace(kFaces39), bf39, NoOptions, "2222223", BarcodeFormat::Code39, "2222223", ""},
    {"Code128B", bf128, NoOptions, "2222223", BarcodeFormat::Code128, "2222223", "]C0"},
    // further symbologies and options
    // seven characters fill the display's width
    {"Code39Text", bf39, NoOptions, "B-2 $/%", BarcodeFormat::Code39, "B-2 $/%", ""},
    {"Code39Demo", bf39, [](TProgram& p) { p.Auswahl.DemoFonts->setChecked(true); }, "DEMO 39",
     BarcodeFormat::Code39, "DEMO 39", ""},
    {"PostCode", bf2of5, [](TProgram& p) { p.Form2of5.PostFont->setChecked(true); }, "12345678",
     BarcodeFormat::ITF, "12345678", ""},
    {"Code128A", bf128, [](TProgram& p) { p.Form128.c128a->setChecked(true); }, "AB 12",
     BarcodeFormat::Code128, "AB 12", "]C0"},
    {"Code128C", bf128, [](TProgram& p) { p.Form128.c128c->setChecked(true); }, "0123456789",
     BarcodeFormat::Code128, "0123456789", "]C0"},
    {"Ean128", bf128, [](TProgram& p) { p.Form128.c128ean->setChecked(true); }, "10AB1",
     BarcodeFormat::Code128, "10AB1", "]C1"},
};

std::vector<TScanRow> Rows() {
  std::vector<TScanRow> rows(std::begin(kShortRows), std::end(kShortRows));
  rows.insert(rows.end(), LongestEntries().begin(), LongestEntries().end());
  return rows;
}

class DisplayScan : public WindowsTest, public ::testing::WithParamInterface<TScanRow> {
 protected:
  void SetUp() override {
    ASSERT_EQ(BarcodeFontsLoaded(), kBarcodeFontCount) << "faces loaded";
    WindowsTest::SetUp();
  }
};

// Grabs the window's display and reads it back.
void ExpectDisplayScans(TBarcodeWindow& w, const TScanRow& row) {
  // The barcode line, and the readable line beneath except for EAN and UPC.
  const std::vector<TShownLine> lines = ShownLines(*w.Display);
  ASSERT_EQ(lines.size(), row.Form == bfEan ? 1u : 2u);
  EXPECT_FALSE(lines.front().Face.isEmpty()) << "a barcode line, not a message";
  // The symbol on one line, and the readable line beneath it in view.
  const QTextDocument& document = *w.Display->document();
  EXPECT_EQ(document.firstBlock().layout()->lineCount(), 1) << "the symbol wraps";
  EXPECT_LE(document.size().height(), w.Display->viewport()->height());

  const QImage image = w.Display->grab().toImage();
  const TScan scan = ScanImage(image, row.Format);
  if (!scan.Found)
    image.save(QStringLiteral("display_scan_%1.png").arg(QLatin1StringView(row.Name)));
  ASSERT_TRUE(scan.Found) << "display does not scan; its picture: display_scan_" << row.Name
                          << ".png";
  EXPECT_EQ(scan.Text, row.Data);
  if (!row.SymbologyIdentifier.empty()) {
    EXPECT_EQ(scan.SymbologyIdentifier, row.SymbologyIdentifier);
  }
}

TEST_P(DisplayScan, DecodesToTheEntry) {
  const TScanRow& row = GetParam();
  row.Options(*P);
  OpenWith(Opener(kBarcodeWindows[row.Form]), row.Entry);
  ExpectDisplayScans(P->Window(row.Form), row);
}

INSTANTIATE_TEST_SUITE_P(Windows, DisplayScan, ::testing::ValuesIn(Rows()),
                         [](const auto& p) { return std::string(p.param.Name); });

// The published examples, each typed into its window: the Code 128 subset
// chosen with its radio button, the 2 of 5 check digit with its button.
class PublishedScan : public WindowsTest,
                      public ::testing::WithParamInterface<published::TExample> {
 protected:
  void SetUp() override {
    ASSERT_EQ(BarcodeFontsLoaded(), kBarcodeFontCount) << "faces loaded";
    WindowsTest::SetUp();
  }
};

// The barcode window of a registry window; none for swNone.
std::optional<TBarcodeForm> FormOf(TSymbologyWindow window) {
  switch (window) {
    case TSymbologyWindow::swNone:
      return std::nullopt;
    case TSymbologyWindow::sw39:
      return bf39;
    case TSymbologyWindow::sw2of5:
      return bf2of5;
    case TSymbologyWindow::sw128:
      return bf128;
    case TSymbologyWindow::swEan:
      return bfEan;
  }
  return std::nullopt;
}

// The radio button of the Code 128 window that picks the symbology; none
// where the window has no choice (or shows no such symbology).
QRadioButton* VariantButton(TProgram& p, TSymbology symbology) {
  const std::pair<TSymbology, QRadioButton*> variants[] = {
      {TSymbology::Code128A, p.Form128.c128a},
      {TSymbology::Code128B, p.Form128.c128b},
      {TSymbology::Code128C, p.Form128.c128c},
      {TSymbology::Ean128, p.Form128.c128ean}};
  for (const auto& [variant, button] : variants)
    if (variant == symbology) return button;
  return nullptr;
}

TEST_P(PublishedScan, DecodesToTheEntry) {
  const published::TExample& example = GetParam();
  const TSymbology symbology = example.Options.Symbology;
  const std::string name = ::testing::PrintToString(example);
  const std::optional<TBarcodeForm> shown = FormOf(example.Window);
  ASSERT_TRUE(shown) << "InWindows() holds only rows with a window";
  const TBarcodeForm form = *shown;
  if (QRadioButton* button = VariantButton(*P, symbology)) button->setChecked(true);
  OpenWith(Opener(kBarcodeWindows[form]), std::string(example.Entry));
  if (example.Options.CheckDigit) Click(P->Form2of5.Button2);
  const std::string identifier = symbology == TSymbology::Ean128 ? "]C1"
                                 : form == bf128                 ? "]C0"
                                                                 : "";
  ExpectDisplayScans(P->Window(form), {name.c_str(), form, NoOptions, std::string(example.Entry),
                                       FormatOf(symbology, example.Scanned),
                                       std::string(example.Scanned), identifier});
}

// Every published example that a window shows fits its window's display.
INSTANTIATE_TEST_SUITE_P(Windows, PublishedScan, ::testing::ValuesIn(published::InWindows()),
                         [](const auto& p) { return ::testing::PrintToString(p.param); });

}  // namespace
