// The barcode faces that the program ships (fonts/faces.py), loaded at start.
#pragma once

// Adds the faces from share/fonts/truetype/barfont/ beside the executable's
// bin/ folder (build tree and install alike) to the application's font
// database. Warns once on standard error for each face that is missing.
// Returns the number of faces loaded.
int LoadBarcodeFonts();
// The same for the matrix faces of the two-dimensional symbols
// (kMatrixFaces): how many of their fonts are usable.
int LoadMatrixFonts();
