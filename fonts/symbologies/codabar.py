"""Codabar: its bar patterns, geometry, faces, character map and glyphs."""

from face_types import Face, FacePair
from glyphs import Glyph, lay_out, two_width
from symbologies import code39

ORDER = 4
CHARMAP_ORDER = 2

# EN 798 (Codabar), the character table: 7 elements, bar space bar space
# bar space bar, two or three of them wide. A, B, C and D are the start and
# stop characters. Characters are separated by a narrow intercharacter gap.
PATTERNS = {
    "0": "1111122", "1": "1111221", "2": "1112112", "3": "2211111",
    "4": "1121121", "5": "2111121", "6": "1211112", "7": "1211211",
    "8": "1221111", "9": "2112111", "-": "1112211", "$": "1122111",
    ":": "2111212", "/": "2121112", ".": "2121211", "+": "1121212",
    "A": "1122121", "B": "1212112", "C": "1112122", "D": "1112221",
}

# The proportions of Code 39, X = 1 px, wide 2.5X (EN 798 asks 2.25 to 3.0
# below 0.5 mm), the start/stop characters with 2X of extra space on
# either side, bars 44X. A digit with its gap is 5 + 2 * 2.5 + 1 = 11X,
# the other characters 13.5X.
GEOMETRY = code39.GEOMETRY

FACE_PAIRS = (
    FacePair("Codabar", "codabar", 24, GEOMETRY,
             Face("Codabar", "Codabar", "Codabar barcode font"),
             Face("DemoCodabar", "DemoCodabar",
                  "Codabar barcode font, demo face")),
)

# The 16 data characters and the start/stop characters A-D, each drawn by
# its own code, the start/stop characters also in lower case.
DATA = "0123456789-$:/.+"
START_STOP = "ABCD"

CHARMAP_EXPORT = (
    "Codabar: each character is drawn by its own code, the start/stop",
    "characters also in lower case.",
    ("kCodabarData", "text", DATA),
    ("kCodabarStartStop", "text", START_STOP),
)


def glyphs(g):
    """Each character followed by its narrow gap. The start/stop characters
    A-D, at their capitals and small letters alike, carry 2X of extra space
    on both sides, as Code 39's "*"."""
    result = {}
    for ch in DATA + START_STOP:
        lead = g.quiet if ch in START_STOP else 0
        bars, x = lay_out(two_width(PATTERNS[ch], g), lead, g.bar_bottom,
                          g.bar_top)
        glyph = Glyph(x + g.module + lead, bars)
        result[ord(ch)] = glyph
        if ch in START_STOP:
            result[ord(ch.lower())] = glyph
    return result


def check():
    assert len(PATTERNS) == 20, len(PATTERNS)
    for ch, p in PATTERNS.items():
        # the digits and - $ have two wide elements, the others three
        wide = 2 if ch in "0123456789-$" else 3
        assert len(p) == 7 and p.count("2") == wide and set(p) <= {"1", "2"}, ch
    assert len(set(PATTERNS.values())) == len(PATTERNS)
    assert set(PATTERNS) == set(DATA + START_STOP)


check()
