#include "barcode_fonts.h"

int LoadBarcodeFonts() { return 0; }
