// A barcode outcome as a picture of its own, away from the display: a PNG,
// an SVG or a PDF file, an image on the clipboard, a printed page. The bars
// are the face's own outlines, unhinted, scaled so that a module is the
// size the user picks: exact in the vector forms, whole dots in the raster
// ones and on the printer.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QString>
#include <optional>

#include "encoding/outcome.h"
#include "fonts/faces.h"

class QPainter;

// The face a barcode is set in, from its face name (full or demo).
const TBarcodeFace* FaceNamed(std::string_view family);

// The module of a face in millimetres at the smallest point size the print
// table calls safe at 300 dpi: the size a saved or printed symbol starts at.
double DefaultModuleMm(const TBarcodeFace& face);

struct TSymbolArt {
  QPainterPath Bars;  // the symbol's lines, one unit a module, from (0, 0) down
  QSizeF Size;        // of the bars, in modules
  QString Readable;   // the line beneath, or empty
};

// The picture of a barcode outcome (Kind eoBarcode); std::nullopt for any
// other outcome or a face that is not ours.
std::optional<TSymbolArt> SymbolArt(const TEncodeOutcome& outcome);

// Draws `art` with its top left at `at`, `unitsPerModule` painter units a
// module, the readable line at 10 points of `unitsPerPoint` units each.
void PaintSymbol(QPainter& painter, const TSymbolArt& art, QPointF at, double unitsPerModule,
                 double unitsPerPoint);

// The symbol on white at `dpi`, `dots` pixels a module, with a margin of two
// modules; the image carries its resolution.
QImage SymbolImage(const TSymbolArt& art, int dots, int dpi);

// The dots a module of `mm` millimetres takes at `dpi`, at least one.
int ModuleDots(double mm, int dpi);

// The resolution of saved PNG files and of the image copy.
inline constexpr int kImageDpi = 600;

// Writes the symbol at a module of `mm` millimetres to `path`, in the form
// its suffix names (".png", ".svg", ".pdf"); false if it could not be
// written or the suffix is none of these.
bool SaveSymbol(const TSymbolArt& art, double mm, const QString& path);
