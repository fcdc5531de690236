// The Code 128 window Form128: the frame and the four variant radio buttons.
#pragma once

#include "encoding/c128.h"
#include "windows/barcode_window.h"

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

  // The frame's copy buttons and their handlers, under this window's names:
  // Button2 copies the barcode (Button2Click), Button3 the string (Button3Click).
  static constexpr auto Button2Click = &TBarcodeWindow::CopyBarcode;
  static constexpr auto Button3Click = &TBarcodeWindow::CopyString;

  QRadioButton* const c128a;
  QRadioButton* const c128b;
  QRadioButton* const c128c;
  QRadioButton* const c128ean;

 protected:
  TSymbologyOptions WindowOptions() const override;

 private:
  void UpdateTabStops();
};
