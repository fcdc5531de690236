"""The matrix faces: 256 glyphs, each a cell of 2 x 4 modules, for the QR
Code and Data Matrix strings, whose lines stack into the symbol.

The metrics are what lets the lines stack with no gap in every program
that sets text: hhea, OS/2 typo and win ascent all equal the cell's height
(4 modules), descent and line gap 0, USE_TYPO_METRICS set; every glyph's
left side bearing is its xMin. A dark module reaches MATRIX_OVERLAP units
beyond the cell where the cell ends, so that anti-aliasing leaves no light
seam between cells; inside a cell the dark modules of a row or a column
are one rectangle.
"""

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


def build_font(pair, face, version, epoch, setup_names):
    """The face as a TTFont; `setup_names` writes its name table as the bar
    faces' (copyright, licence, vendor)."""
    g = pair.geometry
    advance = fc.MATRIX_CELL_COLUMNS * g.module
    order = [".notdef"] + [glyph_name(p) for p in range(256)]
    fb = FontBuilder(g.upm, isTTF=True)
    fb.setupGlyphOrder(order)
    outlines = {".notdef": TTGlyphPen(None).glyph()}
    for p in range(256):
        outlines[glyph_name(p)] = cell_glyph(p, g)
    fb.setupGlyf(outlines)
    metrics = {}
    for name, glyph in outlines.items():
        lsb = glyph.xMin if glyph.numberOfContours else 0
        metrics[name] = (advance, lsb)
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=g.ascent, descent=0, lineGap=0)
    cmap = {fc.MATRIX_BASE + p: glyph_name(p) for p in range(256)}
    cmap.update({fc.MATRIX_PUA_BASE + p: glyph_name(p) for p in range(256)})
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
