// The windows driven through the flows a user takes: opening, coming back,
// options, the check digit, back and close box, focus, size and position.
#include <QCheckBox>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <array>
#include <optional>
#include <set>

#include "tests/face_names.h"
#include "tests/windows_fixture.h"

namespace {

const TBarcodeWindowEntry& kForm39 = kBarcodeWindows[bf39];
const TBarcodeWindowEntry& kForm2of5 = kBarcodeWindows[bf2of5];
const TBarcodeWindowEntry& kForm128 = kBarcodeWindows[bf128];
const TBarcodeWindowEntry& kFormEan = kBarcodeWindows[bfEan];

// What a display shows: nothing, a message, or a barcode line (with or
// without a plain line).
struct TShown {
  enum Kind { Blank, Message, Barcode } What;
  std::string Text;            // the message or the barcode string
  const char* Face = nullptr;  // barcode line
  int Size = 0;
  std::optional<std::string> Plain;  // the second line, in "Arial" 10
};

TShown Blank() { return {TShown::Blank, {}, nullptr, 0, std::nullopt}; }
TShown Message(const char* text) { return {TShown::Message, text, nullptr, 0, std::nullopt}; }
TShown Bar(std::string bar, const char* face, int size, std::optional<std::string> plain) {
  return {TShown::Barcode, std::move(bar), face, size, std::move(plain)};
}

void ExpectShown(const QTextEdit& display, const TShown& expected) {
  const std::vector<TShownLine> lines = ShownLines(display);
  switch (expected.What) {
    case TShown::Blank:
      EXPECT_TRUE(lines.empty()) << lines.front().Text;
      break;
    case TShown::Message:
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0].Text, expected.Text);
      EXPECT_TRUE(lines[0].Face.isEmpty()) << "a message has no face of its own";
      break;
    case TShown::Barcode:
      ASSERT_EQ(lines.size(), expected.Plain ? 2u : 1u);
      EXPECT_EQ(lines[0].Text, expected.Text);
      EXPECT_EQ(lines[0].Face, QLatin1StringView(expected.Face));
      EXPECT_EQ(lines[0].PointSize, expected.Size);
      if (expected.Plain) {
        EXPECT_EQ(lines[1].Text, *expected.Plain);
        EXPECT_EQ(lines[1].Face, u"Arial");
        EXPECT_EQ(lines[1].PointSize, 10);
      }
      break;
  }
}

const std::string kEan8Of2222223 = Codes({34, 60, 60, 60, 60, 35, 80, 80, 81, 85, 34});

// ---------------------------------------------------------------------------
// The first activation of each window, with the initial entry.

struct TFirstRow {
  const TBarcodeWindowEntry& W;
  TShown Shown;
  bool Centred;
};
void PrintTo(const TFirstRow& row, std::ostream* os) { *os << row.W.WindowName; }

class FirstActivation : public WindowsTest, public ::testing::WithParamInterface<TFirstRow> {};

TEST_P(FirstActivation, EncodesTheInitialEntryWithTheFocusOnBack) {
  const TFirstRow& row = GetParam();
  TBarcodeWindow& w = row.W.Window(*P);
  ASSERT_EQ(Entry(), "2222223");
  ASSERT_FALSE(P->Auswahl.DemoFonts->isChecked());
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.Edit1->text(), u"Edit1");
  EXPECT_FALSE(w.Edit1->isEnabled());

  Click(Opener(row.W));

  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(TProgramWindow::LastActive(), &w);
  ExpectShown(*w.Display, row.Shown);
  EXPECT_EQ(StringField(w), row.Shown.Text);
  for (const TShownLine& line : ShownLines(*w.Display)) EXPECT_EQ(line.Centred, row.Centred);
  EXPECT_EQ(QApplication::focusWidget(), w.Button1);
  EXPECT_TRUE(Boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Windows, FirstActivation,
    ::testing::Values(
        // 1: "*" + entry + "*"
        TFirstRow{kForm39, Bar("*2222223*", FullFace(kFaces39), 24, "2222223"), false},
        // 2: padded to 22222230: pairs 22 22 22 30 -> 58 58 58 66
        TFirstRow{kForm2of5,
                  Bar(Codes({34, 58, 58, 58, 66, 35}), FullFace(kFaces2of5), 30, "22222230"),
                  false},
        // 3: variant B; 104 + 18 * (1+...+6) + 19 * 7 = 615, 615 mod 103 = 100 -> 171
        TFirstRow{kForm128,
                  Bar(Codes({162, 50, 50, 50, 50, 50, 50, 51, 171, 164}), FullFace(kFaces128), 44,
                      "2222223"),
                  false},
        // 4: EAN-8 with check digit 7, centred, no plain line
        TFirstRow{kFormEan, Bar(kEan8Of2222223, FullFace(kFacesEan), 34, std::nullopt), true}),
    [](const auto& p) { return std::string(p.param.W.WindowName); });

// ---------------------------------------------------------------------------
// Coming back from the selection window encodes the entry as it is now.

struct TComeBackRow {
  const TBarcodeWindowEntry& W;
  std::string First;
  std::string Second;
  TShown Shown;            // after coming back
  std::string StringKept;  // the string field after coming back
};
void PrintTo(const TComeBackRow& row, std::ostream* os) {
  *os << row.W.WindowName << " " << row.Second;
}

