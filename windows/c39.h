// The Code 39 window Form39: the frame alone.
#pragma once

#include "windows/barcode_window.h"

class TForm39 : public TBarcodeWindow {
 public:
  explicit TForm39(TAuswahl& auswahl);

  // The frame's copy buttons and their handlers, under this window's names:
  // Button2 copies the barcode (Button2Click), Button3 the string (Button3Click).
  static constexpr auto Button2Click = &TBarcodeWindow::CopyBarcode;
  static constexpr auto Button3Click = &TBarcodeWindow::CopyString;

 protected:
  TSymbologyOptions WindowOptions() const override;
};
