"""Numbers typed in the typed EAN face, set by programs that shape with
HarfBuzz and decoded by ZXing-C++ and zbar: Pango (pango-view),
LibreOffice Calc (a flat ODS printed to PDF, rasterised by pdftoppm),
headless Chromium (an HTML page with @font-face, printed to PDF) and Qt
(QPainter, tests/typed_qt_render.cpp). Every
symbol reads as the number with its right check digit; a wrong typed
check digit reads as nothing.

    fonts_typed_scan_test.py --fonts <font folder> --table fonts/faces.py \
        --zxing calc_scan --qt typed_qt_render
"""

import argparse
import glob
import html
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


def check_digit(data):
    """The EAN/UPC check digit: weights 3, 1, 3, ... from the last data
    digit leftwards, the digit that makes the sum a multiple of 10."""
    s = sum(int(c) * (3 if i % 2 == 0 else 1)
            for i, c in enumerate(reversed(data)))
    return str(-s % 10)


def cases():
    """(entry, what a decoder reads: (format, text), or None)."""
    rows = [
        ("9638507", ("EAN-8", "96385074")),
        ("96385074", ("EAN-8", "96385074")),
        ("96385070", None),
        ("400638133393", ("EAN-13", "4006381333931")),
        ("4006381333931", ("EAN-13", "4006381333931")),
        ("4006381333932", None),
        ("03600029145", ("UPC-A", "036000291452")),
        # add-ons after a space or "+"
        ("4006381333931 12", ("EAN-13", "4006381333931 12")),
        ("400638133393+52495", ("EAN-13", "4006381333931 52495")),
        ("03600029145 12345", ("UPC-A", "036000291452 12345")),
        ("4006381333932 12", None),
    ]
    rng = random.Random(26)
    kinds = {7: "EAN-8", 8: "EAN-8", 11: "UPC-A", 12: "EAN-13", 13: "EAN-13"}
    for length in sorted(kinds):
        typed = length in (8, 13)
        data_length = length - 1 if typed else length
        for i in range(2):
            data = "".join(rng.choice("0123456789")
                           for _ in range(data_length))
            number = data + check_digit(data)
            if not typed:
                rows.append((data, (kinds[length], number)))
            elif i == 0:
                rows.append((number, (kinds[length], number)))
            else:
                wrong = str((int(number[-1]) + rng.randint(1, 9)) % 10)
                rows.append((data + wrong, None))
    for length in (11, 12, 13):
        data = "".join(rng.choice("0123456789") for _ in range(min(length, 12)))
        number = data + check_digit(data)
        entry = data if length < 13 else number
        addon = "".join(rng.choice("0123456789")
                        for _ in range(rng.choice((2, 5))))
        rows.append((entry + rng.choice(" +") + addon,
                     (kinds[length], number + " " + addon)))
    return rows


def fontconfig(work):
    """A fontconfig setup that adds the build's fonts to the system's."""
    conf = os.path.join(work, "fonts.conf")
    with open(conf, "w") as f:
        f.write('<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd">'
                '<fontconfig><include ignore_missing="yes">/etc/fonts/fonts.conf'
                f'</include><dir>{ARGS.fonts}</dir><cachedir>{work}/fc</cachedir>'
                '</fontconfig>')
    return dict(os.environ, FONTCONFIG_FILE=conf, HOME=work)


def zxing(images):
    out = subprocess.run([ARGS.zxing, "--ean-addons"] + images,
                         capture_output=True,
                         text=True, check=True).stdout.splitlines()
    assert len(out) == len(images), out
    read = []
    for line in out:
        if line == "none":
            read.append(None)
        else:
            form, _, text = line.split(" ", 2)
            read.append((form, text.strip('"')))
    return read


def zbar(image):
    """What zbar reads, as (format, text), an add-on's digits after the
    main number's as ZXing-C++ gives them; None for nothing. UPC-A is read
    as UPC-A, not as EAN-13 with a leading 0."""
    run = subprocess.run(["zbarimg", "-q", "-Supca.enable", "-Sean2.enable",
                          "-Sean5.enable", image],
                         capture_output=True, text=True, check=False)
    read = dict(line.partition(":")[::2] for line in run.stdout.splitlines())
    addon = [read.pop(k) for k in ("EAN-2", "EAN-5") if k in read]
    if not read:
        # an add-on alone would be a reading too
        return ("add-on", addon[0]) if addon else None
    assert len(read) == 1 and len(addon) <= 1, run.stdout
    (form, text), = read.items()
    return (form, " ".join([text] + addon))


def same_symbol(reading):
    """A UPC-A symbol is the EAN-13 symbol of its number with a leading 0,
    and decoders report it either way."""
    if reading and reading[0] == "UPC-A":
        return ("EAN-13", "0" + reading[1])
    return reading


def pages(pdf, work, count):
    """The PDF's pages as 300-dpi grey images."""
    subprocess.run(["pdftoppm", "-r", "300", "-gray", "-png", pdf,
                    os.path.join(work, "page")], check=True)
    images = sorted(glob.glob(os.path.join(work, "page-*.png")))
    assert len(images) == count, (len(images), count)
    return images


