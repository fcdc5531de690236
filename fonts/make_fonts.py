#!/usr/bin/env python3
"""Generates the barcode fonts of barfont as TrueType files.

    make_fonts.py --out DIR --ocrb OCRB.otf [--font-version 1.0.0]
    make_fonts.py --list
    make_fonts.py --header FILE

The faces, their sizes, geometry and character maps come from faces.py,
which gathers them from the module of each symbology (symbologies/);
--header writes them as a C++ header for the encoders and the font loader.

Each font maps the Windows-1252 codes that barfont's encoders emit for its
symbology to one symbol character each, at the Unicode code point of the
code (U+0020-U+007E, U+00A0-U+00FF) and at U+F000 + code, in the Unicode
cmap and in a Microsoft Symbol cmap that holds the second range alone. The
bar patterns and glyphs come from the symbology's module, laid out with
glyphs.py, and hinting.py adds the instructions that keep them on whole
pixels on screen.

Output is reproducible: the same inputs give the same bytes. The time stamps
of the head table are SOURCE_DATE_EPOCH when it is set, a fixed date
otherwise.
"""

import argparse
import os
import sys

from fontTools.fontBuilder import FontBuilder, buildCmapSubTable
from fontTools.misc.timeTools import epoch_diff
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont, newTable

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import faces as fc  # noqa: E402
import header  # noqa: E402
import hinting  # noqa: E402
import matrix_face  # noqa: E402
import typed  # noqa: E402
import typed_tables as tt  # noqa: E402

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

    def text_glyph(self, code, g):
        """The character `code` as plain text, an em as large as the
        face's, and its advance."""
        glyph = self.glyph_set[self.cmap[code]]
        scale = g.upm / self.upm
        pen = TTGlyphPen(None)
        transform = TransformPen(pen, (scale, 0, 0, scale, 0, 0))
        glyph.draw(Cu2QuPen(transform, max_err=1.0, reverse_direction=True))
        return pen.glyph(), round(glyph.width * scale)


def draw_glyph(glyph, g, digits):
    pen = TTGlyphPen(None)
    for x0, y0, x1, y1 in glyph.bars + glyph.bearers:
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


def glyph_names(codes, is_typed):
    names = [".notdef"] + ["c%03d" % c for c in codes]
    if is_typed:
        names += [tt.plain(c) for c in tt.PLAIN_CODES]
        names += [tt.rtl_digit(d) for d in range(10)]
        names += [tt.REFUSED]
        names += tt.state_glyphs() + tt.marks()
    return names


def typed_outlines(g, digits, outlines, metrics, hinted, hinted_names):
    """The typed faces' plain text, refused glyph and empty states."""
    for c in tt.PLAIN_CODES:
        outlines[tt.plain(c)], advance = digits.text_glyph(c, g)
        metrics[tt.plain(c)] = (advance, 0)
    for d in range(10):
        outlines[tt.rtl_digit(d)], advance = digits.text_glyph(48 + d, g)
        metrics[tt.rtl_digit(d)] = (advance, 0)
    refused = tt.refused_glyph(g)
    outlines[tt.REFUSED] = draw_glyph(refused, g, digits)
    metrics[tt.REFUSED] = (refused.advance, 0)
    hinted[tt.REFUSED] = refused
    hinted_names[tt.REFUSED] = tt.REFUSED
    for name in tt.state_glyphs() + tt.marks():
        outlines[name] = TTGlyphPen(None).glyph()
        metrics[name] = (0, 0)


def setup_glyphs(fb, g, glyphs, codes, digits, is_typed):
    """The outlines and metrics; the glyphs to hint, and their names."""
    notdef, notdef_width = notdef_glyph(g)
    outlines = {".notdef": notdef}
    metrics = {".notdef": (notdef_width, 0)}
    for c in codes:
        glyph = glyphs[c]
        outlines["c%03d" % c] = draw_glyph(glyph, g, digits)
        metrics["c%03d" % c] = (glyph.advance, 0)
    hinted = dict(glyphs)
    hinted_names = {c: "c%03d" % c for c in codes}
    if is_typed:
        typed_outlines(g, digits, outlines, metrics, hinted, hinted_names)
    fb.setupGlyf(outlines)
    for name, glyph in outlines.items():
        lsb = getattr(glyph, "xMin", 0) if glyph.numberOfContours else 0
        metrics[name] = (metrics[name][0], lsb)
    fb.setupHorizontalMetrics(metrics)
    return hinted, hinted_names


