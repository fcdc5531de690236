// The Interleaved 2 of 5 window Form2of5: the frame, the check-digit button
// and the Post Code box.
#pragma once

#include "windows/barcode_window.h"

class QCheckBox;
class QLabel;

class TForm2of5 : public TBarcodeWindow {
 public:
  explicit TForm2of5(TAuswahl& auswahl);

  void Button2Click();  // check digit
  void PostFontClick();

  // The frame's copy buttons and their handlers, under this window's names:
  // Button3 copies the barcode (Button3Click), Button4 the string (Button4Click).
  static constexpr auto Button3Click = &TBarcodeWindow::CopyBarcode;
  static constexpr auto Button4Click = &TBarcodeWindow::CopyString;

  QLabel* const Label1;
  QLabel* const Label2;
  QLabel* const Label3;
  QPushButton* const Button2;
  QCheckBox* const PostFont;

 protected:
  TSymbologyOptions WindowOptions() const override;
};
