"""Code 39: its bar patterns, geometry, faces, character map and glyphs."""

from face_types import Face, FacePair, Geometry
from glyphs import Glyph, lay_out, two_width

ORDER = 1

# ISO/IEC 16388 (Code 39), the character table: 9 elements, bar space bar
# space bar space bar space bar, three of them wide. "*" is the start/stop
# character. Characters are separated by a narrow intercharacter gap.
PATTERNS = {
    "0": "111221211", "1": "211211112", "2": "112211112", "3": "212211111",
    "4": "111221112", "5": "211221111", "6": "112221111", "7": "111211212",
    "8": "211211211", "9": "112211211",
    "A": "211112112", "B": "112112112", "C": "212112111", "D": "111122112",
    "E": "211122111", "F": "112122111", "G": "111112212", "H": "211112211",
    "I": "112112211", "J": "111122211", "K": "211111122", "L": "112111122",
    "M": "212111121", "N": "111121122", "O": "211121121", "P": "112121121",
    "Q": "111111222", "R": "211111221", "S": "112111221", "T": "111121221",
    "U": "221111112", "V": "122111112", "W": "222111111", "X": "121121112",
    "Y": "221121111", "Z": "122121111",
    "-": "121111212", ".": "221111211", " ": "122111211", "$": "121212111",
    "/": "121211121", "+": "121112121", "%": "111212121",
    "*": "121121211",
}

# X = 1 px at 24 pt (32 px/em, 64 units a pixel), wide 2.5X (ISO/IEC 16388
# asks 2.2 to 3.0 below a 0.508 mm module; 3.0 rounds to 3.3 and beyond on
# 300-dpi printers, 2.5 keeps a margin on both sides). A character is
# 6 + 3 * 2.5 = 13.5X, with its 1X gap 14.5X; "*" adds 2X on either side,
# so its gap to the data is 3X (at most 5.3X below 0.287 mm). 18 characters
# between the two "*" are 18 * 14.5 + 2 * 18.5 = 298X; the bars are 44X,
# 15 % of that.
GEOMETRY = Geometry(upm=32 * 64, module=64, wide=160, quiet=2 * 64,
                    bar_top=44 * 64, bar_bottom=0, ascent=45 * 64,
                    descent=2 * 64)

FACE_PAIRS = (
    FacePair("39", "code39", 24, GEOMETRY,
             Face("Code39", "Code39", "Code 39 barcode font"),
             Face("Demo39", "Demo39", "Code 39 barcode font, demo face")),
)

# The 43 data characters and the start/stop character "*", each drawn by
# its own code.
DATA = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%"
START_STOP = "*"

CHARMAP_EXPORT = (
    "Code 39: each character is drawn by its own code.",
    ("kCode39Data", "text", DATA),
    ("kCode39StartStop", "char", START_STOP),
)


def glyphs(g):
    """Each character followed by its narrow gap. "*", the start and stop
    character, carries 2X of extra space on both sides: a part of the quiet
    zone at either end of the symbol, while the gap between "*" and the
    data grows to 3X, the widest intercharacter gap ISO/IEC 16388 allows at
    this X (over 0.287 mm)."""
    result = {}
    for ch in DATA + START_STOP:
        lead = g.quiet if ch == START_STOP else 0
        bars, x = lay_out(two_width(PATTERNS[ch], g), lead, g.bar_bottom,
                          g.bar_top)
        result[ord(ch)] = Glyph(x + g.module + lead, bars)
    return result


def check():
    assert len(PATTERNS) == 44, len(PATTERNS)
    for ch, p in PATTERNS.items():
        assert len(p) == 9 and p.count("2") == 3 and set(p) <= {"1", "2"}, ch
    assert len(set(PATTERNS.values())) == len(PATTERNS)
    assert set(PATTERNS) == set(DATA + START_STOP)


check()
