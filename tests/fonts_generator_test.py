"""Tests of the generated barcode fonts: names, character maps, OS/2 bits,
licence, and reproducible output.

    fonts_generator_test.py --generator make_fonts.py --ocrb OCRB.otf \
        --fonts <folder of the built .ttf files>
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

import unittest_status

from fontTools.misc.timeTools import epoch_diff
from fontTools.ttLib import TTFont

ARGS = None
fc = None  # fonts/faces.py, the table of faces, imported in main()
FACES = None


# The codes that a face of each symbology maps, by the character map of its
# module (fonts/symbologies/, each called with its own); the encoders are
# held to the same maps by fonts_table_test.cpp. A face of a symbology
# without an entry here is held to the codes that the encoders give for its
# rows' test cases (row_codes: the published examples and
# tests/row_cases.cpp), which fonts_scan_test and fonts_print_test hold to
# the glyphs; a face with neither fails (test_every_face_has_its_codes).
CODES = {
    "code39": lambda m: set(map(ord, m.DATA + m.START_STOP)),
    "itf": lambda m: {m.START, m.STOP} | {m.pair_code(v)
                                          for v in range(m.PAIRS)},
    "code128": lambda m: {m.value_code(v) for v in range(m.VALUES)} | {
        m.START_A, m.START_B, m.START_C, m.STOP, m.FNC1},
    "codabar": lambda m: set(map(ord, m.DATA + m.START_STOP
                                 + m.START_STOP.lower())),
    "ean": lambda m: {m.OUTER_GUARD, m.CENTRE_GUARD, m.UPCE_END_GUARD,
                      m.ADDON_GAP, m.ADDON_GUARD, m.ADDON_SEPARATOR} | {
        base + d for base in (m.SET_A, m.SET_B, m.SET_C, m.LEADING_DIGIT,
                              m.TRAILING_DIGIT)
        for d in range(10)},
    "itf14": lambda m: codes_of("itf") | {m.FRAME_START, m.FRAME_STOP},
    "code93": lambda m: set(map(ord, m.DATA + m.SHIFTS + m.START + m.STOP)),
    "msi": lambda m: set(map(ord, m.DIGITS)) | {m.START, m.STOP},
    "fourstate": lambda m: {m.FULL, m.ASCENDER, m.DESCENDER, m.TRACKER},
}


ROW_CODES = None  # family: the codes of its rows' test cases, from row_codes


def codes_of(symbology):
    return CODES[symbology](fc.SYMBOLOGIES[symbology])


def face_codes(pair):
    """The codes a face of `pair` maps: by CODES, else by its rows' cases."""
    if pair.symbology in CODES:
        return codes_of(pair.symbology)
    return ROW_CODES.get(pair.full.family, set())