class ComeBackFromSelection : public WindowsTest,
                              public ::testing::WithParamInterface<TComeBackRow> {};

TEST_P(ComeBackFromSelection, EncodesTheChangedEntry) {
  const TComeBackRow& row = GetParam();
  TBarcodeWindow& w = row.W.Window(*P);
  OpenWith(Opener(row.W), row.First);
  ActivateFromUser(&P->Auswahl);
  SetEntry(row.Second);
  ActivateFromUser(&w);
  ExpectShown(*w.Display, row.Shown);
  EXPECT_EQ(StringField(w), row.StringKept);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ComeBackFromSelection,
    ::testing::Values(
        // 1: lower case is refused without a message; the string stays
        TComeBackRow{kForm39, "ABC", "abc", Blank(), "*ABC*"},
        // 2: not a Code 39 character
        TComeBackRow{kForm39, "ABC", "A*B", Blank(), "*ABC*"},
        // 3: a message replaces both lines
        TComeBackRow{kForm39, "ABC", "", Message("Bitte um Eingabe !!"), "*ABC*"},
        // 4
        TComeBackRow{kForm39, "ABC", "ABC-12", Bar("*ABC-12*", FullFace(kFaces39), 24, "ABC-12"),
                     "*ABC-12*"},
        // 5: ten digits fit no EAN or UPC symbology
        TComeBackRow{kFormEan, "2222223", "1234567890", Blank(), kEan8Of2222223},
        // 6
        TComeBackRow{kForm2of5, "12345", "12a4", Message("Nur Zahlen von 0 - 9 !!"),
                     Codes({34, 48, 70, 86, 35})},
        // 7: u-umlaut has no Code 128 symbol character
        TComeBackRow{kForm128, "ABC", "M\xfcller",
                     Message("Das 2. Zeichen ist im Code 128 nicht darstellbar"),
                     Codes({162, 65, 66, 67, 33, 164})},
        // 8: UPC-A
        TComeBackRow{kFormEan, "2222223", "03600029145",
                     Bar(Codes({34, 58, 61, 64, 58, 58, 58, 35, 80, 87, 79, 82, 83, 80, 34}),
                         FullFace(kFacesEan), 34, std::nullopt),
                     Codes({34, 58, 61, 64, 58, 58, 58, 35, 80, 87, 79, 82, 83, 80, 34})},
        // 9: the window takes no add-on (the other callers do): 15 characters
        TComeBackRow{kFormEan, "2222223", "400638133393 12", Blank(), kEan8Of2222223}),
    [](const auto& p) { return std::to_string(p.index + 1) + p.param.W.WindowName; });

// ---------------------------------------------------------------------------
// The demo flag has no handler: it counts at the next activation.

struct TDemoRow {
  const TBarcodeWindowEntry& W;
  const char* Full;
  const char* Demo;
};
void PrintTo(const TDemoRow& row, std::ostream* os) { *os << row.W.WindowName; }

class DemoFlag : public WindowsTest, public ::testing::WithParamInterface<TDemoRow> {};

TEST_P(DemoFlag, ChoosesTheDemoFaceAtTheNextActivation) {
  const TDemoRow& row = GetParam();
  TBarcodeWindow& w = row.W.Window(*P);
  OpenWith(Opener(row.W), "2222223");
  ASSERT_EQ(ShownLines(*w.Display).at(0).Face, QLatin1StringView(row.Full));
  const std::string bar = ShownLines(*w.Display).at(0).Text;

  ActivateFromUser(&P->Auswahl);
  Click(P->Auswahl.DemoFonts);
  ASSERT_TRUE(P->Auswahl.DemoFlag());
  EXPECT_EQ(ShownLines(*w.Display).at(0).Face, QLatin1StringView(row.Full));

  ActivateFromUser(&w);
  EXPECT_EQ(ShownLines(*w.Display).at(0).Face, QLatin1StringView(row.Demo));
  EXPECT_EQ(ShownLines(*w.Display).at(0).Text, bar) << "same string in the demo face";
}

INSTANTIATE_TEST_SUITE_P(
    Windows, DemoFlag,
    ::testing::Values(TDemoRow{kForm39, FullFace(kFaces39), DemoFace(kFaces39)},
                      TDemoRow{kForm2of5, FullFace(kFaces2of5), DemoFace(kFaces2of5)},
                      TDemoRow{kForm128, FullFace(kFaces128), DemoFace(kFaces128)},
                      TDemoRow{kFormEan, FullFace(kFacesEan), DemoFace(kFacesEan)}),
    [](const auto& p) { return std::string(p.param.W.WindowName); });

// ---------------------------------------------------------------------------
// Coming back from another application does not encode.

struct TOtherAppRow {
  const TBarcodeWindowEntry& W;
  std::string Entry;
  std::string Changed;  // would show something else if encoded
  TShown Encoded;       // what it shows when encoded
};
void PrintTo(const TOtherAppRow& row, std::ostream* os) { *os << row.W.WindowName; }

class ComeBackFromOtherApplication : public WindowsTest,
                                     public ::testing::WithParamInterface<TOtherAppRow> {};

