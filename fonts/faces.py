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
    bearer: int = 0    # ITF-14: the bearer bars' thickness, below and above
    # the 4-state faces: the tracker, the part of every bar
    tracker_bottom: int = 0
    tracker_top: int = 0


@dataclass(frozen=True)
class Face:
    family: str        # the face name the encoders ask for
    ps_name: str       # PostScript name, also the file name: ps_name.ttf
    description: str


@dataclass(frozen=True)
class FacePair:
    """A full face and its demo twin, which draws the same symbols."""
    key: str           # names the pair in the generated header
    symbology: str     # "code39", "itf", "code128", "codabar", "ean"
    point_size: int    # the size at which barfont sets the face
    geometry: Geometry
    full: Face
    demo: Face


# Each em square is chosen for the size at which barfont shows the face on a
# 96-dpi screen, where the module X is a whole number of pixels (see
# hinting.py for how the bars stay on them):
#   Code 39 24 pt: 24 * 96 / 72 = 32 px/em    Interleaved 2 of 5 30 pt: 40
#   Code 128 44 pt: 58.67, hinted as 59        EAN/UPC 34 pt: 45.33, as 45
# Units per em are 64 per pixel there (32 for Code 128), so that X and
# the wide element 2.5X are whole units. On paper X is the same 1/96 inch
# (0.265 mm) at these sizes, 2/96 inch (0.53 mm) for EAN/UPC; a symbol
# scales with the point size. Bars stand on the baseline; the ascent and
# descent leave the line just the room that the displays hold.

# Code 39: X = 1 px, wide 2.5X (ISO/IEC 16388 asks 2.2 to 3.0 below a
# 0.508 mm module; 3.0 rounds to 3.3 and beyond on 300-dpi printers, 2.5
# keeps a margin on both sides). A character is 6 + 3 * 2.5 = 13.5X, with
# its 1X gap 14.5X; "*" adds 2X on either side, so its gap to the data is
# 3X (at most 5.3X below 0.287 mm). 18 characters between the two "*" are
# 18 * 14.5 + 2 * 18.5 = 298X; the bars are 44X, 15 % of that.
CODE39_GEOMETRY = Geometry(upm=32 * 64, module=64, wide=160, quiet=2 * 64,
                           bar_top=44 * 64, bar_bottom=0, ascent=45 * 64,
                           descent=2 * 64)

# Codabar: the proportions of Code 39, X = 1 px, wide 2.5X (EN 798 asks 2.25
# to 3.0 below 0.5 mm), the start/stop characters with 2X of extra space
# on either side, bars 44X. A digit with its gap is 5 + 2 * 2.5 + 1 = 11X,
# the other characters 13.5X.
CODABAR_GEOMETRY = CODE39_GEOMETRY

# Interleaved 2 of 5: X = 1 px, wide 2.5X, a digit pair 2 * (3 + 2 * 2.5)
# = 16X; start and stop carry the 10X quiet zones. 26 digits are
# 14 + 13 * 16 + 14.5 = 236.5X; 15 % of that is 35.5X, the bars are 40X.
ITF_GEOMETRY = Geometry(upm=40 * 64, module=64, wide=160, quiet=10 * 64,
                        bar_top=40 * 64, bar_bottom=0, ascent=41 * 64,
                        descent=2 * 64)

# The post-code proportions: the same symbols, with bars 64X tall.
ITF_POST_GEOMETRY = Geometry(upm=40 * 64, module=64, wide=160, quiet=10 * 64,
                             bar_top=64 * 64, bar_bottom=0, ascent=65 * 64,
                             descent=2 * 64)

# Code 128: X = 1 px, a symbol character 11X; start and stop carry the 10X
# quiet zones. 25 data characters are 10 + 27 * 11 + 13 + 10 = 330X; the
# bars are 44X, as tall as the Code 128 display leaves room for.
CODE128_GEOMETRY = Geometry(upm=59 * 32, module=32, wide=0, quiet=10 * 32,
                            bar_top=44 * 32, bar_bottom=0, ascent=45 * 32,
                            descent=2 * 32)

