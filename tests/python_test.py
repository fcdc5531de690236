#!/usr/bin/env python3
"""The Python module barfont over the built libbarfont, compared entry by
entry with what barfont-encode --json writes for the same input.

    python_test.py --encode BARFONT_ENCODE --module-dir python/ --fonts FONT_DIR

with BARFONT_LIBRARY naming the built library. The user guide's example,
a CSV column to an HTML page, is run too, the page shown by Chromium and
its symbols read back by zbar. Exit status 77 (skipped)
under the sanitizers, whose runtime the interpreter does not load.
"""
import argparse
import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import unittest_status

# The faces' names from the table of faces, as the fonts carry them.
sys.path.append(os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "fonts"))
import faces as face_table  # noqa: E402

FACES = {pair.key: pair for pair in face_table.FACE_PAIRS}

ARGS = None
barfont = None  # imported in main(), from --module-dir

# (symbology, options, entry, note). EAN and UPC take GS1's published
# numbers; the rest cover each symbology's barcode and its refusals.
CASES = [
    ("code39", "", "ABC-123", ""),
    ("code39", "demo", "DEMO 39", "demo face"),
    ("code39", "", "abc", "lower case: the window shows no symbol"),
    ("code39", "", "ABCDEFGHIJKLMNOPQRS", "one past the longest entry"),
    ("2of5", "", "123456", ""),
    ("2of5", "pad", "12345", "odd: padded on request"),
    ("2of5", "check-digit", "1234567", "odd: check digit appended"),
    ("2of5", "post", "9876543210", "post-code face"),
    ("2of5", "", "12a4", "not a digit"),
    ("code128a", "", "HELLO", ""),
    ("code128b", "", "Hello World", ""),
    ("code128b", "", "AB", "check value 102: code 173, as U+F0AD"),
    ("code128c", "pad", "12345", "odd: padded with 0 on request"),
    ("code128c", "", "12A4", "not a digit"),
    ("code128", "", "Hello123456", "subsets for the shortest symbol"),
    ("ean128", "", "(01)09501101530003(10)AB-123", "GS1 element string"),
    ("ean128", "", "(01)09501101530004", "wrong GTIN check digit"),
    ("ean", "", "400638133393", "EAN-13"),
    ("ean", "", "9638507", "EAN-8"),
    ("ean", "", "03600029145", "UPC-A"),
    ("ean", "", "4006381333932", "wrong check digit"),
    ("ean", "", "12", "no EAN length"),
]

# The numbers EAN and UPC symbols carry, check digit included: GS1's
# example 400638133393(1), and the EAN-8 and UPC-A examples everyone cites.
EAN_NUMBERS = {"400638133393": "4006381333931", "9638507": "96385074",
               "03600029145": "036000291452"}


def batch(symbology, options, entries):
    """barfont-encode --json for the entries: one object each. The command
    pads odd entries as the windows do, which the module does on request."""
    args = [ARGS.encode, "--json", "-s", symbology] + [
        "--" + w for w in options.split() if w != "pad"]
    done = subprocess.run(args, input="".join(e + "\n" for e in entries), capture_output=True,
                          text=True, check=False)
    return [json.loads(line) for line in done.stdout.splitlines()]


def flags(options):
    return {"demo": "demo" in options.split(), "post": "post" in options.split(),
            "check_digit": "check-digit" in options.split(), "pad": "pad" in options.split()}


