#include "c25.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "encoding/c25.h"
#include "selection.h"

namespace {

const TFrameLayout kLayout{
    .Caption = u"2/5 Interleaved",
    .Client = {347, 277},
    .Back = {48, 240, 89, 25},
    .Display = {8, 112, 329, 97},
    .DisplayName = "Edit25",
    .StringField = {8, 72, 185, 21},
    .CopyBarcode = {184, 240, 97, 25},
    .CopyBarcodeName = "Button3",
    .CopyString = {208, 72, 89, 22},
    .CopyStringName = "Button4",
};

}  // namespace

TForm2of5::TForm2of5(TAuswahl& auswahl)
    : TBarcodeWindow(auswahl, kLayout),
      Label1(MakeLabel(
          QStringLiteral("Wenn die umzuwandelnde Zahl eine ungerade Anzahl von Stellen hat"),
          {8, 8, 330, 13}, "Label1", this)),
      Label2(
          MakeLabel(QStringLiteral("so wird eine 0 angehängt"), {8, 24, 119, 13}, "Label2", this)),
      Label3(MakeLabel(QStringLiteral("Wollen Sie die Prüfziffer, so klicken Sie hier :"),
                       {8, 40, 210, 13}, "Label3", this)),
      Button2(new QPushButton(QStringLiteral("&Prüfziffer"), this)),
      Button4(CopyStringButton),
      Edit25(Display),
      PostFont(new QCheckBox(QStringLiteral("Post Code"), this)),
      Button3(CopyBarcodeButton) {
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setGeometry(232, 40, 75, 19);
  Button2->setAutoDefault(true);
  PostFont->setObjectName(QStringLiteral("PostFont"));
  PostFont->setGeometry(8, 216, 105, 17);
  WidenToText({Label1, Label2, Label3, PostFont});

  SetTabOrder({Button1, Edit25, Button2, Button3, Edit1, Button4, PostFont});

  connect(Button2, &QPushButton::clicked, this, &TForm2of5::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TForm2of5::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TForm2of5::Button4Click);
  connect(PostFont, &QCheckBox::clicked, this, &TForm2of5::PostFontClick);
}

void TForm2of5::Encode(std::string_view entry, bool demo, TEncodeOutcome& out) {
  Encode2of5(entry, demo, PostFont->isChecked(), out);
}

void TForm2of5::Button2Click() {
  const TCheckDigitResult result = CheckDigit2of5(Auswahl.EntryText());
  switch (result.What) {
    case TCheckDigitResult::cdNoChange:
      break;
    case TCheckDigitResult::cdConvertError:
      ShowConvertError(result.BadChar);
      break;
    case TCheckDigitResult::cdNewEntry:
      Auswahl.SetEntryText(result.NewEntry);
      Reencode();
      break;
  }
}

void TForm2of5::Button3Click() { CopyBarcode(); }
void TForm2of5::Button4Click() { CopyString(); }
void TForm2of5::PostFontClick() { Reencode(); }
