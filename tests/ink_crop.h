// A page cut to its symbol, as a scanner aimed at the symbol sees it:
// ZXing-C++ 1.4 as Debian builds it (without coroutines, and with rotation
// off) traces a Data Matrix only from the row through the middle of the
// picture, so a symbol above or below that row is never found, however
// sharp. Cut to its ink, the symbol holds the middle row.
#pragma once

#include <QImage>
#include <algorithm>

// The part of `page` (8-bit grey) that holds its pixels darker than the
// middle grey, with a margin of an eighth of that box (20 pixels at least)
// of white around it; `page` itself where none is dark.
inline QImage CroppedToInk(const QImage& page) {
  int x0 = page.width(), y0 = page.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < page.height(); ++y) {
    const uchar* line = page.constScanLine(y);
    for (int x = 0; x < page.width(); ++x)
      if (line[x] < 128) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  }
  if (x1 < 0) return page;
  const int margin = std::max(20, std::max(x1 - x0, y1 - y0) / 8);
  QImage out(x1 - x0 + 1 + 2 * margin, y1 - y0 + 1 + 2 * margin, QImage::Format_Grayscale8);
  out.fill(255);
  for (int y = y0; y <= y1; ++y)
    std::copy(page.constScanLine(y) + x0, page.constScanLine(y) + x1 + 1,
              out.scanLine(y - y0 + margin) + margin);
  return out;
}