# EAN/UPC: X = 2 px, 160 % of the nominal 0.33 mm; a symbol character 7X.
# The human-readable digits stand on the baseline, the bars begin above
# them and the guard bars reach 5X further down, between the digits. The
# bars are 35.6X above the digits, as tall as the display allows.
EAN_GEOMETRY = Geometry(upm=45 * 32, module=64, wide=0, quiet=11 * 64,
                        bar_top=88 * 32, bar_bottom=540, ascent=90 * 32,
                        descent=4 * 32)

# ITF-14 (GS1 General Specifications, ITF-14 symbol specification): X from
# 0.495 mm, wide 2.5X, bars at least 31.75 mm tall, the quiet zones 10X and
# the bearer bars about 5X. At 30 pt, 20X to the em, X is 0.529 mm (2 px
# at 96 dpi); 14 digits are 10 + 4 + 7 * 16 + 4.5 + 10 = 140.5X (74.3 mm),
# the bars are 60X (31.75 mm) between
# bearers of 5X. It takes the character map of Interleaved 2 of 5.
ITF14_GEOMETRY = Geometry(upm=20 * 64, module=64, wide=160, quiet=10 * 64,
                          bar_top=65 * 64, bar_bottom=5 * 64, ascent=71 * 64,
                          descent=2 * 64, bearer=5 * 64)

# Code 93 (AIM USS-93): the proportions of Code 128, X = 1 px at 44 pt, a
# character 9X, start and stop carrying the 10X quiet zones, the stop its
# termination bar. 40 characters are 10 + 9 + 42 * 9 + 9 + 1 + 10 = 417X.
CODE93_GEOMETRY = CODE128_GEOMETRY

# MSI Plessey: X = 1 px at 24 pt, a wide element 2X, so that a bit is 3X
# and a digit 12X; start (3X) and stop (4X) carry quiet zones of 12X.
MSI_GEOMETRY = Geometry(upm=32 * 64, module=64, wide=128, quiet=12 * 64,
                        bar_top=44 * 64, bar_bottom=0, ascent=45 * 64,
                        descent=2 * 64)

# The 4-state faces: one glyph per bar, a bar X wide followed by X of space,
# X = 1/44 inch (0.577 mm) at 18 pt, 11X to the em: 22 bars per inch, in
# the middle of the 20 to 24 that Royal Mail, PostNL and USPS ask, and bars
# of 0.38 to 0.64 mm. A unit is 0.577 mm / 128 = 4.51 um.
# RM4SCC and KIX: tracker 1.27 mm (282 units, Royal Mail 1.02 to 1.52),
# ascender and descender 1.88 mm beyond it (417 units, 1.60 to 2.16), the
# full bar 5.03 mm.
FOUR_STATE_GEOMETRY = Geometry(upm=11 * 128, module=128, wide=2 * 128,
                               quiet=0, bar_top=1116, bar_bottom=0,
                               ascent=1180, descent=64,
                               tracker_bottom=417, tracker_top=699)
