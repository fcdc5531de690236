"""What the glyph builders of the symbologies (symbologies/) share: the
glyph, and the layout of a run of bar patterns in a face's geometry.

A glyph is built as (advance, bars, digit): bars a list of rectangles
(x0, y0, x1, y1), digit an optional (character, x of its cell) for the
EAN human-readable line.
"""


class Glyph:
    def __init__(self, advance, bars=(), digit=None, bearers=()):
        self.advance = advance
        self.bars = list(bars)
        self.digit = digit
        # rectangles drawn after the bars and left unhinted: the ITF-14
        # bearer bars
        self.bearers = list(bearers)


def lay_out(elements, x, y0, y1, bar_first=True):
    """Rectangles for the bars of a run of element widths starting at x.
    Returns (bars, x after the run)."""
    bars = []
    is_bar = bar_first
    for w in elements:
        if is_bar:
            bars.append((x, y0, x + w, y1))
        x += w
        is_bar = not is_bar
    return bars, x


def two_width(pattern, g):
    return [g.module if c == "1" else g.wide for c in pattern]


def modules(pattern, g):
    return [int(c) * g.module for c in pattern]

