"""EAN-8, EAN-13, UPC-A, UPC-E and the EAN-2 and EAN-5 add-ons, in one face
with human-readable digits: bar patterns, number sets, geometry, faces,
character map and glyphs. The typed faces (typed.py) take the same
tables."""

from dataclasses import dataclass

from face_types import Face, FacePair, Geometry, widths
from glyphs import Glyph, lay_out, modules

ORDER = 5
CHARMAP_ORDER = 6

# ISO/IEC 15420 (EAN/UPC), number set A: 4 elements, space bar space bar,
# 7 modules. Number set C has the same widths starting with a bar; number
# set B is set A read backwards (space bar space bar again).
SET_A_PATTERNS = (
    "3211", "2221", "2122", "1411", "1132",
    "1231", "1114", "1312", "1213", "3112",
)
SET_B_PATTERNS = tuple(p[::-1] for p in SET_A_PATTERNS)
SET_C_PATTERNS = SET_A_PATTERNS
# ISO/IEC 15420, the number sets of the EAN-13 left half chosen by the
# leading digit, one letter for each of the six places.
EAN13_LEFT_PARITY = (
    "AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
    "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA",
)
# The add-ons (ISO/IEC 15420, annex; GS1 General Specifications 5.2.3):
# the number sets of EAN-2 by its value mod 4, and of EAN-5 by its check
# value (3 * (d1 + d3 + d5) + 9 * (d2 + d4)) mod 10.
EAN2_PARITY = ("AA", "AB", "BA", "BB")
EAN5_PARITY = (
    "BBAAA", "BABAA", "BAABA", "BAAAB", "ABBAA",
    "AABBA", "AAABB", "ABABA", "ABAAB", "AABAB",
)
EAN5_WEIGHTS = (3, 9, 3, 9, 3)
NORMAL_GUARD_PATTERN = "111"    # bar space bar
CENTRE_GUARD_PATTERN = "11111"  # space bar space bar space
# UPC-E ends in a special guard instead of the centre guard, right half and
# normal guard of UPC-A.
UPCE_END_GUARD_PATTERN = "111111"   # space bar space bar space bar
# The EAN-2 and EAN-5 add-ons (ISO/IEC 15420, annex on add-on symbols): a
# start guard, then the digits in number sets A and B with a separator
# between each two.
ADDON_GUARD_PATTERN = "112"         # bar space bar, the second bar 2 wide: 1011
ADDON_SEPARATOR_PATTERN = "11"      # space bar: 01
# ISO/IEC 15420, UPC-E: the number sets of its six digits by the check
# digit, for number system 0; number system 1 takes the other set at every
# place.
UPCE_PARITY = (
    "BBBAAA", "BBABAA", "BBAABA", "BBAAAB", "BABBAA",
    "BAABBA", "BAAABB", "BABABA", "BABAAB", "BAABAB",
)

# X = 2 px at 34 pt (45.33 px/em, hinted as 45, 32 units a pixel), 160 %
# of the nominal 0.33 mm; a symbol character 7X. The human-readable digits
# stand on the baseline, the bars begin above them and the guard bars
# reach 5X further down, between the digits. The bars are 35.6X above the
# digits, as tall as the display allows.
GEOMETRY = Geometry(upm=45 * 32, module=64, wide=0, quiet=11 * 64,
                    bar_top=88 * 32, bar_bottom=540, ascent=90 * 32,
                    descent=4 * 32)
# The smallest module that print_sizes.py calls safe: GS1's minimum, 80 %
# of the nominal 0.33 mm.
NOMINAL_MODULE_MM = 0.33
MIN_MODULE_MM = 0.8 * NOMINAL_MODULE_MM

FACE_PAIRS = (
    FacePair("Ean", "ean", 34, GEOMETRY,
             Face("EAN", "EAN", "EAN-8, EAN-13 and UPC-A barcode font with "
                  "human-readable digits"),
             Face("DemoEAN", "DemoEAN", "EAN-8, EAN-13 and UPC-A barcode font "
                  "with human-readable digits, demo face")),
)

# The two guards, digit d in number set A, B, C at base + d, and the EAN-13
# leading digit, drawn alone in the left quiet zone, at 48 + d.
OUTER_GUARD = 34
CENTRE_GUARD = 35
SET_A = 58
SET_B = 68
SET_C = 78
LEADING_DIGIT = 48
# UPC-E and the add-ons, in the same faces: the UPC-E end guard; the UPC-E
# check digit, drawn alone in a 9X cell right of that guard (the right quiet
# zone, or the gap before an add-on), at 88 + d; the add-on's start guard
# and the separator between its digits, whose digits are those of number
# sets A and B; and the 9X of white between an EAN-13 or UPC-A and its
# add-on (ISO/IEC 15420 allows 7X to 12X).
UPCE_END_GUARD = 36      # "$"
ADDON_GAP = 37           # "%", white, no bars
ADDON_GUARD = 43         # "+"
ADDON_SEPARATOR = 44     # ","
TRAILING_DIGIT = 88      # "X".."a"
ADDON_GAP_MODULES = 9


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
LENGTHS = (
    EanLength(7, "EAN-8", False, 4, False),
    EanLength(8, "EAN-8", False, 4, True),
    EanLength(11, "UPC-A", False, 6, False),
    EanLength(12, "EAN-13", True, 6, False),
    EanLength(13, "EAN-13", True, 6, True),
)