class Encode(unittest.TestCase):
    def test_keyword_fields_give_the_tab_separated_entry(self):
        self.assertEqual(barfont.fields("epcqr")[:3], ("Empf\u00e4nger", "IBAN", "Betrag"))
        self.assertEqual(barfont.fields("qr"), ())
        entry = "Red Cross of Belgium\tBE72000000001616\t1\tUrgency fund\tBPOTBEB1"
        by_fields = barfont.encode_fields("epcqr", **{"Empf\u00e4nger": "Red Cross of Belgium"},
                                          IBAN="BE72000000001616", Betrag="1",
                                          BIC="BPOTBEB1", Verwendungszweck="Urgency fund")
        self.assertEqual(by_fields, barfont.encode("epcqr", entry))
        self.assertEqual(barfont.encode_fields("gs1dl", Elementstring="(01)09520123456788",
                                               ecc="Q").bar_text,
                         barfont.encode("gs1dl", "(01)09520123456788", ecc="Q").bar_text)
        with self.assertRaises(barfont.EncodeError) as caught:
            barfont.encode_fields("epcqr", IBAN="BE73000000001616",
                                  **{"Empf\u00e4nger": "A"})
        self.assertEqual(str(caught.exception), "IBAN: Pr\u00fcfziffer falsch")
        with self.assertRaises(ValueError):
            barfont.encode_fields("epcqr", IBAN="BE72\t000000001616")

    def test_the_swiss_cross_and_cross_none_as_the_batch_command_gives_them(self):
        # the Swiss guidelines' bill with a creditor reference
        entry = ("CH5800791123000889012\tRobert Schneider AG\tRue du Lac\t1268\t2501\tBiel\tCH"
                 "\t199.95\tCHF\t\t\t\t\t\t\tRF18539007547034")
        crossed, bare = (batch("swissqr", o, [entry])[0]["bar_text"] for o in ("", "cross=none"))
        self.assertNotEqual(crossed, bare)
        self.assertEqual(barfont.encode("swissqr", entry).bar_text, crossed)
        self.assertEqual(barfont.encode("swissqr", entry, cross="swiss").bar_text, crossed)
        self.assertEqual(barfont.encode("swissqr", entry, cross="none").bar_text, bare)
        fields = {"Konto": "CH5800791123000889012", "Empf\u00e4nger": "Robert Schneider AG",
                  "Strasse": "Rue du Lac", "Hausnummer": "1268", "PLZ": "2501", "Ort": "Biel",
                  "Land": "CH", "Betrag": "199.95", "W\u00e4hrung": "CHF",
                  "Referenz": "RF18539007547034"}
        self.assertEqual(barfont.encode_fields("swissqr", **fields).bar_text, crossed)
        self.assertEqual(barfont.encode_fields("swissqr", cross="none", **fields).bar_text, bare)

    def test_results_equal_the_batch_command(self):
        groups = {}
        for symbology, options, entry, note in CASES:
            groups.setdefault((symbology, options), []).append((entry, note))
        for (symbology, options), rows in groups.items():
            outcomes = batch(symbology, options, [e for e, _ in rows])
            self.assertEqual(len(outcomes), len(rows))
            for (entry, note), o in zip(rows, outcomes):
                with self.subTest(symbology=symbology, options=options, entry=entry, note=note):
                    if o["kind"] != "barcode":
                        with self.assertRaises(barfont.EncodeError) as caught:
                            barfont.encode(symbology, entry, **flags(options))
                        self.assertEqual(caught.exception.kind, o["kind"])
                        if "message" in o:
                            self.assertEqual(str(caught.exception), o["message"])
                        self.assertTrue(str(caught.exception))
                        continue
                    r = barfont.encode(symbology, entry, **flags(options))
                    self.assertEqual(r.bar_text, o["bar_text"])
                    self.assertEqual(r.face, o["font"])
                    self.assertEqual(r.size, o["size"])
                    self.assertEqual(r.has_plain_line, o["has_plain_line"])
                    self.assertEqual(r.readable, o["plain_line"] if o["has_plain_line"]
                                     else EAN_NUMBERS[entry])
                    self.assertEqual(r.new_entry, o.get("new_entry"))
                    face_flags = flags(options)
                    del face_flags["pad"]
                    self.assertEqual(barfont.face(symbology, **face_flags), r.face)

    def test_refusals_say_why_in_german(self):
        # (symbology, entry, options, kind, message)
        cases = [
            ("code128b", "A\u0100", {}, "input-error",
             "Das 2. Zeichen (U+0100) fehlt im Zeichensatz der Barcode-Schriften (Windows-1252)"),
            # a lone surrogate is refused by name, never replaced or dropped
            ("code39", "A\udc80", {}, "input-error",
             "Das 2. Zeichen (U+DC80) ist eine einzelne Surrogat-H\u00e4lfte, kein Unicode-Zeichen"),
            ("code128", "A\ud800B", {}, "input-error",
             "Das 2. Zeichen (U+D800) ist eine einzelne Surrogat-H\u00e4lfte, kein Unicode-Zeichen"),
            ("ean128", "\ud800", {}, "input-error",
             "Das 1. Zeichen (U+D800) ist eine einzelne Surrogat-H\u00e4lfte, kein Unicode-Zeichen"),
            # the whole message, a NUL or a control it names shown as its picture
            ("2of5", "1\x003", {"check_digit": True}, "convert-error",
             "'\u2400' ist kein g\u00fcltiger Integerwert."),
            ("ean128", "(\x00" "1", {}, "message", 'Nach "(\u24001" fehlt ")"'),
            ("ean128", "(\x1b]0;x\x07)1", {}, "message", "Unbekannter AI (\u241b]0;x\u2407)"),
            ("aztec", "A", {}, "usage-error", "Unbekannte Symbologie \u201eaztec\u201c"),
            ("code39", "A", {"post": True}, "usage-error", "post gilt nur f\u00fcr 2of5, leitcode, identcode"),
            ("code39\0x", "A", {}, "usage-error", None),
            # an odd entry is not padded unasked
            ("2of5", "12345", {}, "message",
             "2 aus 5 braucht eine gerade Anzahl von Ziffern: bitte eine 0 voranstellen oder "
             "die Pr\u00fcfziffer anh\u00e4ngen"),
            ("code128c", "123", {}, "message",
             "Code 128 C braucht eine gerade Anzahl von Ziffern: bitte eine 0 voranstellen oder "
             "Code 128 AUTO w\u00e4hlen"),
            ("code39", "A", {"pad": True}, "usage-error",
             "pad gilt nur f\u00fcr 2of5, code128c"),
            ("code39", "A", {"ecc": "H"}, "usage-error", "ecc gilt nur f\u00fcr qr, gs1qr, gs1dl"),
            ("qr", "A", {"ecc": "X"}, "usage-error",
             "ecc nimmt L, M, Q oder H, nicht \u201eX\u201c"),
            ("qr", "A", {"qr_version": 41}, "usage-error",
             "qr-version nimmt 1 bis 40, nicht \u201e41\u201c"),
            ("qr", "x" * 1300, {"ecc": "H"}, "message",
             "Zu lang f\u00fcr einen QR-Code: h\u00f6chstens 1273 Zeichen bei Fehlerkorrektur H"),
            ("gs1qr", "(01)09501101530004", {}, "message",
             "AI (01): Pr\u00fcfziffer falsch, richtig ist 3"),
        ]
        for symbology, entry, options, kind, message in cases:
            with self.subTest(symbology=symbology, entry=entry):
                with self.assertRaises(barfont.EncodeError) as caught:
                    barfont.encode(symbology, entry, **options)
                e = caught.exception
                self.assertIsInstance(e, ValueError)
                self.assertEqual((e.kind, e.symbology, e.entry), (kind, symbology, entry))
                if message is not None:
                    self.assertEqual(str(e), message)
        with self.assertRaises(barfont.EncodeError) as caught:
            barfont.face("code39", post=True)
        self.assertEqual(str(caught.exception), "post gilt nur f\u00fcr 2of5, leitcode, identcode")
        with self.assertRaises(TypeError):
            barfont.encode("ean", b"400638133393")

    def test_two_dimensional_rows_and_valued_options(self):
        # The same string as the batch command's, its rows, its modules.
        entry = "Gr\u00fc\u00dfe \u20ac 12,50"
        for keywords, args in (({}, []), ({"ecc": "H", "qr_version": 3}, ["--ecc", "H",
                                                                        "--qr-version", "3"]),
                               ({"eci": "none"}, ["--eci", "none"])):
            with self.subTest(keywords=keywords):
                r = barfont.encode("qr", entry, **keywords)
                out = subprocess.run([ARGS.encode, "-s", "qr", "--json"] + args,
                                     input=(entry + "\n").encode(), capture_output=True,
                                     check=True).stdout.decode()
                o = json.loads(out)
                self.assertEqual(r.bar_text, o["bar_text"])
                self.assertEqual(list(r.rows), o["rows"])
                self.assertEqual(list(r.modules), o["modules"])
                self.assertEqual((r.face, r.size, r.has_plain_line), ("Matrix", 12, False))
        self.assertEqual(barfont.encode("qr", "A", qr_version=3).modules, (29, 29))
    def test_a_refusal_crosses_to_another_process_with_its_fields(self):
        import concurrent.futures
        import pickle
        with self.assertRaises(barfont.EncodeError) as caught:
            barfont.encode("ean", "12")
        e = caught.exception
        copy = pickle.loads(pickle.dumps(e))
        self.assertEqual((type(copy), str(copy), copy.message, copy.kind, copy.symbology,
                          copy.entry),
                         (type(e), str(e), e.message, e.kind, e.symbology, e.entry))
        # a worker's refusal reaches the caller as the EncodeError it was,
        # not as a broken pool
        with concurrent.futures.ProcessPoolExecutor(1) as pool:
            with self.assertRaises(barfont.EncodeError) as caught:
                pool.submit(barfont.encode, "ean", "12").result(60)
        self.assertEqual((str(caught.exception), caught.exception.kind,
                          caught.exception.entry), (str(e), e.kind, "12"))

    def test_every_listed_symbology_is_one_of_the_batch_command(self):
        names = barfont.symbologies()
        self.assertIn("ean128", names)
        self.assertEqual(len(set(names)), len(names))
        for name in names:
            with self.subTest(name):
                self.assertEqual(subprocess.run([ARGS.encode, "-s", name], input="",
                                                capture_output=True).returncode, 0)
                self.assertTrue(barfont.face(name))
        self.assertEqual(barfont.face("2of5", post=True), FACES["2of5Post"].full.family)

    def test_versions_agree(self):
        import re
        self.assertEqual(barfont.library_version(), barfont.__version__)
        with open(os.path.join(ARGS.module_dir, "pyproject.toml"), encoding="utf-8") as f:
            pyproject = f.read()
        # the package's version is the module's
        self.assertIn('version = {attr = "barfont.__version__"}', pyproject)
        self.assertTrue(re.match(r"^\d+\.\d+\.\d+$", barfont.__version__))

    def test_pip_installs_the_module_from_the_source_tree(self):
        for module in ("pip", "setuptools"):
            if subprocess.run([sys.executable, "-c", f"import {module}"],
                              capture_output=True).returncode != 0:
                self.skipTest(f"needs {module}; scripts/install-deps --test installs it")
        with tempfile.TemporaryDirectory() as work:
            # a copy, so that the build leaves nothing in the source tree
            source = os.path.join(work, "python")
            shutil.copytree(ARGS.module_dir, source, ignore=shutil.ignore_patterns("__pycache__"))
            target = os.path.join(work, "site")
            done = subprocess.run([sys.executable, "-m", "pip", "install", "--no-build-isolation",
                                   "--no-deps", "--no-index", "--target", target, source],
                                  capture_output=True, text=True, check=False)
            self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
            script = ("import barfont, importlib.metadata as m\n"
                      "print(barfont.__file__, m.version('barfont'), "
                      "barfont.encode('code39', 'AB-1').bar_text)\n")
            done = subprocess.run([sys.executable, "-c", script], cwd=work, capture_output=True,
                                  text=True, env=dict(os.environ, PYTHONPATH=target), check=False)
            self.assertEqual(done.returncode, 0, done.stderr)
            path, version, bars = done.stdout.split()
            self.assertTrue(path.startswith(target + os.sep), path)
            self.assertEqual(version, barfont.__version__)
            self.assertTrue(os.path.exists(os.path.join(target, "barfont", "py.typed")))
            self.assertEqual(bars, "*AB-1*")

    def test_pip_installs_it_offline_into_a_plain_venv(self):
        # as the user guide says, with the wheels Debian keeps
        wheels = "/usr/share/python-wheels"
        for name in ("setuptools", "wheel"):
            if not glob.glob(os.path.join(wheels, name + "-*.whl")):
                self.skipTest(f"needs python3-{name}-whl; scripts/install-deps --test installs it")
        with tempfile.TemporaryDirectory() as work:
            venv = os.path.join(work, "venv")
            done = subprocess.run([sys.executable, "-m", "venv", venv], capture_output=True,
                                  text=True, check=False)
            if done.returncode != 0:
                self.skipTest("needs python3-venv: " + done.stderr.strip().splitlines()[-1])
            source = os.path.join(work, "python")
            shutil.copytree(ARGS.module_dir, source, ignore=shutil.ignore_patterns("__pycache__"))
            python = os.path.join(venv, "bin", "python")
            # no index, and no proxy either: nothing may come from the network
            env = {k: v for k, v in os.environ.items() if "proxy" not in k.lower()}
            env.update(PIP_NO_INDEX="1", PIP_DISABLE_PIP_VERSION_CHECK="1")
            done = subprocess.run([python, "-m", "pip", "install", "--no-index", "--find-links",
                                   wheels, source], env=env, capture_output=True, text=True,
                                  check=False)
            self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
            script = "import barfont, importlib.metadata as m; print(m.version('barfont'))"
            done = subprocess.run([python, "-c", script], cwd=work, capture_output=True, text=True,
                                  check=False)
            self.assertEqual((done.returncode, done.stdout.strip()), (0, barfont.__version__),
                             done.stderr)

    def test_a_missing_library_is_named(self):
        env = dict(os.environ, BARFONT_LIBRARY="/nonexistent/libbarfont.so.1",
                   PYTHONPATH=ARGS.module_dir)
        done = subprocess.run([sys.executable, "-c", "import barfont; barfont.encode('ean', '1')"],
                              env=env, capture_output=True, text=True, check=False)
        self.assertNotEqual(done.returncode, 0)
        self.assertIn("OSError", done.stderr)
        self.assertIn("BARFONT_LIBRARY", done.stderr)


