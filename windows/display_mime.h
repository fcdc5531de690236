// The clipboard form of a barcode display: rich text, HTML and plain text,
// each line with its own face and point size.
#pragma once

#include <QTextEdit>

class QMimeData;
class QTextCursor;

// A fresh QMimeData (the caller owns it) holding the selected part of the
// cursor's document, line by line (a line counts when a character of it is
// selected, an empty line when the selection reaches it):
//   text/rtf:   a font table with each line's face, \fs in half points per
//               line; the barcode line (the document's first, when
//               `barcodeFirst`) in the symbol character set with every code
//               as a \'hh escape, so that no word processor reinterprets
//               codes 160 to 173;
//   text/html:  one paragraph per line with font-family and font-size,
//               white space preserved, the barcode line as FromBarText
//               has it for markup (codes 32 and 173 as U+F020 and U+F0AD,
//               34 as the quote), a two-dimensional symbol's rows as the
//               lines of one preformatted block;
//   text/plain: each line followed by a line break, from the document's raw
//               text (U+00A0 unchanged), the barcode line as FromBarText
//               has it.
// Lines without a face or size of their own take the document's default font.
QMimeData* DisplayMimeData(const QTextCursor& selection, bool barcodeFirst);

// The display of a barcode window. Every copy out of it (the copy barcode
// button, the copy key, a drag, the X11 selection) takes DisplayMimeData of
// its selection instead of QTextEdit's own, which writes U+00A0 as a space
// and offers formats in which word processors hide U+00AD.
class TBarcodeDisplay : public QTextEdit {
 public:
  using QTextEdit::QTextEdit;

  // Whether the first line is a barcode string (not a message).
  void SetHoldsBarcode(bool holds) { HoldsBarcode = holds; }

  QMimeData* createMimeDataFromSelection() const override;

 private:
  bool HoldsBarcode = false;
};
