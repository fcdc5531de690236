"""The barcode faces of barfont and their character maps: the one table that
the font generator (make_fonts.py), the encoders and the font loader take
their face names, files, point sizes and codes from. The C++ side reads the
header that `make_fonts.py --header` writes from this file.
"""

from dataclasses import dataclass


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
    family: str        # the face name the encoders ask for
    ps_name: str       # PostScript name, also the file name: ps_name.ttf
    description: str


@dataclass(frozen=True)
class FacePair:
    """A full face and its demo twin, which draws the same symbols."""
    key: str           # names the pair in the generated header
    symbology: str     # "code39", "itf", "code128", "ean"
    point_size: int    # the size at which barfont sets the face
    geometry: Geometry
    full: Face
    demo: Face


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

FACE_PAIRS = (
    FacePair("39", "code39", 24, CODE39_GEOMETRY,
             Face("Code39", "Code39", "Code 39 barcode font"),
             Face("Demo39", "Demo39", "Code 39 barcode font, demo face")),
    FacePair("2of5", "itf", 30, ITF_GEOMETRY,
             Face("2/5 Interleaved", "Interleaved2of5",
                  "Interleaved 2 of 5 barcode font"),
             Face("2/5 Demo", "Demo2of5",
                  "Interleaved 2 of 5 barcode font, demo face")),
    FacePair("2of5Post", "itf", 30, ITF_POST_GEOMETRY,
             Face("2/5 POST", "Post2of5",
                  "Interleaved 2 of 5 barcode font in post-code proportions"),
             Face("2/5 PODemo", "PostDemo2of5",
                  "Interleaved 2 of 5 barcode font in post-code proportions,"
                  " demo face")),
    FacePair("128", "code128", 44, CODE128_GEOMETRY,
             Face("Code128", "Code128", "Code 128 barcode font"),
             Face("DemoCode128", "DemoCode128",
                  "Code 128 barcode font, demo face")),
    FacePair("Ean", "ean", 34, EAN_GEOMETRY,
             Face("EAN", "EAN", "EAN-8, EAN-13 and UPC-A barcode font with "
                  "human-readable digits"),
             Face("DemoEAN", "DemoEAN", "EAN-8, EAN-13 and UPC-A barcode font "
                  "with human-readable digits, demo face")),
)

# Every face, each full face followed by its demo twin.
FACES = tuple(f for pair in FACE_PAIRS for f in (pair.full, pair.demo))


# --- Character maps --------------------------------------------------------
#
# Which Windows-1252 code draws which symbol character. A run (first value,
# its code) says that values from `first` on are drawn by consecutive codes,
# up to the next run's first value.

# Code 39: the 43 data characters and the start/stop character "*", each
# drawn by its own code.
CODE39_DATA = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%"
CODE39_START_STOP = "*"

# Interleaved 2 of 5: start and stop, and the 100 digit pairs 00-99.
ITF_START = 34
ITF_STOP = 35
ITF_PAIR_RUNS = ((0, 36), (90, 160))      # 00-89: 36-125, 90-99: 160-169
ITF_PAIRS = 100

# Code 128: the 103 symbol values, the start characters, the stop, and a
# second code for FNC1 (value 102), the GS1-128 prefix.
CODE128_VALUE_RUNS = ((0, 32), (95, 166))  # 0-94: 32-126, 95-102: 166-173
CODE128_VALUES = 103
CODE128_START_A = 161
CODE128_START_B = 162
CODE128_START_C = 163
CODE128_STOP = 164
CODE128_FNC1 = 165

# EAN/UPC: the two guards, digit d in number set A, B, C at base + d, and
# the EAN-13 leading digit, drawn alone in the left quiet zone, at 48 + d.
EAN_OUTER_GUARD = 34
EAN_CENTRE_GUARD = 35
EAN_SET_A = 58
EAN_SET_B = 68
EAN_SET_C = 78
EAN_LEADING_DIGIT = 48


def code_of(runs, value):
    """The code of `value` under a list of runs."""
    first, code = max(r for r in runs if r[0] <= value)
    return code + value - first


def itf_pair_code(pair):
    return code_of(ITF_PAIR_RUNS, pair)


def code128_value_code(value):
    return code_of(CODE128_VALUE_RUNS, value)
