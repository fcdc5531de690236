"""Print sizes of the faces, from their geometry in faces.py: the module at
a point size, the point sizes at which the module is a whole number of
printer dots, and the smallest of those that docs/fonts.md calls safe.

    print_sizes.py    prints the tables of print sizes in docs/fonts.md

The print test renders every face at the safe sizes of 300 and 600 dpi and
reads every symbol back.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import faces as fc  # noqa: E402

MM_PER_POINT = 25.4 / 72
DPIS = (203, 300, 600)
# The smallest module called safe: 0.19 mm (7.5 mil) for what general-purpose
# scanners read, unless the symbology's module (symbologies/) gives its own
# MIN_MODULE_MM, and a MAX_MODULE_MM where a larger module is not allowed.
MIN_MODULE_MM = 0.19
# Fewer dots than this a module cannot keep its element widths apart.
MIN_DOTS = 2


def modules_per_em(pair):
    return pair.geometry.upm / pair.geometry.module


def module_mm(pair, points):
    return points * MM_PER_POINT / modules_per_em(pair)


def points_for_dots(pair, dots, dpi):
    """The point size at which the module is `dots` printer dots."""
    return dots * modules_per_em(pair) * 72 / dpi


def whole_dot_sizes(pair, dpi, up_to):
    """(dots, point size) with a module of whole dots, up to `up_to` pt."""
    sizes = []
    dots = 1
    while points_for_dots(pair, dots, dpi) <= up_to:
        sizes.append((dots, points_for_dots(pair, dots, dpi)))
        dots += 1
    return sizes


# The matrix symbols' smallest module: 0.4 mm, 5 dots at 300 dpi. In a
# browser's print at 4 dots (0.34 mm) and 3 (0.25 mm, GS1's least for
# Data Matrix), where the symbol does not start on a dot, its modules
# print with grey edges that zbar reads only now and then.
MATRIX_MIN_MODULE_MM = 0.4


def min_module_mm(pair):
    if pair in fc.MATRIX_FACE_PAIRS:
        return MATRIX_MIN_MODULE_MM
    return getattr(fc.SYMBOLOGIES[pair.symbology], "MIN_MODULE_MM",
                   MIN_MODULE_MM)


def max_module_mm(pair):
    return getattr(fc.SYMBOLOGIES.get(pair.symbology), "MAX_MODULE_MM",
                   float("inf"))


def safe_points(pair, dpi):
    """The smallest point size with a module of whole dots, at least
    MIN_DOTS of them and at least the smallest safe module."""
    dots = MIN_DOTS
    while module_mm(pair, points_for_dots(pair, dots, dpi)) < min_module_mm(pair) - 1e-9:
        dots += 1
    return points_for_dots(pair, dots, dpi)


def ean_points(percent):
    """The point size of the EAN faces for a module of `percent` % of the
    nominal size."""
    ean = fc.SYMBOLOGIES["ean"]
    return percent / 100 * ean.NOMINAL_MODULE_MM / module_mm(
        ean.FACE_PAIRS[0], 1)


def table():
    """The table in docs/fonts.md: per face and dpi the whole-dot sizes
    from the safe one on, up to twice the program's size and at most
    eight."""
    lines = ["| faces | dpi | safe from | module of whole dots: dots = pt |",
             "|---|---|---|---|"]
    for pair in fc.FACE_PAIRS + fc.MATRIX_FACE_PAIRS:
        names = '"%s", "%s"' % (pair.full.family, pair.demo.family)
        for dpi in DPIS:
            safe = safe_points(pair, dpi)
            cells = ["%d = %.2f" % (dots, points) for dots, points
                     in whole_dot_sizes(pair, dpi, 2 * pair.point_size)
                     if points > safe - 1e-9
                     and module_mm(pair, points) <= max_module_mm(pair)][:8]
            lines.append("| %s | %d | %.2f pt (%.3f mm) | %s |" % (
                names, dpi, safe, module_mm(pair, safe), ", ".join(cells)))
    return "\n".join(lines) + "\n"


def ean_table():
    """The table in docs/fonts.md of EAN/UPC sizes by percent of nominal."""
    percents = (80, 100, 200)
    lines = ["| EAN/UPC module | " + " | ".join("%d %%" % p for p in percents)
             + " |",
             "|---|" + "---|" * len(percents),
             "| point size | " + " | ".join("%.2f pt" % ean_points(p)
                                           for p in percents) + " |",
             "| module | " + " | ".join(
                 "%.3f mm" % (p / 100 * fc.SYMBOLOGIES["ean"].NOMINAL_MODULE_MM)
                 for p in percents) + " |"]
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    sys.stdout.write(ean_table())
    sys.stdout.write("\n")
    sys.stdout.write(table())
