#include "windows/c39.h"

#include <QLineEdit>

#include "encoding/symbology.h"

namespace {

const TFrameLayout kLayout{
    .Caption = u"Code 39",
    .Client = {348, 215},
    .Back = {32, 176, 97, 25},
    .Display = {8, 88, 329, 73},
    .DisplayName = "Edit39",
    .StringField = {8, 48, 185, 21},
    .CopyBarcode = {184, 176, 97, 25},
    .CopyBarcodeName = "Button2",
    .CopyString = {216, 48, 89, 22},
    .CopyStringName = "Button3",
};

}  // namespace

TForm39::TForm39(TAuswahl& auswahl) : TBarcodeWindow(auswahl, kLayout) {
  SetTabOrder({Button1, Display, CopyBarcodeButton, Edit1, CopyStringButton});
}

TSymbologyOptions TForm39::WindowOptions() const { return {.Symbology = TSymbology::Code39}; }
