#include "windows/program.h"

#include "windows/x11_text_targets.h"

TProgram::TProgram() {
  for (const TBarcodeWindowEntry& entry : kBarcodeWindows)
    Auswahl.SetBarcodeWindow(entry.Form, &entry.Window(*this));
  Auswahl.SetWeitereWindow(&FormWeitere);
  ServeCp1252TextTargets();
}

TBarcodeWindow& TProgram::Window(TBarcodeForm form) { return kBarcodeWindows[form].Window(*this); }

void TProgram::Start() { Auswahl.Open(); }