TEST_P(ComeBackFromOtherApplication, KeepsTheDisplay) {
  const TOtherAppRow& row = GetParam();
  TBarcodeWindow& w = row.W.Window(*P);
  OpenWith(Opener(row.W), row.Entry);
  const std::vector<TShownLine> before = ShownLines(*w.Display);
  ASSERT_FALSE(before.empty());

  SetEntry(row.Changed);
  LeaveProgram();
  ActivateFromUser(&w);
  const std::vector<TShownLine> after = ShownLines(*w.Display);
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(after[0].Text, before[0].Text);

  // From another window of the program it does encode.
  ActivateFromUser(&P->Auswahl);
  ActivateFromUser(&w);
  ExpectShown(*w.Display, row.Encoded);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ComeBackFromOtherApplication,
    ::testing::Values(TOtherAppRow{kForm39, "ABC", "abc", Blank()},
                      TOtherAppRow{kForm2of5, "12", "", Message("Bitte um Eingabe")},
                      TOtherAppRow{kForm128, "ABC", "2222223",
                                   Bar(Codes({162, 50, 50, 50, 50, 50, 50, 51, 171, 164}),
                                       FullFace(kFaces128), 44, "2222223")},
                      TOtherAppRow{kFormEan, "2222223", "1", Blank()}),
    [](const auto& p) { return std::string(p.param.W.WindowName); });

// ---------------------------------------------------------------------------
// The conversion error box: once, and its closing does not encode again.

struct TErrorRow {
  const TBarcodeWindowEntry& W;
  std::string Entry;
  char Bad;
};
void PrintTo(const TErrorRow& row, std::ostream* os) {
  *os << row.W.WindowName << " " << row.Entry;
}

class ConversionError : public WindowsTest, public ::testing::WithParamInterface<TErrorRow> {};

TEST_P(ConversionError, ShowsTheBoxOnceAndEmptiesTheDisplay) {
  const TErrorRow& row = GetParam();
  TBarcodeWindow& w = row.W.Window(*P);
  OpenWith(Opener(row.W), "2222223");
  const std::string string = StringField(w);
  ActivateFromUser(&P->Auswahl);
  SetEntry(row.Entry);
  ActivateFromUser(&w);

  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].Parent, &w);
  EXPECT_EQ(Boxes[0].Caption, u"barfont_test_windows");
  EXPECT_EQ(Boxes[0].Text,
            QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(QChar(row.Bad)));
  EXPECT_TRUE(ShownLines(*w.Display).empty());
  EXPECT_EQ(StringField(w), string);
  EXPECT_EQ(Entry(), row.Entry);

  // The box closes and the activation comes back to the window.
  ActivateFromUser(&w);
  EXPECT_EQ(Boxes.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Windows, ConversionError,
                         ::testing::Values(
                             // 1: EAN-13 length with a letter
                             TErrorRow{kFormEan, "40063813339a", 'a'},
                             // 2: odd positions first: x before y
                             TErrorRow{kFormEan, "1x3y567", 'x'},
                             // 3: UPC-A, letter at position 9
                             TErrorRow{kFormEan, "03600029z45", 'z'},
                             // 4: a blank in place of the first of seven characters
                             TErrorRow{kFormEan, " 222223", ' '}),
                         [](const auto& p) { return std::to_string(p.index + 1); });

TEST_F(WindowsTest, ConversionErrorBoxIsModalCriticalWithTheProgramTitle) {
  TBarcodeWindow::ShowErrorBox = [](QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox::critical(parent, caption, text);
  };
  struct TSeen {
    QString Title, Text;
    QMessageBox::Icon Icon;
    bool Modal;
  };
  std::vector<TSeen> seen;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      seen.push_back({box->windowTitle(), box->text(), box->icon(),
                      box->isModal() && box->windowModality() == Qt::ApplicationModal});
      QTest::keyClick(box, Qt::Key_Return);
    }
  });
  closer.start(10);
  OpenWith(P->Auswahl.Button1, "40063813339a");
  for (int i = 0; i < 10; ++i) QTest::qWait(10);
  closer.stop();

  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].Title, u"barfont_test_windows");
  EXPECT_EQ(seen[0].Text, u"'a' ist kein gültiger Integerwert.");
  EXPECT_EQ(seen[0].Icon, QMessageBox::Critical);
  EXPECT_TRUE(seen[0].Modal);
  EXPECT_TRUE(P->FormEan.isVisible());
  EXPECT_EQ(TProgramWindow::LastActive(), &P->FormEan);
}

TEST(ProgramTitle, IsTheFileNameCutBeforeItsFirstDot) {
  struct TRow {
    const char* Path;
    const char* Title;
  };
  for (const TRow& row : {
           TRow{"/usr/bin/barfont", "barfont"},
           TRow{"/opt/X/BarFont.Bin", "Barfont"},
           TRow{"C:/Programme/BARFONT.EXE", "Barfont"},
           TRow{"/x/bar.font.exe", "bar"},
           TRow{"/x/.hidden", ""},
       })
    EXPECT_EQ(ProgramTitle(QString::fromLatin1(row.Path)), QLatin1StringView(row.Title))
        << row.Path;
}

// ---------------------------------------------------------------------------
// The check-digit button of the Interleaved 2 of 5 window.

struct TCheckDigitRow {
  std::string Entry;
  std::string After;               // the entry afterwards
  std::optional<std::string> Bar;  // the re-encoded string; nullopt: no re-encoding
  std::optional<char> Bad;         // a conversion error box for this character
};
void PrintTo(const TCheckDigitRow& row, std::ostream* os) { *os << row.Entry; }

