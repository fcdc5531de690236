// The window of the other codes: its list from the registry, the options a
// row takes, the fields of a row of several, the encoding as every caller
// but the Parts' windows has it, and what it remembers between runs.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QSettings>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "encoding/epc_qr.h"
#include "encoding/payload_fields.h"
#include "encoding/securpharm.h"
#include "encoding/swiss_qr.h"
#include "tests/payload_rows.h"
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

  // Types each field (UTF-8) into its input, as a user does: a click into
  // it, its text replaced.
  void TypeFields(TFormWeitere& w, const std::vector<std::string>& fields) {
    const TFormWeitere::TFieldPane* pane = w.FieldPane();
    ASSERT_NE(pane, nullptr);
    ASSERT_LE(fields.size(), pane->Inputs.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
      QLineEdit* input = pane->Inputs[i];
      TypeOver(input, QString::fromStdString(fields[i]));
      EXPECT_EQ(input->text().toStdString(), fields[i]) << "field " << i + 1;
    }
    Settle();
  }
};

// The controls of the window a user sees, by their access keys.
std::multimap<int, QString> VisibleAccessKeys(const QWidget& window) {
  std::multimap<int, QString> keys;
  for (const QWidget* child : window.findChildren<QWidget*>()) {
    if (!child->isVisibleTo(&window)) continue;
    QString text;
    if (auto* button = qobject_cast<const QAbstractButton*>(child)) text = button->text();
    if (auto* label = qobject_cast<const QLabel*>(child); label && label->buddy())
      text = label->text();
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (!key.isEmpty()) keys.emplace(key[0].toCombined(), text);
  }
  return keys;
}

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

// A list of values shows them in German where they have German names, and
// the encoder and the settings get the value itself.
TEST_F(WeitereTest, AValuedOptionShowsItsGermanValuesAndEncodesWithTheValue) {
  TFormWeitere& w = Open(TSymbology::DataMatrix, "Barfont");
  QComboBox& shape = *w.Valued[voShape].List;
  EXPECT_EQ(ToCp1252(w.Valued[voShape].Label->text()), "F&orm :");
  ASSERT_EQ(shape.currentText(), u"quadratisch");
  shape.setFocus();
  QTest::keyClick(&shape, Qt::Key_Down);  // rechteckig
  Settle();
  EXPECT_EQ(shape.currentText(), u"rechteckig");
  // the other lists with German names likewise, each item's data the value
  const struct {
    TValuedOption Option;
    std::vector<std::pair<std::string, std::string>> Items;  // shown, value
  } lists[] = {
      {voCross, {{"mit", "swiss"}, {"ohne", "none"}}},
      {voEci, {{"26", "26"}, {"ohne", "none"}}},
      {voBearers, {{"oben-unten", "top-bottom"}, {"Rahmen", "frame"}}},
  };
  for (const auto& list : lists) {
    const QComboBox& box = *w.Valued[list.Option].List;
    ASSERT_EQ(box.count(), static_cast<int>(list.Items.size())) << list.Option;
    for (int i = 0; i < box.count(); ++i) {
      EXPECT_EQ(box.itemText(i).toStdString(), list.Items[i].first) << list.Option;
      EXPECT_EQ(box.itemData(i).toString().toStdString(), list.Items[i].second) << list.Option;
    }
  }
  TSymbologyOptions rect{.Symbology = TSymbology::DataMatrix};
  ASSERT_TRUE(SetValue(rect.Values, voShape, "rect"));
  EXPECT_EQ(w.Shown().BarText, Encode("Barfont", rect).BarText);
  P.reset();
  P = std::make_unique<TProgram>();
  P->Start();
  Settle();
  EXPECT_EQ(P->FormWeitere.Valued[voShape].List->currentText(), u"rechteckig");
}

