// The display of a barcode window, with its barcode line set on the
// screen's device pixels.
//
// The document keeps the line as the copies need it: the barcode string in
// its face at its point size. What the screen shows of that line is drawn
// apart, so that a module is a whole number of device pixels at every
// scale of the desktop:
//   1. the line is set in its face and size on a 96-dpi image, fully hinted,
//      where the faces' instructions put every bar edge on a pixel edge
//      (fonts/hinting.py), and the glyphs stand on whole pixels (the rows
//      of a two-dimensional symbol unhinted, their modules whole pixels
//      as designed);
//   2. each pixel of that image becomes k x k device pixels, k being the
//      desktop's scale rounded (device pixels for a pixel of a 96-dpi
//      screen: the device pixel ratio times the logical resolution over
//      96), lowered while the symbol would be wider than the display or
//      leave no room for the readable line, and never below 1;
//   3. the image is put on whole device pixels, whatever the widget's
//      offset in logical pixels.
// The barcode line of the document gets the height of that image and draws
// nothing itself: its glyphs are transparent, and a selection highlights the
// symbol, not them.
#pragma once

#include <QImage>
#include <QString>
#include <string_view>

#include "windows/display_mime.h"

class TSymbolDisplay : public TBarcodeDisplay {
 public:
  explicit TSymbolDisplay(QWidget* parent);

  // Empties the display.
  void Reset();

  // Starts the display with the barcode line: `barText` (Windows-1252) in
  // `face` at `pointSize` points, centred or from the left. Further lines
  // follow as the window adds them; FitSymbol() then sizes the symbol.
  // A two-dimensional symbol (`matrix`) holds its rows as UTF-8 lines.
  void SetSymbol(std::string_view barText, const QString& face, int pointSize, bool centred,
                 bool matrix = false);

  // The fewest device pixels a module should take where the display has
  // room: 1 as the windows were laid out for; 2 for the window of the other
  // codes, whose wide-element codes zbar reads from the screen only so.
  void SetMinimumModulePixels(int pixels) { MinimumModulePixels = pixels; }

  // Chooses the device pixels per pixel of the 96-dpi image for the
  // display's screen and size, and gives the barcode line their height.
  void FitSymbol();

  // The device pixels a pixel of the 96-dpi image takes; 0 without symbol.
  int ModulePixels() const { return HasSymbol ? Scale : 0; }

  // The width the symbol takes on a 96-dpi screen, in the display's
  // logical pixels, with the room a line keeps on either side; 0 without
  // symbol.
  int NeededWidth() const;

  // The height the display's lines take on a 96-dpi screen, the symbol's
  // line as tall as it is there; 0 without symbol.
  int NeededHeight() const;

  // Where the symbol stands, in viewport coordinates (logical pixels).
  QRectF SymbolRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  qreal DevicePixels() const;
  int WantedScale() const;
  QRectF SymbolRectAt(int scale) const;
  void SetLineHeight(int scale);
  const QImage& Coloured(const QColor& colour);

  bool HasSymbol = false;
  bool Centred = false;
  QImage Mask;  // the line on a 96-dpi image, coverage in alpha
  int Scale = 1;
  int Rows = 1;  // lines of the symbol
  bool Matrix = false;
  int MinimumModulePixels = 1;
  qreal ModulePixels96 = 1;  // pixels a module on the 96-dpi image
  qreal FittedFor = 0;  // DevicePixels() when FitSymbol() ran
  QImage Drawn;         // Mask scaled by Scale, in DrawnColour
  QColor DrawnColour;
};
