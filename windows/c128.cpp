#include "windows/c128.h"

#include <QLineEdit>
#include <QRadioButton>

#include "encoding/symbology.h"

namespace {

const TFrameLayout kLayout{
    .Caption = u"Code 128",
    .Client = {388, 215},
    .Back = {56, 184, 97, 25},
    .Display = {8, 96, 369, 73},
    .DisplayName = "Edit128",
    .StringField = {16, 56, 169, 21},
    .CopyBarcode = {224, 184, 97, 25},
    .CopyBarcodeName = "Button2",
    .CopyString = {208, 55, 97, 22},
    .CopyStringName = "Button3",
};

}  // namespace

TForm128::TForm128(TAuswahl& auswahl)
    : TBarcodeWindow(auswahl, kLayout),
      // Siblings on the window, no frame: they exclude each other by parent.
      c128a(
          MakeControl<QRadioButton>(QStringLiteral("Code 128 A"), {8, 24, 81, 17}, "c128a", this)),
      c128b(MakeControl<QRadioButton>(QStringLiteral("Code 128 B"), {104, 24, 81, 17}, "c128b",
                                      this)),
      c128c(MakeControl<QRadioButton>(QStringLiteral("Code 128 C"), {200, 24, 89, 17}, "c128c",
                                      this)),
      c128ean(
          MakeControl<QRadioButton>(QStringLiteral("EAN128"), {304, 24, 65, 17}, "c128ean", this)) {
  c128b->setChecked(true);
  UpdateTabStops();

  SetTabOrder(
      {Button1, Display, c128a, c128b, c128c, CopyBarcodeButton, Edit1, CopyStringButton, c128ean});

  for (QRadioButton* radio : {c128a, c128b, c128c, c128ean})
    connect(radio, &QRadioButton::toggled, this, &TForm128::UpdateTabStops);
  // Only a radio button that becomes checked re-encodes; clicking the
  // variant in force changes nothing.
  connect(c128a, &QRadioButton::toggled, this, [this](bool on) {
    if (on) c128aClick();
  });
  connect(c128b, &QRadioButton::toggled, this, [this](bool on) {
    if (on) c128bClick();
  });
  connect(c128c, &QRadioButton::toggled, this, [this](bool on) {
    if (on) c128cClick();
  });
  connect(c128ean, &QRadioButton::toggled, this, [this](bool on) {
    if (on) c128eanClick();
  });
}

// Tab reaches the group at its checked button; the arrow keys move within it.
void TForm128::UpdateTabStops() {
  for (QRadioButton* radio : {c128a, c128b, c128c, c128ean})
    radio->setFocusPolicy(radio->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

TCode128Variant TForm128::Variant() const {
  if (c128a->isChecked()) return cvA;
  if (c128c->isChecked()) return cvC;
  if (c128ean->isChecked()) return cvEan128;
  return cvB;
}

TSymbologyOptions TForm128::WindowOptions() const {
  constexpr TSymbology kOfVariant[] = {TSymbology::Code128A, TSymbology::Code128B,
                                       TSymbology::Code128C, TSymbology::Ean128};
  static_assert(std::size(kOfVariant) == cvEan128 + 1);
  return {.Symbology = kOfVariant[Variant()]};
}

void TForm128::c128aClick() { Reencode(); }
void TForm128::c128bClick() { Reencode(); }
void TForm128::c128cClick() { Reencode(); }
void TForm128::c128eanClick() { Reencode(); }
