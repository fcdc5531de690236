"""The glyphs of each symbology: the bars of every symbol character, laid
out in a face's geometry and placed at its code from the character maps in
faces.py.

A glyph is built as (advance, bars, digit): bars a list of rectangles
(x0, y0, x1, y1), digit an optional (character, x of its cell) for the
EAN human-readable line.
"""

import bar_patterns as bp
import faces as fc


class Glyph:
    def __init__(self, advance, bars=(), digit=None, bearers=()):
        self.advance = advance
        self.bars = list(bars)
        self.digit = digit
        # rectangles drawn after the bars and left unhinted: the ITF-14
        # bearer bars
        self.bearers = list(bearers)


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
    for ch in fc.CODE39_DATA + fc.CODE39_START_STOP:
        lead = g.quiet if ch == fc.CODE39_START_STOP else 0
        bars, x = lay_out(two_width(bp.CODE39[ch], g), lead, g.bar_bottom,
                          g.bar_top)
        glyphs[ord(ch)] = Glyph(x + g.module + lead, bars)
    return glyphs


def codabar_glyphs(g):
    """Codabar: each character followed by its narrow gap. The start/stop
    characters A-D, at their capitals and small letters alike, carry 2X of
    extra space on both sides, as Code 39's "*"."""
    glyphs = {}
    for ch in fc.CODABAR_DATA + fc.CODABAR_START_STOP:
        lead = g.quiet if ch in fc.CODABAR_START_STOP else 0
        bars, x = lay_out(two_width(bp.CODABAR[ch], g), lead, g.bar_bottom,
                          g.bar_top)
        glyph = Glyph(x + g.module + lead, bars)
        glyphs[ord(ch)] = glyph
        if ch in fc.CODABAR_START_STOP:
            glyphs[ord(ch.lower())] = glyph
    return glyphs


