// A two-dimensional symbol as the text that the matrix faces ("Matrix",
// "DemoMatrix") draw: each cell of 2 x 4 modules one character, the
// Braille pattern U+2800 + its dots (charmap::kMatrixDotBits), rows of
// cells joined by LF (none after the last). The quiet zone is part of the
// text, in blank cells (U+2800, which no text engine takes for white space);
// where the symbol with its quiet zone is not a whole number of cells wide
// or high, the last column or row of cells is filled with light modules.
#pragma once

#include <string>

#include "encoding/matrix.h"
#include "encoding/outcome.h"

// Characters of zero advance that the faces draw over the cells (the Swiss
// cross): code FirstCode + k before cell Column of cell row FirstRow + k,
// for k below Rows.
struct TMatrixMarks {
  int FirstRow = 0;
  int Rows = 0;
  int Column = 0;
  int FirstCode = 0;
};

// The text, UTF-8, in `out` (replaced).
void MatrixText(const TMatrix& matrix, int quiet, std::string& out, const TMatrixMarks& marks = {});

// A barcode outcome of the symbol: its text with `quiet` modules of quiet
// zone, and its rows and columns.
void SetMatrixOutcome(const TMatrix& matrix, int quiet, TEncodeOutcome& out,
                      const TMatrixMarks& marks = {});
