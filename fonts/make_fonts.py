#!/usr/bin/env python3
"""Generates the ten barcode fonts of barfont as TrueType files.

    make_fonts.py --out DIR --ocrb OCRB.otf [--font-version 1.0.0]
    make_fonts.py --list

Each font maps the Windows-1252 codes that barfont's encoders emit for its
symbology to one symbol character each, at the Unicode code point of the
code (U+0020-U+007E, U+00A0-U+00FF) and at U+F000 + code, in the Unicode
cmap and in a Microsoft Symbol cmap that holds the second range alone. The bar patterns come from bar_patterns.py; this file decides
the geometry: module width, wide elements, quiet zones and bar heights.

Output is reproducible: the same inputs give the same bytes. The time stamps
of the head table are SOURCE_DATE_EPOCH when it is set, a fixed date
otherwise.
"""

import argparse
import os
import sys
from dataclasses import dataclass

from fontTools.fontBuilder import FontBuilder, buildCmapSubTable
from fontTools.misc.timeTools import epoch_diff
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont, newTable
from fontTools.ttLib.tables import ttProgram

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bar_patterns as bp  # noqa: E402

# 2024-01-01 00:00:00 UTC, when SOURCE_DATE_EPOCH is not set.
DEFAULT_EPOCH = 1704067200

SYMBOL_CMAP_BASE = 0xF000

LICENSE = (
    "This Font Software is licensed under the SIL Open Font License, "
    "Version 1.1. This license is available with a FAQ at: "
    "https://openfontlicense.org"
)
LICENSE_URL = "https://openfontlicense.org"
COPYRIGHT = "Copyright 2024 The barfont Authors"
OCRB_COPYRIGHT = (
    "; digit outlines from OCR-B by Matthew Skala, after Norbert Schwarz "
    "(public domain and freely usable)"
)


@dataclass(frozen=True)
class Geometry:
    """Sizes in font units."""
    upm: int
    module: int        # narrow element, X
    wide: int          # wide element of Code 39 and Interleaved 2 of 5
    quiet: int         # white that start/stop glyphs carry outside their bars
    bar_top: int       # bars run from bar_bottom to bar_top
    bar_bottom: int
    ascent: int
    descent: int       # positive, below the baseline


@dataclass(frozen=True)
class Face:
    family: str
    ps_name: str       # PostScript name, also the file name
    symbology: str     # "code39", "itf", "code128", "ean"
    geometry: Geometry
    description: str


# Each em square is chosen for the size at which barfont shows the font on a
# 96-dpi screen. Windows and Qt round that size to whole pixels per em:
#   Code 39 24 pt: 24 * 96 / 72 = 32 px     Interleaved 2 of 5 30 pt: 40 px
#   Code 128 44 pt: 58.67, so 59 px          EAN/UPC 34 pt: 45.33, so 45 px
# With ppem * 32 units per em (2048 for Code 39, a power of two already) a
# unit is 1/32 px and the rasterizer's 16.16 scale factor is exact, so
# advances add up without drift and X = 64 units is exactly 2 px: every bar
# edge falls on a pixel edge.

# Code 39: X = 2 px, wide 3X, so a character with its gap is
# 3 * 3 + 6 + 1 = 16X, one em.
CODE39_GEOMETRY = Geometry(upm=2048, module=128, wide=384, quiet=2 * 128,
                           bar_top=2048, bar_bottom=0, ascent=2150,
                           descent=300)

# Interleaved 2 of 5: X = 2 px, wide 3X: a digit pair is
# 2 * (2 * 3 + 3) = 18X. Bars one em (40 px) tall.
ITF_GEOMETRY = Geometry(upm=1280, module=64, wide=192, quiet=10 * 64,
                        bar_top=1280, bar_bottom=0, ascent=1344, descent=192)

