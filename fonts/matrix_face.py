"""The matrix faces: 256 glyphs, each a cell of 2 x 4 modules, for the QR
Code and Data Matrix strings, whose lines stack into the symbol.

The metrics are what lets the lines stack with no gap in every program
that sets text: hhea, OS/2 typo and win ascent all equal the cell's height
(4 modules), descent and line gap 0, USE_TYPO_METRICS set; every glyph's
left side bearing is its xMin. A dark module reaches MATRIX_OVERLAP units
beyond the cell where the cell ends, so that anti-aliasing leaves no light
seam between cells; inside a cell the dark modules of a row or a column
are one rectangle.

Besides the cells, the faces carry the Swiss cross that the Swiss QR-bill
puts over its QR Code's centre, as glyphs of zero advance (cross_pieces).
"""

from fractions import Fraction
import math

from fontTools.fontBuilder import FontBuilder
from fontTools.misc.timeTools import epoch_diff
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import newTable

import faces as fc


def glyph_name(pattern):
    return "cell%03d" % pattern


def dark(pattern, row, column):
    return bool(pattern & fc.MATRIX_DOT_BITS[row][column])


def rectangles(pattern, g):
    """The dark modules of a cell as rectangles (x0, y0, x1, y1): the
    modules of a row that are dark together as one, then rows alike merged
    downwards. Row 0 is the top, under the ascent."""
    m, ov = g.module, fc.MATRIX_OVERLAP
    width = fc.MATRIX_CELL_COLUMNS * m
    spans = []
    for row in range(fc.MATRIX_CELL_ROWS):
        cols = [c for c in range(fc.MATRIX_CELL_COLUMNS) if dark(pattern, row, c)]
        span = (cols[0], cols[-1] + 1) if cols else None
        if len(cols) == 2 or len(cols) == 1:
            spans.append(span)
        else:
            spans.append(None)
    rects = []
    row = 0
    while row < fc.MATRIX_CELL_ROWS:
        span = spans[row]
        if span is None:
            row += 1
            continue
        end = row + 1
        while end < fc.MATRIX_CELL_ROWS and spans[end] == span:
            end += 1
        x0, x1 = span[0] * m, span[1] * m
        y1, y0 = g.ascent - row * m, g.ascent - end * m
        # reach beyond the cell's own edges only
        x0 -= ov if x0 == 0 else 0
        x1 += ov if x1 == width else 0
        y1 += ov if row == 0 else 0
        y0 -= ov if end == fc.MATRIX_CELL_ROWS else 0
        rects.append((x0, y0, x1, y1))
        row = end
    return rects


def cell_glyph(pattern, g):
    pen = TTGlyphPen(None)
    for x0, y0, x1, y1 in rectangles(pattern, g):
        pen.moveTo((x0, y0))      # clockwise, as TrueType's outer contours
        pen.lineTo((x0, y1))
        pen.lineTo((x1, y1))
        pen.lineTo((x1, y0))
        pen.closePath()
    return pen.glyph()


# The Swiss cross (SIX, Style Guide QR-bill, and its graphic "CH-Kreuz_7mm"
# in the guidelines' download centre): a square of 7 mm over the centre of
# the 46 mm symbol (its quiet zone aside), black but for a white border of
# 0.5 mm and the white cross. In the graphic's 19.8 units: black from
# 1.418 to 18.382 (6.0 mm), bars 3.3 wide and 11 long; an arm is 7/6 of the
# bar's width, the proportion of the federal cross.
CROSS_SIDE = Fraction(7, 46)        # of the symbol's side
CROSS_BORDER = Fraction(1, 14)      # of the cross's side, on each side
CROSS_BAR = Fraction(1, 6)          # the bars' width, of the cross's side
CROSS_LENGTH = Fraction(5, 9)       # the bars' length, of the cross's side