// Every row as the user chooses it: its controls inside the window, none
// over another, access keys that differ, and a labelled input for each
// field of a row of several, in the field list's order, for it alone.
TEST_F(WeitereTest, EveryRowLaysItsControlsOutApartWithKeysOfTheirOwn) {
  TFormWeitere& w = Open(TSymbology::Code39, "ABC");
  const QSize layout = w.size();
  // From a wide symbol on, which moves the controls aside.
  ASSERT_TRUE(w.ChooseSymbology(TSymbology::Code128));
  OpenWith(P->Auswahl.Weitere, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuv");
  ASSERT_GT(w.width(), layout.width());
  for (const TSymbology symbology : WeitereRows()) {
    const TSymbologyRow& row = RowOf(symbology);
    SCOPED_TRACE(std::string(row.Name));
    ASSERT_TRUE(w.ChooseSymbology(symbology));
    Settle();
    std::vector<const QWidget*> shown;
    for (const QWidget* child : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (child->isVisibleTo(&w)) shown.push_back(child);
    for (const QWidget* a : shown) {
      EXPECT_TRUE(w.rect().contains(a->geometry())) << a->objectName().toStdString();
      for (const QWidget* b : shown)
        if (a < b) {
          EXPECT_FALSE(a->geometry().intersects(b->geometry()))
              << a->objectName().toStdString() << " and " << b->objectName().toStdString();
        }
    }
    const auto keys = VisibleAccessKeys(w);
    for (auto it = keys.begin(); it != keys.end(); ++it)
      EXPECT_EQ(keys.count(it->first), 1u) << it->second.toStdString();

    const TFormWeitere::TFieldPane* pane = w.FieldPane();
    EXPECT_EQ(pane != nullptr, !row.Fields.empty());
    for (const TFormWeitere::TFieldPane& p : w.Panes)
      EXPECT_EQ(p.Area->isVisibleTo(&w), &p == pane);
    // the string field's line under the options
    const int line = std::min(w.Edit1->y(), w.CopyStringButton->y());
    for (const QWidget* control : shown)
      if (control->y() < line) {
        EXPECT_LT(control->geometry().bottom(), line) << control->objectName().toStdString();
      }
    if (!pane) continue;
    ASSERT_EQ(pane->Inputs.size(), FieldCount(row.Fields));
    for (std::size_t i = 0; i < pane->Inputs.size(); ++i) {
      EXPECT_EQ(ToCp1252(pane->Labels[i]->text()), std::string(FieldName(row.Fields, i)) + " :");
      EXPECT_EQ(pane->Labels[i]->buddy(), pane->Inputs[i]);
    }
    EXPECT_GT(pane->Area->y(), w.Demo->geometry().bottom()) << "the fields under the options";
    EXPECT_EQ(pane->Area->x(), w.Edit1->x()) << "the fields aligned with the string field";
  }
  // A short symbol of a row of one entry again: the layout's size.
  ASSERT_TRUE(w.ChooseSymbology(TSymbology::Code39));
  OpenWith(P->Auswahl.Weitere, "ABC");
  EXPECT_EQ(w.size(), layout);
}

// Tab goes from the row's options through its fields to the display; a
// hidden row's inputs are left out.
TEST_F(WeitereTest, TabGoesThroughTheFields) {
  TFormWeitere& w = Open(TSymbology::Gs1DigitalLink, "");
  w.Symbologie->setFocus(Qt::TabFocusReason);
  for (const char* name : {"Demo", "ecc", "gs1dl_1", "gs1dl_2", "EditWeitere"}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), name);
  }
}

// The fields typed into their inputs reach the encoder as the batch command
// takes them: in UTF-8, joined by tabs, the empty ones between kept. The
// selection window's entry plays no part.
TEST_F(WeitereTest, FieldsJoinedByTabsReachTheEncoder) {
  using payload_rows::Tabbed;
  struct TRow {
    TSymbology Symbology;
    std::vector<std::string> Fields;  // UTF-8
    std::string Entry;                // as the batch command takes it
  };
  const TRow rows[] = {
      // an umlaut in the name, typed; an empty remittance text between
      {TSymbology::EpcQr,
       {"Franz Musterm\xC3\xA4nn", "DE71 1102 2033 0123 4567 89", "12,30", "", "BHBLDEHHXXX",
        "RF18 5390 0754 7034", "GDDS"},
       Tabbed({"Franz Musterm\xC3\xA4nn", "DE71 1102 2033 0123 4567 89", "12,30", "",
               "BHBLDEHHXXX", "RF18 5390 0754 7034", "GDDS"})},
      {TSymbology::SecurPharm,
       {"03752864", "12345ABCD", "270600", "12345ABCDEF98765", "GS1"},
       Tabbed({"03752864", "12345ABCD", "270600", "12345ABCDEF98765", "GS1"})},
      {TSymbology::Gs1DigitalLink, {"(01)09520123456788", "https://example.com"},
       Tabbed({"(01)09520123456788", "https://example.com"})},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(std::string(RowOf(row.Symbology).Name));
    TFormWeitere& w = Open(row.Symbology, "ABC");
    TypeFields(w, row.Fields);
    const TEncodeOutcome expected = Encode(row.Entry, {.Symbology = row.Symbology});
    ASSERT_EQ(expected.Kind, eoBarcode) << expected.MessageText;
    ASSERT_EQ(w.Shown().Kind, eoBarcode) << w.Shown().MessageText;
    EXPECT_EQ(w.Shown().BarText, expected.BarText);
    EXPECT_EQ(w.Edit1->text(),
              QString::fromStdString(expected.BarText).replace(u'\n', u' '));
    Click(w.Button1);
  }
  // In Windows-1252 the name would not be UTF-8, and refused.
  EXPECT_EQ(Encode(Tabbed({"Franz Musterm\xE4nn", "DE71110220330123456789"}),
                   {.Symbology = TSymbology::EpcQr})
                .MessageText,
            "Die Eingabe ist kein g\xFCltiges UTF-8");
}