class TypedScan(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        pair = fc.TYPED_FACE_PAIRS[0]
        cls.faces = (pair.full, pair.demo)
        cls.cases = cases()

    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="barfont_typed_")

    def tearDown(self):
        shutil.rmtree(self.work, ignore_errors=True)

    def need(self, *tools):
        for tool in tools + ("zbarimg",):
            if shutil.which(tool) is None:
                self.fail(f"{tool} is missing; scripts/install-deps --test "
                          "installs it")

    def assert_reads(self, images, rows):
        self.assertEqual(len(images), len(rows))
        for (entry, expected), by_zxing, image in zip(rows, zxing(images),
                                                      images):
            with self.subTest(entry=entry):
                self.assertEqual(same_symbol(by_zxing), same_symbol(expected),
                                 "ZXing-C++")
                self.assertEqual(same_symbol(zbar(image)),
                                 same_symbol(expected), "zbar")

    def test_pango(self):
        self.need("pango-view")
        env = fontconfig(self.work)
        for face in self.faces:
            images = []
            for i, (entry, _) in enumerate(self.cases):
                png = os.path.join(self.work, "%s-%02d.png" % (face.ps_name, i))
                subprocess.run(["pango-view", "--no-display", "--dpi=300",
                                "--margin=80", "--font=%s 34" % face.family,
                                "--text=" + entry, "--output=" + png],
                               env=env, check=True, capture_output=True)
                images.append(png)
            with self.subTest(face=face.family):
                self.assert_reads(images, self.cases)

    def test_qt(self):
        face = self.faces[0]
        prefix = os.path.join(self.work, "qt")
        subprocess.run([ARGS.qt, os.path.join(ARGS.fonts, face.ps_name + ".ttf"),
                        prefix] + [e for e, _ in self.cases],
                       env=dict(os.environ, QT_QPA_PLATFORM="offscreen"),
                       check=True, capture_output=True)
        self.assert_reads(["%s-%d.png" % (prefix, i)
                           for i in range(len(self.cases))], self.cases)

    def test_libreoffice_calc(self):
        self.need("soffice", "pdftoppm")
        env = fontconfig(self.work)
        # one sheet per number, each printed on its own page; the cells
        # are text, as in a column formatted as text
        face = self.faces[0]
        sheets = "".join(
            '<table:table table:name="N%d"><table:table-column '
            'table:style-name="co1"/><table:table-row table:style-name="ro1">'
            '<table:table-cell table:style-name="ce1" office:value-type='
            '"string"><text:p>%s</text:p></table:table-cell></table:table-row>'
            '</table:table>' % (i, html.escape(entry))
            for i, (entry, _) in enumerate(self.cases))
        fods = os.path.join(self.work, "typed.fods")
        with open(fods, "w", encoding="utf-8") as f:
            f.write(FODS % {"face": html.escape(face.family), "sheets": sheets})
        profile = os.path.join(self.work, "profile")
        subprocess.run(["soffice", "--headless", "--norestore",
                        "-env:UserInstallation=file://" + profile,
                        "--convert-to", "pdf", "--outdir", self.work, fods],
                       env=env, check=True, capture_output=True, timeout=300)
        images = pages(os.path.join(self.work, "typed.pdf"), self.work,
                       len(self.cases))
        self.assert_reads(images, self.cases)

    def test_chromium(self):
        self.need("chromium", "pdftoppm")
        env = fontconfig(self.work)
        face = self.faces[0]
        page = os.path.join(self.work, "typed.html")
        with open(page, "w", encoding="utf-8") as f:
            f.write(HTML % {
                "face": html.escape(face.family),
                "url": "file://" + os.path.join(ARGS.fonts,
                                                face.ps_name + ".ttf"),
                "numbers": "".join("<div>%s</div>" % html.escape(e)
                                   for e, _ in self.cases)})
        pdf = os.path.join(self.work, "typed.pdf")
        subprocess.run(["chromium", "--headless", "--no-sandbox",
                        "--disable-gpu", "--no-pdf-header-footer",
                        "--print-to-pdf=" + pdf, "file://" + page],
                       env=env, capture_output=True, timeout=180, check=False)
        self.assertTrue(os.path.exists(pdf), "Chromium printed no PDF")
        images = pages(pdf, self.work, len(self.cases))
        self.assert_reads(images, self.cases)


FODS = """<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:font-face-decls><style:font-face style:name="%(face)s"
 svg:font-family="&apos;%(face)s&apos;"/></office:font-face-decls>
<office:automatic-styles>
<style:style style:name="co1" style:family="table-column">
<style:table-column-properties style:column-width="12cm"/></style:style>
<style:style style:name="ro1" style:family="table-row">
<style:table-row-properties style:row-height="3cm" style:use-optimal-row-height="false"/>
</style:style>
<style:style style:name="ce1" style:family="table-cell">
<style:table-cell-properties style:vertical-align="middle"/>
<style:paragraph-properties fo:text-align="center"/>
<style:text-properties style:font-name="%(face)s" fo:font-size="34pt"/></style:style>
</office:automatic-styles>
<office:body><office:spreadsheet>%(sheets)s</office:spreadsheet></office:body>
</office:document>
"""

HTML = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><style>
@font-face { font-family: "%(face)s"; src: url("%(url)s"); }
@page { size: A5 landscape; margin: 1cm; }
div { font: 34pt "%(face)s"; padding: 1cm; break-after: page; }
</style></head><body>%(numbers)s</body></html>
"""


def main():
    global ARGS, fc
    parser = argparse.ArgumentParser()
    parser.add_argument("--fonts", required=True)
    parser.add_argument("--table", required=True)
    parser.add_argument("--zxing", required=True,
                        help="a program that prints what ZXing-C++ reads in "
                             "each image (tests/calc_scan.cpp)")
    parser.add_argument("--qt", required=True,
                        help="tests/typed_qt_render.cpp")
    ARGS, rest = parser.parse_known_args()
    sys.path.insert(0, os.path.dirname(os.path.abspath(ARGS.table)))
    fc = importlib.import_module("faces")
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