class CheckDigitButton : public WindowsTest,
                         public ::testing::WithParamInterface<TCheckDigitRow> {};

TEST_P(CheckDigitButton, ExtendsTheEntryAndReencodes) {
  const TCheckDigitRow& row = GetParam();
  TForm2of5& w = P->Form2of5;
  OpenWith(P->Auswahl.code25, row.Entry);
  const std::vector<TShownLine> before = ShownLines(*w.Display);
  const std::string string = StringField(w);
  const QPoint place = w.pos();
  // A re-encoding would show the demo face.
  P->Auswahl.DemoFonts->setChecked(true);

  Click(w.Button2);

  EXPECT_EQ(Entry(), row.After);
  if (row.Bad) {
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].Text,
              QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(QChar(*row.Bad)));
  } else {
    EXPECT_TRUE(Boxes.empty());
  }
  const std::vector<TShownLine> after = ShownLines(*w.Display);
  if (row.Bar) {
    ExpectShown(*w.Display, Bar(*row.Bar, DemoFace(kFaces2of5), 30, row.After));
    EXPECT_EQ(StringField(w), *row.Bar);
    EXPECT_EQ(w.pos(), place);
    EXPECT_EQ(QApplication::focusWidget(), w.Button2);
    EXPECT_EQ(TProgramWindow::LastActive(), &w);
  } else {
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
      EXPECT_EQ(after[i].Text, before[i].Text);
      EXPECT_EQ(after[i].Face, before[i].Face);
    }
    EXPECT_EQ(StringField(w), string);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, CheckDigitButton,
    ::testing::Values(
        // 1: 3 * (1+3+5+7) + (2+4+6) = 60, check digit 0
        TCheckDigitRow{"1234567", "12345670", Codes({34, 48, 70, 92, 106, 35}), std::nullopt},
        // 2: the length is even now: nothing happens
        TCheckDigitRow{"12345670", "12345670", std::nullopt, std::nullopt},
        // 3: the initial entry: 3 * (2+2+2+3) + (2+2+2) = 33, check digit 7
        TCheckDigitRow{"2222223", "22222237", Codes({34, 58, 58, 58, 73, 35}), std::nullopt},
        // 4: an empty entry has even length
        TCheckDigitRow{"", "", std::nullopt, std::nullopt},
        // 5: the odd positions are converted first: b at position 3 before a at 2
        TCheckDigitRow{"1ab", "1ab", std::nullopt, 'b'},
        // 6
        TCheckDigitRow{"1a3", "1a3", std::nullopt, 'a'}),
    [](const auto& p) { return std::to_string(p.index + 1); });

TEST_F(WindowsTest, CheckDigitTwiceChangesNothingTheSecondTime) {
  OpenWith(P->Auswahl.code25, "1234567");
  Click(P->Form2of5.Button2);
  ASSERT_EQ(Entry(), "12345670");
  Click(P->Form2of5.Button2);
  EXPECT_EQ(Entry(), "12345670");
}

TEST_F(WindowsTest, OddEntryShowsThePaddedPlainLineButKeepsTheEntry) {
  OpenWith(P->Auswahl.code25, "123");
  ExpectShown(*P->Form2of5.Display, Bar(Codes({34, 48, 66, 35}), FullFace(kFaces2of5), 30, "1230"));
  EXPECT_EQ(Entry(), "123");
}

// ---------------------------------------------------------------------------
// The Post Code box re-encodes at once, in place, the focus on the box.

TEST_F(WindowsTest, PostCodeBoxSwitchesTheFaceAtOnce) {
  struct TRow {
    bool Demo;
    const char* Post;
    const char* Plain;
  };
  for (const TRow& row : {TRow{false, FullFace(kFaces2of5Post), FullFace(kFaces2of5)},
                          TRow{true, DemoFace(kFaces2of5Post), DemoFace(kFaces2of5)}}) {
    SCOPED_TRACE(row.Post);
    TForm2of5& w = P->Form2of5;
    P->Auswahl.DemoFonts->setChecked(row.Demo);
    OpenWith(P->Auswahl.code25, "12345");
    w.move(w.pos() + QPoint(13, 17));
    Settle();
    const QPoint place = w.pos();

    Click(w.PostFont);
    ASSERT_TRUE(w.PostFont->isChecked());
    ExpectShown(*w.Display, Bar(Codes({34, 48, 70, 86, 35}), row.Post, 30, "123450"));
    EXPECT_EQ(w.pos(), place);
    EXPECT_EQ(QApplication::focusWidget(), w.PostFont);
    EXPECT_EQ(TProgramWindow::LastActive(), &w);

    Click(w.PostFont);
    ASSERT_FALSE(w.PostFont->isChecked());
    EXPECT_EQ(ShownLines(*w.Display).at(0).Face, QLatin1StringView(row.Plain));
    EXPECT_EQ(w.pos(), place);
    w.Button1Click();
    Settle();
  }
}