def cross_layout(version):
    """Where the cross of a QR Code of `version` lies, in modules of the
    text (its quiet zone included), as a dict: `clear`, the first module
    (row and column alike, the symbol's own counting) of the square the
    string leaves light, up to `size` - clear, every module the 7 mm touch;
    `row`, the first row of cells the black square reaches, `pieces`, how
    many rows it spans; `column`, the cell whose left edge the pieces stand
    at; and, in font units from that edge and from the top of the first
    row, the black square's half side `black`, the bars' half width `bar`,
    half length `length`, and the centre `centre`."""
    g = fc.MATRIX_GEOMETRY
    size = 17 + 4 * version
    side = CROSS_SIDE * size
    half = Fraction(size, 2)
    clear = math.floor(half - side / 2)
    centre = fc.QR_QUIET_ZONE + half
    black = side / 2 * (1 - 2 * CROSS_BORDER)
    row = math.floor((centre - black) / fc.MATRIX_CELL_ROWS)
    last = math.ceil((centre + black) / fc.MATRIX_CELL_ROWS) - 1
    column = math.floor((centre - black) / fc.MATRIX_CELL_COLUMNS)

    def units(modules):
        return math.floor(modules * g.module + Fraction(1, 2))
    return dict(
        size=size, clear=clear, row=row, pieces=last - row + 1, column=column,
        centre=(units(centre - column * fc.MATRIX_CELL_COLUMNS),
                units(centre - row * fc.MATRIX_CELL_ROWS)),
        black=units(black), bar=units(side * CROSS_BAR / 2),
        length=units(side * CROSS_LENGTH / 2))


def cross_glyph_name(version, piece):
    return "swisscross%02d_%d" % (version, piece)


def cross_codes():
    """The code point of each piece: (version, piece) -> code, the pieces
    of a version consecutive, from MATRIX_CROSS_BASE."""
    codes, code = {}, fc.MATRIX_CROSS_BASE
    for version in range(1, fc.SWISS_CROSS_VERSIONS + 1):
        for piece in range(cross_layout(version)["pieces"]):
            codes[(version, piece)] = code
            code += 1
    return codes


def cross_export():
    """The layout of every version for the C++ header (header.py): one row
    per version from 1, as the encoder reads it."""
    codes = cross_codes()
    rows = []
    for version in range(1, fc.SWISS_CROSS_VERSIONS + 1):
        c = cross_layout(version)
        rows.append((c["clear"], c["row"], c["pieces"], c["column"],
                     codes[(version, 0)]))
    return (
        "The Swiss cross over a Swiss QR-bill's QR Code of version v, in",
        "row v - 1 of kSwissCross, its columns named below: the modules",
        "from Clear to size - Clear (rows and columns of the symbol) left",
        "light; code FirstCode + k, of zero advance, put before cell Column",
        "of cell row Row + k, for k below Pieces.",
        ("kSwissCrossVersions", "count", fc.SWISS_CROSS_VERSIONS),
        ("kSwissCrossQuietZone", "count", fc.QR_QUIET_ZONE),
        ("kSwissCrossClear", "count", 0),
        ("kSwissCrossRow", "count", 1),
        ("kSwissCrossPieces", "count", 2),
        ("kSwissCrossColumn", "count", 3),
        ("kSwissCrossFirstCode", "count", 4),
        ("kSwissCross", "matrix", tuple(rows)))


def region_contours(xs, ys, dark):
    """The outline of the cells (i, j) of a grid, x from xs[i] to xs[i + 1]
    and y from ys[j] to ys[j + 1] (y up), for which dark(i, j): closed
    lists of points, outer contours clockwise and holes anticlockwise, as
    TrueType fills them, collinear points dropped."""
    edges = {}
    for i in range(len(xs) - 1):
        for j in range(len(ys) - 1):
            if not dark(i, j):
                continue
            a, b = (xs[i], ys[j]), (xs[i], ys[j + 1])
            c, d = (xs[i + 1], ys[j + 1]), (xs[i + 1], ys[j])
            for edge in ((a, b), (b, c), (c, d), (d, a)):   # clockwise
                back = (edge[1], edge[0])
                if back in edges:
                    del edges[back]     # shared by two dark cells
                else:
                    edges[edge] = True
    following = {}
    for start, end in edges:
        assert start not in following, "cells meeting at a corner"
        following[start] = end
    contours = []
    while following:
        start = next(iter(following))
        points, at = [], start
        while True:
            points.append(at)
            at = following.pop(at)
            if at == start:
                break
        # drop the points where the outline goes straight on
        kept = [p for k, p in enumerate(points)
                if not (points[k - 1][0] == p[0] == points[(k + 1) % len(points)][0]
                        or points[k - 1][1] == p[1] == points[(k + 1) % len(points)][1])]
        contours.append(kept)
    return contours


