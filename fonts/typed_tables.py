"""The tables that the typed EAN faces' rules are generated from: the
names of their glyphs and states, the weights of the check sum and the
number sets of each place, all taken from symbologies/ean.py.
typed.py writes the rules from them."""

import glyphs as gl
from symbologies import ean

MAX_RUN = 14          # places beyond 13 are counted as 14
WEIGHTS = (1, 3)      # the mod-10 weights of EAN/UPC

SPACE, PLUS = 32, 43
PLAIN_CODES = tuple(range(32, 127))


def plain(code):
    return "t%03d" % code


def rtl_digit(d):
    """Digit d set right to left: drawn as the plain digit, and left out
    of every rule."""
    return "r%03d" % (48 + d)


def code_glyph(code):
    """A glyph of the EAN face, named as there."""
    return "c%03d" % code


def p_glyph(d, n):
    return "p%dn%d" % (d, n)


def f_glyph(d, length):
    return "f%dl%d" % (d, length)


OUTER = code_glyph(ean.OUTER_GUARD)
CENTRE = code_glyph(ean.CENTRE_GUARD)
REFUSED = "refused"


def set_glyph(number_set, d):
    base = {"A": ean.SET_A, "B": ean.SET_B, "C": ean.SET_C,
            "L": ean.LEADING_DIGIT}[number_set]
    return code_glyph(base + d)


def g_glyph(d, length):
    """The first digit of an add-on of `length` digits."""
    return "g%da%d" % (d, length)


ADDON_GAP = code_glyph(ean.ADDON_GAP)
ADDON_GUARD = code_glyph(ean.ADDON_GUARD)
ADDON_SEPARATOR = code_glyph(ean.ADDON_SEPARATOR)
ADDON_LENGTHS = (2, 5)
# the symbols that take an add-on: UPC-A and EAN-13
ADDON_MAINS = (11, 12, 13)


def lengths():
    return [s.digits for s in ean.LENGTHS]


def cls(names):
    """A glyph class of the feature file."""
    return "[" + " ".join(names) + "]"


def anys(count):
    """`count` digits of a run, whatever their place."""
    return " ".join(["@PANY"] * count)


def p_any():
    return [p_glyph(d, n) for n in range(1, MAX_RUN + 1) for d in range(10)]


def f_any():
    return [f_glyph(d, n) for n in lengths() for d in range(10)]


def marks():
    """The empty marks of steps 3 and 4."""
    names = ["z1", "z3", "zc", "zt", "z9", "za"]
    for kind in ("s", "sc", "st", "sa"):
        names += ["%s%d" % (kind, s) for s in range(10)]
    return names


def state_glyphs():
    """The empty base glyphs of steps 1 and 2, and the guard-and-digit
    pairs that step 6 splits."""
    names = [p_glyph(d, n) for d in range(10) for n in range(1, MAX_RUN + 1)]
    names += [f_glyph(d, n) for d in range(10) for n in lengths()]
    names += [g_glyph(d, n) for d in range(10) for n in ADDON_LENGTHS]
    names += ["x%s%d" % (k, d) for k in ("lead", "gA", "mC") for d in range(10)]
    names += ["x%s%s%d" % (k, a, d) for k in "as" for a in "AB"
              for d in range(10)]
    return names


def weight_marks(symbol):
    """The mark behind each digit of `symbol`, left to right: the weights
    run 3, 1, 3, ... from the last data digit leftwards (ISO/IEC 15420,
    the standard check digit); a typed check digit weighs 1 itself, so
    that the sum of a right one ends in 0."""
    data = symbol.digits - (1 if symbol.typed_check else 0)
    out = []
    for k in range(1, data + 1):
        weight = WEIGHTS[(data - k + 1) % 2]  # place from the right, odd: 3
        out.append("zc" if k == data and not symbol.typed_check
                   else "z%d" % weight)
    if symbol.typed_check:
        out.append("zt")
    return out


# The weight in the check sum of each mark of weight_marks and the EAN-5's.
MARK_WEIGHTS = {"z1": 1, "z3": 3, "zc": 3, "zt": 1, "z9": 9, "za": 3}


def symbol_sets(symbol, lead):
    """The number set of each digit of `symbol`, left to right, for the
    leading digit `lead`: "L" the leading digit in front of the symbol,
    "A"/"B"/"C" the sets, "?" the typed check digit."""
    sets = []
    k = 0
    if symbol.leading:
        sets.append("L")
        parity = ean.EAN13_LEFT_PARITY[lead]
        k = 1
    else:
        parity = "A" * symbol.left
    sets += list(parity)
    k += symbol.left
    right = symbol.digits - k
    sets += ["C"] * (right - (1 if symbol.typed_check else 0))
    if symbol.typed_check:
        sets.append("?")
    return sets


def refused_glyph(g):
    """What a wrong typed check digit becomes: one block of 10X where the
    check digit and the end guard would stand, as tall as the guards. No
    EAN/UPC character is a bar of more than 4X, and without its end guard
    the symbol has no end to be read from."""
    return gl.Glyph(10 * g.module,
                    [(0, g.bar_bottom - 5 * g.module, 10 * g.module,
                      g.bar_top)])