CHARMAP_EXPORT = (
    "EAN/UPC: digit d of a number set is base + d.",
    ("kEanOuterGuard", "code", OUTER_GUARD),
    ("kEanCentreGuard", "code", CENTRE_GUARD),
    ("kEanSetA", "code", SET_A),
    ("kEanSetB", "code", SET_B),
    ("kEanSetC", "code", SET_C),
    ("kEanLeadingDigit", "code", LEADING_DIGIT),
    "UPC-E and the EAN-2/EAN-5 add-ons",
    ("kEanUpceEndGuard", "code", UPCE_END_GUARD),
    ("kEanTrailingDigit", "code", TRAILING_DIGIT),
    ("kEanAddOnGap", "code", ADDON_GAP),
    ("kEanAddOnGuard", "code", ADDON_GUARD),
    ("kEanAddOnSeparator", "code", ADDON_SEPARATOR),
)


def glyphs(g):
    """Outer and centre guards, number sets A, B and C with their digit
    below, and the EAN-13 leading digit: the digit alone in the 11X left
    quiet zone; the UPC-E end guard and check digit, and the add-on guard,
    separator and gap."""
    x_unit = g.module
    guard_bottom = g.bar_bottom - 5 * x_unit
    result = {}
    bars, x = lay_out(modules(NORMAL_GUARD_PATTERN, g), 0, guard_bottom,
                      g.bar_top)
    result[OUTER_GUARD] = Glyph(x, bars)
    bars, x = lay_out(modules(CENTRE_GUARD_PATTERN, g), 0, guard_bottom,
                      g.bar_top, bar_first=False)
    result[CENTRE_GUARD] = Glyph(x, bars)
    for d in range(10):
        for base, table, bar_first in ((SET_A, SET_A_PATTERNS, False),
                                       (SET_B, SET_B_PATTERNS, False),
                                       (SET_C, SET_C_PATTERNS, True)):
            bars, x = lay_out(modules(table[d], g), 0, g.bar_bottom,
                              g.bar_top, bar_first)
            result[base + d] = Glyph(x, bars, (str(d), 0))
        # The digit's 7X cell ends 1X before the start guard.
        result[LEADING_DIGIT + d] = Glyph(
            g.quiet, (), (str(d), g.quiet - 8 * x_unit))
        # The UPC-E check digit: its 7X cell begins 1X after the end guard.
        result[TRAILING_DIGIT + d] = Glyph(
            ADDON_GAP_MODULES * x_unit, (), (str(d), x_unit))
    bars, x = lay_out(modules(UPCE_END_GUARD_PATTERN, g), 0, guard_bottom,
                      g.bar_top, bar_first=False)
    result[UPCE_END_GUARD] = Glyph(x, bars)
    # The add-on's bars are as tall as the data bars, its digits below them
    # as in the main symbol.
    bars, x = lay_out(modules(ADDON_GUARD_PATTERN, g), 0, g.bar_bottom,
                      g.bar_top)
    result[ADDON_GUARD] = Glyph(x, bars)
    bars, x = lay_out(modules(ADDON_SEPARATOR_PATTERN, g), 0, g.bar_bottom,
                      g.bar_top, bar_first=False)
    result[ADDON_SEPARATOR] = Glyph(x, bars)
    result[ADDON_GAP] = Glyph(ADDON_GAP_MODULES * x_unit)
    return result


def check():
    assert len(SET_A_PATTERNS) == 10
    for d, p in enumerate(SET_A_PATTERNS):
        w = widths(p)
        # 7 modules; set A has odd parity: an odd number of bar modules
        assert len(w) == 4 and sum(w) == 7 and (w[1] + w[3]) % 2 == 1, d
    assert len(set(SET_A_PATTERNS) | set(SET_B_PATTERNS)) == 20
    assert sum(widths(UPCE_END_GUARD_PATTERN)) == 6
    assert sum(widths(ADDON_GUARD_PATTERN)) == 4
    assert sum(widths(ADDON_SEPARATOR_PATTERN)) == 2
    assert len(set(UPCE_PARITY)) == 10
    assert all(len(p) == 6 and p.count("A") == 3 for p in UPCE_PARITY)
    assert len(set(EAN13_LEFT_PARITY)) == 10
    assert len(set(EAN2_PARITY)) == 4 and len(set(EAN5_PARITY)) == 10
    assert all(p.count("B") == 2 for p in EAN5_PARITY)
    assert all(len(p) == 6 and p[0] == "A" for p in EAN13_LEFT_PARITY)


check()
