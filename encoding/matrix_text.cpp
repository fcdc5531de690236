#include "encoding/matrix_text.h"

#include "fonts/faces.h"

namespace {

// A code point below U+10000 in UTF-8, three bytes from U+0800.
void AppendThreeBytes(int code, std::string& out) {
  out += static_cast<char>(0xE0 | (code >> 12));
  out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
  out += static_cast<char>(0x80 | (code & 0x3F));
}

}  // namespace

void MatrixText(const TMatrix& m, int quiet, std::string& out, const TMatrixMarks& marks) {
  using namespace charmap;
  const int width = m.Columns + 2 * quiet, height = m.Rows + 2 * quiet;
  const int cellsWide = (width + kMatrixCellColumns - 1) / kMatrixCellColumns;
  const int cellsHigh = (height + kMatrixCellRows - 1) / kMatrixCellRows;
  out.clear();
  out.reserve(static_cast<std::size_t>((cellsWide * 3 + 1) * cellsHigh + marks.Rows * 3));
  const auto dark = [&](int r, int c) {
    r -= quiet;
    c -= quiet;
    return r >= 0 && c >= 0 && r < m.Rows && c < m.Columns && m.At(r, c);
  };
  for (int cr = 0; cr < cellsHigh; ++cr) {
    if (cr > 0) out += '\n';
    for (int cc = 0; cc < cellsWide; ++cc) {
      if (cc == marks.Column && cr >= marks.FirstRow && cr < marks.FirstRow + marks.Rows)
        AppendThreeBytes(marks.FirstCode + cr - marks.FirstRow, out);
      int pattern = 0;
      for (int r = 0; r < kMatrixCellRows; ++r)
        for (int c = 0; c < kMatrixCellColumns; ++c)
          if (dark(cr * kMatrixCellRows + r, cc * kMatrixCellColumns + c))
            pattern |= kMatrixDotBits[r][c];
      // U+2800 + pattern: E2, A0 + pattern / 64, 80 + pattern % 64.
      AppendThreeBytes(kMatrixBase + pattern, out);
    }
  }
}

void SetMatrixOutcome(const TMatrix& matrix, int quiet, TEncodeOutcome& out,
                      const TMatrixMarks& marks) {
  out.Kind = eoBarcode;
  MatrixText(matrix, quiet, out.BarText, marks);
  out.MatrixRows = matrix.Rows;
  out.MatrixColumns = matrix.Columns;
}
