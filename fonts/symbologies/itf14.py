"""ITF-14: the Interleaved 2 of 5 symbols and character map between bearer
bars; its geometry, faces, frame codes and glyphs."""

from face_types import Face, FacePair, Geometry
from glyphs import Glyph
from symbologies import itf

ORDER = 6
CHARMAP_ORDER = 4

# GS1 General Specifications, ITF-14 symbol specification: X from
# 0.495 mm, wide 2.5X, bars at least 31.75 mm tall, the quiet zones 10X and
# the bearer bars about 5X. At 30 pt, 20X to the em, X is 0.529 mm (2 px
# at 96 dpi); 14 digits are 10 + 4 + 7 * 16 + 4.5 + 10 = 140.5X (74.3 mm),
# the bars are 60X (31.75 mm) between bearers of 5X.
GEOMETRY = Geometry(upm=20 * 64, module=64, wide=160, quiet=10 * 64,
                    bar_top=65 * 64, bar_bottom=5 * 64, ascent=71 * 64,
                    descent=2 * 64, bearer=5 * 64)
# The smallest module that print_sizes.py calls safe: GS1's.
MIN_MODULE_MM = 0.495

FACE_PAIRS = (
    FacePair("Itf14", "itf14", 30, GEOMETRY,
             Face("ITF14", "ITF14", "ITF-14 barcode font with bearer bars"),
             Face("DemoITF14", "DemoITF14",
                  "ITF-14 barcode font with bearer bars, demo face")),
)

# The character map of Interleaved 2 of 5 (itf.py), and a start and stop
# that close the bearer bars into a frame.
FRAME_START = 33     # "!"
FRAME_STOP = 126     # "~"

CHARMAP_EXPORT = (
    "ITF-14: the frame's start and stop",
    ("kItf14FrameStart", "code", FRAME_START),
    ("kItf14FrameStop", "code", FRAME_STOP),
)


def glyphs(g):
    """The Interleaved 2 of 5 glyphs, each with the bearer bars above and
    below across its advance, start and stop with the 10X quiet zones under
    them; the frame's start and stop add the vertical bearer bars outside
    the quiet zones, hinted as bars."""
    result = itf.glyphs(g)
    top = g.bar_top + g.bearer

    def bearers(x0, x1):
        return [(x0, g.bar_bottom - g.bearer, x1, g.bar_bottom),
                (x0, g.bar_top, x1, top)]

    for glyph in result.values():
        glyph.bearers = bearers(0, glyph.advance)
    start, stop = result[itf.START], result[itf.STOP]
    shift = g.bearer
    left = (0, g.bar_bottom - g.bearer, shift, top)
    result[FRAME_START] = Glyph(
        start.advance + shift,
        [left] + [(x0 + shift, y0, x1 + shift, y1)
                  for x0, y0, x1, y1 in start.bars],
        bearers=bearers(shift, start.advance + shift))
    right = (stop.advance, g.bar_bottom - g.bearer, stop.advance + shift, top)
    result[FRAME_STOP] = Glyph(
        stop.advance + shift, stop.bars + [right],
        bearers=bearers(0, stop.advance))
    return result
