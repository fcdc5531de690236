// The clipboard form of a barcode display: rich text, HTML and plain text,
// each line with its own face and point size.
#pragma once

class QMimeData;
class QTextDocument;

// A fresh QMimeData (the caller owns it) holding
//   text/rtf:   a font table with each line's face, \fs in half points per
//               line; the barcode line (the first, when `barcodeFirst`) in the
//               symbol character set with every code as a \'hh escape, so
//               that no word processor reinterprets codes 160 to 173;
//   text/html:  one paragraph per line with font-family and font-size,
//               white space preserved;
//   text/plain: each line followed by a line break, from the document's raw
//               text (U+00A0 and U+00AD unchanged).
// Lines without a face or size of their own take the document's default font.
QMimeData* DisplayMimeData(const QTextDocument& display, bool barcodeFirst);
