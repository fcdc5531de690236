"""Tests of the generated barcode fonts: names, character maps, OS/2 bits,
licence, and reproducible output.

    fonts_generator_test.py --generator make_fonts.py --ocrb OCRB.otf \
        --fonts <folder of the built .ttf files>
"""

import argparse
import os
import subprocess
import sys
import tempfile
import unittest

from fontTools.misc.timeTools import epoch_diff
from fontTools.ttLib import TTFont

ARGS = None

# What the encoders emit, per symbology: the codes each font must map, and
# no others.
CODE39 = set(map(ord, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*"))
ITF = {34, 35} | set(range(36, 126)) | set(range(160, 170))
CODE128 = set(range(32, 127)) | set(range(161, 174))
EAN = {34, 35} | set(range(48, 88))

FACES = {
    "Code39": CODE39, "Demo39": CODE39,
    "2/5 Interleaved": ITF, "2/5 Demo": ITF,
    "2/5 POST": ITF, "2/5 PODemo": ITF,
    "Code128": CODE128, "DemoCode128": CODE128,
    "EAN": EAN, "DemoEAN": EAN,
}
DEMO_OF = {"Code39": "Demo39", "2/5 Interleaved": "2/5 Demo",
           "2/5 POST": "2/5 PODemo", "Code128": "DemoCode128",
           "EAN": "DemoEAN"}


def family(font):
    return font["name"].getDebugName(1)


def load_fonts(folder):
    fonts = {}
    for name in sorted(os.listdir(folder)):
        if name.endswith(".ttf"):
            font = TTFont(os.path.join(folder, name))
            fonts[family(font)] = font
    return fonts


def generate(out, epoch):
    """Runs the generator into `out`, with SOURCE_DATE_EPOCH set to `epoch`,
    or unset when `epoch` is None."""
    env = dict(os.environ)
    env.pop("SOURCE_DATE_EPOCH", None)
    if epoch is not None:
        env["SOURCE_DATE_EPOCH"] = str(epoch)
    subprocess.run([sys.executable, ARGS.generator, "--out", out,
                    "--ocrb", ARGS.ocrb], check=True, env=env)


class BuiltFonts(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.fonts = load_fonts(ARGS.fonts)

    def test_the_ten_families(self):
        self.assertEqual(set(self.fonts), set(FACES))
        for name, font in self.fonts.items():
            records = [r for r in font["name"].names if r.nameID == 1]
            # Windows and Macintosh records alike
            self.assertEqual({(r.platformID, r.toUnicode()) for r in records},
                             {(3, name), (1, name)})
            self.assertEqual(font["name"].getDebugName(2), "Regular")

    def test_unicode_and_symbol_cmaps_map_exactly_the_emitted_codes(self):
        for name, font in self.fonts.items():
            with self.subTest(face=name):
                codes = FACES[name]
                unicode = font["cmap"].getcmap(3, 1).cmap
                self.assertEqual(font["cmap"].getcmap(0, 3).cmap, unicode)
                symbol = font["cmap"].getcmap(3, 0).cmap
                self.assertEqual(set(symbol), {0xF000 + c for c in codes})
                # the private-use twins in the Unicode map as well
                self.assertEqual(set(unicode), codes | set(symbol))
                for c in codes:
                    self.assertEqual(unicode[c], symbol[0xF000 + c])
                    self.assertEqual(unicode[0xF000 + c], unicode[c])
                unicode = {c: g for c, g in unicode.items() if c < 0xF000}
                # one glyph per code, no code between 128 and 159
                self.assertEqual(len(set(unicode.values())), len(codes))
                self.assertFalse(codes & set(range(128, 160)))

    def test_os2_code_pages_and_unicode_ranges(self):
        for name, font in self.fonts.items():
            with self.subTest(face=name):
                os2 = font["OS/2"]
                self.assertTrue(os2.ulCodePageRange1 & (1 << 0), "Latin 1")
                self.assertTrue(os2.ulCodePageRange1 & (1 << 31), "Symbol")
                self.assertEqual(os2.getUnicodeRanges() & {0, 1}, {0, 1})
                self.assertEqual(os2.fsType, 0, "installable embedding")

    def test_open_licence_in_the_name_table(self):
        for name, font in self.fonts.items():
            with self.subTest(face=name):
                names = font["name"]
                self.assertIn("SIL Open Font License, Version 1.1",
                              names.getDebugName(13))
                self.assertEqual(names.getDebugName(14),
                                 "https://openfontlicense.org")
                self.assertIn("barfont", names.getDebugName(0))
                if FACES[name] is EAN:
                    self.assertIn("OCR-B", names.getDebugName(0))

    def test_every_glyph_has_ink(self):
        # a glyph without contours would be a gap in the symbol; Code 128
        # value 0 is the space character, drawn like any other
        for name, font in self.fonts.items():
            glyf = font["glyf"]
            for code, glyph_name in font.getBestCmap().items():
                with self.subTest(face=name, code=code):
                    self.assertGreater(glyf[glyph_name].numberOfContours, 0)

    def test_demo_faces_draw_the_same_symbols(self):
        for full, demo in DEMO_OF.items():
            with self.subTest(face=demo):
                a, b = self.fonts[full], self.fonts[demo]
                self.assertEqual(a.getBestCmap(), b.getBestCmap())
                for glyph_name in a.getGlyphOrder():
                    self.assertEqual(a["glyf"][glyph_name].compile(a["glyf"]),
                                     b["glyf"][glyph_name].compile(b["glyf"]))
                    self.assertEqual(a["hmtx"][glyph_name],
                                     b["hmtx"][glyph_name])

    def test_post_faces_are_wider_and_taller(self):
        plain, post = self.fonts["2/5 Interleaved"], self.fonts["2/5 POST"]
        self.assertEqual(plain["head"].unitsPerEm, post["head"].unitsPerEm)
        for code, glyph_name in plain.getBestCmap().items():
            with self.subTest(code=code):
                self.assertEqual(post["hmtx"][glyph_name][0] * 2,
                                 plain["hmtx"][glyph_name][0] * 3)
                self.assertGreater(post["glyf"][glyph_name].yMax,
                                   plain["glyf"][glyph_name].yMax)


class Reproducible(unittest.TestCase):
    def assert_two_runs_alike(self, epoch, stamp):
        """Two runs give the same bytes, every font stamped `stamp`
        (seconds since 1970)."""
        with tempfile.TemporaryDirectory() as a, \
                tempfile.TemporaryDirectory() as b:
            generate(a, epoch)
            generate(b, epoch)
            names = sorted(os.listdir(a))
            self.assertEqual(len(names), 10)
            self.assertEqual(names, sorted(os.listdir(b)))
            for name in names:
                with open(os.path.join(a, name), "rb") as fa, \
                        open(os.path.join(b, name), "rb") as fb:
                    self.assertEqual(fa.read(), fb.read(), name)
                head = TTFont(os.path.join(a, name))["head"]
                self.assertEqual(head.created, stamp - epoch_diff, name)
                self.assertEqual(head.modified, stamp - epoch_diff, name)

    def test_same_inputs_same_bytes_and_the_time_stamp_from_the_epoch(self):
        self.assert_two_runs_alike(1700000000, 1700000000)

    def test_without_an_epoch_a_fixed_date_not_the_clock(self):
        # 2024-01-01 00:00:00 UTC; a stamp taken from the clock would make
        # every build differ
        self.assert_two_runs_alike(None, 1704067200)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--generator", required=True)
    parser.add_argument("--ocrb", required=True)
    parser.add_argument("--fonts", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
