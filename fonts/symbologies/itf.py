"""Interleaved 2 of 5 in its two proportions: bar patterns, geometry,
faces, character map and glyphs. ITF-14 (itf14.py) takes its map."""

from face_types import Face, FacePair, Geometry, code_of
from glyphs import Glyph, lay_out, two_width

ORDER = 2
CHARMAP_ORDER = 3

# ISO/IEC 16390 (Interleaved 2 of 5): 5 elements per digit, two of them
# wide. In a symbol character the first digit of a pair gives the bars and
# the second digit the spaces, interleaved bar, space, bar, ...
DIGIT_PATTERNS = (
    "11221", "21112", "12112", "22111", "11212",
    "21211", "12211", "11122", "21121", "12121",
)
START_PATTERN = "1111"   # bar space bar space, all narrow
STOP_PATTERN = "211"     # wide bar, narrow space, narrow bar

# X = 1 px at 30 pt (40 px/em, 64 units a pixel), wide 2.5X, a digit pair
# 2 * (3 + 2 * 2.5) = 16X; start and stop carry the 10X quiet zones.
# 26 digits are 14 + 13 * 16 + 14.5 = 236.5X; 15 % of that is 35.5X, the
# bars are 40X.
GEOMETRY = Geometry(upm=40 * 64, module=64, wide=160, quiet=10 * 64,
                    bar_top=40 * 64, bar_bottom=0, ascent=41 * 64,
                    descent=2 * 64)

# The post-code proportions: the same symbols, with bars 64X tall.
POST_GEOMETRY = Geometry(upm=40 * 64, module=64, wide=160, quiet=10 * 64,
                         bar_top=64 * 64, bar_bottom=0, ascent=65 * 64,
                         descent=2 * 64)

FACE_PAIRS = (
    FacePair("2of5", "itf", 30, GEOMETRY,
             Face("2/5 Interleaved", "Interleaved2of5",
                  "Interleaved 2 of 5 barcode font"),
             Face("2/5 Demo", "Demo2of5",
                  "Interleaved 2 of 5 barcode font, demo face")),
    FacePair("2of5Post", "itf", 30, POST_GEOMETRY,
             Face("2/5 POST", "Post2of5",
                  "Interleaved 2 of 5 barcode font in post-code proportions"),
             Face("2/5 PODemo", "PostDemo2of5",
                  "Interleaved 2 of 5 barcode font in post-code proportions,"
                  " demo face")),
)

# Start and stop, and the 100 digit pairs 00-99.
START = 34
STOP = 35
PAIR_RUNS = ((0, 36), (90, 160))      # 00-89: 36-125, 90-99: 160-169
PAIRS = 100

CHARMAP_EXPORT = (
    "Interleaved 2 of 5",
    ("k2of5Start", "code", START),
    ("k2of5Stop", "code", STOP),
    ("k2of5Pairs", "count", PAIRS),
    ("k2of5PairRuns", "runs", PAIR_RUNS),
)


def pair_code(pair):
    """The code of the digit pair 00-99."""
    return code_of(PAIR_RUNS, pair)


def glyphs(g):
    """Start, stop and the digit pairs. Start and stop carry the quiet
    zones."""
    result = {}
    bars, x = lay_out(two_width(START_PATTERN, g), g.quiet,
                      g.bar_bottom, g.bar_top)
    result[START] = Glyph(x, bars)
    bars, x = lay_out(two_width(STOP_PATTERN, g), 0, g.bar_bottom, g.bar_top)
    result[STOP] = Glyph(x + g.quiet, bars)
    for v in range(PAIRS):
        first = two_width(DIGIT_PATTERNS[v // 10], g)
        second = two_width(DIGIT_PATTERNS[v % 10], g)
        elements = [w for pair in zip(first, second) for w in pair]
        bars, x = lay_out(elements, 0, g.bar_bottom, g.bar_top)
        result[pair_code(v)] = Glyph(x, bars)
    return result


def check():
    assert len(DIGIT_PATTERNS) == 10
    for d, p in enumerate(DIGIT_PATTERNS):
        assert len(p) == 5 and p.count("2") == 2 and set(p) <= {"1", "2"}, d
    assert len(set(DIGIT_PATTERNS)) == 10


check()
