// The Code 39 window Form39: the frame alone.
#pragma once

#include "barcode_window.h"

class TForm39 : public TBarcodeWindow {
 public:
  explicit TForm39(TAuswahl& auswahl);

  void Button2Click();  // copy barcode
  void Button3Click();  // copy string

  QTextEdit* const Edit39;
  QPushButton* const Button2;
  QPushButton* const Button3;

 protected:
  void Encode(std::string_view entry, bool demo, TEncodeOutcome& out) override;
};
