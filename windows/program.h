// The program's five windows, created in this order at start: the selection
// window first, which makes it the main window, then the four barcode
// windows, hidden.
#pragma once

#include "Ean.h"
#include "c128.h"
#include "c25.h"
#include "c39.h"
#include "selection.h"

struct TProgram {
  TProgram();

  // Shows the main window, activated, with the focus in the entry field.
  void Start();

  TAuswahl Auswahl;
  TForm39 Form39{Auswahl};
  TForm2of5 Form2of5{Auswahl};
  TForm128 Form128{Auswahl};
  TFormEan FormEan{Auswahl};
};