// An option change hands the activation to the window below for a moment:
// that window encodes once, and the changed window once, however late the
// platform reports the activations that the hand-over asked for.
TEST_F(WindowsTest, OptionChangeEncodesItsWindowAndTheOneBelowOnceEach) {
  struct TRow {
    const char* Name;
    TBarcodeWindow& (*Window)(TProgram&);
    QAbstractButton* Opener;
    QAbstractButton* Option;
    std::string Entry;
    std::size_t Boxes;  // raised by FormEan, the window below
  };
  const TRow rows[] = {
      {"Code 128 A", [](TProgram& p) -> TBarcodeWindow& { return p.Form128; }, P->Auswahl.Code128,
       P->Form128.c128a, "1234567890a", 1},
      {"Post Code", [](TProgram& p) -> TBarcodeWindow& { return p.Form2of5; }, P->Auswahl.code25,
       P->Form2of5.PostFont, "1234567890a", 1},
      // 1234567 becomes 12345670: eight digits, no EAN or UPC symbol
      {"check digit", [](TProgram& p) -> TBarcodeWindow& { return p.Form2of5; }, P->Auswahl.code25,
       P->Form2of5.Button2, "1234567", 0},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    TBarcodeWindow& w = row.Window(*P);
    // Top down: w, FormEan, Auswahl.
    OpenWith(P->Auswahl.Button1, row.Entry);
    Click(row.Opener);
    ActivateFromUser(&P->FormEan);
    ActivateFromUser(&w);

    int changes = 0;
    const auto counting = QObject::connect(w.Display, &QTextEdit::textChanged, [&] { ++changes; });
    ActivateFromUser(&P->FormEan);
    ActivateFromUser(&w);
    const int perEncoding = changes;
    changes = 0;
    Boxes.clear();

    Click(row.Option);
    for (int i = 0; i < 5; ++i) Settle();
    QObject::disconnect(counting);
    EXPECT_GT(perEncoding, 0);
    EXPECT_EQ(changes, perEncoding) << "the changed window encodes once";
    EXPECT_EQ(Boxes.size(), row.Boxes) << "the window below encodes once";
    for (const TErrorBox& box : Boxes) EXPECT_EQ(box.Parent, &P->FormEan);
    EXPECT_EQ(TProgramWindow::LastActive(), &w);
    EXPECT_EQ(QApplication::activeWindow(), &w);
    EXPECT_EQ(QApplication::focusWidget(), row.Option);

    Click(w.Button1);
    Click(P->FormEan.Button1);
  }
}

// ---------------------------------------------------------------------------
// The Code 128 radio buttons.

struct TVariantRow {
  std::string Entry;
  QRadioButton* const TForm128::*Radio;
  TShown Shown;
  std::string EntryAfter;
  std::optional<std::string> StringField;  // nullopt: the barcode string
};
void PrintTo(const TVariantRow& row, std::ostream* os) { *os << row.Entry; }

class VariantButton : public WindowsTest, public ::testing::WithParamInterface<TVariantRow> {};

TEST_P(VariantButton, ReencodesAtOnce) {
  const TVariantRow& row = GetParam();
  TForm128& w = P->Form128;
  OpenWith(P->Auswahl.Code128, row.Entry);
  ASSERT_TRUE(w.c128b->isChecked());
  const QPoint place = w.pos();

  QRadioButton* radio = w.*row.Radio;
  Click(radio);
  EXPECT_TRUE(radio->isChecked());
  ExpectShown(*w.Display, row.Shown);
  EXPECT_EQ(Entry(), row.EntryAfter);
  EXPECT_EQ(StringField(w), row.StringField.value_or(row.Shown.Text));
  EXPECT_EQ(w.pos(), place);
  EXPECT_EQ(QApplication::focusWidget(), radio);
  EXPECT_EQ(TProgramWindow::LastActive(), &w);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, VariantButton,
    ::testing::Values(
        // 1: 33 + 2*34 + 3*35 + 103 = 309, remainder 0
        TVariantRow{"ABC", &TForm128::c128a,
                    Bar(Codes({161, 65, 66, 67, 32, 164}), FullFace(kFaces128), 44, "ABC"), "ABC",
                    std::nullopt},
        // 2: an odd numeric entry is padded in the entry field
        TVariantRow{"123", &TForm128::c128c,
                    Bar(Codes({163, 44, 62, 106, 164}), FullFace(kFaces128), 44, "1230"), "1230",
                    std::nullopt},
        // 3: a refused entry keeps its digits unpadded and empties the string field
        TVariantRow{"12A", &TForm128::c128c,
                    Message("Bitte beim Code 128 C nur Zahlen von 0 - 9 eingeben"), "12A", ""},
        // 4: EAN128 with an empty entry: FNC1 counts 102; 104 + 102 = 206, remainder 0
        TVariantRow{"", &TForm128::c128ean,
                    Bar(Codes({162, 165, 32, 164}), FullFace(kFaces128), 44, ""), "", std::nullopt},
        // 5: 104 + 102 + 2*17 + 3*16 = 288, remainder 82
        TVariantRow{"10", &TForm128::c128ean,
                    Bar(Codes({162, 165, 49, 48, 114, 164}), FullFace(kFaces128), 44, "10"), "10",
                    std::nullopt},
        // 6: 51 digits are padded only when they encode: 26 packed characters do not
        TVariantRow{std::string(51, '1'), &TForm128::c128c, Message("Maximal 25 Stellen !!"),
                    std::string(51, '1'), ""}),
    [](const auto& p) { return std::to_string(p.index + 1); });

TEST_F(WindowsTest, VariantCPaddingStaysWhenGoingBackToB) {
  TForm128& w = P->Form128;
  OpenWith(P->Auswahl.Code128, "123");
  Click(w.c128c);
  ASSERT_EQ(Entry(), "1230");
  Click(w.c128b);
  EXPECT_EQ(Entry(), "1230");
  ExpectShown(*w.Display,
              Bar(Codes({162, 49, 50, 51, 48, 104, 164}), FullFace(kFaces128), 44, "1230"));
}