def itf_glyphs(g):
    """Interleaved 2 of 5: start, stop and the digit pairs. Start and stop
    carry the quiet zones."""
    glyphs = {}
    bars, x = lay_out(two_width(bp.ITF_START, g), g.quiet,
                      g.bar_bottom, g.bar_top)
    glyphs[fc.ITF_START] = Glyph(x, bars)
    bars, x = lay_out(two_width(bp.ITF_STOP, g), 0, g.bar_bottom, g.bar_top)
    glyphs[fc.ITF_STOP] = Glyph(x + g.quiet, bars)
    for v in range(fc.ITF_PAIRS):
        first = two_width(bp.ITF_DIGITS[v // 10], g)
        second = two_width(bp.ITF_DIGITS[v % 10], g)
        elements = [w for pair in zip(first, second) for w in pair]
        bars, x = lay_out(elements, 0, g.bar_bottom, g.bar_top)
        glyphs[fc.itf_pair_code(v)] = Glyph(x, bars)
    return glyphs


def code128_glyphs(g):
    """Code 128: the symbol values, start A, B, C, stop, and FNC1 (value
    102) a second time for the GS1-128 prefix. Start and stop carry the
    quiet zones."""
    glyphs = {}

    def symbol(value, lead=0):
        bars, x = lay_out(modules(bp.CODE128[value], g), lead,
                          g.bar_bottom, g.bar_top)
        return Glyph(x, bars)

    for v in range(fc.CODE128_VALUES):
        glyphs[fc.code128_value_code(v)] = symbol(v)
    glyphs[fc.CODE128_START_A] = symbol(bp.CODE128_START_A, g.quiet)
    glyphs[fc.CODE128_START_B] = symbol(bp.CODE128_START_B, g.quiet)
    glyphs[fc.CODE128_START_C] = symbol(bp.CODE128_START_C, g.quiet)
    bars, x = lay_out(modules(bp.CODE128_STOP, g), 0, g.bar_bottom, g.bar_top)
    glyphs[fc.CODE128_STOP] = Glyph(x + g.quiet, bars)
    glyphs[fc.CODE128_FNC1] = symbol(bp.CODE128_FNC1)
    return glyphs


def ean_glyphs(g):
    """EAN/UPC: outer and centre guards, number sets A, B and C with their
    digit below, and the EAN-13 leading digit: the digit alone in the 11X
    left quiet zone; the UPC-E end guard and check digit, and the add-on
    guard, separator and gap."""
    x_unit = g.module
    guard_bottom = g.bar_bottom - 5 * x_unit
    glyphs = {}
    bars, x = lay_out(modules(bp.EAN_NORMAL_GUARD, g), 0, guard_bottom,
                      g.bar_top)
    glyphs[fc.EAN_OUTER_GUARD] = Glyph(x, bars)
    bars, x = lay_out(modules(bp.EAN_CENTRE_GUARD, g), 0, guard_bottom,
                      g.bar_top, bar_first=False)
    glyphs[fc.EAN_CENTRE_GUARD] = Glyph(x, bars)
    for d in range(10):
        for base, table, bar_first in ((fc.EAN_SET_A, bp.EAN_SET_A, False),
                                       (fc.EAN_SET_B, bp.EAN_SET_B, False),
                                       (fc.EAN_SET_C, bp.EAN_SET_C, True)):
            bars, x = lay_out(modules(table[d], g), 0, g.bar_bottom,
                              g.bar_top, bar_first)
            glyphs[base + d] = Glyph(x, bars, (str(d), 0))
        # The digit's 7X cell ends 1X before the start guard.
        glyphs[fc.EAN_LEADING_DIGIT + d] = Glyph(
            g.quiet, (), (str(d), g.quiet - 8 * x_unit))
        # The UPC-E check digit: its 7X cell begins 1X after the end guard.
        glyphs[fc.EAN_TRAILING_DIGIT + d] = Glyph(
            fc.EAN_ADDON_GAP_MODULES * x_unit, (), (str(d), x_unit))
    bars, x = lay_out(modules(bp.UPCE_END_GUARD, g), 0, guard_bottom,
                      g.bar_top, bar_first=False)
    glyphs[fc.EAN_UPCE_END_GUARD] = Glyph(x, bars)
    # The add-on's bars are as tall as the data bars, its digits below them
    # as in the main symbol.
    bars, x = lay_out(modules(bp.ADDON_GUARD, g), 0, g.bar_bottom, g.bar_top)
    glyphs[fc.EAN_ADDON_GUARD] = Glyph(x, bars)
    bars, x = lay_out(modules(bp.ADDON_SEPARATOR, g), 0, g.bar_bottom,
                      g.bar_top, bar_first=False)
    glyphs[fc.EAN_ADDON_SEPARATOR] = Glyph(x, bars)
    glyphs[fc.EAN_ADDON_GAP] = Glyph(fc.EAN_ADDON_GAP_MODULES * x_unit)
    return glyphs


def itf14_glyphs(g):
    """ITF-14: the Interleaved 2 of 5 glyphs, each with the bearer bars
    above and below across its advance, start and stop with the 10X quiet
    zones under them; the frame's start and stop add the vertical bearer
    bars outside the quiet zones, hinted as bars."""
    glyphs = itf_glyphs(g)
    top = g.bar_top + g.bearer

    def bearers(x0, x1):
        return [(x0, g.bar_bottom - g.bearer, x1, g.bar_bottom),
                (x0, g.bar_top, x1, top)]

    for glyph in glyphs.values():
        glyph.bearers = bearers(0, glyph.advance)
    start, stop = glyphs[fc.ITF_START], glyphs[fc.ITF_STOP]
    shift = g.bearer
    left = (0, g.bar_bottom - g.bearer, shift, top)
    glyphs[fc.ITF14_FRAME_START] = Glyph(
        start.advance + shift,
        [left] + [(x0 + shift, y0, x1 + shift, y1)
                  for x0, y0, x1, y1 in start.bars],
        bearers=bearers(shift, start.advance + shift))
    right = (stop.advance, g.bar_bottom - g.bearer, stop.advance + shift, top)
    glyphs[fc.ITF14_FRAME_STOP] = Glyph(
        stop.advance + shift, stop.bars + [right],
        bearers=bearers(0, stop.advance))
    return glyphs


def code93_glyphs(g):
    """Code 93: the 47 symbol characters; start and stop carry the quiet
    zones, the stop its termination bar."""
    glyphs = {}
    codes = fc.CODE93_DATA + fc.CODE93_SHIFTS
    for v, ch in enumerate(codes):
        bars, x = lay_out(modules(bp.CODE93[v], g), 0, g.bar_bottom, g.bar_top)
        glyphs[ord(ch)] = Glyph(x, bars)
    bars, x = lay_out(modules(bp.CODE93_START_STOP, g), g.quiet,
                      g.bar_bottom, g.bar_top)
    glyphs[ord(fc.CODE93_START)] = Glyph(x, bars)
    bars, x = lay_out(modules(bp.CODE93_START_STOP + bp.CODE93_TERMINATION,
                              g), 0, g.bar_bottom, g.bar_top)
    glyphs[ord(fc.CODE93_STOP)] = Glyph(x + g.quiet, bars)
    return glyphs


def msi_glyphs(g):
    """MSI Plessey: each digit's four bits; start and stop carry the quiet
    zones."""
    glyphs = {}
    for d in fc.MSI_DIGITS:
        pattern = "".join(bp.MSI_BITS[b] for b in format(int(d), "04b"))
        bars, x = lay_out(two_width(pattern, g), 0, g.bar_bottom, g.bar_top)
        glyphs[ord(d)] = Glyph(x, bars)
    bars, x = lay_out(two_width(bp.MSI_START, g), g.quiet, g.bar_bottom,
                      g.bar_top)
    glyphs[fc.MSI_START] = Glyph(x, bars)
    bars, x = lay_out(two_width(bp.MSI_STOP, g), 0, g.bar_bottom, g.bar_top)
    glyphs[fc.MSI_STOP] = Glyph(x + g.quiet, bars)
    return glyphs


def fourstate_glyphs(g):
    """The 4-state codes: a bar X wide and X of space, the bar full, an
    ascender (the tracker and above), a descender (the tracker and below)
    or the tracker alone."""
    spans = {fc.FOUR_STATE_FULL: (g.bar_bottom, g.bar_top),
             fc.FOUR_STATE_ASCENDER: (g.tracker_bottom, g.bar_top),
             fc.FOUR_STATE_DESCENDER: (g.bar_bottom, g.tracker_top),
             fc.FOUR_STATE_TRACKER: (g.tracker_bottom, g.tracker_top)}
    return {code: Glyph(g.wide, [(0, y0, g.module, y1)])
            for code, (y0, y1) in spans.items()}


def builder_of(pair):
    """The glyph builder of a FacePair: <symbology>_glyphs above, by the
    pair's `symbology`."""
    builder = globals().get(pair.symbology + "_glyphs")
    if builder is None:
        raise LookupError("glyphs.py has no %s_glyphs for the faces %s"
                          % (pair.symbology, pair.full.family))
    return builder


def glyphs_of(pair):
    """{code: Glyph} for the faces of a FacePair."""
    return builder_of(pair)(pair.geometry)