def read_row_codes(program):
    codes = {}
    out = subprocess.run([program], check=True, capture_output=True,
                         text=True).stdout
    for line in out.splitlines():
        family, _, numbers = line.partition("\t")
        codes[family] = {int(n) for n in numbers.split()}
    return codes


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

    def test_one_font_per_face_of_the_table(self):
        self.assertEqual(set(self.fonts), {f.family for f in fc.ALL_FACES})
        for name, font in self.fonts.items():
            records = [r for r in font["name"].names if r.nameID == 1]
            # Windows and Macintosh records alike
            self.assertEqual({(r.platformID, r.toUnicode()) for r in records},
                             {(3, name), (1, name)})
            self.assertEqual(font["name"].getDebugName(2), "Regular")

    def test_every_face_has_its_codes(self):
        missing = sorted({p.full.family for p in fc.ALL_FACE_PAIRS
                          if not face_codes(p)})
        self.assertEqual(missing, [], "faces without their codes in CODES "
                         "or test rows (tests/row_cases.cpp)")

    def test_unicode_and_symbol_cmaps_map_exactly_the_emitted_codes(self):
        for pair, face in FACES:
            with self.subTest(face=face.family):
                font = self.fonts[face.family]
                codes = face_codes(pair)
                unicode = font["cmap"].getcmap(3, 1).cmap
                latin = {c: g for c, g in unicode.items() if c < 0x100}
                self.assertEqual(set(latin), codes)
                self.assertEqual(font["cmap"].getcmap(0, 3).cmap, unicode)
                # the private-use twins U+F000 + code, in the symbol map
                # and in the Unicode map, with the same glyphs
                twins = {0xF000 + c: g for c, g in latin.items()}
                self.assertEqual(font["cmap"].getcmap(3, 0).cmap, twins)
                self.assertEqual(unicode, {**latin, **twins})
                # one glyph per code, no code between 128 and 159
                self.assertEqual(len(set(latin.values())), len(codes))
                self.assertFalse(codes & set(range(128, 160)))

    def test_fontconfig_lists_the_private_use_twins(self):
        # fc-query reads the font as every fontconfig program does; it
        # prints the charset as hexadecimal ranges, "20-7e a1-ad f020-f07e"
        if not shutil.which("fc-query"):
            self.skipTest("fc-query (fontconfig) is not installed")
        for pair, face in FACES:
            with self.subTest(face=face.family):
                out = subprocess.run(
                    ["fc-query", "--format=%{charset}",
                     os.path.join(ARGS.fonts, face.ps_name + ".ttf")],
                    check=True, capture_output=True, text=True).stdout
                listed = set()
                for first, _, last in (r.partition("-") for r in out.split()):
                    listed |= set(range(int(first, 16),
                                        int(last or first, 16) + 1))
                codes = face_codes(pair)
                self.assertEqual(listed, codes | {0xF000 + c for c in codes})

    def test_os2_code_pages_and_unicode_ranges(self):
        typed = {f.family for f in fc.TYPED_FACES}
        matrix = {f.family for f in fc.MATRIX_FACES}
        for name, font in self.fonts.items():
            with self.subTest(face=name):
                os2 = font["OS/2"]
                self.assertEqual(os2.fsType, 0, "installable embedding")
                if name in matrix:
                    # Braille patterns and the Private Use Area, no Latin
                    self.assertEqual(os2.getUnicodeRanges(), {60, 82})
                    self.assertEqual(os2.ulCodePageRange1, 0)
                    continue
                self.assertTrue(os2.ulCodePageRange1 & (1 << 0), "Latin 1")
                # the typed faces are text, without the symbol cmap
                self.assertEqual(bool(os2.ulCodePageRange1 & (1 << 31)),
                                 name not in typed, "Symbol")
                self.assertEqual(os2.getUnicodeRanges() & {0, 1}, {0, 1})
                self.assertEqual(os2.fsType, 0, "installable embedding")

    def test_matrix_faces_stack_their_lines(self):
        # Lines of cells stack with no gap in every program: the ascent is
        # the cell's height in hhea, OS/2 typo and win, nothing below the
        # baseline, no line gap, the typo metrics in force; every left side
        # bearing the glyph's xMin; over 1 KB, which LibreOffice needs.
        for pair in fc.MATRIX_FACE_PAIRS:
            g = pair.geometry
            height = fc.MATRIX_CELL_ROWS * g.module
            for face in (pair.full, pair.demo):
                with self.subTest(face=face.family):
                    font = self.fonts[face.family]
                    hhea, os2 = font["hhea"], font["OS/2"]
                    self.assertEqual((hhea.ascent, hhea.descent, hhea.lineGap),
                                     (height, 0, 0))
                    self.assertEqual((os2.sTypoAscender, os2.sTypoDescender,
                                      os2.sTypoLineGap), (height, 0, 0))
                    self.assertEqual((os2.usWinAscent, os2.usWinDescent),
                                     (height, 0))
                    self.assertTrue(os2.fsSelection & (1 << 7), "USE_TYPO_METRICS")
                    cmap = font.getBestCmap()
                    # the Swiss cross: pieces of zero advance, none reaching
                    # beyond its line further than a cell does
                    crosses = {c for c in cmap if c >= fc.MATRIX_CROSS_BASE}
                    self.assertEqual(crosses, set(range(fc.MATRIX_CROSS_BASE,
                                                        fc.MATRIX_CROSS_BASE + len(crosses))))
                    self.assertGreaterEqual(len(crosses), fc.SWISS_CROSS_VERSIONS)
                    self.assertEqual(set(cmap) - crosses, set(range(0x2800, 0x2900))
                                     | set(range(0xE000, 0xE100)))
                    glyf, hmtx = font["glyf"], font["hmtx"]
                    for code in crosses:
                        name = cmap[code]
                        glyph = glyf[name]
                        self.assertEqual(hmtx[name], (0, glyph.xMin))
                        self.assertGreater(glyph.numberOfContours, 0)
                        self.assertGreaterEqual(glyph.yMin, -fc.MATRIX_OVERLAP)
                        self.assertLessEqual(glyph.yMax, height + fc.MATRIX_OVERLAP)
                    for code, name in cmap.items():
                        if code in crosses:
                            continue
                        advance, lsb = hmtx[name]
                        self.assertEqual(advance, fc.MATRIX_CELL_COLUMNS * g.module)
                        glyph = glyf[name]
                        self.assertEqual(lsb, glyph.xMin if glyph.numberOfContours else 0)
                        self.assertEqual(cmap[0xE000 + (code & 0xFF)], name)
                    size = os.path.getsize(os.path.join(ARGS.fonts, face.ps_name + ".ttf"))
                    self.assertGreater(size, 1024)

    def test_open_licence_in_the_name_table(self):
        for pair, face in FACES:
            with self.subTest(face=face.family):
                names = self.fonts[face.family]["name"]
                self.assertIn("SIL Open Font License, Version 1.1",
                              names.getDebugName(13))
                self.assertEqual(names.getDebugName(14),
                                 "https://openfontlicense.org")
                self.assertIn("barfont", names.getDebugName(0))
                self.assertEqual(names.getDebugName(6), face.ps_name)
                if pair.symbology == "ean":
                    self.assertIn("OCR-B", names.getDebugName(0))

    def test_every_glyph_has_ink(self):
        # a glyph without contours would be a gap in the symbol; Code 128
        # value 0 is the space character, drawn like any other; in the
        # typed faces the space is a space of text. The one white glyph is
        # the gap before an EAN/UPC add-on, 9X wide.
        typed = {f.family for f in fc.TYPED_FACES}
        matrix = {f.family for f in fc.MATRIX_FACES}
        ean = fc.SYMBOLOGIES["ean"]
        gap = {f.family: ean.ADDON_GAP_MODULES * p.geometry.module
               for p, f in FACES if p.symbology == "ean"}
        for name, font in self.fonts.items():
            glyf = font["glyf"]
            for code, glyph_name in font.getBestCmap().items():
                if name in typed and code == 32:
                    continue
                # a matrix face's blank cell, the quiet zone
                if name in matrix and code & 0xFF == 0 and code < fc.MATRIX_CROSS_BASE:
                    self.assertEqual(glyf[glyph_name].numberOfContours, 0)
                    continue
                with self.subTest(face=name, code=code):
                    if name in gap and code & 0xFF == ean.ADDON_GAP:
                        self.assertEqual(glyf[glyph_name].numberOfContours, 0)
                        self.assertEqual(font["hmtx"][glyph_name][0],
                                         gap[name])
                        continue
                    self.assertGreater(glyf[glyph_name].numberOfContours, 0)

    def test_demo_faces_draw_the_same_symbols(self):
        for pair in fc.ALL_FACE_PAIRS:
            with self.subTest(face=pair.demo.family):
                a = self.fonts[pair.full.family]
                b = self.fonts[pair.demo.family]
                self.assertEqual(a.getBestCmap(), b.getBestCmap())
                for glyph_name in a.getGlyphOrder():
                    self.assertEqual(a["glyf"][glyph_name].compile(a["glyf"]),
                                     b["glyf"][glyph_name].compile(b["glyf"]))
                    self.assertEqual(a["hmtx"][glyph_name],
                                     b["hmtx"][glyph_name])
                self.assertEqual("GSUB" in a, "GSUB" in b)
                if "GSUB" in a:
                    self.assertEqual(a["GSUB"].compile(a),
                                     b["GSUB"].compile(b))

    def test_post_faces_are_taller_not_wider(self):
        # the post-code option must fit the same display
        itf = [p.full.family for p in fc.FACE_PAIRS if p.symbology == "itf"]
        self.assertEqual(len(itf), 2)
        plain, post = (self.fonts[f] for f in itf)
        self.assertEqual(plain["head"].unitsPerEm, post["head"].unitsPerEm)
        for code, glyph_name in plain.getBestCmap().items():
            with self.subTest(code=code):
                a, b = plain["glyf"][glyph_name], post["glyf"][glyph_name]
                self.assertEqual(plain["hmtx"][glyph_name],
                                 post["hmtx"][glyph_name])
                self.assertEqual((a.xMin, a.xMax), (b.xMin, b.xMax))
                self.assertGreaterEqual(b.yMax * 2, a.yMax * 3)