// The focus frame is drawn while the window's focus came from the keyboard;
// the re-encoding after an arrow key keeps it.
TEST_F(WindowsTest, ArrowKeyBetweenVariantsKeepsTheFocusFrame) {
  TForm128& w = P->Form128;
  OpenWith(P->Auswahl.Code128, "ABC");
  // Back, the display, then the checked variant.
  ASSERT_EQ(QApplication::focusWidget(), w.Button1);
  QTest::keyClick(w.Button1, Qt::Key_Tab);
  QTest::keyClick(w.Display, Qt::Key_Tab);
  Settle();
  ASSERT_EQ(QApplication::focusWidget(), w.c128b);
  ASSERT_TRUE(w.testAttribute(Qt::WA_KeyboardFocusChange));
  QTest::keyClick(w.c128b, Qt::Key_Right);
  for (int i = 0; i < 5; ++i) Settle();
  ASSERT_TRUE(w.c128c->isChecked());
  EXPECT_EQ(QApplication::focusWidget(), w.c128c);
  EXPECT_TRUE(w.testAttribute(Qt::WA_KeyboardFocusChange)) << "focus frame not drawn";
}

TEST_F(WindowsTest, VariantInForceClickedAgainDoesNotReencode) {
  TForm128& w = P->Form128;
  OpenWith(P->Auswahl.Code128, "ABC");
  P->Auswahl.DemoFonts->setChecked(true);
  Click(w.c128b);
  EXPECT_EQ(ShownLines(*w.Display).at(0).Face, QString::fromLatin1(FullFace(kFaces128)));
  EXPECT_EQ(Entry(), "ABC");
}

// ---------------------------------------------------------------------------
// Back and the close box hide the window and activate the program's next
// window, the most recently active one.

class HideWindow : public WindowsTest, public ::testing::WithParamInterface<bool> {
 protected:
  void Hide(TBarcodeWindow& w) {
    if (GetParam())
      Click(w.Button1);
    else
      w.close();
    Settle();
  }
};

TEST_P(HideWindow, ActivatesTheWindowBelowWhichEncodesAgain) {
  // Stacking order, top down: Form128, Form39, Auswahl.
  OpenWith(P->Auswahl.code39, "ABC");
  OpenWith(P->Auswahl.Code128, "ABC");
  ActivateFromUser(&P->Form39);
  ActivateFromUser(&P->Form128);
  SetEntry("XYZ");

  Hide(P->Form128);
  EXPECT_FALSE(P->Form128.isVisible());
  EXPECT_EQ(TProgramWindow::LastActive(), &P->Form39);
  EXPECT_EQ(QApplication::activeWindow(), &P->Form39);
  ExpectShown(*P->Form39.Display, Bar("*XYZ*", FullFace(kFaces39), 24, "XYZ"));
  EXPECT_FALSE(QCoreApplication::closingDown());

  Hide(P->Form39);
  EXPECT_FALSE(P->Form39.isVisible());
  EXPECT_EQ(TProgramWindow::LastActive(), &P->Auswahl);
  EXPECT_EQ(QApplication::activeWindow(), &P->Auswahl);
  EXPECT_EQ(QApplication::focusWidget(), P->Auswahl.BcTxt);
  EXPECT_EQ(P->Auswahl.BcTxt->selectedText(), u"XYZ");

  // Contents stay while hidden.
  EXPECT_EQ(StringField(P->Form39), "*XYZ*");
}

INSTANTIATE_TEST_SUITE_P(Windows, HideWindow, ::testing::Values(true, false),
                         [](const auto& p) { return p.param ? "Back" : "CloseBox"; });

TEST_F(WindowsTest, SymbologyButtonOfAnOpenWindowBringsItBackAndReencodes) {
  OpenWith(P->Auswahl.code39, "ABC");
  OpenWith(P->Auswahl.Code128, "ABC");
  OpenWith(P->Auswahl.code39, "DEF");
  EXPECT_EQ(TProgramWindow::LastActive(), &P->Form39);
  EXPECT_EQ(QApplication::activeWindow(), &P->Form39);
  ExpectShown(*P->Form39.Display, Bar("*DEF*", FullFace(kFaces39), 24, "DEF"));
}

// ---------------------------------------------------------------------------
// The selection window: focus and selection, size, end.

TEST_F(WindowsTest, SelectionWindowStartsWithTheWholeEntrySelected) {
  EXPECT_EQ(QApplication::activeWindow(), &P->Auswahl);
  EXPECT_EQ(QApplication::focusWidget(), P->Auswahl.BcTxt);
  EXPECT_EQ(P->Auswahl.BcTxt->selectedText(), u"2222223");
  EXPECT_EQ(P->Auswahl.windowTitle(), u"Auswahl");
}

TEST_F(WindowsTest, ComingBackAfterAButtonClickSelectsTheEntryAgain) {
  Click(P->Auswahl.code39);
  ASSERT_EQ(QApplication::activeWindow(), &P->Form39);
  ActivateFromUser(&P->Auswahl);
  EXPECT_EQ(QApplication::focusWidget(), P->Auswahl.BcTxt);
  EXPECT_EQ(P->Auswahl.BcTxt->selectedText(), u"2222223");
}