# Intelligent Mail (USPS-B-3200): full bar 3.68 mm (0.145 in; 0.125 to
# 0.165), tracker 1.22 mm (0.048 in; 0.039 to 0.057): 816 and 270 units.
IMB_GEOMETRY = Geometry(upm=11 * 128, module=128, wide=2 * 128, quiet=0,
                        bar_top=816, bar_bottom=0, ascent=880, descent=64,
                        tracker_bottom=273, tracker_top=543)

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
    FacePair("Codabar", "codabar", 24, CODABAR_GEOMETRY,
             Face("Codabar", "Codabar", "Codabar barcode font"),
             Face("DemoCodabar", "DemoCodabar",
                  "Codabar barcode font, demo face")),
    FacePair("Ean", "ean", 34, EAN_GEOMETRY,
             Face("EAN", "EAN", "EAN-8, EAN-13 and UPC-A barcode font with "
                  "human-readable digits"),
             Face("DemoEAN", "DemoEAN", "EAN-8, EAN-13 and UPC-A barcode font "
                  "with human-readable digits, demo face")),
    FacePair("Itf14", "itf14", 30, ITF14_GEOMETRY,
             Face("ITF14", "ITF14", "ITF-14 barcode font with bearer bars"),
             Face("DemoITF14", "DemoITF14",
                  "ITF-14 barcode font with bearer bars, demo face")),
    FacePair("Code93", "code93", 44, CODE93_GEOMETRY,
             Face("Code93", "Code93", "Code 93 barcode font"),
             Face("DemoCode93", "DemoCode93",
                  "Code 93 barcode font, demo face")),
    FacePair("Msi", "msi", 24, MSI_GEOMETRY,
             Face("MSI", "MSI", "MSI Plessey barcode font"),
             Face("DemoMSI", "DemoMSI", "MSI Plessey barcode font, demo face")),
    FacePair("FourState", "fourstate", 18, FOUR_STATE_GEOMETRY,
             Face("4-State", "FourState",
                  "RM4SCC and KIX 4-state barcode font, one glyph per bar"),
             Face("Demo4-State", "DemoFourState",
                  "RM4SCC and KIX 4-state barcode font, one glyph per bar, "
                  "demo face")),
    FacePair("Imb", "fourstate", 18, IMB_GEOMETRY,
             Face("IMb", "IMb", "USPS Intelligent Mail barcode font, one "
                  "glyph per bar"),
             Face("DemoIMb", "DemoIMb", "USPS Intelligent Mail barcode "
                  "font, one glyph per bar, demo face")),
)

# Every face, each full face followed by its demo twin.
FACES = tuple(f for pair in FACE_PAIRS for f in (pair.full, pair.demo))

# The typed EAN faces (typed.py): the EAN face's symbols set from a number
# as typed, by OpenType rules; plain text wherever the rules do not apply.
# barfont's encoders do not use them: they map printable ASCII as text.
TYPED_FACE_PAIRS = (
    FacePair("EanTyped", "ean", 34, EAN_GEOMETRY,
             Face("EAN Typed", "EANTyped", "EAN-8, EAN-13 and UPC-A "
                  "barcode font that encodes the digits as typed"),
             Face("DemoEAN Typed", "DemoEANTyped", "EAN-8, EAN-13 and "
                  "UPC-A barcode font that encodes the digits as typed, "
                  "demo face")),
)
TYPED_FACES = tuple(f for pair in TYPED_FACE_PAIRS
                    for f in (pair.full, pair.demo))

# The matrix faces (matrix_face.py) for the two-dimensional symbols: a glyph
# is a cell of 2 x 4 modules, its 256 patterns at the Braille patterns
# U+2800-U+28FF, whose dots are the same cells (dots 1, 2, 3, 7 the left
# column from the top, 4, 5, 6, 8 the right). The module is 1/8 em, so a
# point size p gives modules of p/8 pt; at 12 pt a module is 2 px on a
# 96-dpi screen and 0.53 mm on paper. A line is the glyph's height, 4
# modules, with no gap: ascent = 4 modules, descent 0.
MATRIX_GEOMETRY = Geometry(upm=2048, module=256, wide=0, quiet=0,
                           bar_top=4 * 256, bar_bottom=0, ascent=4 * 256,
                           descent=0)
MATRIX_FACE_PAIRS = (
    FacePair("Matrix", "matrix", 12, MATRIX_GEOMETRY,
             Face("Matrix", "Matrix", "Matrix font for QR Code and Data "
                  "Matrix symbols"),
             Face("DemoMatrix", "DemoMatrix", "Matrix font for QR Code and "
                  "Data Matrix symbols, demo face")),
)
MATRIX_FACES = tuple(f for pair in MATRIX_FACE_PAIRS
                     for f in (pair.full, pair.demo))
MATRIX_BASE = 0x2800        # the Braille patterns: pattern n at U+2800 + n
MATRIX_PUA_BASE = 0xE000    # the same glyphs again, for a program that
                            # takes no Braille (not what the encoders give)
MATRIX_CELL_COLUMNS = 2
MATRIX_CELL_ROWS = 4
# The bit of pattern n for the module at (row, column) of a cell.
MATRIX_DOT_BITS = ((0x01, 0x08), (0x02, 0x10), (0x04, 0x20), (0x40, 0x80))
# The dark modules reach this far (1 % of the em) beyond the cell's edges,
# so that neighbouring cells overlap where anti-aliasing would leave a
# seam.
MATRIX_OVERLAP = 20

