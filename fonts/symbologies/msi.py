"""MSI Plessey: its bar patterns, geometry, faces, character map and
glyphs."""

from face_types import Face, FacePair, Geometry
from glyphs import Glyph, lay_out, two_width

ORDER = 8

# MSI Plessey: each digit its four bits, most significant first; a 0 bit
# is a narrow bar and a wide space, a 1 bit a wide bar and a narrow space.
# The start is a wide bar and a narrow space, the stop a narrow bar, a wide
# space and a narrow bar.
BIT_PATTERNS = {"0": "12", "1": "21"}
START_PATTERN = "21"
STOP_PATTERN = "121"

# X = 1 px at 24 pt, a wide element 2X, so that a bit is 3X and a digit
# 12X; start (3X) and stop (4X) carry quiet zones of 12X.
GEOMETRY = Geometry(upm=32 * 64, module=64, wide=128, quiet=12 * 64,
                    bar_top=44 * 64, bar_bottom=0, ascent=45 * 64,
                    descent=2 * 64)

FACE_PAIRS = (
    FacePair("Msi", "msi", 24, GEOMETRY,
             Face("MSI", "MSI", "MSI Plessey barcode font"),
             Face("DemoMSI", "DemoMSI", "MSI Plessey barcode font, demo face")),
)

# The digits as themselves, start and stop.
DIGITS = "0123456789"
START = 91             # "["
STOP = 93              # "]"

CHARMAP_EXPORT = (
    "MSI Plessey",
    ("kMsiDigits", "text", DIGITS),
    ("kMsiStart", "code", START),
    ("kMsiStop", "code", STOP),
)


def glyphs(g):
    """Each digit's four bits; start and stop carry the quiet zones."""
    result = {}
    for d in DIGITS:
        pattern = "".join(BIT_PATTERNS[b] for b in format(int(d), "04b"))
        bars, x = lay_out(two_width(pattern, g), 0, g.bar_bottom, g.bar_top)
        result[ord(d)] = Glyph(x, bars)
    bars, x = lay_out(two_width(START_PATTERN, g), g.quiet, g.bar_bottom,
                      g.bar_top)
    result[START] = Glyph(x, bars)
    bars, x = lay_out(two_width(STOP_PATTERN, g), 0, g.bar_bottom, g.bar_top)
    result[STOP] = Glyph(x + g.quiet, bars)
    return result


def check():
    assert all(sorted(p) == ["1", "2"] for p in BIT_PATTERNS.values())
    assert BIT_PATTERNS["0"] != BIT_PATTERNS["1"]


check()
