"""The typed EAN faces against the batch command: numbers typed in the face
and set by HarfBuzz (hb-shape, Debian's libharfbuzz-bin) give the glyphs
of exactly the string that `barfont-encode -s ean` writes for them.

    fonts_typed_test.py --encode barfont-encode --fonts <font folder> \
        --table fonts/faces.py
"""

import argparse
import importlib
import os
import random
import shutil
import subprocess
import sys
import tempfile
import unittest

ARGS = None
fc = None  # fonts/faces.py
ean = None  # fonts/symbologies/ean.py, the EAN faces
REFUSED = "refused"


def digits(rng, n):
    return "".join(rng.choice("0123456789") for _ in range(n))


def shape(font, lines, features=None, options=()):
    """The glyph names that HarfBuzz sets for each line, in the font file
    `font`."""
    with tempfile.NamedTemporaryFile("w", suffix=".txt", encoding="utf-8",
                                     delete=False) as f:
        f.write("".join(line + "\n" for line in lines))
        path = f.name
    try:
        command = ["hb-shape", "--no-positions", "--no-clusters",
                   "--text-file=" + path, font]
        if features is not None:
            command.append("--features=" + features)
        command += list(options)
        out = subprocess.run(command, check=True, capture_output=True,
                             text=True).stdout
    finally:
        os.unlink(path)
    rows = [line.strip()[1:-1].split("|") for line in out.splitlines()]
    assert len(rows) == len(lines), (len(rows), len(lines))
    return rows


def encode(entries):
    """barfont-encode -s ean's string for each entry, as bytes; None where
    it gives no barcode."""
    run = subprocess.run([ARGS.encode, "-s", "ean", "--raw"],
                         input=b"".join(e.encode() + b"\n" for e in entries),
                         capture_output=True, check=False)
    assert run.returncode in (0, 1), run.stderr
    lines = run.stdout.split(b"\n")[:-1]
    assert len(lines) == len(entries)
    return [line or None for line in lines]


def symbol_glyphs(barcode):
    """The glyph names of the EAN face for a barcode string."""
    return ["c%03d" % c for c in barcode]


def text_glyphs(text):
    """The typed faces' plain-text glyphs."""
    return ["t%03d" % ord(c) for c in text]


def modules(glyphs):
    """The modules of a set symbol, "1" a bar, from the standard's patterns
    of each glyph; the leading digit stands outside the symbol."""
    def run(pattern, bar_first):
        out, bar = "", bar_first
        for width in pattern:
            out += ("1" if bar else "0") * int(width)
            bar = not bar
        return out

    out = ""
    for name in glyphs:
        code = int(name[1:])
        if code == ean.ADDON_GAP:
            out += "0" * ean.ADDON_GAP_MODULES
        elif code == ean.ADDON_GUARD:
            out += run(ean.ADDON_GUARD_PATTERN, True)
        elif code == ean.ADDON_SEPARATOR:
            out += run(ean.ADDON_SEPARATOR_PATTERN, False)
        else:
            if code == ean.OUTER_GUARD:
                out += run(ean.NORMAL_GUARD_PATTERN, True)
            elif code == ean.CENTRE_GUARD:
                out += run(ean.CENTRE_GUARD_PATTERN, False)
            else:
                for base, table, bar_first in (
                        (ean.SET_A, ean.SET_A_PATTERNS, False),
                        (ean.SET_B, ean.SET_B_PATTERNS, False),
                        (ean.SET_C, ean.SET_C_PATTERNS, True)):
                    if base <= code < base + 10:
                        out += run(table[code - base], bar_first)
    return out


def zint_modules(entries):
    """zint's modules for each "main+add-on" entry (-b 13 EAN, -b 34
    UPC-A), from its hexadecimal dump; the gap before the add-on ours
    (zint's default for EAN-13 is 7 modules)."""
    out = []
    for entry in entries:
        main = entry.split("+")[0]
        kind = "34" if len(main) == 11 else "13"
        dump = subprocess.run(["zint", "-b", kind, "--dump", "--addongap=%d"
                               % ean.ADDON_GAP_MODULES, "-d", entry],
                              capture_output=True, text=True,
                              check=True).stdout
        out.append("".join(bin(int(c, 16))[2:].zfill(4)
                           for c in dump.split()[0:] for c in c))
    return out


def face_file(face):
    return os.path.join(ARGS.fonts, face.ps_name + ".ttf")


