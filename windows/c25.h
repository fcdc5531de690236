// The Interleaved 2 of 5 window Form2of5: the frame, the check-digit button
// and the Post Code box.
#pragma once

#include "barcode_window.h"

class QCheckBox;
class QLabel;

class TForm2of5 : public TBarcodeWindow {
 public:
  explicit TForm2of5(TAuswahl& auswahl);

  void Button2Click();  // check digit
  void Button3Click();  // copy barcode
  void Button4Click();  // copy string
  void PostFontClick();

  QLabel* const Label1;
  QLabel* const Label2;
  QLabel* const Label3;
  QPushButton* const Button2;
  QPushButton* const Button4;
  QTextEdit* const Edit25;
  QCheckBox* const PostFont;
  QPushButton* const Button3;

 protected:
  void Encode(std::string_view entry, bool demo, TEncodeOutcome& out) override;
};
