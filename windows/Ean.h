// The EAN and UPC window FormEan: the frame with a centred display and three
// labels naming the lengths.
#pragma once

#include "barcode_window.h"

class QLabel;

class TFormEan : public TBarcodeWindow {
 public:
  explicit TFormEan(TAuswahl& auswahl);

  void Button2Click();  // copy barcode
  void Button3Click();  // copy string

  QLabel* const Label1;
  QLabel* const Label2;
  QLabel* const Label3;
  QPushButton* const Button3;
  QTextEdit* const EditEan;
  QPushButton* const Button2;

 protected:
  void Encode(std::string_view entry, bool demo, TEncodeOutcome& out) override;
};