# Every font file the build writes.
ALL_FACE_PAIRS = FACE_PAIRS + TYPED_FACE_PAIRS
ALL_FACES = FACES + TYPED_FACES + MATRIX_FACES


# --- Character maps --------------------------------------------------------
#
# Which Windows-1252 code draws which symbol character. A run (first value,
# its code) says that values from `first` on are drawn by consecutive codes,
# up to the next run's first value.

# Code 39: the 43 data characters and the start/stop character "*", each
# drawn by its own code.
CODE39_DATA = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%"
CODE39_START_STOP = "*"

# Codabar: the 16 data characters and the start/stop characters A-D, each
# drawn by its own code, the start/stop characters also in lower case.
CODABAR_DATA = "0123456789-$:/.+"
CODABAR_START_STOP = "ABCD"

# Interleaved 2 of 5: start and stop, and the 100 digit pairs 00-99.
ITF_START = 34
ITF_STOP = 35
ITF_PAIR_RUNS = ((0, 36), (90, 160))      # 00-89: 36-125, 90-99: 160-169
ITF_PAIRS = 100
# ITF-14 takes this map too, and a start and stop that close its bearer
# bars into a frame.
ITF14_FRAME_START = 33     # "!"
ITF14_FRAME_STOP = 126     # "~"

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
# UPC-E and the add-ons, in the same faces: the UPC-E end guard; the UPC-E
# check digit, drawn alone in a 9X cell right of that guard (the right quiet
# zone, or the gap before an add-on), at 88 + d; the add-on's start guard
# and the separator between its digits, whose digits are those of number
# sets A and B; and the 9X of white between an EAN-13 or UPC-A and its
# add-on (ISO/IEC 15420 allows 7X to 12X).
EAN_UPCE_END_GUARD = 36      # "$"
EAN_ADDON_GAP = 37           # "%", white, no bars
EAN_ADDON_GUARD = 43         # "+"
EAN_ADDON_SEPARATOR = 44     # ","
EAN_TRAILING_DIGIT = 88      # "X".."a"
EAN_ADDON_GAP_MODULES = 9


@dataclass(frozen=True)
class EanLength:
    """An EAN/UPC symbol by the number of digits of the entry."""
    digits: int        # the entry's length
    name: str
    leading: bool      # the first digit in front, choosing the left sets
    left: int          # digits in the left half
    typed_check: bool  # the last digit is the check digit, verified


# The lengths that barfont's `ean` takes (encoding/Ean.cpp, EncodeEan);
# 12 digits are EAN-13, not UPC-A with its check digit.
EAN_LENGTHS = (
    EanLength(7, "EAN-8", False, 4, False),
    EanLength(8, "EAN-8", False, 4, True),
    EanLength(11, "UPC-A", False, 6, False),
    EanLength(12, "EAN-13", True, 6, False),
    EanLength(13, "EAN-13", True, 6, True),
)

# Code 93: the 43 characters it shares with Code 39, each drawn by its own
# code, the shifts ($) (%) (/) (+) at "a" to "d", start and stop.
CODE93_DATA = CODE39_DATA
CODE93_SHIFTS = "abcd"
CODE93_START = "["
CODE93_STOP = "]"

# MSI: the digits as themselves, start and stop.
MSI_DIGITS = "0123456789"
MSI_START = 91             # "["
MSI_STOP = 93              # "]"

# The 4-state faces: one code per bar.
FOUR_STATE_FULL = 70        # "F"
FOUR_STATE_ASCENDER = 65    # "A"
FOUR_STATE_DESCENDER = 68   # "D"
FOUR_STATE_TRACKER = 84     # "T"


