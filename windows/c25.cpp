#include "windows/c25.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "encoding/c25.h"
#include "encoding/symbology.h"
#include "windows/selection.h"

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
      Label1(MakeControl<QLabel>(
          QStringLiteral("Wenn die umzuwandelnde Zahl eine ungerade Anzahl von Stellen hat"),
          {8, 8, 330, 13}, "Label1", this)),
      Label2(MakeControl<QLabel>(QStringLiteral("so wird eine 0 angehängt"), {8, 24, 119, 13},
                                 "Label2", this)),
      Label3(MakeControl<QLabel>(QStringLiteral("Wollen Sie die Prüfziffer, so klicken Sie hier :"),
                                 {8, 40, 210, 13}, "Label3", this)),
      Button2(MakeControl<QPushButton>(QStringLiteral("&Prüfziffer"), {232, 40, 75, 19}, "Button2",
                                       this)),
      PostFont(MakeControl<QCheckBox>(QStringLiteral("Post Code"), {8, 216, 105, 17}, "PostFont",
                                      this)) {
  WidenToText({Label1, Label2, Label3, PostFont});

  SetTabOrder({Button1, Display, Button2, CopyBarcodeButton, Edit1, CopyStringButton, PostFont});

  connect(Button2, &QPushButton::clicked, this, &TForm2of5::Button2Click);
  connect(PostFont, &QCheckBox::clicked, this, &TForm2of5::PostFontClick);
}

TSymbologyOptions TForm2of5::WindowOptions() const {
  return {.Symbology = TSymbology::Interleaved2of5, .Post = PostFont->isChecked()};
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

void TForm2of5::PostFontClick() { Reencode(); }
