#include "windows/Ean.h"

#include <QLabel>
#include <QLineEdit>

#include "encoding/symbology.h"

namespace {

const TFrameLayout kLayout{
    .Caption = u"FormEan",
    .Client = {352, 249},
    .Back = {40, 216, 89, 25},
    .Display = {8, 104, 337, 105},
    .DisplayName = "EditEan",
    .StringField = {8, 64, 185, 21},
    .CopyBarcode = {192, 216, 97, 25},
    .CopyBarcodeName = "Button2",
    .CopyString = {208, 64, 97, 21},
    .CopyStringName = "Button3",
    .CentredDisplay = true,
};

}  // namespace

TFormEan::TFormEan(TAuswahl& auswahl)
    : TBarcodeWindow(auswahl, kLayout),
      Label1(MakeControl<QLabel>(
          QStringLiteral("Bei EAN 8 geben Sie bitte in der Auswahl 7 Stellen ein"), {8, 8, 256, 13},
          "Label1", this)),
      Label2(MakeControl<QLabel>(
          QStringLiteral("Bei EAN 13 geben Sie bitte in der Auswahl  12 Stellen ein"),
          {8, 24, 271, 13}, "Label2", this)),
      Label3(MakeControl<QLabel>(
          QStringLiteral("Bei UPC A geben Sie bitte in der Auswahl  11 Stellen ein"),
          {8, 40, 266, 13}, "Label3", this)) {
  WidenToText({Label1, Label2, Label3});
  SetTabOrder({Button1, Display, CopyBarcodeButton, Edit1, CopyStringButton});
}

TSymbologyOptions TFormEan::WindowOptions() const { return {.Symbology = TSymbology::Ean}; }