// A field the code refuses is named in the display, in German; the string
// field then holds no string to copy.
TEST_F(WeitereTest, ABadFieldIsNamedInTheWindow) {
  struct TRow {
    TSymbology Symbology;
    std::size_t Field;
    std::string Bad;
    std::string_view Message;  // Windows-1252
  };
  const TRow rows[] = {
      {TSymbology::EpcQr, epIban, "BE73000000001616", "IBAN: Pr\xFC" "fziffer falsch"},
      {TSymbology::EpcQr, epName, "", "Empf\xE4nger: bitte angeben"},
      {TSymbology::SecurPharm, spPzn, "03752865", "PZN: Pr\xFC" "fziffer falsch"},
      {TSymbology::SwissQr, sqName, std::string(71, 'N'), "Empf\xE4nger: maximal 70 Zeichen"},
  };
  const QString held = QStringLiteral("what the clipboard held");
  for (const TRow& row : rows) {
    SCOPED_TRACE(std::string(row.Message));
    TFormWeitere& w = Open(row.Symbology, "");
    // the row's sample first, a symbol
    std::vector<std::string> fields;
    for (const QString& field : QString::fromStdString(std::string(RowOf(row.Symbology).Sample))
                                    .split(QChar(kFieldSeparator)))
      fields.push_back(field.toStdString());
    TypeFields(w, fields);
    ASSERT_EQ(w.Shown().Kind, eoBarcode) << w.Shown().MessageText;
    fields.resize(std::max(fields.size(), row.Field + 1));
    fields[row.Field] = row.Bad;
    TypeFields(w, fields);
    EXPECT_EQ(w.Shown().Kind, eoMessage);
    EXPECT_EQ(ToCp1252(w.Display->toPlainText()), row.Message);
    EXPECT_TRUE(w.Edit1->text().isEmpty());
    QApplication::clipboard()->setText(held);
    Click(w.CopyStringButton);
    EXPECT_EQ(QApplication::clipboard()->text(), held);
    Click(w.Button1);
  }
}

// A field is one line of text: a paste of several lines enters its first;
// a tab (which would shift every field after it), another control
// character or half a surrogate pair is refused whole, with a beep.
TEST_F(WeitereTest, AFieldTakesOneLineWithoutControlCharacters) {
  TFormWeitere& w = Open(TSymbology::EpcQr, "");
  QLineEdit* name = w.FieldPane()->Inputs[epName];
  const struct {
    QString Pasted;
    QString Field;
    int Beeps;
  } rows[] = {
      {QStringLiteral("Red Cross\nof Belgium"), QStringLiteral("Red Cross"), 0},
      {QStringLiteral("Red\tCross"), QString(), 1},
      {QStringLiteral("Red\x85" "Cross"), QString(), 1},
      {QStringLiteral("Red ") + QChar(0xD800), QString(), 1},
      {QString::fromUtf16(u"Stra\u00DFe \U0001F600"), QString::fromUtf16(u"Stra\u00DFe \U0001F600"), 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.Pasted.toStdString());
    name->clear();
    Beeps = 0;
    QApplication::clipboard()->setText(row.Pasted);
    name->setFocus();
    name->paste();
    EXPECT_EQ(name->text(), row.Field);
    EXPECT_EQ(Beeps, row.Beeps);
  }
}

TEST_F(WeitereTest, RemembersTheFieldsOfEachRow) {
  TFormWeitere& w = Open(TSymbology::SecurPharm, "");
  TypeFields(w, {"03752864", "12345ABCD", "270600", "12345ABCDEF98765"});
  ASSERT_TRUE(w.ChooseSymbology(TSymbology::Gs1DigitalLink));
  Settle();
  TypeFields(w, {"(01)09520123456788", "https://example.com"});
  const std::string shown = w.Shown().BarText;
  P.reset();
  P = std::make_unique<TProgram>();
  P->Start();
  Settle();
  TFormWeitere& again = P->FormWeitere;
  EXPECT_EQ(again.Symbology(), TSymbology::Gs1DigitalLink);
  Click(P->Auswahl.Weitere);
  EXPECT_EQ(again.Shown().BarText, shown);
  ASSERT_TRUE(again.ChooseSymbology(TSymbology::SecurPharm));
  Settle();
  const std::vector<QLineEdit*>& inputs = again.FieldPane()->Inputs;
  EXPECT_EQ(inputs[spPzn]->text(), u"03752864");
  EXPECT_EQ(inputs[spSerial]->text(), u"12345ABCDEF98765");
  EXPECT_EQ(inputs[spFormat]->text(), u"");
}

}  // namespace
