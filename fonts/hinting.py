"""TrueType instructions that put every bar edge on a pixel edge on screen.

Wherever the module is a whole number of pixels, K, the instructions draw
every element as whole pixels: a narrow element as K, a wide one (of the
two-width faces, 2.5 modules) as 2.5K rounded down (2 at K = 1, 5 at 2, 7
at 3), and every other distance (quiet zones, intercharacter gaps,
multi-module elements) as its modules times K. No pixel grid draws 2.5
modules of an odd K: an edge behind an odd number of wide elements would
fall on half a pixel, and a narrow element beside it would turn into two
grey pixels; rounded down, the ratio stays at 2.0 or above, which readers
take. The advance is hinted with the glyph, so a program that places glyphs
by their hinted advances (Qt with full hinting) sets a symbol of
whole-pixel elements.

A module under 1.5 pixels counts as one pixel (K = 1): the 96-dpi screens
at the displays' sizes, and smaller text on screens of up to 144 dpi. At
any other module that is not a whole number of pixels (within 1/32 pixel),
grid fitting is switched off, and printers and PDF renderers draw the
outlines as designed.

The horizontal instructions need the native ClearType mode (INSTCTRL
selector 3), since renderers that emulate ClearType ignore horizontal moves
otherwise.
"""

import array

from fontTools.ttLib import newTable
from fontTools.ttLib.tables import ttProgram

# CVT entries: 0 holds the module in font units, for the test of the size;
# 1..MAX_MODULES the hinted distances of that many modules, WIDE the hinted
# wide element.
MAX_MODULES = 16
WIDE = MAX_MODULES + 1
PIXEL = 64  # F26Dot6
# How far the module may lie from a whole number of pixels: the rounding
# of the scaled CVT value.
WHOLE_TOLERANCE = PIXEL // 32
# Storage location of K, the module's whole pixels, while the prep runs.
K_STORE = 0


def cvt_table(g):
    values = [g.module * k for k in range(MAX_MODULES + 1)]
    values[0] = g.module
    values.append(g.wide or g.module)
    cvt = newTable("cvt ")
    cvt.values = array.array("h", values)
    return cvt


def wide_ratio(g):
    """The wide element in modules, as F26Dot6 (2.5 is 160)."""
    if not g.wide:
        return PIXEL
    ratio, rest = divmod(g.wide * PIXEL, g.module)
    assert rest == 0 and ratio >= 2 * PIXEL, g
    return ratio


