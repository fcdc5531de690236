// GS1 data and EAN check digits in their windows: a valid element string
// shows a symbol that scans as GS1-128, a refused one its message alone and
// an empty string field, so that "String kopieren" never copies the
// symbol of an earlier entry.
#include <QRadioButton>

#include "fonts/faces.h"
#include "tests/scan.h"
#include "tests/windows_fixture.h"

namespace {

using ZXing::BarcodeFormat;

class Gs1Window : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    ASSERT_EQ(BarcodeFontsLoaded(), kBarcodeFontCount);
  }

  // The window shows a symbol: the grab scans as `data`, with `identifier`.
  void ExpectScans(TBarcodeWindow& w, BarcodeFormat format, const std::string& data,
                   const char* identifier) {
    ASSERT_FALSE(StringField(w).empty());
    const TScan scan = ScanImage(w.Display->grab().toImage(), format);
    ASSERT_TRUE(scan.Found) << "the display does not scan";
    EXPECT_EQ(scan.Text, data);
    EXPECT_EQ(scan.SymbologyIdentifier, identifier);
  }

  // Back in the selection window the user types `entry` and returns: the
  // display holds `message` alone and the string field is empty.
  void ExpectRefused(TBarcodeWindow& w, const std::string& entry, const std::string& message) {
    SCOPED_TRACE(entry);
    ActivateFromUser(&P->Auswahl);
    SetEntry(entry);
    ActivateFromUser(&w);
    const std::vector<TShownLine> lines = ShownLines(*w.Display);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Text, message);
    EXPECT_TRUE(lines[0].Face.isEmpty()) << "a message, no symbol";
    EXPECT_EQ(StringField(w), "");
  }
};

TEST_F(Gs1Window, ElementStringScansAndRefusalsEmptyTheString) {
  P->Form128.c128ean->setChecked(true);
  OpenWith(P->Auswahl.Code128, "(10)AB(21)CD");
  ExpectScans(P->Form128, BarcodeFormat::Code128,
              "10AB\x1D"
              "21CD",
              "]C1");
  const std::vector<TShownLine> lines = ShownLines(*P->Form128.Display);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].Text, "(10)AB(21)CD") << "the readable line keeps the brackets";

  const struct {
    const char* Entry;
    std::string Message;  // Windows-1252
  } refusals[] = {
      {"(01)09501101530004",
       "AI (01): Pr\xFC"
       "fziffer falsch, richtig ist 3"},
      {"(99", "Nach \"(99\" fehlt \")\""},
      {"(23)1", "Unbekannter AI (23)"},
      {"(17)", "AI (17) ohne Daten"},
      {"(17)1412", "AI (17) verlangt genau 6 Stellen"},
      {"(10)A B", "AI (10): Das 2. Zeichen ist nicht erlaubt"},
      {"(17)141332", "AI (17): 141332 ist kein g\xFCltiges Datum"},
      {"(10)1234567890123456789(21)12345678901234567890(30)12", "Maximal 48 Stellen !!"},
  };
  for (const auto& row : refusals) {
    ExpectRefused(P->Form128, row.Entry, row.Message);
    // The next valid entry shows its symbol again.
    ActivateFromUser(&P->Auswahl);
    SetEntry("(10)AB(21)CD");
    ActivateFromUser(&P->Form128);
    ASSERT_FALSE(StringField(P->Form128).empty());
  }
}

// Spaces around the element string, as pasted from a CSV export: GS1 data
// still, scanning as the data alone; the entry field keeps what was typed.
TEST_F(Gs1Window, SpacesAroundTheElementStringAreDropped) {
  P->Form128.c128ean->setChecked(true);
  OpenWith(P->Auswahl.Code128, " (01)09501101530003 ");
  ExpectScans(P->Form128, BarcodeFormat::Code128, "0109501101530003", "]C1");
  const std::vector<TShownLine> lines = ShownLines(*P->Form128.Display);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].Text, "(01)09501101530003");
  EXPECT_EQ(P->Auswahl.EntryText(), " (01)09501101530003 ");
}

TEST_F(Gs1Window, EanWithItsCheckDigit) {
  OpenWith(P->Auswahl.Button1, "4006381333931");
  ExpectScans(P->FormEan, BarcodeFormat::EAN13, "4006381333931", "]E0");
  ExpectRefused(P->FormEan, "4006381333930",
                "Pr\xFC"
                "fziffer falsch, richtig ist 1");
  EXPECT_TRUE(ShownLines(*P->FormEan.Display)[0].Centred) << "the message stands as the symbol";
}

// The longest element string is wider than the Code 128 display at one
// pixel a module: the window grows on both sides alike for it, its
// controls centred, and gives the width back for a shorter entry.
TEST_F(Gs1Window, LongElementStringWidensTheWindowAroundItsCentre) {
  TForm128& w = P->Form128;
  w.c128ean->setChecked(true);
  OpenWith(P->Auswahl.Code128, "(10)AB(21)CD");
  const QRect laidOut = w.geometry();
  const QRect display = w.Display->geometry();
  const QRect back = w.Button1->geometry();
  ASSERT_EQ(laidOut.size(), QSize(388, 215));

  ActivateFromUser(&P->Auswahl);
  SetEntry("(240)ABCDEFGHIJKLMNOPQRSTUVWXYZABCD(21)ABCDEFGHIJKL");
  ActivateFromUser(&w);
  const int extra = w.width() - laidOut.width();
  EXPECT_GT(extra, 150);
  EXPECT_EQ(w.height(), laidOut.height());
  EXPECT_LE(std::abs(w.geometry().center().x() - laidOut.center().x()), 1);
  EXPECT_EQ(w.Display->width(), display.width() + extra);
  EXPECT_EQ(w.Display->x(), display.x());
  EXPECT_EQ(w.Button1->x(), back.x() + extra / 2);
  EXPECT_LE(w.Display->SymbolRect().right(), w.Display->viewport()->width());
  ExpectScans(w, BarcodeFormat::Code128,
              "240ABCDEFGHIJKLMNOPQRSTUVWXYZABCD\x1D"
              "21ABCDEFGHIJKL",
              "]C1");

  ActivateFromUser(&P->Auswahl);
  SetEntry("(10)AB(21)CD");
  ActivateFromUser(&w);
  EXPECT_EQ(w.geometry(), laidOut);
  EXPECT_EQ(w.Display->geometry(), display);
  EXPECT_EQ(w.Button1->geometry(), back);
}

}  // namespace