def setup_cmap(fb, codes, is_typed):
    # U+F000 + code in the Unicode map too: fontconfig lists a face's code
    # points from that map alone, and text engines hide U+00AD, so
    # programs get code 173 from barfont as U+F0AD and must find it here.
    if is_typed:
        # plain text only: the symbols come from the rules
        fb.setupCharacterMap({c: tt.plain(c) for c in tt.PLAIN_CODES})
        return
    symbol_map = {SYMBOL_CMAP_BASE + c: "c%03d" % c for c in codes}
    unicode_map = {unicode_of_code(c): "c%03d" % c for c in codes}
    unicode_map.update(symbol_map)
    fb.setupCharacterMap(unicode_map)
    cmap = fb.font["cmap"]
    cmap.tables.append(buildCmapSubTable(symbol_map, 4, 3, 0))
    cmap.tables.sort(key=lambda t: (t.platformID, t.platEncID))


def setup_names(fb, pair, face, version, ocrb=False):
    """The name table; `ocrb` when the face draws outlines of OCR-B."""
    major, minor = version
    copyright_text = COPYRIGHT + (OCRB_COPYRIGHT if ocrb else "")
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


def setup_os2(fb, g, glyphs, codes, is_typed):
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
        ulUnicodeRange2=0 if is_typed else (1 << (60 - 32)),
        ulUnicodeRange3=0,
        ulUnicodeRange4=0,
        # Latin 1 (1252) and the Symbol character set; the typed faces
        # are Latin 1 text
        ulCodePageRange1=(1 << 0) | (0 if is_typed else 1 << 31),
        ulCodePageRange2=0,
        usDefaultChar=0,
        usBreakChar=32 if 32 in glyphs else codes[0],
        usMaxContext=0,
    )


def build_font(pair, face, digits, version, epoch, is_typed=False):
    g = pair.geometry
    glyphs = fc.glyphs_of(pair)
    codes = sorted(glyphs)
    fb = FontBuilder(g.upm, isTTF=True)
    fb.setupGlyphOrder(glyph_names(codes, is_typed))
    hinted, hinted_names = setup_glyphs(fb, g, glyphs, codes, digits, is_typed)
    fb.setupHorizontalHeader(ascent=g.ascent, descent=-g.descent, lineGap=0)
    setup_cmap(fb, codes, is_typed)
    # the human-readable digits and the typed faces' text are OCR-B's
    setup_names(fb, pair, face, version,
                is_typed or any(glyph.digit for glyph in glyphs.values()))
    setup_os2(fb, g, glyphs, codes, is_typed)
    fb.setupPost(isFixedPitch=0, underlinePosition=-g.descent // 2,
                 underlineThickness=g.module)
    major, minor = version
    stamp = epoch - epoch_diff     # seconds since 1904-01-01
    fb.updateHead(fontRevision=major + minor / 1000, created=stamp,
                  modified=stamp, macStyle=0, lowestRecPPEM=8)
    hinting.add_hinting(fb.font, hinted, hinted_names, g)
    if is_typed:
        typed.add_rules(fb.font)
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
    ap.add_argument("--header", metavar="FILE",
                    help="write the faces and character maps as a C++ "
                         "header, and stop")
    args = ap.parse_args(argv)

    if args.list:
        for face in fc.ALL_FACES:
            print(face.ps_name + ".ttf")
        return 0
    if args.header:
        header.write(args.header)
        return 0
    if not args.out or not args.ocrb:
        ap.error("--out and --ocrb are required")

    epoch = int(os.environ.get("SOURCE_DATE_EPOCH", DEFAULT_EPOCH))
    version = parse_version(args.font_version)
    digits = DigitSource(args.ocrb)
    os.makedirs(args.out, exist_ok=True)
    for pair in fc.ALL_FACE_PAIRS:
        for face in (pair.full, pair.demo):
            font = build_font(pair, face, digits, version, epoch,
                              pair in fc.TYPED_FACE_PAIRS)
            save(font, args.out, face)
    for pair in fc.MATRIX_FACE_PAIRS:
        for face in (pair.full, pair.demo):
            save(matrix_face.build_font(pair, face, version, epoch, setup_names),
                 args.out, face)
    return 0


def save(font, folder, face):
    path = os.path.join(folder, face.ps_name + ".ttf")
    tmp = path + ".tmp"
    font.save(tmp)
    os.replace(tmp, path)


if __name__ == "__main__":
    sys.exit(main())
