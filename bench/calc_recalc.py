#!/usr/bin/python3
"""How long LibreOffice Calc takes to recalculate a column of BARFONT_EAN.

    bench/calc_recalc.py build [rows]     (default 10000 rows)

Installs build/share/barfont/barfont.oxt into a private profile, fills a
sheet with GTIN-12 entries as text and =BARFONT_EAN(An) beside each, and
times a hard recalculation (every formula, as Ctrl+Shift+F9 does) five
times after one warm-up. Needs what scripts/install-deps --test installs.
"""
import os
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
from calc_office import Office, install_extension  # noqa: E402


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    rows = int(sys.argv[2]) if len(sys.argv) > 2 else 10000
    oxt = os.path.join(build, "share", "barfont", "barfont.oxt")
    fonts = os.path.join(build, "share", "fonts", "truetype", "barfont")
    work = tempfile.mkdtemp(prefix="barfont-bench-", dir="/tmp" if os.geteuid() == 0 else None)
    try:
        office = Office(work, install_extension(oxt, work), os.path.abspath(fonts))
        try:
            doc = office.new_sheet()
            sheet = doc.Sheets.getByIndex(0)
            entries = tuple((f"{400638133393 + 7919 * i:012d}",) for i in range(rows))
            sheet.getCellRangeByName(f"A1:A{rows}").setDataArray(entries)
            sheet.getCellRangeByName(f"B1:B{rows}").setFormulaArray(
                tuple((f"=BARFONT_EAN(A{i + 1})",) for i in range(rows)))
            doc.calculateAll()
            times = []
            for _ in range(5):
                started = time.perf_counter()
                doc.calculateAll()
                times.append(time.perf_counter() - started)
            last = sheet.getCellByPosition(1, rows - 1)
            if last.getError() or not last.getString():
                raise RuntimeError(f"row {rows}: error {last.getError()}")
            median = statistics.median(times)
            print(f"{rows} rows of BARFONT_EAN: hard recalculation {median:.3f} s median "
                  f"(min {min(times):.3f} s, max {max(times):.3f} s), "
                  f"{median / rows * 1e6:.0f} us per cell")
            doc.close(True)
        finally:
            office.close()
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