def prep_program(g):
    """Dropout control at every size, so that no narrow bar or space
    vanishes; then K, the module's whole pixels, and either the distances
    in whole pixels or no grid fitting."""
    asm = ["PUSHW[ ]", "511", "SCANCTRL[ ]", "PUSHB[ ]", "4", "SCANTYPE[ ]",
           # m, the module in pixels, and K = round(m), at least 1 px
           "PUSHB[ ]", "0", "RCVT[ ]",
           "DUP[ ]", "ROUND[00]", "PUSHB[ ]", str(PIXEL), "MAX[ ]",
           "SWAP[ ]",                                  # K m
           # hinted: m under 1.5 px, or m within the tolerance of K
           "DUP[ ]", "PUSHB[ ]", str(PIXEL * 3 // 2), "LT[ ]",
           "IF[ ]",
           "POP[ ]", "PUSHB[ ]", "1",                  # K true
           "ELSE[ ]",
           "PUSHB[ ]", "2", "CINDEX[ ]", "SUB[ ]", "ABS[ ]",
           "PUSHB[ ]", str(WHOLE_TOLERANCE), "LTEQ[ ]",  # K hinted?
           "EIF[ ]",
           "IF[ ]",
           "PUSHB[ ]", str(K_STORE), "SWAP[ ]", "WS[ ]",
           # native ClearType mode: value 4, selector 3
           "PUSHB[ ]", "4", "3", "INSTCTRL[ ]"]
    # CVT k = k * K; MUL gives (a * b) / 64
    for k in range(1, MAX_MODULES + 1):
        asm += ["PUSHW[ ]", str(k), str(k * PIXEL),
                "PUSHB[ ]", str(K_STORE), "RS[ ]", "MUL[ ]", "WCVTP[ ]"]
    # CVT WIDE = floor(ratio * K)
    asm += ["PUSHW[ ]", str(WIDE), str(wide_ratio(g)),
            "PUSHB[ ]", str(K_STORE), "RS[ ]", "MUL[ ]", "FLOOR[ ]", "WCVTP[ ]",
            "ELSE[ ]",
            "POP[ ]",
            # inhibit grid fitting: value 1, selector 1
            "PUSHB[ ]", "1", "1", "INSTCTRL[ ]",
            "EIF[ ]"]
    program = ttProgram.Program()
    program.fromAssembly(asm)
    return program


def cvt_of(distance, g):
    if g.wide and distance == g.wide:
        return WIDE
    k, rest = divmod(distance, g.module)
    assert rest == 0 and 1 <= k <= MAX_MODULES, (distance, g)
    return k


def glyph_program(glyph, point_count, g):
    """Moves the edges of the bars, left to right, each its hinted distance
    from the one before, starting at the origin, and the advance after the
    last. Bar i is the contour of points 4i..4i+3: left edge 4i, 4i+1,
    right edge 4i+2, 4i+3. Other contours (the EAN digits) stay as they are.
    """
    origin, advance = point_count, point_count + 1  # the phantom points
    asm = []
    if g.tracker_top:
        # the 4-state faces: every bar's top and bottom on a pixel edge too,
        # so that a tracker of two pixels stays two pixels of full ink
        asm += ["SVTCA[0]"]
        for point in range(4 * len(glyph.bars)):
            asm += ["PUSHW[ ]", str(point), "MDAP[1]"]
    asm += ["SVTCA[1]", "PUSHW[ ]", str(origin), "SRP0[ ]"]
    x = 0
    for i, (x0, _, x1, _) in enumerate(glyph.bars):
        for edge, first in ((x0, 4 * i), (x1, 4 * i + 2)):
            if edge == x:  # a bar at the origin
                asm += ["PUSHW[ ]", str(first), "ALIGNRP[ ]",
                        "PUSHW[ ]", str(first), "SRP0[ ]"]
            else:  # MIRP[rp0, no minimum, cvt as is, grey]
                asm += ["PUSHW[ ]", str(first), str(cvt_of(edge - x, g)),
                        "MIRP[10000]"]
            asm += ["PUSHW[ ]", str(first + 1), "ALIGNRP[ ]"]
            x = edge
    if glyph.advance == x:  # ends with a bar
        asm += ["PUSHW[ ]", str(advance), "ALIGNRP[ ]"]
    else:
        asm += ["PUSHW[ ]", str(advance), str(cvt_of(glyph.advance - x, g)),
                "MIRP[00000]"]
    program = ttProgram.Program()
    program.fromAssembly(asm)
    return program


def add_hinting(font, glyphs, names, g):
    """Adds the CVT, the prep program and the glyph programs to `font`;
    glyphs[code] is drawn by the glyph names[code]."""
    font["cvt "] = cvt_table(g)
    font["prep"] = prep = newTable("prep")
    prep.program = prep_program(g)
    glyf = font["glyf"]
    for code, glyph in glyphs.items():
        outline = glyf[names[code]]
        count = len(outline.getCoordinates(glyf)[0])
        outline.program = glyph_program(glyph, count, g)
    maxp = font["maxp"]
    maxp.maxStackElements = 8
    maxp.maxZones = 1
    maxp.maxTwilightPoints = 0
    maxp.maxStorage = K_STORE + 1
    maxp.maxFunctionDefs = 0
    maxp.maxInstructionDefs = 0
    # head: force whole pixels per em when hinting, so that a module is
    # exactly its pixels at the screen sizes; instructions may change
    # advances
    font["head"].flags |= (1 << 3) | (1 << 4)
