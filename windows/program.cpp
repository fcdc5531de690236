#include "program.h"

TProgram::TProgram() { Auswahl.SetBarcodeWindows(&Form39, &Form2of5, &Form128, &FormEan); }

void TProgram::Start() { Auswahl.Open(); }
