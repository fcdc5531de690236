#include "encoding/matrix_text.h"

#include "fonts/faces.h"

void MatrixText(const TMatrix& m, int quiet, std::string& out) {
  using namespace charmap;
  const int width = m.Columns + 2 * quiet, height = m.Rows + 2 * quiet;
  const int cellsWide = (width + kMatrixCellColumns - 1) / kMatrixCellColumns;
  const int cellsHigh = (height + kMatrixCellRows - 1) / kMatrixCellRows;
  out.clear();
  out.reserve(static_cast<std::size_t>((cellsWide * 3 + 1) * cellsHigh));
  const auto dark = [&](int r, int c) {
    r -= quiet;
    c -= quiet;
    return r >= 0 && c >= 0 && r < m.Rows && c < m.Columns && m.At(r, c);
  };
  for (int cr = 0; cr < cellsHigh; ++cr) {
    if (cr > 0) out += '\n';
    for (int cc = 0; cc < cellsWide; ++cc) {
      int pattern = 0;
      for (int r = 0; r < kMatrixCellRows; ++r)
        for (int c = 0; c < kMatrixCellColumns; ++c)
          if (dark(cr * kMatrixCellRows + r, cc * kMatrixCellColumns + c))
            pattern |= kMatrixDotBits[r][c];
      // U+2800 + pattern in UTF-8: E2, A0 + pattern / 64, 80 + pattern % 64.
      const int code = kMatrixBase + pattern;
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
}

void SetMatrixOutcome(const TMatrix& matrix, int quiet, TEncodeOutcome& out) {
  out.Kind = eoBarcode;
  MatrixText(matrix, quiet, out.BarText);
  out.MatrixRows = matrix.Rows;
  out.MatrixColumns = matrix.Columns;
}