class Reproducible(unittest.TestCase):
    def assert_two_runs_alike(self, epoch, stamp):
        """Two runs give the same bytes, every font stamped `stamp`
        (seconds since 1970)."""
        with tempfile.TemporaryDirectory() as a, \
                tempfile.TemporaryDirectory() as b:
            generate(a, epoch)
            generate(b, epoch)
            names = sorted(os.listdir(a))
            self.assertEqual(names,
                             sorted(f.ps_name + ".ttf" for f in fc.ALL_FACES))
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


class FontsPage(unittest.TestCase):
    """The tables of faces, print sizes and character maps in
    docs/fonts.md say what the table of faces says."""

    @classmethod
    def setUpClass(cls):
        with open(ARGS.doc, encoding="utf-8") as f:
            text = f.read()
        maps = text.index("\n## Character maps\n")
        cls.fonts = text[:maps]
        end = text.find("\n## ", maps + 1)
        cls.maps = text[maps:end if end >= 0 else len(text)]

    @staticmethod
    def rows(table_text):
        # "\\|" is a "|" inside a cell
        return [[c.strip() for c in re.split(r"(?<!\\)\|", line.strip("|"))]
                for line in table_text.splitlines()
                if line.startswith("|") and not line.startswith("|---")]

    def assert_same_rows(self, documented, table):
        """The page's rows and the table's, in any order: each one missing
        from either side named."""
        self.assertEqual(len(documented), len(set(documented)), "a row twice")
        self.assertEqual(
            (sorted(set(table) - set(documented)),
             sorted(set(documented) - set(table))), ([], []),
            "(missing from docs/fonts.md, not in the table of faces)")

    def test_face_table(self):
        rows = [r for r in self.rows(self.fonts) if ".ttf" in r[1]]
        self.assert_same_rows(
            [(r[0], r[1], r[2]) for r in rows],
            [('"%s", "%s"' % (p.full.family, p.demo.family),
              "`%s.ttf`, `%s.ttf`" % (p.full.ps_name, p.demo.ps_name),
              "%d pt" % p.point_size) for p in fc.ALL_FACE_PAIRS + fc.MATRIX_FACE_PAIRS])

    def test_print_size_tables(self):
        # what fonts/print_sizes.py computes from the table of faces
        sys.path.insert(0, os.path.dirname(os.path.abspath(ARGS.generator)))
        import print_sizes
        self.assertIn(print_sizes.table(), self.fonts)
        self.assertIn(print_sizes.ean_table(), self.fonts)

    def test_character_map_headings(self):
        headings = re.findall(r"^### .*\(fonts (.*), (\d+) pt\)$", self.maps,
                              re.MULTILINE)
        by_symbology = {}
        for p in fc.FACE_PAIRS:
            names, size = by_symbology.setdefault(p.symbology, ([], set()))
            names += [p.full.family, p.demo.family]
            size.add(p.point_size)
        self.assert_same_rows(
            headings,
            [(", ".join('"%s"' % n for n in names), str(*sizes))
             for names, sizes in by_symbology.values()])

    def cells(self, name):
        """The table rows under the heading "### <name> ...", header row
        included."""
        start = self.maps.index("\n### " + name)
        end = self.maps.find("\n#", start + 1)
        return self.rows(self.maps[start:end if end >= 0 else None])

    def test_interleaved_2_of_5_table(self):
        rows = self.cells("Interleaved 2 of 5")
        codes = [int(cell.split()[0]) for r in rows[1:] for cell in r[1:]]
        itf = fc.SYMBOLOGIES["itf"]
        self.assertEqual(codes, [itf.pair_code(v) for v in range(itf.PAIRS)])

    def test_code_128_table(self):
        rows = self.cells("Code 128")
        code128 = fc.SYMBOLOGIES["code128"]
        self.assertEqual([(int(r[0]), int(r[1])) for r in rows[1:]],
                         [(v, code128.value_code(v))
                          for v in range(code128.VALUES)])

    def test_ean_table(self):
        rows = self.cells("EAN-8, EAN-13, UPC-A")[1:11]
        ean = fc.SYMBOLOGIES["ean"]
        self.assertEqual(
            [[int(cell.split()[0]) for cell in r[1:]] for r in rows],
            [[ean.SET_A + d, ean.SET_B + d, ean.SET_C + d,
              ean.LEADING_DIGIT + d, ean.TRAILING_DIGIT + d]
             for d in range(10)])


