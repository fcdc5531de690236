#!/usr/bin/env python3
"""Writes the fonts' AppStream metainfo: the template with the full name of
each font (name ID 4) as a provides/font entry in place of the marker line.

    font_metainfo.py TEMPLATE OUTPUT FONT.ttf...
"""

import sys
from xml.sax.saxutils import escape

from fontTools.ttLib import TTFont

MARKER = "<!-- provides: the faces -->"


def main(argv):
    template, output, fonts = argv[1], argv[2], argv[3:]
    with open(template, encoding="utf-8") as f:
        text = f.read()
    if MARKER not in text:
        sys.exit(f"{template}: no line {MARKER}")
    names = sorted(TTFont(path, lazy=True)["name"].getDebugName(4) for path in fonts)
    if not names or None in names:
        sys.exit("font_metainfo.py: a font without a full name, or no fonts")
    provides = "<provides>\n" + "".join(
        f"    <font>{escape(name)}</font>\n" for name in names) + "  </provides>"
    with open(output, "w", encoding="utf-8") as f:
        f.write(text.replace(MARKER, provides))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
