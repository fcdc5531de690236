// The window of the other codes: its list from the registry, the options a
// row takes, the encoding as every caller but the Parts' windows has it,
// and what it remembers between runs.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>

#include "tests/windows_fixture.h"

namespace {

class WeitereTest : public WindowsTest {
 protected:
  void SetUp() override {
    // Each case from a first run: nothing remembered.
    QSettings(QStringLiteral("barfont"), QStringLiteral("barfont")).clear();
    WindowsTest::SetUp();
  }

  // Opens the window on `symbology` with `entry`.
  TFormWeitere& Open(TSymbology symbology, const std::string& entry) {
    EXPECT_TRUE(P->FormWeitere.ChooseSymbology(symbology));
    OpenWith(P->Auswahl.Weitere, entry);
    return P->FormWeitere;
  }
};

TEST_F(WeitereTest, ListsEveryRowWithoutAWindowOfItsOwnAndTheRowsTheirWindowsCut) {
  const QComboBox& list = *P->FormWeitere.Symbologie;
  int item = 0;
  for (const TSymbologyRow& row : kSymbologies) {
    const bool listed = row.Window == TSymbologyWindow::swNone ||
                        row.Symbology == TSymbology::Code39 ||
                        row.Symbology == TSymbology::Interleaved2of5 ||
                        row.Symbology == TSymbology::Ean;
    if (!listed) continue;
    SCOPED_TRACE(std::string(row.Name));
    ASSERT_LT(item, list.count());
    EXPECT_EQ(list.itemData(item).toInt(), int(row.Symbology));
    EXPECT_EQ(ToCp1252(list.itemText(item)), row.DisplayName);
    EXPECT_EQ(ToCp1252(list.itemData(item, Qt::ToolTipRole).toString()), row.GermanHelp);
    ++item;
  }
  EXPECT_EQ(item, list.count());
}

TEST_F(WeitereTest, OffersTheOptionsOfTheRowAndEncodesWithThem) {
  TFormWeitere& w = Open(TSymbology::Codabar, "A40156B");
  EXPECT_FALSE(w.CheckDigit->isVisible());
  EXPECT_FALSE(w.Post->isVisible());
  EXPECT_EQ(ToCp1252(w.Hilfe->text()), RowOf(TSymbology::Codabar).GermanHelp);

  // Code 39 with its modulo 43 check character: A, B, C are 10, 11, 12;
  // 33 is X.
  ASSERT_TRUE(w.ChooseSymbology(TSymbology::Code39));
  Settle();
  EXPECT_TRUE(w.CheckDigit->isVisible());
  SetEntry("ABC");
  ActivateFromUser(&P->Auswahl);
  ActivateFromUser(&w);
  EXPECT_EQ(StringField(w), "*ABC*");
  w.CheckDigit->click();
  Settle();
  EXPECT_EQ(StringField(w), "*ABCX*");

  // Interleaved 2 of 5 with its post-code faces.
  SetEntry("1234");
  ASSERT_TRUE(w.ChooseSymbology(TSymbology::Interleaved2of5));
  Settle();
  EXPECT_TRUE(w.Post->isVisible());
  w.Post->click();
  Settle();
  EXPECT_EQ(w.Shown().FontName, kFaces2of5Post.Full.Family);
}

// What the Parts' windows leave empty or take for another symbology.
TEST_F(WeitereTest, EncodesWhatThePartsWindowsDoNot) {
  struct TRow {
    TSymbology Symbology;
    std::string Entry;  // Windows-1252
  };
  for (const TRow& row : {TRow{TSymbology::Ean, "9783161484100 51299"},
                          TRow{TSymbology::Isbn, "978-3-16-148410-0"},
                          TRow{TSymbology::Upce, "01234565"},
                          TRow{TSymbology::Code128, "Gr\xF6\xDF" "e"}}) {
    SCOPED_TRACE(row.Entry);
    TFormWeitere& w = Open(row.Symbology, row.Entry);
    const TEncodeOutcome expected = Encode(row.Entry, {.Symbology = row.Symbology});
    ASSERT_EQ(w.Shown().Kind, eoBarcode) << w.Shown().MessageText;
    EXPECT_EQ(w.Shown().BarText, expected.BarText);
    Click(w.Button1);
  }
  // A refused entry says why, centred where the symbol would be.
  TFormWeitere& w = Open(TSymbology::Upce, "12345");
  EXPECT_EQ(w.Shown().Kind, eoMessage);
  EXPECT_FALSE(w.Display->toPlainText().isEmpty());
}

TEST_F(WeitereTest, DemoBoxIsTheSelectionWindowsFlag) {
  TFormWeitere& w = Open(TSymbology::Codabar, "A1B");
  EXPECT_FALSE(w.Demo->isChecked());
  Click(w.Demo);
  EXPECT_TRUE(P->Auswahl.DemoFonts->isChecked());
  EXPECT_EQ(w.Shown().FontName, kFacesCodabar.Demo.Family);
  Click(w.Button1);
  P->Auswahl.DemoFonts->setChecked(false);
  Click(P->Auswahl.Weitere);
  EXPECT_FALSE(w.Demo->isChecked());
  EXPECT_EQ(w.Shown().FontName, kFacesCodabar.Full.Family);
}

TEST_F(WeitereTest, RemembersItsRowOptionsAndModuleButNothingElse) {
  TFormWeitere& w = Open(TSymbology::Code39, "ABC");
  w.CheckDigit->click();
  Settle();
  w.Modul->setValue(0.5);
  P->Form128.c128c->setChecked(true);
  P->Auswahl.DemoFonts->setChecked(true);
  P.reset();
  P = std::make_unique<TProgram>();
  P->Start();
  Settle();
  EXPECT_EQ(P->FormWeitere.Symbology(), TSymbology::Code39);
  EXPECT_TRUE(P->FormWeitere.CheckDigit->isChecked());
  EXPECT_DOUBLE_EQ(P->FormWeitere.Modul->value(), 0.5);
  // The Parts' windows and the selection window start afresh.
  EXPECT_TRUE(P->Form128.c128b->isChecked());
  EXPECT_FALSE(P->Auswahl.DemoFonts->isChecked());
  EXPECT_EQ(Entry(), "2222223");
  // A new row gets the module of its face.
  P->FormWeitere.ChooseSymbology(TSymbology::Upce);
  EXPECT_NEAR(P->FormWeitere.Modul->value(), 0.339, 0.001);
}

}  // namespace