TEST_F(WindowsTest, ComingBackToTheEntrySelectsNothingAnew) {
  QLineEdit* entry = P->Auswahl.BcTxt;
  entry->setCursorPosition(3);
  ASSERT_FALSE(entry->hasSelectedText());
  // Leave for the Code 39 window without a click in the selection window.
  P->Form39.Open();
  Settle();
  ASSERT_EQ(QApplication::activeWindow(), &P->Form39);
  ActivateFromUser(&P->Auswahl);
  EXPECT_EQ(QApplication::focusWidget(), entry);
  EXPECT_FALSE(entry->hasSelectedText());
  EXPECT_EQ(entry->cursorPosition(), 3);
}

// The string field is disabled, so it cannot be scrolled: a string longer
// than the field shows its start.
TEST_F(WindowsTest, StringFieldShowsTheStartOfALongString) {
  const std::string entry(24, 'W');
  OpenWith(P->Auswahl.Code128, entry);
  QLineEdit& field = *P->Form128.Edit1;
  ASSERT_GT(field.fontMetrics().horizontalAdvance(field.text()), field.width());
  EXPECT_EQ(field.cursorPosition(), 0);
  EXPECT_LT(field.inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 8)
      << "the text is not scrolled";
}

TEST_F(WindowsTest, SelectionWindowKeepsItsSize) {
  TAuswahl& a = P->Auswahl;
  ASSERT_EQ(a.size(), QSize(357, 287));
  for (const QSize attempt : {QSize(500, 400), QSize(200, 100), QSize(357, 300), QSize(100, 287)}) {
    a.resize(attempt);
    Settle();
    EXPECT_EQ(a.size(), QSize(357, 287)) << attempt.width() << "x" << attempt.height();
  }
}

TEST_F(WindowsTest, BarcodeWindowsHaveFixedSizes) {
  struct TRow {
    const TBarcodeWindowEntry& W;
    const char* Caption;
    QSize Client;
  };
  for (const TRow& row :
       {TRow{kForm39, "Code 39", {348, 215}}, TRow{kForm2of5, "2/5 Interleaved", {347, 277}},
        TRow{kForm128, "Code 128", {388, 215}}, TRow{kFormEan, "FormEan", {352, 249}}}) {
    TBarcodeWindow& w = row.W.Window(*P);
    OpenWith(Opener(row.W), "1");
    EXPECT_EQ(w.windowTitle(), QLatin1StringView(row.Caption));
    EXPECT_EQ(w.size(), row.Client) << row.W.WindowName;
    w.resize(row.Client + QSize(50, 50));
    Settle();
    EXPECT_EQ(w.size(), row.Client) << row.W.WindowName;
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << row.W.WindowName;
  }
}

TEST_F(WindowsTest, WindowsOpenCentredFirstAndWhereTheyWereLast) {
  // The offscreen screen is 800 x 800 and frames each window with 2 pixels
  // all round: left = (800 - width - 4) / 2, top = (800 - height - 4) / 2,
  // each rounded down. Under a window manager the X11 suite checks the
  // first placement.
  const bool offscreen = QGuiApplication::platformName() == u"offscreen";
  if (offscreen) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 800));
    ASSERT_EQ(P->Auswahl.frameGeometry().size(), QSize(361, 291));
    EXPECT_EQ(P->Auswahl.pos(), QPoint(219, 254));  // 357 x 287
  }
  const std::array<QPoint, kBarcodeForms> centred{{
      {224, 290},  // Form39, 348 x 215
      {224, 259},  // Form2of5, 347 x 277
      {204, 290},  // Form128, 388 x 215
      {222, 273},  // FormEan, 352 x 249
  }};

  for (const TBarcodeWindowEntry& ref : kBarcodeWindows) {
    TBarcodeWindow& w = ref.Window(*P);
    OpenWith(Opener(ref), "1");
    if (offscreen) {
      EXPECT_EQ(w.pos(), centred[ref.Form]) << ref.WindowName;
    }
    const QPoint moved = w.pos() + QPoint(-31, 23);
    w.move(moved);
    Click(w.Button1);
    OpenWith(Opener(ref), "1");
    EXPECT_EQ(w.pos(), moved) << ref.WindowName;
    Click(w.Button1);
  }
}

