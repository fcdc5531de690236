// The entry field: only characters that Windows-1252 can represent, typed or
// pasted; no length limit; the encoders see the Windows-1252 codes.
#include <QClipboard>
#include <QElapsedTimer>
#include <QRadioButton>
#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "tests/windows_fixture.h"

namespace {

TEST_F(WindowsTest, EntryFieldRefusesTypedCharactersOutsideWindows1252) {
  struct TRow {
    const char16_t* Typed;
    const char16_t* Shown;  // the field afterwards
    std::string Entry;      // what the encoders read
  };
  const TRow rows[] = {
      {u"A\u20acB", u"A\u20acB", Codes({'A', 0x80, 'B'})},  // euro sign: 0x80
      {u"A\u00fcB", u"A\u00fcB", Codes({'A', 0xfc, 'B'})},  // u-umlaut: Latin-1 half
      {u"A\u2030B", u"A\u2030B", Codes({'A', 0x89, 'B'})},  // per mille sign: 0x89
      {u"A\u03a9B", u"AB", "AB"},                           // omega
      {u"A\u4e2dB", u"AB", "AB"},                           // CJK
      {u"A\U0001F600B", u"AB", "AB"},                       // outside the BMP
      {u"A\u0100B", u"AB", "AB"},                           // first code past Latin-1
  };
  QLineEdit* entry = P->Auswahl.BcTxt;
  for (const TRow& row : rows) {
    const QString typed = QString::fromUtf16(row.Typed);
    entry->clear();
    TypeText(entry, typed);
    EXPECT_EQ(entry->text(), QString::fromUtf16(row.Shown)) << typed.toStdString();
    EXPECT_EQ(Entry(), row.Entry) << typed.toStdString();
  }
}

TEST_F(WindowsTest, EntryFieldRefusesAPasteOutsideWindows1252Whole) {
  struct TRow {
    const char16_t* Pasted;
    const char16_t* Shown;
  };
  QLineEdit* entry = P->Auswahl.BcTxt;
  for (const TRow& row :
       {TRow{u"Gr\u00fc\u00dfe \u20ac5", u"Gr\u00fc\u00dfe \u20ac5"}, TRow{u"A\u03a9B", u"2222223"},
        TRow{u"\u2013\u2014\u201e\u201c", u"\u2013\u2014\u201e\u201c"}}) {
    entry->setText(QStringLiteral("2222223"));
    entry->selectAll();
    QApplication::clipboard()->setText(QString::fromUtf16(row.Pasted));
    QTest::keySequence(entry, QKeySequence::Paste);
    EXPECT_EQ(entry->text(), QString::fromUtf16(row.Shown));
  }
}

// A paste enters its first line; a tab or another control character refuses
// it whole, with a beep, as does a character outside Windows-1252.
TEST_F(WindowsTest, EntryFieldTakesThePastedFirstLineAndBeepsAtRefusedInput) {
  struct TRow {
    const char* Before;
    int Cursor;  // -1: all selected
    const char16_t* Pasted;
    const char* Shown;
    int Beeps;
  };
  const TRow rows[] = {
      {"2222223", -1, u"9638507\n", "9638507", 0},  // a spreadsheet cell
      {"2222223", -1, u"9638507\r\n", "9638507", 0},
      {"2222223", -1, u"12\n34\n", "12", 0},
      {"AB", 1, u"x\ny", "AxB", 0},
      {"AB", 1, u"\n", "AB", 0},
      {"2222223", -1, u"1\t2", "2222223", 1},
      {"2222223", -1, u"12\u0001", "2222223", 1},
      {"2222223", -1, u"12\u001b", "2222223", 1},  // ESC
      {"2222223", -1, u"12\u007f", "2222223", 1},  // DEL
      {"2222223", -1, u"\t\n12", "2222223", 1},
      {"2222223", -1, u"A\u03a9B", "2222223", 1},
      // a Code 128 B string copied out of a document, code 173 as U+F0AD:
      // each private-use twin becomes its code's character
      {"", 0, u"\u00a2AB\uf0ad\u00a4",
       "\xA2"
       "AB\xAD\xA4",
       0},
      {"2222223", -1, u"12\uf07f", "2222223", 1},  // the twin of DEL
  };
  QLineEdit* entry = P->Auswahl.BcTxt;
  for (const TRow& row : rows) {
    SCOPED_TRACE(QString::fromUtf16(row.Pasted).toStdString());
    entry->setText(QString::fromLatin1(row.Before));
    if (row.Cursor < 0)
      entry->selectAll();
    else
      entry->setCursorPosition(row.Cursor);
    Beeps = 0;
    QApplication::clipboard()->setText(QString::fromUtf16(row.Pasted));
    QTest::keySequence(entry, QKeySequence::Paste);
    EXPECT_EQ(entry->text(), QLatin1StringView(row.Shown));
    EXPECT_EQ(Entry(), row.Shown);
    EXPECT_EQ(Beeps, row.Beeps);
  }

  Beeps = 0;
  entry->setText(QStringLiteral("AB"));
  TypeText(entry, QStringLiteral(u"\u0100"));
  EXPECT_EQ(entry->text(), u"AB");
  EXPECT_EQ(Beeps, 1) << "a typed character outside Windows-1252";
}

// A message that quotes the entry shows a control character in it as the
// batch command and the library do. The field refuses a C0 control, DEL and
// NUL; it admits U+0081, U+008D, U+008F, U+0090 and U+009D, the codes 0x81,
// 0x8D, 0x8F, 0x90 and 0x9D that Windows-1252 leaves undefined, which no
// display shows as anything.
TEST_F(WindowsTest, MessagesShowTheControlCharactersOfAPastedEntryByName) {
  QLineEdit* entry = P->Auswahl.BcTxt;
  const auto paste = [&](const QString& text) {
    entry->selectAll();
    QApplication::clipboard()->setText(text);
    QTest::keySequence(entry, QKeySequence::Paste);
  };
  entry->setText(QStringLiteral("2222223"));
  Beeps = 0;
  paste(QString::fromUtf16(u"1\u00002", 3));
  EXPECT_EQ(entry->text(), u"2222223");
  EXPECT_EQ(Beeps, 1) << "a pasted NUL";

  const auto hasControl = [](const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
      return c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f);
    });
  };
  // Every window, the other codes' window on each of its rows.
  struct TWindow {
    QPushButton* Opener;
    TBarcodeWindow* W;
    std::optional<TSymbology> Symbology;
  };
  std::vector<TWindow> windows;
  for (const TBarcodeWindowEntry& w : kBarcodeWindows)
    windows.push_back({Opener(w), &w.Window(*P), std::nullopt});
  for (TSymbology symbology : WeitereRows())
    windows.push_back({P->Auswahl.Weitere, &P->FormWeitere, symbology});
  // the entries as the trace names them
  const std::pair<const char16_t*, const char*> kPasted[] = {
      {u"\u0081", "<U+0081>"},
      {u"12\u009d34", "12<U+009D>34"},
      {u"A\u008fB\u0090", "A<U+008F>B<U+0090>"}};
  for (const auto& [pasted, name] : kPasted) {
    SCOPED_TRACE(name);
    ActivateFromUser(&P->Auswahl);
    paste(QString::fromUtf16(pasted));
    ASSERT_EQ(entry->text(), QString::fromUtf16(pasted));
    for (const auto& [opener, w, symbology] : windows) {
      SCOPED_TRACE(w->windowTitle().toStdString() + " " +
                   (symbology ? std::string(SymbologyName(*symbology)) : std::string()));
      if (symbology) {
        ASSERT_TRUE(P->FormWeitere.ChooseSymbology(*symbology));
      }
      Boxes.clear();
      ActivateFromUser(&P->Auswahl);
      Click(opener);
      if (w->Shown().Kind == eoMessage) {
        EXPECT_FALSE(hasControl(w->Display->toPlainText()));
      }
      for (const TErrorBox& box : Boxes) {
        EXPECT_FALSE(hasControl(box.Text)) << box.Text.toStdString();
      }
      Click(w->Button1);
    }
  }

  // The refusals that quote such a character, word for word; the Code 128
  // window's own text quotes nothing.
  ActivateFromUser(&P->Auswahl);
  paste(QStringLiteral(u"\u0081"));
  Click(P->Auswahl.Code128);
  EXPECT_EQ(P->Form128.Display->toPlainText(), u"Das 1. Zeichen ist im Code 128 nicht darstellbar");
  Click(P->Form128.Button1);
  ASSERT_TRUE(P->FormWeitere.ChooseSymbology(TSymbology::Code128));
  ActivateFromUser(&P->Auswahl);
  Click(P->Auswahl.Weitere);
  EXPECT_EQ(P->FormWeitere.Display->toPlainText(),
            u"Das 1. Zeichen ist im Code 128 nicht darstellbar: <U+0081> gibt es in Latin-1 nicht");
  Click(P->FormWeitere.Button1);
  ASSERT_TRUE(P->FormWeitere.ChooseSymbology(TSymbology::Upce));
  Boxes.clear();
  ActivateFromUser(&P->Auswahl);
  Click(P->Auswahl.Weitere);
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Text, QStringLiteral(u"'<U+0081>' ist kein g\u00fcltiger Integerwert."));
}

