"""The barcode faces of barfont and their character maps: the one table that
the font generator (make_fonts.py), the encoders and the font loader take
their face names, files, point sizes and codes from. Each symbology's faces
are a module of symbologies/, found here; the typed and matrix faces are
listed below. The C++ side reads the header that `make_fonts.py --header`
writes from this table.
"""

import importlib
import pkgutil

import symbologies
from face_types import Face, FacePair, Geometry

# Each em square is chosen for the size at which barfont shows the face on a
# 96-dpi screen, where the module X is a whole number of pixels (see
# hinting.py for how the bars stay on them):
#   Code 39 24 pt: 24 * 96 / 72 = 32 px/em    Interleaved 2 of 5 30 pt: 40
#   Code 128 44 pt: 58.67, hinted as 59        EAN/UPC 34 pt: 45.33, as 45
# Units per em are 64 per pixel there (32 for Code 128), so that X and
# the wide element 2.5X are whole units. On paper X is the same 1/96 inch
# (0.265 mm) at these sizes, 2/96 inch (0.53 mm) for EAN/UPC; a symbol
# scales with the point size. Bars stand on the baseline; the ascent and
# descent leave the line just the room that the displays hold.


def _symbology_modules():
    """Every module of symbologies/, by ORDER; each of its faces names it
    as its `symbology`."""
    found = [importlib.import_module("symbologies." + m.name)
             for m in pkgutil.iter_modules(symbologies.__path__)]
    for module in found:
        name = module.__name__.split(".")[-1]
        for attribute in ("ORDER", "FACE_PAIRS", "CHARMAP_EXPORT", "glyphs"):
            if not hasattr(module, attribute):
                raise LookupError("symbologies/%s.py has no %s"
                                  % (name, attribute))
        for pair in module.FACE_PAIRS:
            if pair.symbology != name:
                raise LookupError("the faces %s are in symbologies/%s.py "
                                  "but name the symbology %s"
                                  % (pair.full.family, name, pair.symbology))
    for order in ("ORDER", "CHARMAP_ORDER"):
        places = [_place(m, order) for m in found]
        twice = sorted({(p, m.__name__) for p, m in zip(places, found)
                        if places.count(p) > 1})
        if twice:
            raise ValueError("symbologies with the same %s: %s"
                             % (order, twice))
    return sorted(found, key=lambda m: m.ORDER)


def _place(module, order):
    return getattr(module, order, module.ORDER)


_MODULES = _symbology_modules()

# The module of each symbology, by name, in the order of FACE_PAIRS.
SYMBOLOGIES = {m.__name__.split(".")[-1]: m for m in _MODULES}

FACE_PAIRS = tuple(pair for m in _MODULES for pair in m.FACE_PAIRS)

# Every face, each full face followed by its demo twin.
FACES = tuple(f for pair in FACE_PAIRS for f in (pair.full, pair.demo))

# The typed EAN faces (typed.py): the EAN face's symbols set from a number
# as typed, by OpenType rules; plain text wherever the rules do not apply.
# barfont's encoders do not use them: they map printable ASCII as text.
TYPED_FACE_PAIRS = (
    FacePair("EanTyped", "ean", 34, SYMBOLOGIES["ean"].GEOMETRY,
             Face("EAN Typed", "EANTyped", "EAN-8, EAN-13 and UPC-A "
                  "barcode font that encodes the digits as typed"),
             Face("DemoEAN Typed", "DemoEANTyped", "EAN-8, EAN-13 and "
                  "UPC-A barcode font that encodes the digits as typed, "
                  "demo face")),
)
TYPED_FACES = tuple(f for pair in TYPED_FACE_PAIRS
                    for f in (pair.full, pair.demo))

# The matrix faces (matrix_face.py) for the two-dimensional symbols: a glyph
# is a cell of 2 x 4 modules, its 256 patterns at the Braille patterns
# U+2800-U+28FF, whose dots are the same cells (dots 1, 2, 3, 7 the left
# column from the top, 4, 5, 6, 8 the right). The module is 1/8 em, so a
# point size p gives modules of p/8 pt; at 12 pt a module is 2 px on a
# 96-dpi screen and 0.53 mm on paper. A line is the glyph's height, 4
# modules, with no gap: ascent = 4 modules, descent 0.
MATRIX_GEOMETRY = Geometry(upm=2048, module=256, wide=0, quiet=0,
                           bar_top=4 * 256, bar_bottom=0, ascent=4 * 256,
                           descent=0)
MATRIX_FACE_PAIRS = (
    FacePair("Matrix", "matrix", 12, MATRIX_GEOMETRY,
             Face("Matrix", "Matrix", "Matrix font for QR Code and Data "
                  "Matrix symbols"),
             Face("DemoMatrix", "DemoMatrix", "Matrix font for QR Code and "
                  "Data Matrix symbols, demo face")),
)
MATRIX_FACES = tuple(f for pair in MATRIX_FACE_PAIRS
                     for f in (pair.full, pair.demo))
MATRIX_BASE = 0x2800        # the Braille patterns: pattern n at U+2800 + n
MATRIX_PUA_BASE = 0xE000    # the same glyphs again, for a program that
                            # takes no Braille (not what the encoders give)
# The Swiss cross over the Swiss QR-bill's QR Code (matrix_face.py): pieces
# of zero advance from this private-use code point on, for the versions up
# to SWISS_CROSS_VERSIONS (the bill's largest), drawn where the QR Code's
# quiet zone of QR_QUIET_ZONE modules puts the symbol's centre.
MATRIX_CROSS_BASE = 0xE100
SWISS_CROSS_VERSIONS = 25
QR_QUIET_ZONE = 4
MATRIX_CELL_COLUMNS = 2
MATRIX_CELL_ROWS = 4
# The bit of pattern n for the module at (row, column) of a cell.
MATRIX_DOT_BITS = ((0x01, 0x08), (0x02, 0x10), (0x04, 0x20), (0x40, 0x80))
# The dark modules reach this far (1 % of the em) beyond the cell's edges,
# so that neighbouring cells overlap where anti-aliasing would leave a
# seam.
MATRIX_OVERLAP = 20

# Every font file the build writes.
ALL_FACE_PAIRS = FACE_PAIRS + TYPED_FACE_PAIRS
ALL_FACES = FACES + TYPED_FACES + MATRIX_FACES


# What the C++ header (header.py) exports of the maps, in namespace
# charmap: each symbology's CHARMAP_EXPORT (see symbologies/), by its
# CHARMAP_ORDER, then the matrix faces'. (header.py adds the EAN-13 parity
# patterns.)
CHARMAP_EXPORT = tuple(
    row for m in sorted(_MODULES, key=lambda m: _place(m, "CHARMAP_ORDER"))
    for row in m.CHARMAP_EXPORT) + (
    "The matrix faces: a cell of 2 x 4 modules is the code point",
    "kMatrixBase + its pattern, bit kMatrixDotBits[row][column] for a dark",
    "module.",
    ("kMatrixBase", "count", MATRIX_BASE),
    ("kMatrixCellColumns", "count", MATRIX_CELL_COLUMNS),
    ("kMatrixCellRows", "count", MATRIX_CELL_ROWS),
    ("kMatrixDotBits", "matrix", MATRIX_DOT_BITS),
)


def glyphs_of(pair):
    """{code: Glyph} for the faces of a FacePair, from the glyph builder of
    its symbology's module."""
    module = SYMBOLOGIES.get(pair.symbology)
    if module is None:
        raise LookupError("no symbologies/%s.py for the faces %s"
                          % (pair.symbology, pair.full.family))
    return module.glyphs(pair.geometry)
