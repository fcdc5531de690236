#!/usr/bin/env python3
"""QR Codes and Data Matrix symbols in Calc cells as docs/fonts.md sets
them (the matrix face at the sizes it publishes, wrap on, optimal row
height, a column wider than the symbol), printed to PDF one symbol a page:
every page reads back as its entry at 600 and 300 dpi, and at 600 dpi no
module edge of the timing patterns (QR Code) or the clock tracks (Data
Matrix) lies more than a pixel off its place on the module grid.

Usage: calc_matrix_test.py --encode BARFONT_ENCODE --fonts FONT_DIR
                           --scan CALC_SCAN --docs DOCS_FONTS_MD
Exits 77 (skipped) where LibreOffice or pdftoppm is missing.
"""
import argparse
import glob
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from calc_office import (Office, matrix_cells, published_sizes, require_office,  # noqa: E402
                         skip, store_pdf)

# Entries of 5 to 300 characters: QR Code versions 1 to 13, Data Matrix
# 12 x 12 to 64 x 64.
LONG = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-./ "
ENTRIES = ["Hallo", "4006381333931", "https://example.org/a/b?c=1&d=2",
           "Gr\u00fc\u00dfe aus K\u00f6ln und M\u00fcnchen, 2027",
           "".join(LONG[i * 7 % len(LONG)] for i in range(150)),
           "".join(LONG[i * 11 % len(LONG)] for i in range(300))]
# One pixel at 600 dpi: the anti-aliased edge alone is about a quarter.
TOLERANCE = 1.0
# The matrix faces' module, 1/8 em, and the overlap of a dark module
# beyond its cell, 20 of 2048 units (fonts/faces.py).
MODULE_EM, OVERLAP_EM = 1 / 8, 20 / 2048


def strings(encode, symbology, entries):
    run = subprocess.run([encode, "--json", "-s", symbology],
                         input="".join(e + "\n" for e in entries),
                         capture_output=True, text=True, check=True)
    lines = [json.loads(line) for line in run.stdout.splitlines()]
    return [line["bar_text"] for line in lines], lines[0]["font"]


def print_sheet(office, texts, face, size, pdf):
    doc = office.new_sheet()
    cells = max(len(line) for t in texts for line in t.split("\n"))
    matrix_cells(doc, texts, face, size, cells)
    store_pdf(doc, pdf)
    doc.close(True)


def read_pgm(path):
    with open(path, "rb") as f:
        data = f.read()
    magic, dims, depth, pixels = data.split(b"\n", 3)
    width, height = map(int, dims.split())
    return width, height, pixels


def dark_box(width, height, pixels):
    """The box of the pixels darker than the middle grey, or None."""
    dark = re.compile(rb"[\x00-\x7f]")
    x0, y0, x1, y1 = width, None, -1, None
    for y in range(height):
        line = pixels[y * width:(y + 1) * width]
        first = dark.search(line)
        if first is None:
            continue
        last = dark.search(line[::-1])
        x0, x1 = min(x0, first.start()), max(x1, width - 1 - last.start())
        y0 = y if y0 is None else y0
        y1 = y
    return None if y0 is None else (x0, y0, x1, y1)


def edges(values, start):
    """Where the values cross the middle grey: (position, to dark)."""
    out = []
    for i in range(1, len(values)):
        a, b = values[i - 1], values[i]
        if (a < 128) != (b < 128):
            out.append((start + i - 0.5 + (128 - a) / (b - a), b < 128))
    return out


