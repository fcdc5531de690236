// The copy buttons: rich text, HTML and plain text of the display, and the
// bare barcode string; read back as a word processor would.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMimeData>
#include <QRadioButton>

#include "tests/face_names.h"
#include "tests/windows_fixture.h"

namespace {

// A paragraph of rich text as our subset of RTF writes it.
struct TRtfLine {
  std::string Face;
  int Charset = -1;
  int HalfPoints = -1;
  bool Centred = false;
  std::string Bytes;
};

// Reads the font table and the \pard ... \par paragraphs of `rtf`: control
// words with their numbers, \'hh escapes and the escaped \\ \{ \}.
std::vector<TRtfLine> ReadRtf(const std::string& rtf) {
  struct TFace {
    std::string Name;
    int Charset = 0;
  };
  std::map<int, TFace> faces;
  std::vector<TRtfLine> lines;
  TRtfLine current;
  bool inFontTable = false;
  int fontTableDepth = 0, depth = 0, face = -1;
  std::string text;
  for (std::size_t i = 0; i < rtf.size();) {
    const char c = rtf[i];
    if (c == '{') {
      ++depth;
      ++i;
    } else if (c == '}') {
      if (inFontTable && depth == fontTableDepth) inFontTable = false;
      --depth;
      ++i;
    } else if (c == '\\') {
      const char n = rtf[i + 1];
      if (n == '\'') {
        text.push_back(static_cast<char>(std::stoi(rtf.substr(i + 2, 2), nullptr, 16)));
        i += 4;
      } else if (n == '\\' || n == '{' || n == '}') {
        text.push_back(n);
        i += 2;
      } else {
        std::size_t j = i + 1;
        while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
        const std::string word = rtf.substr(i + 1, j - i - 1);
        std::size_t k = j;
        while (k < rtf.size() &&
               (std::isdigit(static_cast<unsigned char>(rtf[k])) || rtf[k] == '-'))
          ++k;
        const int number = k > j ? std::stoi(rtf.substr(j, k - j)) : 0;
        if (k < rtf.size() && rtf[k] == ' ') ++k;
        i = k;
        if (word == "fonttbl") {
          inFontTable = true;
          fontTableDepth = depth;
        } else if (word == "f") {
          face = number;
          if (inFontTable)
            faces[face] = {};
          else
            current.Face = faces[face].Name, current.Charset = faces[face].Charset;
        } else if (word == "fcharset" && inFontTable) {
          faces[face].Charset = number;
        } else if (word == "fs") {
          current.HalfPoints = number;
        } else if (word == "qc") {
          current.Centred = true;
        } else if (word == "pard") {
          current = {};
          text.clear();
        } else if (word == "par") {
          current.Bytes = text;
          lines.push_back(current);
          text.clear();
        }
      }
    } else if (c == '\n' || c == '\r') {
      ++i;
    } else {
      if (inFontTable) {
        if (c != ';') faces[face].Name.push_back(c);
      } else {
        text.push_back(c);
      }
      ++i;
    }
  }
  return lines;
}

// The HTML as a rich-text editor takes it in.
std::vector<TShownLine> ReadHtml(const QString& html) {
  QTextEdit editor;
  editor.setHtml(html);
  return ShownLines(editor);
}

struct TCopyRow {
  const char* Name;
  TBarcodeForm Form;
  std::string Entry;
  std::vector<TShownLine> Lines;  // faces and sizes as copied; no face: the window's
};

QString FaceOf(const TShownLine& line) {
  return line.Face.isEmpty() ? TProgramWindow::WindowFont().family() : line.Face;
}

const TCopyRow kCopyRows[] = {
    {FullFace(kFaces39), bf39, "A B", {{"*A B*", FullFace(kFaces39), 24}, {"A B", "Arial", 10}}},
    // the pair 90 is code 160, the no-break space
    {"Interleaved2of5",
     bf2of5,
     "9090",
     {{Codes({34, 160, 160, 35}), FullFace(kFaces2of5), 30}, {"9090", "Arial", 10}}},
    // the soft hyphen, code 173, in both lines; spaces and a backslash kept
    {FullFace(kFaces128),
     bf128,
     Codes({173, 32, 32, 92}),
     // 104 + 102 + 2*0 + 3*0 + 4*60 = 446, remainder 34 -> 66
     {{Codes({162, 173, 32, 32, 92, 66, 164}), FullFace(kFaces128), 44},
      {Codes({173, 32, 32, 92}), "Arial", 10}}},
    {"Ean",
     bfEan,
     "2222223",
     {{Codes({34, 60, 60, 60, 60, 35, 80, 80, 81, 85, 34}), FullFace(kFacesEan), 34, true}}},
    // a message is copied in the window's font
    {"Message", bf39, "", {{"Bitte um Eingabe !!", "", 8}}},
};

void PrintTo(const TCopyRow& row, std::ostream* os) { *os << row.Name; }

// A barcode string as other programs get it: codes 32, 34 and 173 as
// U+F020, U+F022 and U+F0AD, which no text engine folds, takes for a
// delimiter or hides.
QString ForOtherPrograms(const std::string& bar) {
  return FromCp1252(bar)
      .replace(QChar(0x0020), QChar(0xF020))
      .replace(QChar(0x0022), QChar(0xF022))
      .replace(QChar(0x00AD), QChar(0xF0AD));
}

// The plain text of copied lines: the barcode line for other programs, the
// others as shown.
QString PlainText(const std::vector<TShownLine>& lines) {
  QString plain;
  for (const TShownLine& line : lines)
    plain += (line.Face != u"Arial" && !line.Face.isEmpty() ? ForOtherPrograms(line.Text)
                                                            : FromCp1252(line.Text)) +
             u'\n';
  return plain;
}

class CopyBarcode : public WindowsTest, public ::testing::WithParamInterface<TCopyRow> {};

TEST_P(CopyBarcode, PutsRichTextHtmlAndPlainTextOnTheClipboard) {
  const TCopyRow& row = GetParam();
  TBarcodeWindow& w = P->Window(row.Form);
  OpenWith(Opener(kBarcodeWindows[row.Form]), row.Entry);
  QApplication::clipboard()->clear();
  Click(w.CopyBarcodeButton);

  const QMimeData* mime = QApplication::clipboard()->mimeData();
  ASSERT_NE(mime, nullptr);
  ASSERT_TRUE(mime->hasFormat(QStringLiteral("text/rtf")));
  ASSERT_TRUE(mime->hasHtml());
  ASSERT_TRUE(mime->hasText());

  EXPECT_EQ(mime->text(), PlainText(row.Lines)) << "raw text, U+00A0 unchanged";

  const std::vector<TRtfLine> rtf = ReadRtf(mime->data(QStringLiteral("text/rtf")).toStdString());
  ASSERT_EQ(rtf.size(), row.Lines.size());
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    SCOPED_TRACE("RTF line " + std::to_string(i + 1));
    EXPECT_EQ(rtf[i].Bytes, row.Lines[i].Text);
    EXPECT_EQ(rtf[i].Face, FaceOf(row.Lines[i]).toStdString());
    EXPECT_EQ(rtf[i].HalfPoints, 2 * row.Lines[i].PointSize);
    EXPECT_EQ(rtf[i].Centred, row.Lines[i].Centred);
    // The barcode line in the symbol character set, text in ANSI.
    const bool barcode = row.Lines[i].Face != u"Arial" && !row.Lines[i].Face.isEmpty();
    EXPECT_EQ(rtf[i].Charset, barcode ? 2 : 0);
  }