# The post-code proportions: X = 3 px, bars half as tall again.
ITF_POST_GEOMETRY = Geometry(upm=1280, module=96, wide=288, quiet=10 * 96,
                             bar_top=1920, bar_bottom=0, ascent=1984,
                             descent=128)

# Code 128: X = 2 px, a symbol character 11X. Bars 41 px tall, so that the
# line and the plain line beneath fit the 73 px of the Code 128 display.
CODE128_GEOMETRY = Geometry(upm=1888, module=64, wide=0, quiet=10 * 64,
                            bar_top=1312, bar_bottom=0, ascent=1376,
                            descent=96)

# EAN/UPC: X = 2 px, a symbol character 7X. The human-readable digits stand
# on the baseline, the bars begin above them and the guard bars reach 5X
# further down, between the digits.
EAN_GEOMETRY = Geometry(upm=1440, module=64, wide=0, quiet=11 * 64,
                        bar_top=2176, bar_bottom=540, ascent=2240,
                        descent=128)

FACES = (
    Face("Code39", "Code39", "code39", CODE39_GEOMETRY, "Code 39 barcode font"),
    Face("Demo39", "Demo39", "code39", CODE39_GEOMETRY,
         "Code 39 barcode font, demo face"),
    Face("2/5 Interleaved", "Interleaved2of5", "itf", ITF_GEOMETRY,
         "Interleaved 2 of 5 barcode font"),
    Face("2/5 Demo", "Demo2of5", "itf", ITF_GEOMETRY,
         "Interleaved 2 of 5 barcode font, demo face"),
    Face("2/5 POST", "Post2of5", "itf", ITF_POST_GEOMETRY,
         "Interleaved 2 of 5 barcode font in post-code proportions"),
    Face("2/5 PODemo", "PostDemo2of5", "itf", ITF_POST_GEOMETRY,
         "Interleaved 2 of 5 barcode font in post-code proportions, demo face"),
    Face("Code128", "Code128", "code128", CODE128_GEOMETRY,
         "Code 128 barcode font"),
    Face("DemoCode128", "DemoCode128", "code128", CODE128_GEOMETRY,
         "Code 128 barcode font, demo face"),
    Face("EAN", "EAN", "ean", EAN_GEOMETRY,
         "EAN-8, EAN-13 and UPC-A barcode font with human-readable digits"),
    Face("DemoEAN", "DemoEAN", "ean", EAN_GEOMETRY,
         "EAN-8, EAN-13 and UPC-A barcode font with human-readable digits, "
         "demo face"),
)


# --- Glyphs ---------------------------------------------------------------
#
# A glyph is built as (advance, bars, digit): bars a list of rectangles
# (x0, y0, x1, y1), digit an optional (character, x of its cell) for the
# EAN human-readable line.

class Glyph:
    def __init__(self, advance, bars=(), digit=None):
        self.advance = advance
        self.bars = list(bars)
        self.digit = digit


def lay_out(elements, x, y0, y1, bar_first=True):
    """Rectangles for the bars of a run of element widths starting at x.
    Returns (bars, x after the run)."""
    bars = []
    is_bar = bar_first
    for w in elements:
        if is_bar:
            bars.append((x, y0, x + w, y1))
        x += w
        is_bar = not is_bar
    return bars, x


def two_width(pattern, g):
    return [g.module if c == "1" else g.wide for c in pattern]


def modules(pattern, g):
    return [int(c) * g.module for c in pattern]


def code39_glyphs(g):
    """Code 39: each character followed by its narrow gap. "*", the start
    and stop character, carries 2X of extra space on both sides: a part of
    the quiet zone at either end of the symbol, while the gap between "*"
    and the data grows to 3X, the widest intercharacter gap ISO/IEC 16388
    allows at this X (over 0.287 mm)."""
    glyphs = {}
    for ch, pattern in bp.CODE39.items():
        lead = g.quiet if ch == "*" else 0
        bars, x = lay_out(two_width(pattern, g), lead, g.bar_bottom, g.bar_top)
        glyphs[ord(ch)] = Glyph(x + g.module + lead, bars)
    return glyphs


