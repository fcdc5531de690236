// The program's five windows, created in this order at start: the selection
// window first, which makes it the main window, then the four barcode
// windows, hidden. kBarcodeWindows lists the barcode windows with the button
// of the selection window that opens each.
#pragma once

#include <QRect>
#include <array>

#include "windows/Ean.h"
#include "windows/c128.h"
#include "windows/c25.h"
#include "windows/c39.h"
#include "windows/selection.h"
#include "windows/weitere.h"

struct TProgram {
  TProgram();

  // Shows the main window, activated, with the focus in the entry field.
  void Start();

  // The barcode window of a form.
  TBarcodeWindow& Window(TBarcodeForm form);

  TAuswahl Auswahl;
  TForm39 Form39{Auswahl};
  TForm2of5 Form2of5{Auswahl};
  TForm128 Form128{Auswahl};
  TFormEan FormEan{Auswahl};
  // The window of the other codes, opened by the selection window's own
  // button, not a symbology button.
  TFormWeitere FormWeitere{Auswahl};
};

// A barcode window and the selection window's button that opens it.
struct TBarcodeWindowEntry {
  TBarcodeForm Form;
  const char* WindowName;
  TBarcodeWindow& (*Window)(TProgram&);
  // The button: its name, caption, hint, place, member and click handler.
  const char* ButtonName;
  const char16_t* Caption;
  const char16_t* Hint;
  QRect Geometry;
  QPushButton* const TAuswahl::*Button;
  void (TAuswahl::*Click)();
};

// In the selection window's tab order, indexed by TBarcodeForm.
inline constexpr std::array<TBarcodeWindowEntry, kBarcodeForms> kBarcodeWindows{{
    {bf39,
     "Form39",
     [](TProgram& p) -> TBarcodeWindow& { return p.Form39; },
     "code39",
     u"Code &39",
     u"Nur Zahlen von 0-9, A-Z, - .$/+%",
     {8, 104, 161, 25},
     &TAuswahl::code39,
     &TAuswahl::code39Click},
    {bf2of5,
     "Form2of5",
     [](TProgram& p) -> TBarcodeWindow& { return p.Form2of5; },
     "code25",
     u"Code &2/5 Interleaved",
     u"Nur Zahlen von 0-9 verwenden",
     {8, 136, 161, 25},
     &TAuswahl::code25,
     &TAuswahl::code25Click},
    {bf128,
     "Form128",
     [](TProgram& p) -> TBarcodeWindow& { return p.Form128; },
     "Code128",
     u"Code &128",
     u"Kompl. ASCII-Zeichensatz darstellbar",
     {176, 104, 161, 25},
     &TAuswahl::Code128,
     &TAuswahl::Code128Click},
    {bfEan,
     "FormEan",
     [](TProgram& p) -> TBarcodeWindow& { return p.FormEan; },
     "Button1",
     u"Code &EAN/UPCA",
     u"Nur Zahlen von 0 - 9 verwenden",
     {176, 136, 161, 25},
     &TAuswahl::Button1,
     &TAuswahl::Button1Click},
}};

static_assert([] {
  for (std::size_t i = 0; i < kBarcodeWindows.size(); ++i)
    if (kBarcodeWindows[i].Form != TBarcodeForm(i)) return false;
  return true;
}());