  const std::vector<TShownLine> html = ReadHtml(mime->html());
  ASSERT_EQ(html.size(), row.Lines.size());
  for (std::size_t i = 0; i < html.size(); ++i) {
    SCOPED_TRACE("HTML line " + std::to_string(i + 1));
    EXPECT_EQ(html[i].Text, row.Lines[i].Text);
    EXPECT_EQ(html[i].Face, FaceOf(row.Lines[i]));
    EXPECT_EQ(html[i].PointSize, row.Lines[i].PointSize);
    EXPECT_EQ(html[i].Centred, row.Lines[i].Centred);
  }

  // The display stays wholly selected.
  const QTextCursor selection = w.Display->textCursor();
  EXPECT_EQ(selection.selectionStart(), 0);
  EXPECT_EQ(selection.selectionEnd(), w.Display->document()->characterCount() - 1);
}

TEST_P(CopyBarcode, CopyStringPutsExactlyTheBarcodeString) {
  const TCopyRow& row = GetParam();
  TBarcodeWindow& w = P->Window(row.Form);
  OpenWith(Opener(kBarcodeWindows[row.Form]), row.Entry);
  QApplication::clipboard()->clear();
  Click(w.CopyStringButton);

  const QMimeData* mime = QApplication::clipboard()->mimeData();
  ASSERT_NE(mime, nullptr);
  EXPECT_EQ(mime->formats(), QStringList{QStringLiteral("text/plain")});
  const std::string expected =
      std::string(row.Name) == "Message" ? std::string("Edit1") : row.Lines.front().Text;
  EXPECT_EQ(mime->text(), ForOtherPrograms(expected));
  EXPECT_EQ(w.Edit1->selectedText(), w.Edit1->text());
}

