// The EAN and UPC window FormEan: the frame with a centred display and three
// labels naming the lengths.
#pragma once

#include "windows/barcode_window.h"

class QLabel;

class TFormEan : public TBarcodeWindow {
 public:
  explicit TFormEan(TAuswahl& auswahl);

  // The frame's copy buttons and their handlers, under this window's names:
  // Button2 copies the barcode (Button2Click), Button3 the string (Button3Click).
  static constexpr auto Button2Click = &TBarcodeWindow::CopyBarcode;
  static constexpr auto Button3Click = &TBarcodeWindow::CopyString;

  QLabel* const Label1;
  QLabel* const Label2;
  QLabel* const Label3;

 protected:
  TSymbologyOptions WindowOptions() const override;
};
