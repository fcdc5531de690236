"""Code 93: its bar patterns, geometry, faces, character map and glyphs."""

from face_types import Face, FacePair, widths
from glyphs import Glyph, lay_out, modules
from symbologies import code128, code39

ORDER = 7

# AIM USS-93 (Code 93), the character table: 6 elements, bar space bar
# space bar space, 9 modules, for the values 0-46 (the 43 characters of
# Code 39, then the shifts ($) (%) (/) (+)). The start and stop character
# is the same; the stop is followed by a termination bar of 1 module.
PATTERNS = (
    "131112", "111213", "111312", "111411", "121113",  # 0-4
    "121212", "121311", "111114", "131211", "141111",  # 5-9
    "211113", "211212", "211311", "221112", "221211",  # A-E
    "231111", "112113", "112212", "112311", "122112",  # F-J
    "132111", "111123", "111222", "111321", "121122",  # K-O
    "131121", "212112", "212211", "211122", "211221",  # P-T
    "221121", "222111", "112122", "112221", "122121",  # U-Y
    "123111", "121131", "311112", "311211", "321111",  # Z - . space $
    "112131", "113121", "211131",                      # / + %
    "121221", "312111", "311121", "122211",            # ($) (%) (/) (+)
)
START_STOP_PATTERN = "111141"
TERMINATION_PATTERN = "1"

# The proportions of Code 128, X = 1 px at 44 pt, a character 9X, start
# and stop carrying the 10X quiet zones, the stop its termination bar.
# 40 characters are 10 + 9 + 42 * 9 + 9 + 1 + 10 = 417X.
GEOMETRY = code128.GEOMETRY

FACE_PAIRS = (
    FacePair("Code93", "code93", 44, GEOMETRY,
             Face("Code93", "Code93", "Code 93 barcode font"),
             Face("DemoCode93", "DemoCode93",
                  "Code 93 barcode font, demo face")),
)

# The 43 characters it shares with Code 39, each drawn by its own code, the
# shifts ($) (%) (/) (+) at "a" to "d", start and stop.
DATA = code39.DATA
SHIFTS = "abcd"
START = "["
STOP = "]"

CHARMAP_EXPORT = (
    "Code 93: value v < 43 is kCode93Data[v], then the four shifts.",
    ("kCode93Data", "text", DATA),
    ("kCode93Shifts", "text", SHIFTS),
    ("kCode93Start", "char", START),
    ("kCode93Stop", "char", STOP),
)


def glyphs(g):
    """The 47 symbol characters; start and stop carry the quiet zones, the
    stop its termination bar."""
    result = {}
    for v, ch in enumerate(DATA + SHIFTS):
        bars, x = lay_out(modules(PATTERNS[v], g), 0, g.bar_bottom, g.bar_top)
        result[ord(ch)] = Glyph(x, bars)
    bars, x = lay_out(modules(START_STOP_PATTERN, g), g.quiet,
                      g.bar_bottom, g.bar_top)
    result[ord(START)] = Glyph(x, bars)
    bars, x = lay_out(modules(START_STOP_PATTERN + TERMINATION_PATTERN, g),
                      0, g.bar_bottom, g.bar_top)
    result[ord(STOP)] = Glyph(x + g.quiet, bars)
    return result


def check():
    assert len(PATTERNS) == 47 == len(DATA + SHIFTS)
    for v, p in enumerate(PATTERNS + (START_STOP_PATTERN,)):
        w = widths(p)
        # 9 modules, 3 bars and 3 spaces of 1 to 4 modules
        assert len(w) == 6 and sum(w) == 9 and max(w) <= 4, v
    assert len(set(PATTERNS + (START_STOP_PATTERN,))) == 48


check()