def cross_piece(version, piece, g):
    """The part of the cross in cell row `row` + piece, origin at the left
    edge of cell `column` on that row's baseline: the black square less the
    white cross, cut at the row's top and bottom but MATRIX_OVERLAP beyond
    them where the square goes on, so that the pieces overlap as the cells
    do; the white border is the light modules the string leaves around."""
    c = cross_layout(version)
    cx, cy = c["centre"]
    b, w, l = c["black"], c["bar"], c["length"]
    height = fc.MATRIX_CELL_ROWS * g.module
    top = piece * height            # of this row, down from the first row's top
    bottom = top + height
    y0 = max(cy - b, top - fc.MATRIX_OVERLAP)
    y1 = min(cy + b, bottom + fc.MATRIX_OVERLAP)
    xs = sorted({cx - b, cx - l, cx - w, cx + w, cx + l, cx + b})
    ys = sorted({y0, y1} | {y for y in (cy - l, cy - w, cy + w, cy + l) if y0 < y < y1})

    def dark(i, j):
        x2, y2 = xs[i] + xs[i + 1], ys[j] + ys[j + 1]   # twice the midpoint
        in_bars = ((abs(x2 - 2 * cx) < 2 * w and abs(y2 - 2 * cy) < 2 * l)
                   or (abs(y2 - 2 * cy) < 2 * w and abs(x2 - 2 * cx) < 2 * l))
        return not in_bars
    pen = TTGlyphPen(None)
    # to font units: y up from the baseline, the row's bottom
    for contour in region_contours(xs, [-y for y in reversed(ys)],
                                   lambda i, j: dark(i, len(ys) - 2 - j)):
        pen.moveTo((contour[0][0], contour[0][1] + bottom))
        for x, y in contour[1:]:
            pen.lineTo((x, y + bottom))
        pen.closePath()
    return pen.glyph()


def build_font(pair, face, version, epoch, setup_names):
    """The face as a TTFont; `setup_names` writes its name table as the bar
    faces' (copyright, licence, vendor)."""
    g = pair.geometry
    advance = fc.MATRIX_CELL_COLUMNS * g.module
    crosses = cross_codes()
    order = ([".notdef"] + [glyph_name(p) for p in range(256)]
             + [cross_glyph_name(*key) for key in crosses])
    fb = FontBuilder(g.upm, isTTF=True)
    fb.setupGlyphOrder(order)
    outlines = {".notdef": TTGlyphPen(None).glyph()}
    for p in range(256):
        outlines[glyph_name(p)] = cell_glyph(p, g)
    for key in crosses:
        outlines[cross_glyph_name(*key)] = cross_piece(*key, g)
    fb.setupGlyf(outlines)
    pieces = {cross_glyph_name(*key) for key in crosses}
    metrics = {}
    for name, glyph in outlines.items():
        lsb = glyph.xMin if glyph.numberOfContours else 0
        metrics[name] = (0 if name in pieces else advance, lsb)
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=g.ascent, descent=0, lineGap=0)
    cmap = {fc.MATRIX_BASE + p: glyph_name(p) for p in range(256)}
    cmap.update({fc.MATRIX_PUA_BASE + p: glyph_name(p) for p in range(256)})
    cmap.update({code: cross_glyph_name(*key) for key, code in crosses.items()})
    fb.setupCharacterMap(cmap)
    setup_names(fb, pair, face, version)
    major, minor = version
    fb.setupOS2(
        version=4,
        achVendID="NONE",
        fsType=0,
        fsSelection=0x0040 | 0x0080,    # REGULAR, USE_TYPO_METRICS
        usWeightClass=400,
        usWidthClass=5,
        sTypoAscender=g.ascent,
        sTypoDescender=0,
        sTypoLineGap=0,
        usWinAscent=g.ascent,
        usWinDescent=0,
        sxHeight=0,
        sCapHeight=g.ascent,
        # Braille Patterns (bit 82), Private Use Area (bit 60)
        ulUnicodeRange1=0,
        ulUnicodeRange2=1 << (60 - 32),
        ulUnicodeRange3=1 << (82 - 64),
        ulUnicodeRange4=0,
        ulCodePageRange1=0,
        ulCodePageRange2=0,
        usDefaultChar=0,
        usBreakChar=fc.MATRIX_BASE,
        usMaxContext=0,
    )
    fb.setupPost(isFixedPitch=1, underlinePosition=0,
                 underlineThickness=g.module)
    stamp = epoch - epoch_diff
    fb.updateHead(fontRevision=major + minor / 1000, created=stamp,
                  modified=stamp, macStyle=0, lowestRecPPEM=8)
    fb.font["gasp"] = gasp = newTable("gasp")
    gasp.version = 1
    gasp.gaspRange = {0xFFFF: 0x000F}
    return fb.font
