// The Code 128 window Form128: the frame and the four variant radio buttons.
#pragma once

#include "barcode_window.h"
#include "encoding/c128.h"

class QRadioButton;

class TForm128 : public TBarcodeWindow {
 public:
  explicit TForm128(TAuswahl& auswahl);

  // The variant of the checked radio button.
  TCode128Variant Variant() const;

  void c128aClick();
  void c128bClick();
  void c128cClick();
  void c128eanClick();
  void Button2Click();  // copy barcode
  void Button3Click();  // copy string

  QRadioButton* const c128a;
  QRadioButton* const c128b;
  QRadioButton* const c128c;
  QRadioButton* const c128ean;
  QPushButton* const Button3;
  QTextEdit* const Edit128;
  QPushButton* const Button2;

 protected:
  void Encode(std::string_view entry, bool demo, TEncodeOutcome& out) override;

 private:
  void UpdateTabStops();
};
