#include "windows/program.h"

TProgram::TProgram() {
  for (const TBarcodeWindowEntry& entry : kBarcodeWindows)
    Auswahl.SetBarcodeWindow(entry.Form, &entry.Window(*this));
}

TBarcodeWindow& TProgram::Window(TBarcodeForm form) { return kBarcodeWindows[form].Window(*this); }

void TProgram::Start() { Auswahl.Open(); }