def worst_edge(path, symbology, size, dpi):
    """The largest distance of a module edge on the symbol's tracks from
    its place on the grid, in pixels; None where no symbol is found. The
    faces' dark modules reach beyond the edges of their cell of 2 x 4
    modules, not beyond the module edges within it."""
    width, height, pixels = read_pgm(path)
    box = dark_box(width, height, pixels)
    if box is None:
        return None
    x0, y0, x1, y1 = box
    module = size * MODULE_EM * dpi / 72
    overlap = size * OVERLAP_EM * dpi / 72
    quiet = 4 if symbology == "qr" else 2
    # module k's edge is a cell's edge across where k + quiet is even, down
    # where it is a multiple of 4
    reach_x = lambda k: overlap if (k + quiet) % 2 == 0 else 0  # noqa: E731
    reach_y = lambda k: overlap if (k + quiet) % 4 == 0 else 0  # noqa: E731
    left, top = x0 + reach_x(0), y0 + reach_y(0)
    across = round((x1 + 1 - left) / module)
    down = round((y1 + 1 - top) / module)
    if symbology == "qr":  # the timing patterns, row and column 6
        first, last_x, last_y, track_y, track_x = 8, across - 8, down - 8, 6.5, 6.5
    else:  # the clock tracks, the top row and the right column
        first, last_x, last_y, track_y, track_x = 0, across, down, 0.5, across - 0.5
    worst = 0.0
    y, x = int(top + track_y * module), int(left + track_x * module)
    if not (0 <= y < height and 0 <= x < width):
        return None
    xs = range(int(left + first * module), min(width, int(left + last_x * module)))
    for pos, to_dark in edges([pixels[y * width + i] for i in xs], xs.start):
        k = round((pos - left) / module)
        place = left + k * module + (-reach_x(k) if to_dark else reach_x(k))
        worst = max(worst, abs(pos - place))
    ys = range(int(top + first * module), min(height, int(top + last_y * module)))
    for pos, to_dark in edges([pixels[j * width + x] for j in ys], ys.start):
        k = round((pos - top) / module)
        place = top + k * module + (-reach_y(k) if to_dark else reach_y(k))
        worst = max(worst, abs(pos - place))
    return worst


def main():
    parser = argparse.ArgumentParser()
    for option in ("--encode", "--fonts", "--scan", "--docs"):
        parser.add_argument(option, required=True)
    args = parser.parse_args()
    require_office(("soffice", "pdftoppm"))
    sizes = published_sizes(args.docs)
    failures = [] if sizes else ["docs/fonts.md publishes no size for Calc"]
    work = tempfile.mkdtemp(prefix="barfont-calc-matrix-")
    started = time.monotonic()
    pages = 0
    try:
        profile = os.path.join(work, "profile")
        os.mkdir(profile)
        office = Office(work, profile, args.fonts)
        try:
            for symbology in ("qr", "datamatrix"):
                texts, face = strings(args.encode, symbology, ENTRIES)
                for size in sizes:
                    name = f"{symbology}-{size}"
                    pdf = os.path.join(work, name + ".pdf")
                    print_sheet(office, texts, face, size, pdf)
                    # the left of each page, where the cell stands: the page margin
                    # (2 cm) and the widest symbol, with room to spare
                    cells = max(len(line) for t in texts for line in t.split("\n"))
                    for dpi in (600, 300):
                        prefix = os.path.join(work, f"{name}-{dpi}")
                        band = int((cells * 2 * size / 8 / 72 + 1.4) * dpi)
                        subprocess.run(["pdftoppm", "-r", str(dpi), "-gray", "-x", "0", "-y", "0",
                                        "-W", str(band), "-H", str(12 * dpi), pdf, prefix],
                                       check=True)
                        images = sorted(glob.glob(prefix + "-*.pgm"))
                        if len(images) != len(ENTRIES):
                            failures.append(f"{name}: {len(images)} pages for {len(ENTRIES)}")
                            continue
                        lines = subprocess.run([args.scan, "--crop"] + images, capture_output=True,
                                               text=True, check=True).stdout.splitlines()
                        for entry, image, line in zip(ENTRIES, images, lines):
                            pages += 1
                            parts = line.split(" ", 2)
                            what = f"{symbology} of {entry[:20]!r} in {face} {size} pt at {dpi} dpi"
                            if len(parts) < 3:
                                failures.append(f"{what}: nothing reads")
                            elif json.loads(parts[2]) != entry:
                                failures.append(f"{what}: reads as {parts[2][:40]}")
                            if dpi == 600:
                                worst = worst_edge(image, symbology, size, dpi)
                                if worst is None or worst > TOLERANCE:
                                    failures.append(f"{what}: a module edge {worst} px off "
                                                    f"({os.path.basename(image)})")
                            if not os.environ.get("BARFONT_KEEP"):
                                os.remove(image)
        finally:
            office.close()
    finally:
        if os.environ.get("BARFONT_KEEP"):
            print("kept", work)
        else:
            shutil.rmtree(work, ignore_errors=True)
    print(f"{pages} pages at {sizes} pt: {time.monotonic() - started:.1f} s")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
