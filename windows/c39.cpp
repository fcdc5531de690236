#include "c39.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "encoding/c39.h"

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

TForm39::TForm39(TAuswahl& auswahl)
    : TBarcodeWindow(auswahl, kLayout),
      Edit39(Display),
      Button2(CopyBarcodeButton),
      Button3(CopyStringButton) {
  SetTabOrder({Button1, Edit39, Button2, Edit1, Button3});
  connect(Button2, &QPushButton::clicked, this, &TForm39::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TForm39::Button3Click);
}

void TForm39::Encode(std::string_view entry, bool demo, TEncodeOutcome& out) {
  Encode39(entry, demo, out);
}

void TForm39::Button2Click() { CopyBarcode(); }
void TForm39::Button3Click() { CopyString(); }