TEST_F(WindowsTest, ClosingTheSelectionWindowEndsTheProgram) {
  struct TRow {
    const char* How;
    void (*Close)(TAuswahl&);
  };
  for (const TRow& row :
       {TRow{"break", [](TAuswahl& a) { QTest::mouseClick(a.break_, Qt::LeftButton); }},
        TRow{"close box", [](TAuswahl& a) { a.close(); }}}) {
    SCOPED_TRACE(row.How);
    OpenWith(P->Auswahl.code39, "ABC");
    OpenWith(P->Auswahl.Code128, "ABC");
    QTimer::singleShot(0, [&] { row.Close(P->Auswahl); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(7); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(P->Auswahl.isVisible());
    P.reset();
    P = std::make_unique<TProgram>();
    P->Start();
    Settle();
  }
}

// ---------------------------------------------------------------------------
// Tab order: each window from its first control.

TEST_F(WindowsTest, TabOrderFollowsTheWindowsControls) {
  struct TRow {
    const char* Name;
    QWidget* Window;
    QAbstractButton* Opener;
    std::vector<const char*> Order;  // focusable controls, by name
  };
  const std::vector<TRow> rows = {
      {"Auswahl",
       &P->Auswahl,
       nullptr,
       {"code39", "code25", "Code128", "Button1", "break", "BcTxt", "DemoFonts", "Weitere"}},
      {"Form39", &P->Form39, P->Auswahl.code39, {"Button1", "Edit39", "Button2", "Button3"}},
      {"Form2of5",
       &P->Form2of5,
       P->Auswahl.code25,
       {"Button1", "Edit25", "Button2", "Button3", "Button4", "PostFont"}},
      {"Form128",
       &P->Form128,
       P->Auswahl.Code128,
       {"Button1", "Edit128", "c128b", "Button2", "Button3"}},
      {"FormEan", &P->FormEan, P->Auswahl.Button1, {"Button1", "EditEan", "Button2", "Button3"}},
      // Code 39 first, which takes no post-code faces.
      {"FormWeitere",
       &P->FormWeitere,
       P->Auswahl.Weitere,
       {"Button1", "Symbologie", "Demo", "CheckDigit", "EditWeitere", "Button2", "Button3",
        "Speichern", "Drucken", "Modul", "BildKopieren"}},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    if (row.Opener)
      OpenWith(row.Opener, "1");
    else
      ActivateFromUser(row.Window);
    QWidget* first = row.Window->findChild<QWidget*>(QLatin1StringView(row.Order.front()));
    first->setFocus(Qt::TabFocusReason);
    Settle();
    for (std::size_t i = 1; i <= row.Order.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      Settle();
      const char* expected = row.Order[i % row.Order.size()];
      ASSERT_NE(QApplication::focusWidget(), nullptr);
      EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1StringView(expected)) << i;
    }
    if (auto* w = dynamic_cast<TBarcodeWindow*>(row.Window)) Click(w->Button1);
  }
}

TEST_F(WindowsTest, EnterRightAfterOpeningClosesTheWindow) {
  Click(P->Auswahl.code39);
  ASSERT_EQ(QApplication::focusWidget(), P->Form39.Button1);
  QTest::keyClick(P->Form39.Button1, Qt::Key_Return);
  Settle();
  EXPECT_FALSE(P->Form39.isVisible());
  EXPECT_EQ(QApplication::activeWindow(), &P->Auswahl);
}

}  // namespace

namespace {

// ---------------------------------------------------------------------------
// Access keys.

// A button's access key clicks it as an animated click: pressed at once,
// released 100 ms later.
void PressAccessKey(Qt::Key key) {
  QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
  QTest::qWait(150);
}

TEST_F(WindowsTest, AccessKeysOpenTheWindowsAndWorkTheirButtons) {
  struct TRow {
    Qt::Key Key;
    TBarcodeForm Form;
  };
  // Alt+E is shared with "Ende": the next test.
  for (const TRow& row : {TRow{Qt::Key_3, bf39}, TRow{Qt::Key_2, bf2of5}, TRow{Qt::Key_1, bf128}}) {
    TBarcodeWindow* w = &P->Window(row.Form);
    ActivateFromUser(&P->Auswahl);
    PressAccessKey(row.Key);
    EXPECT_TRUE(w->isVisible()) << w->windowTitle().toStdString();
    EXPECT_EQ(TProgramWindow::LastActive(), w);
    PressAccessKey(Qt::Key_Z);
    EXPECT_FALSE(w->isVisible()) << w->windowTitle().toStdString();
  }

  // Alt+P: the check digit of the Interleaved 2 of 5 window.
  OpenWith(P->Auswahl.code25, "123");
  PressAccessKey(Qt::Key_P);
  EXPECT_EQ(Entry(), "1236");
}

TEST_F(WindowsTest, SharedAccessKeyMovesTheFocusBetweenItsButtons) {
  ActivateFromUser(&P->Auswahl);
  PressAccessKey(Qt::Key_E);
  QWidget* first = QApplication::focusWidget();
  PressAccessKey(Qt::Key_E);
  QWidget* second = QApplication::focusWidget();
  const std::set<QWidget*> both{first, second};
  EXPECT_EQ(both, (std::set<QWidget*>{P->Auswahl.Button1, P->Auswahl.break_}));
  EXPECT_FALSE(P->FormEan.isVisible()) << "an ambiguous key only moves the focus";
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  Settle();
  if (second == P->Auswahl.Button1) {
    EXPECT_TRUE(P->FormEan.isVisible());
  }
}

}  // namespace

namespace {

// The display reached by Tab shows the focus as the buttons do: a frame
// along its edge, which a click into it does not draw.
TEST_F(WindowsTest, DisplayReachedByTabShowsAFocusFrame) {
  OpenWith(P->Auswahl.code39, "ABC");
  TForm39& w = P->Form39;
  const QImage before = w.Display->grab().toImage();
  QTest::keyClick(w.Button1, Qt::Key_Tab);
  Settle();
  ASSERT_TRUE(w.Display->hasFocus());
  const QImage framed = w.Display->grab().toImage();
  int changed = 0;
  const int y = framed.height() - 2;  // below the symbol and its line
  for (int x = 0; x < framed.width(); ++x) changed += framed.pixel(x, y) != before.pixel(x, y);
  EXPECT_GT(changed, framed.width() / 4) << "no frame along the bottom edge";
}

}  // namespace
