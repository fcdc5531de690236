"""Code 128: its bar patterns, geometry, faces, character map and glyphs."""

from face_types import Face, FacePair, Geometry, code_of, widths
from glyphs import Glyph, lay_out, modules

ORDER = 3
CHARMAP_ORDER = 5

# ISO/IEC 15417 (Code 128), the symbol character table: values 0 to 102,
# then START A (103), START B (104), START C (105): 6 elements, bar space bar
# space bar space, 11 modules. The stop character has 7 elements,
# 13 modules, its last bar being the termination bar.
PATTERNS = (
    "212222", "222122", "222221", "121223", "121322",  # 0
    "131222", "122213", "122312", "132212", "221213",  # 5
    "221312", "231212", "112232", "122132", "122231",  # 10
    "113222", "123122", "123221", "223211", "221132",  # 15
    "221231", "213212", "223112", "312131", "311222",  # 20
    "321122", "321221", "312212", "322112", "322211",  # 25
    "212123", "212321", "232121", "111323", "131123",  # 30
    "131321", "112313", "132113", "132311", "211313",  # 35
    "231113", "231311", "112133", "112331", "132131",  # 40
    "113123", "113321", "133121", "313121", "211331",  # 45
    "231131", "213113", "213311", "213131", "311123",  # 50
    "311321", "331121", "312113", "312311", "332111",  # 55
    "314111", "221411", "431111", "111224", "111422",  # 60
    "121124", "121421", "141122", "141221", "112214",  # 65
    "112412", "122114", "122411", "142112", "142211",  # 70
    "241211", "221114", "413111", "241112", "134111",  # 75
    "111242", "121142", "121241", "114212", "124112",  # 80
    "124211", "411212", "421112", "421211", "212141",  # 85
    "214121", "412121", "111143", "111341", "131141",  # 90
    "114113", "114311", "411113", "411311", "113141",  # 95
    "114131", "311141", "411131",                      # 100
    "211412", "211214", "211232",                      # 103 START A, B, C
)
STOP_PATTERN = "2331112"
START_A_VALUE, START_B_VALUE, START_C_VALUE = 103, 104, 105
FNC1_VALUE = 102

# X = 1 px at 44 pt (58.67 px/em, hinted as 59, 32 units a pixel), a
# symbol character 11X; start and stop carry the 10X quiet zones. 25 data
# characters are 10 + 27 * 11 + 13 + 10 = 330X; the bars are 44X, as tall
# as the Code 128 display leaves room for.
GEOMETRY = Geometry(upm=59 * 32, module=32, wide=0, quiet=10 * 32,
                    bar_top=44 * 32, bar_bottom=0, ascent=45 * 32,
                    descent=2 * 32)

FACE_PAIRS = (
    FacePair("128", "code128", 44, GEOMETRY,
             Face("Code128", "Code128", "Code 128 barcode font"),
             Face("DemoCode128", "DemoCode128",
                  "Code 128 barcode font, demo face")),
)

# The 103 symbol values, the start characters, the stop, and a second code
# for FNC1 (value 102), the GS1-128 prefix.
VALUE_RUNS = ((0, 32), (95, 166))  # 0-94: 32-126, 95-102: 166-173
VALUES = 103
START_A = 161
START_B = 162
START_C = 163
STOP = 164
FNC1 = 165

CHARMAP_EXPORT = (
    "Code 128",
    ("kCode128Values", "count", VALUES),
    ("kCode128ValueRuns", "runs", VALUE_RUNS),
    ("kCode128StartA", "code", START_A),
    ("kCode128StartB", "code", START_B),
    ("kCode128StartC", "code", START_C),
    ("kCode128Stop", "code", STOP),
    ("kCode128Fnc1", "code", FNC1),
)


def value_code(value):
    """The code of the symbol value 0-102."""
    return code_of(VALUE_RUNS, value)


def glyphs(g):
    """The symbol values, start A, B, C, stop, and FNC1 (value 102) a
    second time for the GS1-128 prefix. Start and stop carry the quiet
    zones."""
    result = {}

    def symbol(value, lead=0):
        bars, x = lay_out(modules(PATTERNS[value], g), lead,
                          g.bar_bottom, g.bar_top)
        return Glyph(x, bars)

    for v in range(VALUES):
        result[value_code(v)] = symbol(v)
    result[START_A] = symbol(START_A_VALUE, g.quiet)
    result[START_B] = symbol(START_B_VALUE, g.quiet)
    result[START_C] = symbol(START_C_VALUE, g.quiet)
    bars, x = lay_out(modules(STOP_PATTERN, g), 0, g.bar_bottom, g.bar_top)
    result[STOP] = Glyph(x + g.quiet, bars)
    result[FNC1] = symbol(FNC1_VALUE)
    return result


def check():
    assert len(PATTERNS) == 106, len(PATTERNS)
    for v, p in enumerate(PATTERNS):
        w = widths(p)
        # 11 modules, every element 1-4 wide, the bars even in sum
        assert len(w) == 6 and sum(w) == 11 and max(w) <= 4, v
        assert sum(w[0::2]) % 2 == 0, v
    assert len(set(PATTERNS)) == len(PATTERNS)
    assert sum(widths(STOP_PATTERN)) == 13


check()