def itf_glyphs(g):
    """Interleaved 2 of 5: start 34, stop 35, digit pairs 00-89 at 36-125
    and 90-99 at 160-169. Start and stop carry the quiet zones."""
    glyphs = {}
    bars, x = lay_out(two_width(bp.ITF_START, g), g.quiet,
                      g.bar_bottom, g.bar_top)
    glyphs[34] = Glyph(x, bars)
    bars, x = lay_out(two_width(bp.ITF_STOP, g), 0, g.bar_bottom, g.bar_top)
    glyphs[35] = Glyph(x + g.quiet, bars)
    for v in range(100):
        first = two_width(bp.ITF_DIGITS[v // 10], g)
        second = two_width(bp.ITF_DIGITS[v % 10], g)
        elements = [w for pair in zip(first, second) for w in pair]
        bars, x = lay_out(elements, 0, g.bar_bottom, g.bar_top)
        glyphs[v + 36 if v < 90 else v + 70] = Glyph(x, bars)
    return glyphs


def code128_glyphs(g):
    """Code 128: values 0-94 at 32-126 and 95-102 at 166-173, start A, B, C
    at 161-163, stop at 164, and 165 as FNC1 (value 102) for the GS1-128
    prefix. Start and stop carry the quiet zones."""
    glyphs = {}

    def symbol(value, lead=0):
        bars, x = lay_out(modules(bp.CODE128[value], g), lead,
                          g.bar_bottom, g.bar_top)
        return Glyph(x, bars)

    for v in range(103):
        glyphs[v + 32 if v <= 94 else v + 71] = symbol(v)
    glyphs[161] = symbol(bp.CODE128_START_A, g.quiet)
    glyphs[162] = symbol(bp.CODE128_START_B, g.quiet)
    glyphs[163] = symbol(bp.CODE128_START_C, g.quiet)
    bars, x = lay_out(modules(bp.CODE128_STOP, g), 0, g.bar_bottom, g.bar_top)
    glyphs[164] = Glyph(x + g.quiet, bars)
    glyphs[165] = symbol(bp.CODE128_FNC1)
    return glyphs


def ean_glyphs(g):
    """EAN/UPC: guards 34 (outer) and 35 (centre), number sets A 58-67,
    B 68-77 and C 78-87 with their digit below, and the EAN-13 leading
    digit 48-57: the digit alone in the 11X left quiet zone."""
    x_unit = g.module
    guard_bottom = g.bar_bottom - 5 * x_unit
    glyphs = {}
    bars, x = lay_out(modules(bp.EAN_NORMAL_GUARD, g), 0, guard_bottom,
                      g.bar_top)
    glyphs[34] = Glyph(x, bars)
    bars, x = lay_out(modules(bp.EAN_CENTRE_GUARD, g), 0, guard_bottom,
                      g.bar_top, bar_first=False)
    glyphs[35] = Glyph(x, bars)
    for d in range(10):
        for base, table, bar_first in ((58, bp.EAN_SET_A, False),
                                       (68, bp.EAN_SET_B, False),
                                       (78, bp.EAN_SET_C, True)):
            bars, x = lay_out(modules(table[d], g), 0, g.bar_bottom,
                              g.bar_top, bar_first)
            glyphs[base + d] = Glyph(x, bars, (str(d), 0))
        # The digit's 7X cell ends 1X before the start guard.
        glyphs[48 + d] = Glyph(g.quiet, (), (str(d), g.quiet - 8 * x_unit))
    return glyphs


GLYPH_BUILDERS = {
    "code39": code39_glyphs,
    "itf": itf_glyphs,
    "code128": code128_glyphs,
    "ean": ean_glyphs,
}


class DigitSource:
    """OCR-B digit outlines. Their ink is half an em wide: scaled to 5X it
    is about 8X tall, the proportions of the human-readable line of a
    printed EAN symbol."""

    def __init__(self, path):
        self.font = TTFont(path)
        self.glyph_set = self.font.getGlyphSet()
        self.cmap = self.font.getBestCmap()
        self.upm = self.font["head"].unitsPerEm

    def draw(self, pen, digit, cell_x, g):
        name = self.cmap[ord(digit)]
        glyph = self.glyph_set[name]
        scale = 5 * g.module / (self.upm / 2)
        # centre the digit's advance box in its 7X cell
        dx = cell_x + (7 * g.module - glyph.width * scale) / 2
        transform = TransformPen(pen, (scale, 0, 0, scale, dx, 0))
        # CFF outlines run counter-clockwise, TrueType ones clockwise
        glyph.draw(Cu2QuPen(transform, max_err=1.0, reverse_direction=True))


def draw_glyph(glyph, g, digits):
    pen = TTGlyphPen(None)
    for x0, y0, x1, y1 in glyph.bars:
        pen.moveTo((x0, y0))
        pen.lineTo((x0, y1))
        pen.lineTo((x1, y1))
        pen.lineTo((x1, y0))
        pen.closePath()
    if glyph.digit is not None:
        digits.draw(pen, glyph.digit[0], glyph.digit[1], g)
    return pen.glyph()


def notdef_glyph(g):
    """A hollow box, the usual sign of a missing character."""
    pen = TTGlyphPen(None)
    w, t = g.upm // 2, g.upm // 20
    x0, y0, x1, y1 = 0, g.bar_bottom, w, g.bar_top
    # outer contour clockwise, the hole counter-clockwise
    for a, b, c, d in (((x0, y0), (x0, y1), (x1, y1), (x1, y0)),
                       ((x0 + t, y0 + t), (x1 - t, y0 + t),
                        (x1 - t, y1 - t), (x0 + t, y1 - t))):
        pen.moveTo(a)
        pen.lineTo(b)
        pen.lineTo(c)
        pen.lineTo(d)
        pen.closePath()
    return pen.glyph(), w


# --- Fonts ----------------------------------------------------------------

def unicode_of_code(code):
    """The code point of a Windows-1252 code that barfont emits: printable
    ASCII and 160-255 are Latin-1; the fonts use no code from 128 to 159."""
    assert 32 <= code <= 126 or 160 <= code <= 255, code
    return code


def build_font(face, digits, version, epoch):
    g = face.geometry
    glyphs = GLYPH_BUILDERS[face.symbology](g)
    codes = sorted(glyphs)
    names = [".notdef"] + ["c%03d" % c for c in codes]

    fb = FontBuilder(g.upm, isTTF=True)
    fb.setupGlyphOrder(names)
    notdef, notdef_width = notdef_glyph(g)
    outlines = {".notdef": notdef}
    metrics = {".notdef": (notdef_width, 0)}
    for c in codes:
        glyph = glyphs[c]
        outlines["c%03d" % c] = draw_glyph(glyph, g, digits)
        metrics["c%03d" % c] = (glyph.advance, 0)
    fb.setupGlyf(outlines)
    for name, glyph in outlines.items():
        lsb = getattr(glyph, "xMin", 0) if glyph.numberOfContours else 0
        metrics[name] = (metrics[name][0], lsb)
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=g.ascent, descent=-g.descent, lineGap=0)

    # U+F000 + code in the Unicode map too: fontconfig lists a face's code
    # points from that map alone, and text engines hide U+00AD, so
    # programs get code 173 from barfont as U+F0AD and must find it here.
    symbol_map = {SYMBOL_CMAP_BASE + c: "c%03d" % c for c in codes}
    unicode_map = {unicode_of_code(c): "c%03d" % c for c in codes}
    unicode_map.update(symbol_map)
    fb.setupCharacterMap(unicode_map)
    cmap = fb.font["cmap"]
    cmap.tables.append(buildCmapSubTable(symbol_map, 4, 3, 0))
    cmap.tables.sort(key=lambda t: (t.platformID, t.platEncID))

    major, minor = version
    copyright_text = COPYRIGHT + (OCRB_COPYRIGHT if face.symbology == "ean"
                                  else "")
    fb.setupNameTable({
        "copyright": copyright_text,
        "familyName": face.family,
        "styleName": "Regular",
        "uniqueFontIdentifier": "%d.%03d;barfont;%s" % (major, minor,
                                                         face.ps_name),
        "fullName": face.family,
        "version": "Version %d.%03d" % (major, minor),
        "psName": face.ps_name,
        "manufacturer": "barfont",
        "description": face.description,
        "licenseDescription": LICENSE,
        "licenseInfoURL": LICENSE_URL,
    })

    fb.setupOS2(
        version=4,
        achVendID="NONE",
        fsType=0,                       # installable embedding
        fsSelection=0x0040,             # REGULAR
        usWeightClass=400,
        usWidthClass=5,
        sTypoAscender=g.ascent,
        sTypoDescender=-g.descent,
        sTypoLineGap=0,
        usWinAscent=g.ascent,
        usWinDescent=g.descent,
        sxHeight=0,
        sCapHeight=g.bar_top,
        # Basic Latin, Latin-1 Supplement, Private Use Area (the symbol cmap)
        ulUnicodeRange1=(1 << 0) | (1 << 1),
        ulUnicodeRange2=(1 << (60 - 32)),
        ulUnicodeRange3=0,
        ulUnicodeRange4=0,
        # Latin 1 (1252) and the Symbol character set
        ulCodePageRange1=(1 << 0) | (1 << 31),
        ulCodePageRange2=0,
        usDefaultChar=0,
        usBreakChar=32 if 32 in glyphs else codes[0],
        usMaxContext=0,
    )
    fb.setupPost(isFixedPitch=0, underlinePosition=-g.descent // 2,
                 underlineThickness=g.module)
    stamp = epoch - epoch_diff     # seconds since 1904-01-01
    fb.updateHead(fontRevision=major + minor / 1000, created=stamp,
                  modified=stamp, macStyle=0, lowestRecPPEM=8)
    # A control-value program that only turns on dropout control, so that
    # no narrow bar or space vanishes at small sizes.
    fb.font["prep"] = prep = newTable("prep")
    prep.program = ttProgram.Program()
    prep.program.fromAssembly(
        ["PUSHW[ ]", "511", "SCANCTRL[ ]", "PUSHB[ ]", "4", "SCANTYPE[ ]"])
    fb.font["gasp"] = gasp = newTable("gasp")
    gasp.version = 1
    gasp.gaspRange = {0xFFFF: 0x000F}  # grid-fit and smooth at every size
    return fb.font


def parse_version(text):
    parts = text.split(".")
    major = int(parts[0])
    minor = int(parts[1]) if len(parts) > 1 else 0
    return major, minor


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--out", help="folder for the .ttf files")
    ap.add_argument("--ocrb", help="OCRB.otf, source of the EAN digits")
    ap.add_argument("--font-version", default="1.0")
    ap.add_argument("--list", action="store_true",
                    help="print the file names, one a line, and stop")
    args = ap.parse_args(argv)

    if args.list:
        for face in FACES:
            print(face.ps_name + ".ttf")
        return 0
    if not args.out or not args.ocrb:
        ap.error("--out and --ocrb are required")

    epoch = int(os.environ.get("SOURCE_DATE_EPOCH", DEFAULT_EPOCH))
    version = parse_version(args.font_version)
    digits = DigitSource(args.ocrb)
    os.makedirs(args.out, exist_ok=True)
    for face in FACES:
        font = build_font(face, digits, version, epoch)
        path = os.path.join(args.out, face.ps_name + ".ttf")
        tmp = path + ".tmp"
        font.save(tmp)
        os.replace(tmp, path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
