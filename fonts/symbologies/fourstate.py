"""The 4-state codes, RM4SCC and KIX in one face, Intelligent Mail in
another: their geometry, faces, character map and glyphs, one glyph per
bar."""

from face_types import Face, FacePair, Geometry
from glyphs import Glyph

ORDER = 9

# One glyph per bar, a bar X wide followed by X of space, X = 1/44 inch
# (0.577 mm) at 18 pt, 11X to the em: 22 bars per inch, in the middle of
# the 20 to 24 that Royal Mail, PostNL and USPS ask, and bars of 0.38 to
# 0.64 mm. A unit is 0.577 mm / 128 = 4.51 um.
# RM4SCC and KIX: tracker 1.27 mm (282 units, Royal Mail 1.02 to 1.52),
# ascender and descender 1.88 mm beyond it (417 units, 1.60 to 2.16), the
# full bar 5.03 mm.
GEOMETRY = Geometry(upm=11 * 128, module=128, wide=2 * 128,
                    quiet=0, bar_top=1116, bar_bottom=0,
                    ascent=1180, descent=64,
                    tracker_bottom=417, tracker_top=699)
# Intelligent Mail (USPS-B-3200): full bar 3.68 mm (0.145 in; 0.125 to
# 0.165), tracker 1.22 mm (0.048 in; 0.039 to 0.057): 816 and 270 units.
IMB_GEOMETRY = Geometry(upm=11 * 128, module=128, wide=2 * 128, quiet=0,
                        bar_top=816, bar_bottom=0, ascent=880, descent=64,
                        tracker_bottom=273, tracker_top=543)
# The modules that print_sizes.py calls safe: 24 bars per inch the most the
# carriers allow, a bar and its space being 2 modules, and 20 the fewest.
MIN_MODULE_MM = 25.4 / 24 / 2
MAX_MODULE_MM = 25.4 / 20 / 2

FACE_PAIRS = (
    FacePair("FourState", "fourstate", 18, GEOMETRY,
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

# One code per bar.
FULL = 70        # "F"
ASCENDER = 65    # "A"
DESCENDER = 68   # "D"
TRACKER = 84     # "T"

CHARMAP_EXPORT = (
    "The 4-state codes: one code per bar.",
    ("kFourStateFull", "code", FULL),
    ("kFourStateAscender", "code", ASCENDER),
    ("kFourStateDescender", "code", DESCENDER),
    ("kFourStateTracker", "code", TRACKER),
)


def glyphs(g):
    """A bar X wide and X of space, the bar full, an ascender (the tracker
    and above), a descender (the tracker and below) or the tracker
    alone."""
    spans = {FULL: (g.bar_bottom, g.bar_top),
             ASCENDER: (g.tracker_bottom, g.bar_top),
             DESCENDER: (g.bar_bottom, g.tracker_top),
             TRACKER: (g.tracker_bottom, g.tracker_top)}
    return {code: Glyph(g.wide, [(0, y0, g.module, y1)])
            for code, (y0, y1) in spans.items()}
