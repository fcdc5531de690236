"""The barcode fonts for the web: each TrueType face of the build as WOFF2,
and a style sheet of @font-face rules that loads them by the face names
that the encoders give.

    make_web_fonts.py --fonts DIR --out DIR

writes OUT/fonts/<file>.woff2 for every face of fonts/faces.py, the typed
EAN faces among them, and OUT/barfont.css, whose addresses are relative
to it.
"""

import argparse
import os
import sys

from fontTools.ttLib import TTFont

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "fonts"))
import faces as fc  # noqa: E402


def css_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--fonts", required=True, help="folder of the TrueType faces")
    parser.add_argument("--out", required=True)
    args = parser.parse_args()

    os.makedirs(os.path.join(args.out, "fonts"), exist_ok=True)
    rules = ["/* barfont's barcode faces. Set a barcode string in the face and",
             "   size that encode() gives, on a line of its own. */"]
    for face in fc.ALL_FACES:
        woff2 = face.ps_name + ".woff2"
        font = TTFont(os.path.join(args.fonts, face.ps_name + ".ttf"))
        font.flavor = "woff2"
        font.save(os.path.join(args.out, "fonts", woff2))
        # block: a symbol is never drawn in a fallback face, not even for a
        # moment on screen or in a print started early.
        rules.append("@font-face { font-family: %s; src: url(%s) format(\"woff2\"); "
                     "font-display: block; }" % (css_string(face.family),
                                                 css_string("fonts/" + woff2)))
    with open(os.path.join(args.out, "barfont.css"), "w", encoding="utf-8") as css:
        css.write("\n".join(rules) + "\n")


if __name__ == "__main__":
    main()