# The example's CSV file: a column of GS1's and the usual EAN-8 and UPC-A
# examples with one entry that gives no symbol, and a column for Code 128
# with a space, which the page must keep.
CSV = ("Artikel,GTIN,Los\n"
       "Schrauben,400638133393,LOT 93\n"
       "Muttern,9638507,A-1\n"
       "D\u00fcbel,12345,B-2\n"
       "Scheiben,03600029145,C 3\n")
# What zbar reads from each page, in any order: UPC-A reads as EAN-13
# with a leading 0.
SCANS = {
    ("GTIN", "ean"): ["EAN-13:4006381333931", "EAN-8:96385074", "EAN-13:0036000291452"],
    ("Los", "code128b"): ["CODE-128:LOT 93", "CODE-128:A-1", "CODE-128:B-2", "CODE-128:C 3"],
}


class Example(unittest.TestCase):
    def test_csv_column_to_a_page_whose_symbols_scan(self):
        for tool in ("chromium", "zbarimg"):
            if shutil.which(tool) is None:
                self.skipTest(f"needs {tool}; scripts/install-deps --test installs it")
        example = os.path.join(ARGS.module_dir, "examples", "csv_to_html.py")
        with tempfile.TemporaryDirectory() as work:
            with open(os.path.join(work, "labels.csv"), "w", encoding="utf-8") as f:
                f.write(CSV)
            conf = os.path.join(work, "fonts.conf")
            with open(conf, "w") as f:
                f.write('<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd">'
                        '<fontconfig><include ignore_missing="yes">/etc/fonts/fonts.conf</include>'
                        f'<dir>{ARGS.fonts}</dir><cachedir>{work}/fc</cachedir></fontconfig>')
            env = dict(os.environ, PYTHONPATH=ARGS.module_dir, FONTCONFIG_FILE=conf, HOME=work)
            for (column, symbology), scans in SCANS.items():
                with self.subTest(column):
                    page = os.path.join(work, column + ".html")
                    with open(page, "w", encoding="utf-8") as out:
                        done = subprocess.run([sys.executable, example, "labels.csv", column,
                                               symbology], cwd=work, env=env, stdout=out,
                                              stderr=subprocess.PIPE, text=True, check=False)
                    self.assertEqual(done.returncode, 0, done.stderr)
                    with open(page, encoding="utf-8") as f:
                        text = f.read()
                    if symbology == "ean":
                        self.assertIn("12345: EAN und UPC: bitte 7 oder 8 Ziffern", text)
                    png = os.path.join(work, column + ".png")
                    subprocess.run(["chromium", "--headless", "--no-sandbox", "--disable-gpu",
                                    "--hide-scrollbars", "--force-device-scale-factor=3",
                                    "--window-size=600,1000", "--screenshot=" + png,
                                    "file://" + page], env=env, capture_output=True,
                                   timeout=120, check=False)
                    self.assertTrue(os.path.exists(png), "Chromium made no screenshot")
                    read = subprocess.run(["zbarimg", "-q", png], capture_output=True,
                                          text=True, check=False).stdout.splitlines()
                    self.assertEqual(sorted(read), sorted(scans))


def main():
    global ARGS, barfont
    parser = argparse.ArgumentParser()
    parser.add_argument("--encode", required=True)
    parser.add_argument("--module-dir", required=True)
    parser.add_argument("--fonts", required=True, help="the built fonts' folder")
    parser.add_argument("--sanitized", action="store_true")
    ARGS, rest = parser.parse_known_args()
    if ARGS.sanitized:
        print("SKIPPED: the library is built with the sanitizers, whose runtime the "
              "interpreter does not load; the plain build runs this test")
        sys.exit(77)
    if not os.environ.get("BARFONT_LIBRARY"):
        sys.exit("BARFONT_LIBRARY must name the built library")
    sys.path.insert(0, ARGS.module_dir)
    import barfont as module
    barfont = module
    unittest_status.main([sys.argv[0]] + rest)


if __name__ == "__main__":
    main()