class SymbologyModules(unittest.TestCase):
    """A symbology's faces are one module of fonts/symbologies/, found
    without a list: tried on a copy of the folder with a scratch module."""

    SCRATCH = (
        "from face_types import Face, FacePair\n"
        "from symbologies import code39\n"
        "ORDER = {order}\n"
        "FACE_PAIRS = (FacePair('Scratch', '{symbology}', 24,"
        " code39.GEOMETRY, Face('Scratch', 'Scratch', 'scratch'),"
        " Face('DemoScratch', 'DemoScratch', 'scratch, demo face')),)\n"
        "CHARMAP_EXPORT = (('kScratchStart', 'code', 91),)\n"
        "glyphs = code39.glyphs\n")

    def generator(self, folder, scratch, *args):
        """make_fonts.py ARGS in a copy of fonts/ with symbologies/scratch.py
        holding `scratch`: (exit status, stdout and stderr)."""
        fonts = os.path.join(folder, "fonts")
        shutil.copytree(os.path.dirname(os.path.abspath(ARGS.generator)),
                        fonts, ignore=shutil.ignore_patterns("__pycache__"))
        with open(os.path.join(fonts, "symbologies", "scratch.py"), "w",
                  encoding="utf-8") as f:
            f.write(scratch)
        run = subprocess.run(
            [sys.executable, os.path.join(fonts, "make_fonts.py")] + list(args),
            capture_output=True, text=True)
        return run.returncode, run.stdout + run.stderr

    def test_a_new_module_gives_the_last_faces_and_its_constants(self):
        last = max(m.ORDER for m in fc.SYMBOLOGIES.values())
        with tempfile.TemporaryDirectory() as folder:
            header = os.path.join(folder, "faces.h")
            status, out = self.generator(
                folder, self.SCRATCH.format(order=last + 1,
                                            symbology="scratch"),
                "--header", header)
            self.assertEqual(status, 0, out)
            with open(header, encoding="utf-8") as f:
                text = f.read()
        pointers = re.findall(r"^    &kFaces(\w+),$", text, re.MULTILINE)
        self.assertEqual(pointers[:len(fc.FACE_PAIRS) + 1],
                         [p.key for p in fc.FACE_PAIRS] + ["Scratch"])
        self.assertIn("inline constexpr unsigned char kScratchStart = 91;",
                      text)

    def test_a_module_that_clashes_stops_the_build_naming_it(self):
        taken = fc.SYMBOLOGIES["code39"].ORDER
        for order, symbology, message in (
                (taken, "scratch", "same ORDER"),
                (99, "code39", "are in symbologies/scratch.py but name "
                               "the symbology code39")):
            with self.subTest(message=message), \
                    tempfile.TemporaryDirectory() as folder:
                status, out = self.generator(
                    folder, self.SCRATCH.format(order=order,
                                                symbology=symbology),
                    "--list")
                self.assertNotEqual(status, 0)
                self.assertIn(message, out)
                self.assertIn("scratch", out)


def main():
    global ARGS, fc, FACES, ROW_CODES
    parser = argparse.ArgumentParser()
    parser.add_argument("--generator", required=True)
    parser.add_argument("--ocrb", required=True)
    parser.add_argument("--fonts", required=True)
    parser.add_argument("--doc", required=True)
    parser.add_argument("--row-codes", required=True)
    ARGS, rest = parser.parse_known_args()
    sys.path.insert(0, os.path.dirname(os.path.abspath(ARGS.generator)))
    import faces
    fc = faces
    # (pair, face) for every face of the table
    FACES = [(p, f) for p in fc.FACE_PAIRS for f in (p.full, p.demo)]
    ROW_CODES = read_row_codes(ARGS.row_codes)
    unittest_status.main([sys.argv[0]] + rest)


if __name__ == "__main__":
    main()