# What the C++ header (header.py) exports of the maps, in namespace
# charmap: a str alone is a comment line, a row (name, kind, value) a
# constant of that kind: "text" a string_view, "char" a char, "code" an
# unsigned char, "count" an int, "runs" an array of TCodeRun, "texts" an
# array of string_views. (header.py adds the EAN-13 parity patterns of
# bar_patterns.py.)
CHARMAP_EXPORT = (
    "Code 39: each character is drawn by its own code.",
    ("kCode39Data", "text", CODE39_DATA),
    ("kCode39StartStop", "char", CODE39_START_STOP),
    "Codabar: each character is drawn by its own code, the start/stop",
    "characters also in lower case.",
    ("kCodabarData", "text", CODABAR_DATA),
    ("kCodabarStartStop", "text", CODABAR_START_STOP),
    "Interleaved 2 of 5",
    ("k2of5Start", "code", ITF_START),
    ("k2of5Stop", "code", ITF_STOP),
    ("k2of5Pairs", "count", ITF_PAIRS),
    ("k2of5PairRuns", "runs", ITF_PAIR_RUNS),
    "ITF-14: the frame's start and stop",
    ("kItf14FrameStart", "code", ITF14_FRAME_START),
    ("kItf14FrameStop", "code", ITF14_FRAME_STOP),
    "Code 128",
    ("kCode128Values", "count", CODE128_VALUES),
    ("kCode128ValueRuns", "runs", CODE128_VALUE_RUNS),
    ("kCode128StartA", "code", CODE128_START_A),
    ("kCode128StartB", "code", CODE128_START_B),
    ("kCode128StartC", "code", CODE128_START_C),
    ("kCode128Stop", "code", CODE128_STOP),
    ("kCode128Fnc1", "code", CODE128_FNC1),
    "EAN/UPC: digit d of a number set is base + d.",
    ("kEanOuterGuard", "code", EAN_OUTER_GUARD),
    ("kEanCentreGuard", "code", EAN_CENTRE_GUARD),
    ("kEanSetA", "code", EAN_SET_A),
    ("kEanSetB", "code", EAN_SET_B),
    ("kEanSetC", "code", EAN_SET_C),
    ("kEanLeadingDigit", "code", EAN_LEADING_DIGIT),
    "UPC-E and the EAN-2/EAN-5 add-ons",
    ("kEanUpceEndGuard", "code", EAN_UPCE_END_GUARD),
    ("kEanTrailingDigit", "code", EAN_TRAILING_DIGIT),
    ("kEanAddOnGap", "code", EAN_ADDON_GAP),
    ("kEanAddOnGuard", "code", EAN_ADDON_GUARD),
    ("kEanAddOnSeparator", "code", EAN_ADDON_SEPARATOR),
    "Code 93: value v < 43 is kCode93Data[v], then the four shifts.",
    ("kCode93Data", "text", CODE93_DATA),
    ("kCode93Shifts", "text", CODE93_SHIFTS),
    ("kCode93Start", "char", CODE93_START),
    ("kCode93Stop", "char", CODE93_STOP),
    "MSI Plessey",
    ("kMsiDigits", "text", MSI_DIGITS),
    ("kMsiStart", "code", MSI_START),
    ("kMsiStop", "code", MSI_STOP),
    "The 4-state codes: one code per bar.",
    ("kFourStateFull", "code", FOUR_STATE_FULL),
    ("kFourStateAscender", "code", FOUR_STATE_ASCENDER),
    ("kFourStateDescender", "code", FOUR_STATE_DESCENDER),
    ("kFourStateTracker", "code", FOUR_STATE_TRACKER),
    "The matrix faces: a cell of 2 x 4 modules is the code point",
    "kMatrixBase + its pattern, bit kMatrixDotBits[row][column] for a dark",
    "module.",
    ("kMatrixBase", "count", MATRIX_BASE),
    ("kMatrixCellColumns", "count", MATRIX_CELL_COLUMNS),
    ("kMatrixCellRows", "count", MATRIX_CELL_ROWS),
    ("kMatrixDotBits", "matrix", MATRIX_DOT_BITS),
)


def code_of(runs, value):
    """The code of `value` under a list of runs."""
    first, code = max(r for r in runs if r[0] <= value)
    return code + value - first


def itf_pair_code(pair):
    return code_of(ITF_PAIR_RUNS, pair)


def code128_value_code(value):
    return code_of(CODE128_VALUE_RUNS, value)