// The user clicks into the display, selects all with the keyboard and copies
// with the copy key: the clipboard gets what copy barcode puts there, and
// none of QTextEdit's own formats.
TEST_P(CopyBarcode, CopyKeyInTheDisplayCopiesAsTheButton) {
  const TCopyRow& row = GetParam();
  TBarcodeWindow& w = P->Window(row.Form);
  OpenWith(Opener(kBarcodeWindows[row.Form]), row.Entry);
  QApplication::clipboard()->clear();
  Click(w.CopyBarcodeButton);
  const QMimeData* button = QApplication::clipboard()->mimeData();
  ASSERT_NE(button, nullptr);
  const QStringList formats = button->formats();
  std::vector<QByteArray> data;
  for (const QString& format : formats) data.push_back(button->data(format));

  QApplication::clipboard()->clear();
  QTest::mouseClick(w.Display->viewport(), Qt::LeftButton);
  ASSERT_TRUE(w.Display->hasFocus());
  QTest::keyClick(w.Display, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(w.Display, Qt::Key_C, Qt::ControlModifier);

  const QMimeData* mime = QApplication::clipboard()->mimeData();
  ASSERT_NE(mime, nullptr);
  EXPECT_EQ(mime->formats(), formats);
  EXPECT_FALSE(mime->hasFormat(QStringLiteral("application/vnd.oasis.opendocument.text")));
  for (qsizetype i = 0; i < formats.size(); ++i)
    EXPECT_EQ(mime->data(formats[i]), data[static_cast<std::size_t>(i)])
        << formats[i].toStdString();
  EXPECT_EQ(mime->text(), PlainText(row.Lines)) << "raw text, U+00A0 unchanged";
}

// A part of the Code 128 display (entry: soft hyphen, two spaces, backslash),
// selected with the keyboard and copied with the copy key: each selected
// piece of a line in its line's face and size.
struct TPartRow {
  const char* Name;
  std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> Keys;
  std::vector<TShownLine> Lines;
};

const TPartRow kPartRows[] = {
    {"PlainLine",
     {{Qt::Key_End, Qt::ControlModifier}, {Qt::Key_Home, Qt::ShiftModifier}},
     {{Codes({173, 32, 32, 92}), "Arial", 10}}},
    // start code B and the soft hyphen
    {"StartOfBarcode",
     {{Qt::Key_Home, Qt::ControlModifier},
      {Qt::Key_Right, Qt::ShiftModifier},
      {Qt::Key_Right, Qt::ShiftModifier}},
     {{Codes({162, 173}), FullFace(kFaces128), 44}}},
    // the stop code, the line break and the plain line's soft hyphen
    {"AcrossTheLineBreak",
     {{Qt::Key_Home, Qt::ControlModifier},
      {Qt::Key_End, Qt::NoModifier},
      {Qt::Key_Left, Qt::NoModifier},
      {Qt::Key_Right, Qt::ShiftModifier},
      {Qt::Key_Right, Qt::ShiftModifier},
      {Qt::Key_Right, Qt::ShiftModifier}},
     {{Codes({164}), FullFace(kFaces128), 44}, {Codes({173}), "Arial", 10}}},
};

void PrintTo(const TPartRow& row, std::ostream* os) { *os << row.Name; }

class CopySelection : public WindowsTest, public ::testing::WithParamInterface<TPartRow> {};

TEST_P(CopySelection, CopiesTheSelectedPartLineByLine) {
  const TPartRow& row = GetParam();
  TForm128& w = P->Form128;
  OpenWith(P->Auswahl.Code128, Codes({173, 32, 32, 92}));
  QTest::mouseClick(w.Display->viewport(), Qt::LeftButton);
  ASSERT_TRUE(w.Display->hasFocus());
  for (const auto& [key, modifiers] : row.Keys) QTest::keyClick(w.Display, key, modifiers);
  QApplication::clipboard()->clear();
  QTest::keyClick(w.Display, Qt::Key_C, Qt::ControlModifier);

  const QMimeData* mime = QApplication::clipboard()->mimeData();
  ASSERT_NE(mime, nullptr);
  EXPECT_FALSE(mime->hasFormat(QStringLiteral("application/vnd.oasis.opendocument.text")));
  EXPECT_EQ(mime->text(), PlainText(row.Lines));

  const std::vector<TRtfLine> rtf = ReadRtf(mime->data(QStringLiteral("text/rtf")).toStdString());
  ASSERT_EQ(rtf.size(), row.Lines.size());
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    SCOPED_TRACE("RTF line " + std::to_string(i + 1));
    EXPECT_EQ(rtf[i].Bytes, row.Lines[i].Text);
    EXPECT_EQ(rtf[i].Face, row.Lines[i].Face.toStdString());
    EXPECT_EQ(rtf[i].HalfPoints, 2 * row.Lines[i].PointSize);
    EXPECT_EQ(rtf[i].Charset, row.Lines[i].Face == u"Arial" ? 0 : 2);
  }

  const std::vector<TShownLine> html = ReadHtml(mime->html());
  ASSERT_EQ(html.size(), row.Lines.size());
  for (std::size_t i = 0; i < html.size(); ++i) {
    SCOPED_TRACE("HTML line " + std::to_string(i + 1));
    EXPECT_EQ(html[i].Text, row.Lines[i].Text);
    EXPECT_EQ(html[i].Face, row.Lines[i].Face);
    EXPECT_EQ(html[i].PointSize, row.Lines[i].PointSize);
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, CopySelection, ::testing::ValuesIn(kPartRows),
                         [](const auto& p) { return std::string(p.param.Name); });

// The display has no context menu, so the copy key is its only copy besides
// the button: a right click opens nothing.
TEST_F(WindowsTest, DisplayOpensNoContextMenu) {
  OpenWith(P->Auswahl.Code128, "12A");
  QTextEdit& display = *P->Form128.Display;
  const QPoint at = display.viewport()->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, display.viewport()->mapToGlobal(at));
  QApplication::sendEvent(display.viewport(), &event);
  Settle();
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// An empty display or string field copies nothing: the clipboard keeps its
// text.
TEST_F(WindowsTest, CopyingNothingKeepsTheClipboard) {
  TForm128& w = P->Form128;
  OpenWith(P->Auswahl.Code128, "12A");
  Click(w.c128c);
  ASSERT_EQ(w.Edit1->text(), u"");
  ASSERT_FALSE(ShownLines(*w.Display).empty());
  QApplication::clipboard()->setText(QStringLiteral("kept"));
  Click(w.CopyStringButton);
  EXPECT_EQ(QApplication::clipboard()->text(), u"kept") << "empty string field";

  // Code 39 refuses lower case with an empty display.
  OpenWith(P->Auswahl.code39, "abc");
  ASSERT_TRUE(ShownLines(*P->Form39.Display).empty());
  Click(P->Form39.CopyBarcodeButton);
  EXPECT_EQ(QApplication::clipboard()->text(), u"kept") << "empty display";
  EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("text/rtf")));
}

INSTANTIATE_TEST_SUITE_P(Windows, CopyBarcode, ::testing::ValuesIn(kCopyRows),
                         [](const auto& p) { return std::string(p.param.Name); });

}  // namespace