TEST_F(WindowsTest, EntryFieldTakesAHundredThousandPastedCharacters) {
  QLineEdit* entry = P->Auswahl.BcTxt;
  const QString big(100000, u'7');
  QApplication::clipboard()->setText(big);
  entry->selectAll();
  QElapsedTimer timer;
  timer.start();
  QTest::keySequence(entry, QKeySequence::Paste);
  QTest::keyClick(entry, Qt::Key_End);
  QTest::keyClicks(entry, QStringLiteral("8"));
  Settle();
  EXPECT_LT(timer.elapsed(), 2000) << "paste and one key press";
  EXPECT_EQ(entry->text().size(), 100001);
  EXPECT_EQ(Entry().size(), 100001u);

  Click(P->Auswahl.code39);
  const std::vector<TShownLine> lines = ShownLines(*P->Form39.Display);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].Text, "Maximal 18 Stellen !!");
}

// Entry characters reach the encoder as their Windows-1252 codes, and every
// code of a barcode string reaches the display unchanged.
TEST_F(WindowsTest, TypedCharactersReachTheEncoderAsTheirCodes) {
  struct TRow {
    const char16_t* Typed;
    std::string Bar;
    std::string Message;
    const char16_t* Field = nullptr;  // the entry field afterwards, if not Typed
  };
  const TRow rows[] = {
      // soft hyphen, code 173 = value 102: 104 + 102 = 206, remainder 0
      {u"\u00ad", Codes({162, 173, 32, 164}), ""},
      // its private-use twin, as a barcode string copied out of a document
      // holds it: the same code, shown as the code's own character
      {u"\uf0ad", Codes({162, 173, 32, 164}), "", u"\u00ad"},
      // code 166 (value 95): 104 + 95 = 199, remainder 96 -> 167
      {u"\u00a6", Codes({162, 166, 167, 164}), ""},
      // the euro sign is code 128, which no Code 128 font draws
      {u"\u20ac", "", "Das 1. Zeichen ist im Code 128 nicht darstellbar"},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(QString::fromUtf16(row.Typed).toStdString());
    ActivateFromUser(&P->Auswahl);
    P->Auswahl.BcTxt->clear();
    TypeText(P->Auswahl.BcTxt, QString::fromUtf16(row.Typed));
    EXPECT_EQ(P->Auswahl.BcTxt->text(), QString::fromUtf16(row.Field ? row.Field : row.Typed));
    Click(P->Auswahl.Code128);
    const std::vector<TShownLine> lines = ShownLines(*P->Form128.Display);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].Text, row.Bar.empty() ? row.Message : row.Bar);
    if (!row.Bar.empty()) {
      ASSERT_EQ(lines.size(), 2u);
      EXPECT_EQ(lines[1].Text, ToCp1252(QString::fromUtf16(row.Typed)).value());
      EXPECT_EQ(P->Form128.Edit1->text(), FromCp1252(row.Bar));
    }
  }
}

}  // namespace
