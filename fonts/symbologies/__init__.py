"""The barcode faces, one module per symbology, named as the `symbology` of
its faces. faces.py finds every module of this folder and lists their faces
by ORDER; nothing else names them. A module holds:

- its bar patterns, naming their standard, and `check()`, their size check,
  called on import so that a damaged table stops the build;
- its geometry (the comment gives the arithmetic) and `FACE_PAIRS`;
- its character map: which Windows-1252 code draws which symbol character,
  and `CHARMAP_EXPORT`, the rows that the C++ header (header.py) writes as
  `charmap::` constants: a str alone is a comment line, a row
  (name, kind, value) a constant of that kind: "text" a string_view,
  "char" a char, "code" an unsigned char, "count" an int, "runs" an array
  of TCodeRun, "texts" an array of string_views, "matrix" an int[][];
- `glyphs(g)`, its glyph builder: {code: glyphs.Glyph} in geometry g;
- `ORDER`, the place of its faces among all faces (the header's
  `kBarcodeFaces`, the fonts page), and `CHARMAP_ORDER` where its
  constants stand elsewhere in the header's `charmap::` (ORDER when not
  given). A new symbology takes the next number;
- where print_sizes.py's general smallest safe module does not hold,
  `MIN_MODULE_MM`, and `MAX_MODULE_MM` where a larger one is not allowed.

Every pattern lists its elements from left to right, bar first unless said
otherwise, each as a digit: a width in modules for Code 128, Code 93 and
EAN/UPC, and 1 (narrow) or 2 (wide) for the two-width symbologies Code 39,
Codabar, Interleaved 2 of 5 and MSI, whose wide element the face's geometry
chooses.
"""