class Typed(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not shutil.which("hb-shape"):
            raise unittest.SkipTest(
                "hb-shape is not installed (Debian's libharfbuzz-bin; "
                "scripts/install-deps --test)")
        pair = fc.TYPED_FACE_PAIRS[0]
        cls.full, cls.demo = face_file(pair.full), face_file(pair.demo)

    def expected(self, entries):
        """What the face must set for each entry: the batch command's
        symbol; for an 8- or 13-digit number with a wrong check digit the
        symbol of the digits before it with the refused glyph in place of
        check digit and end guard; plain text for anything else."""
        strings = encode(entries)
        bodies = encode([e[:-1] for e in entries])
        out = []
        for entry, string, body in zip(entries, strings, bodies):
            if string is not None:
                out.append(symbol_glyphs(string))
            elif entry.isdigit() and len(entry) in (8, 13) and body:
                out.append(symbol_glyphs(body[:-2]) + [REFUSED])
            else:
                out.append(text_glyphs(entry))
        return out

    def test_seeded_numbers_of_every_length_as_the_batch_command_sets_them(self):
        rng = random.Random(26)
        entries = []
        accepted = {s.digits for s in ean.LENGTHS}
        for length in range(1, 16):
            for _ in range(400 if length in accepted else 40):
                entries.append(digits(rng, length))
        # half the typed check digits right: the batch command's own
        typed = [e for e in entries if len(e) in (8, 13)]
        bodies = encode([e[:-1] for e in typed[::2]])
        right = {e: e[:-1] + chr(b[-2] - ean.SET_C + 48)
                 for e, b in zip(typed[::2], bodies)}
        entries = [right.get(e, e) for e in entries]
        expected = self.expected(entries)
        got = shape(self.full, entries)
        wrong = [(e, g, x) for e, g, x in zip(entries, got, expected) if g != x]
        self.assertEqual(wrong[:5], [], "%d of %d differ" % (len(wrong),
                                                            len(entries)))
        refused = sum(REFUSED in x for x in expected)
        symbols = sum(x[0].startswith("c") for x in expected)
        self.assertGreater(refused, 300)
        self.assertGreater(symbols, 1600)
        # the demo face sets the same glyphs
        self.assertEqual(shape(self.demo, entries), got)

    def test_published_examples(self):
        rows = [
            # entry, the symbol's codes (ISO/IEC 15420 and GS1 examples)
            ("9638507", [34, 67, 64, 61, 66, 35, 83, 78, 85, 82, 34]),
            ("96385074", [34, 67, 64, 61, 66, 35, 83, 78, 85, 82, 34]),
            ("400638133393", [52, 34, 58, 68, 64, 61, 76, 69, 35, 81, 81, 81,
                              87, 81, 79, 34]),
            ("4006381333931", [52, 34, 58, 68, 64, 61, 76, 69, 35, 81, 81, 81,
                               87, 81, 79, 34]),
            ("03600029145", [34, 58, 61, 64, 58, 58, 58, 35, 80, 87, 79, 82,
                             83, 80, 34]),
        ]
        got = shape(self.full, [r[0] for r in rows])
        for (entry, codes), glyphs in zip(rows, got):
            with self.subTest(entry=entry):
                self.assertEqual(glyphs, symbol_glyphs(codes))

    def test_numbers_among_text(self):
        # a number is a word of its own: after nothing or a space, before
        # nothing, a space or "+"; anything else stays text
        ean8 = encode(["9638507"])[0]
        rows = [
            ("ab 9638507", text_glyphs("ab ") + symbol_glyphs(ean8)),
            ("9638507 cd", symbol_glyphs(ean8) + text_glyphs(" cd")),
            ("9638507+", symbol_glyphs(ean8) + text_glyphs("+")),
            ("x9638507", text_glyphs("x9638507")),
            ("9638507x", text_glyphs("9638507x")),
            ("+9638507", text_glyphs("+9638507")),
            ("12a4567", text_glyphs("12a4567")),
            ("963-8507", text_glyphs("963-8507")),
            ("9638507 9638507", symbol_glyphs(ean8) + text_glyphs(" ")
             + symbol_glyphs(ean8)),
            ("", []),
        ]
        got = shape(self.full, [r[0] for r in rows])
        for (entry, glyphs), result in zip(rows, got):
            with self.subTest(entry=entry):
                self.assertEqual([g for g in result if g], glyphs)

    def test_addons_as_zint_draws_them(self):
        # 2 or 5 digits after a space or "+" behind UPC-A or EAN-13: the
        # symbol with its add-on as barfont-encode writes it, and module for
        # module as zint draws it (with our gap of 9 modules)
        if not shutil.which("zint"):
            self.fail("zint is missing; scripts/install-deps --test installs it")
        rng = random.Random(2026)
        rows = []
        for i in range(120):
            main = digits(rng, (11, 12)[i % 2])
            addon = digits(rng, (2, 5)[i // 2 % 2])
            rows.append((main, " +"[i // 4 % 2], addon))
        strings = encode([m for m, _, _ in rows])
        entries = [m + sep + a for m, sep, a in rows]
        got = shape(self.full, entries)
        self.assertEqual(got, [symbol_glyphs(s) for s in encode(entries)])
        # zint takes the 13-digit form with its check digit
        full = [(m if len(m) == 11 else m + chr(s[-2] - ean.SET_C + 48))
                + "+" + a for (m, _, a), s in zip(rows, strings)]
        expected = zint_modules(full)
        for (main, sep, addon), string, glyphs, zint in zip(rows, strings, got,
                                                           expected):
            with self.subTest(entry=main + sep + addon):
                self.assertEqual(glyphs[:len(string)], symbol_glyphs(string))
                drawn = modules(glyphs)
                self.assertEqual(drawn, zint[:len(drawn)])
                self.assertNotIn("1", zint[len(drawn):])
        # the check digit typed: the same symbol
        typed = shape(self.full, [f.replace("+", sep) for f, (_, sep, _)
                                  in zip(full, rows) if len(f.split("+")[0]) == 13])
        self.assertEqual(typed, [g for g, (m, _, _) in zip(got, rows)
                                 if len(m) == 12])

    def test_what_takes_no_addon(self):
        # an add-on only behind UPC-A and EAN-13 that stand, of 2 or 5
        # digits, ending the text or before a space
        rows = ["9638507 12", "96385074 12", "4006381333932 12",
                "4006381333931 123", "4006381333931 1234", "4006381333931 12x",
                "4006381333931 12+", "4006381333931  12", "4006381333931 +12"]
        got = shape(self.full, rows)
        for entry, glyphs in zip(rows, got):
            with self.subTest(entry=entry):
                main, rest = entry.split(" ", 1)
                self.assertEqual(glyphs[-len(rest) - 1:], text_glyphs(" " + rest))
                self.assertNotIn("c%03d" % ean.ADDON_GUARD, glyphs)

    def test_direction(self):
        # digits are set left to right, in Arabic and Hebrew text too; a
        # run set right to left (an override) would reach the rules
        # backwards and draw the number read backwards: it stays text
        ean8 = symbol_glyphs(encode(["9638507"])[0])
        for options, glyphs in (
                (["--script=arab", "--direction=ltr"], ean8),
                (["--script=hebr", "--direction=ltr"], ean8),
                (["--script=latn", "--direction=rtl"], None),
                (["--script=Zyyy", "--direction=rtl"], None),
                (["--script=arab", "--direction=rtl"], None)):
            with self.subTest(options=options):
                got = shape(self.full, ["9638507"], options=options)[0]
                if glyphs is None:
                    self.assertTrue(all(g.startswith("r") for g in got), got)
                else:
                    self.assertEqual(got, glyphs)

    def test_rules_in_rlig_and_calt(self):
        # either feature alone applies every rule; a program that applies
        # neither shows the digits as text
        ean13 = symbol_glyphs(encode(["400638133393"])[0])
        for features, glyphs in (("-calt", ean13), ("-rlig", ean13),
                                 ("-rlig,-calt", text_glyphs("400638133393"))):
            with self.subTest(features=features):
                self.assertEqual(
                    shape(self.full, ["400638133393"], features)[0], glyphs)


def main():
    global ARGS, fc, ean
    parser = argparse.ArgumentParser()
    parser.add_argument("--encode", required=True)
    parser.add_argument("--fonts", required=True)
    parser.add_argument("--table", required=True)
    ARGS, rest = parser.parse_known_args()
    sys.path.insert(0, os.path.dirname(os.path.abspath(ARGS.table)))
    fc = importlib.import_module("faces")
    ean = fc.SYMBOLOGIES["ean"]
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
