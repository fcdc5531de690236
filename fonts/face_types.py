"""The types that describe a barcode face: its geometry in font units, the
names of a face, a full face with its demo twin; and the helpers that the
symbologies' bar patterns and character maps share."""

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
    symbology: str     # the module of symbologies/ that draws it
    point_size: int    # the size at which barfont sets the face
    geometry: Geometry
    full: Face
    demo: Face


def widths(pattern):
    """The element widths of a bar pattern, one digit each."""
    return [int(c) for c in pattern]


def code_of(runs, value):
    """The code of `value` under a list of runs (first value, its code):
    values from `first` on are drawn by consecutive codes, up to the next
    run's first value."""
    first, code = max(r for r in runs if r[0] <= value)
    return code + value - first
