// The five windows as laid out: every control's name, kind, place, size,
// caption, hint and first state; the title bars; the displays' settings.
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include "tests/windows_fixture.h"

namespace {

struct TControlRow {
  const char* Window;
  const char* Name;
  const char* Kind;  // Qt class
  QRect Geometry;    // labels and check boxes: at least this wide
  const char16_t* Caption;
  const char16_t* Hint = u"";
};

// Captions exactly, with their access keys and doubled spaces.
const TControlRow kControls[] = {
    {"Auswahl", "Label2", "QLabel", {8, 16, 130, 19}, u"Daten eingeben :"},
    {"Auswahl", "BcTxt", "QLineEdit", {64, 40, 209, 24}, u"2222223"},
    {"Auswahl", "Label1", "QLabel", {8, 80, 242, 19}, u"Wählen Sie einen Barcode aus :"},
    {"Auswahl",
     "code39",
     "QPushButton",
     {8, 104, 161, 25},
     u"Code &39",
     u"Nur Zahlen von 0-9, A-Z, - .$/+%"},
    {"Auswahl",
     "Code128",
     "QPushButton",
     {176, 104, 161, 25},
     u"Code &128",
     u"Kompl. ASCII-Zeichensatz darstellbar"},
    {"Auswahl",
     "code25",
     "QPushButton",
     {8, 136, 161, 25},
     u"Code &2/5 Interleaved",
     u"Nur Zahlen von 0-9 verwenden"},
    {"Auswahl",
     "Button1",
     "QPushButton",
     {176, 136, 161, 25},
     u"Code &EAN/UPCA",
     u"Nur Zahlen von 0 - 9 verwenden"},
    {"Auswahl", "break", "QPushButton", {125, 168, 96, 25}, u"&Ende"},
    {"Auswahl",
     "DemoFonts",
     "QCheckBox",
     {32, 208, 289, 17},
     u"Ich benutze die Demo Fonts des Font Packs zum testen"},
    {"Auswahl", "Label3", "QLabel", {8, 240, 259, 13}, nullptr},
    {"Auswahl",
     "Weitere",
     "QPushButton",
     {229, 168, 108, 25},
     u"&Weitere Codes",
     u"UPC-E, ISBN, Codabar, Code 39 Full ASCII, EAN mit Add-on und weitere"},

    {"Form39", "Button1", "QPushButton", {32, 176, 97, 25}, u"&Zurück"},
    {"Form39", "Edit39", "QTextEdit", {8, 88, 329, 73}, nullptr},
    {"Form39", "Button2", "QPushButton", {184, 176, 97, 25}, u"&Barcode kopieren"},
    {"Form39", "Edit1", "QLineEdit", {8, 48, 185, 21}, u"Edit1"},
    {"Form39", "Button3", "QPushButton", {216, 48, 89, 22}, u"&String kopieren"},

    {"Form2of5",
     "Label1",
     "QLabel",
     {8, 8, 330, 13},
     u"Wenn die umzuwandelnde Zahl eine ungerade Anzahl von Stellen hat"},
    {"Form2of5", "Label2", "QLabel", {8, 24, 119, 13}, u"so wird eine 0 angehängt"},
    {"Form2of5",
     "Label3",
     "QLabel",
     {8, 40, 210, 13},
     u"Wollen Sie die Prüfziffer, so klicken Sie hier :"},
    {"Form2of5", "Button2", "QPushButton", {232, 40, 75, 19}, u"&Prüfziffer"},
    {"Form2of5", "Edit1", "QLineEdit", {8, 72, 185, 21}, u"Edit1"},
    {"Form2of5", "Button4", "QPushButton", {208, 72, 89, 22}, u"&String kopieren"},
    {"Form2of5", "Edit25", "QTextEdit", {8, 112, 329, 97}, nullptr},
    {"Form2of5", "PostFont", "QCheckBox", {8, 216, 105, 17}, u"Post Code"},
    {"Form2of5", "Button1", "QPushButton", {48, 240, 89, 25}, u"&Zurück"},
    {"Form2of5", "Button3", "QPushButton", {184, 240, 97, 25}, u"&Barcode kopieren"},

    {"Form128", "c128a", "QRadioButton", {8, 24, 81, 17}, u"Code 128 A"},
    {"Form128", "c128b", "QRadioButton", {104, 24, 81, 17}, u"Code 128 B"},
    {"Form128", "c128c", "QRadioButton", {200, 24, 89, 17}, u"Code 128 C"},
    {"Form128", "c128ean", "QRadioButton", {304, 24, 65, 17}, u"EAN128"},
    {"Form128", "Edit1", "QLineEdit", {16, 56, 169, 21}, u"Edit1"},
    {"Form128", "Button3", "QPushButton", {208, 55, 97, 22}, u"&String kopieren"},
    {"Form128", "Edit128", "QTextEdit", {8, 96, 369, 73}, nullptr},
    {"Form128", "Button1", "QPushButton", {56, 184, 97, 25}, u"&Zurück"},
    {"Form128", "Button2", "QPushButton", {224, 184, 97, 25}, u"&Barcode kopieren"},

    {"FormEan",
     "Label1",
     "QLabel",
     {8, 8, 256, 13},
     u"Bei EAN 8 geben Sie bitte in der Auswahl 7 Stellen ein"},
    {"FormEan",
     "Label2",
     "QLabel",
     {8, 24, 271, 13},
     u"Bei EAN 13 geben Sie bitte in der Auswahl  12 Stellen ein"},
    {"FormEan",
     "Label3",
     "QLabel",
     {8, 40, 266, 13},
     u"Bei UPC A geben Sie bitte in der Auswahl  11 Stellen ein"},
    {"FormEan", "Edit1", "QLineEdit", {8, 64, 185, 21}, u"Edit1"},
    {"FormEan", "Button3", "QPushButton", {208, 64, 97, 21}, u"&String kopieren"},
    {"FormEan", "EditEan", "QTextEdit", {8, 104, 337, 105}, nullptr},
    {"FormEan", "Button1", "QPushButton", {40, 216, 89, 25}, u"&Zurück"},
    {"FormEan", "Button2", "QPushButton", {192, 216, 97, 25}, u"&Barcode kopieren"},

    {"FormWeitere", "LabelArt", "QLabel", {8, 10, 41, 13}, u"&Art :"},
    {"FormWeitere", "Symbologie", "QComboBox", {56, 6, 225, 22}, nullptr},
    {"FormWeitere", "Hilfe", "QLabel", {8, 34, 401, 13}, nullptr},
    {"FormWeitere", "Demo", "QCheckBox", {8, 52, 97, 17}, u"Demo &Fonts"},
    {"FormWeitere", "Post", "QCheckBox", {112, 52, 89, 17}, u"Post Code"},
    {"FormWeitere", "CheckDigit", "QCheckBox", {208, 52, 89, 17}, u"&Prüfziffer"},
    {"FormWeitere", "Edit1", "QLineEdit", {8, 76, 273, 21}, u"Edit1"},
    {"FormWeitere", "Button3", "QPushButton", {288, 75, 97, 22}, u"&String kopieren"},
    {"FormWeitere", "EditWeitere", "QTextEdit", {8, 104, 401, 129}, nullptr},
    {"FormWeitere", "Button1", "QPushButton", {8, 240, 89, 25}, u"&Zurück"},
    {"FormWeitere", "Button2", "QPushButton", {104, 240, 97, 25}, u"&Barcode kopieren"},
    {"FormWeitere", "Speichern", "QPushButton", {208, 240, 97, 25}, u"Spei&chern …",
     u"Als PNG, SVG oder PDF speichern (Strg+S)"},
    {"FormWeitere", "Drucken", "QPushButton", {312, 240, 97, 25}, u"&Drucken …",
     u"In Nenngröße drucken (Strg+P)"},
    {"FormWeitere", "LabelModul", "QLabel", {8, 278, 97, 13}, u"&Modulbreite (mm) :"},
    {"FormWeitere", "Modul", "QDoubleSpinBox", {112, 274, 73, 21}, nullptr,
     u"Breite des schmalsten Strichs beim Speichern und Drucken"},
    {"FormWeitere", "BildKopieren", "QPushButton", {312, 272, 97, 25}, u"Bild &kopieren",
     u"Als Bild kopieren (Strg+Umschalt+C)"},
};

QWidget& WindowNamed(TProgram& p, std::string_view name) {
  if (name == "FormWeitere") return p.FormWeitere;
  for (const TBarcodeWindowEntry& entry : kBarcodeWindows)
    if (name == entry.WindowName) return entry.Window(p);
  return p.Auswahl;
}

QString CaptionOf(const QWidget& control) {
  if (auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
  if (auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
  if (auto* edit = qobject_cast<const QLineEdit*>(&control)) return edit->text();
  return {};
}

TEST_F(WindowsTest, EveryControlIsWhereItsWindowPutsIt) {
  for (const TControlRow& row : kControls) {
    SCOPED_TRACE(std::string(row.Window) + "." + row.Name);
    QWidget& window = WindowNamed(*P, row.Window);
    const auto found =
        window.findChildren<QWidget*>(QLatin1StringView(row.Name), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(found.size(), 1);
    const QWidget& control = *found.front();
    EXPECT_STREQ(control.metaObject()->className(), row.Kind);
    // Labels and check boxes are widened to their text in the machine's face.
    const bool widened =
        qobject_cast<const QLabel*>(&control) || qobject_cast<const QCheckBox*>(&control);
    EXPECT_EQ(control.pos(), row.Geometry.topLeft());
    EXPECT_EQ(control.height(), row.Geometry.height());
    if (widened) {
      EXPECT_GE(control.width(), row.Geometry.width());
    } else {
      EXPECT_EQ(control.width(), row.Geometry.width());
    }
    if (row.Caption) {
      EXPECT_EQ(CaptionOf(control), QString::fromUtf16(row.Caption));
    }
    EXPECT_EQ(control.toolTip(), QString::fromUtf16(row.Hint));
  }
  EXPECT_TRUE(P->Auswahl.Label3->text().endsWith(u"Version: 01.12.2003"));

  // Every focusable or visible control of a window is in the table.
  for (const char* name : {"Auswahl", "Form39", "Form2of5", "Form128", "FormEan", "FormWeitere"}) {
    const auto children = WindowNamed(*P, name).findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // and the valued options' labels and controls, two for each, and a
    // pane for each row of several fields
    const auto listed =
        std::count_if(std::begin(kControls), std::end(kControls),
                      [&](const TControlRow& r) { return r.Window == std::string_view(name); }) +
        (std::string_view(name) == "FormWeitere"
             ? 2 * qsizetype(kValuedOptionCount) + qsizetype(P->FormWeitere.Panes.size())
             : 0);
    EXPECT_EQ(children.size(), listed) << name;
  }
}

TEST_F(WindowsTest, ControlsStartInTheirFirstState) {
  TAuswahl& a = P->Auswahl;
  EXPECT_FALSE(a.DemoFonts->isChecked());
  EXPECT_FALSE(P->Form2of5.PostFont->isChecked());
  EXPECT_FALSE(P->Form128.c128a->isChecked());
  EXPECT_TRUE(P->Form128.c128b->isChecked());
  EXPECT_FALSE(P->Form128.c128c->isChecked());
  EXPECT_FALSE(P->Form128.c128ean->isChecked());
  for (const TBarcodeWindowEntry& entry : kBarcodeWindows) {
    TBarcodeWindow* const w = &entry.Window(*P);
    SCOPED_TRACE(w->windowTitle().toStdString());
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->Edit1->isEnabled());
  }

  // The texts of the selection window: "Arial" 16 pixels bold, 13 pixels; the
  // demo box blue, 11 pixels.
  EXPECT_EQ(a.Label2->font().family(), u"Arial");
  EXPECT_EQ(a.Label2->font().pixelSize(), 16);
  EXPECT_TRUE(a.Label2->font().bold());
  EXPECT_EQ(a.Label1->font().pixelSize(), 16);
  EXPECT_TRUE(a.Label1->font().bold());
  EXPECT_EQ(a.BcTxt->font().family(), u"Arial");
  EXPECT_EQ(a.BcTxt->font().pixelSize(), 13);
  EXPECT_EQ(a.DemoFonts->font().pixelSize(), 11);
  EXPECT_EQ(a.DemoFonts->palette().color(QPalette::WindowText), QColor(Qt::blue));
}

TEST_F(WindowsTest, TitleBarsHaveTheCloseBoxOnlyAndTheProgramsIcon) {
  for (const char* name : {"Auswahl", "Form39", "Form2of5", "Form128", "FormEan", "FormWeitere"}) {
    SCOPED_TRACE(name);
    const QWidget& w = WindowNamed(*P, name);
    const Qt::WindowFlags flags = w.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(w.windowIcon().isNull());
    EXPECT_EQ(w.windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
  }
}

TEST_F(WindowsTest, DisplaysAreReadOnlyFramelessTabStopsOnTheMenuColour) {
  const QColor menu = QApplication::palette("QMenu").color(QPalette::Window);
  for (const TBarcodeWindowEntry& entry : kBarcodeWindows) {
    TBarcodeWindow* const w = &entry.Window(*P);
    SCOPED_TRACE(w->windowTitle().toStdString());
    const QTextEdit& d = *w->Display;
    EXPECT_TRUE(d.isReadOnly());
    EXPECT_EQ(d.frameShape(), QFrame::NoFrame);
    EXPECT_EQ(d.lineWrapMode(), QTextEdit::WidgetWidth);
    EXPECT_EQ(d.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(d.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(d.focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(d.tabChangesFocus());
    const QPalette& p = d.palette();
    EXPECT_EQ(p.color(QPalette::Active, QPalette::Base), menu);
    EXPECT_EQ(p.color(QPalette::Inactive, QPalette::Base), menu);
    // Without the focus the selection is drawn in the background's colours.
    EXPECT_EQ(p.color(QPalette::Inactive, QPalette::Highlight), menu);
    EXPECT_EQ(p.color(QPalette::Inactive, QPalette::HighlightedText),
              p.color(QPalette::Inactive, QPalette::Text));
    EXPECT_NE(p.color(QPalette::Active, QPalette::Highlight), menu);
  }
}

// The displays are read-only: a click into one shows no caret beside the
// symbol, which would stand in it as a bar.
TEST_F(WindowsTest, ClickIntoADisplayShowsNoCaret) {
  OpenWith(P->Auswahl.code39, "ABC");
  QTextEdit& display = *P->Form39.Display;
  const QImage before = display.grab().toImage();
  QTest::mouseClick(display.viewport(), Qt::LeftButton, {}, QPoint(display.width() - 4, 20));
  Settle();
  ASSERT_TRUE(display.hasFocus());
  EXPECT_EQ(display.grab().toImage(), before);
}

}  // namespace
