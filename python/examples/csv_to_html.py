#!/usr/bin/env python3
"""One column of a CSV file as a page of barcodes: each row's entry as a
symbol set in barfont's face, its readable line under it, and the rows that
give no symbol listed with the reason.

    python3 csv_to_html.py articles.csv GTIN ean > labels.html

The page names the faces by family, so the browser takes them from the
installed fonts (Debian's fonts-barfont). Print it, or open it in a word
processor.
"""
import csv
import html
import sys

import barfont

PAGE = """<!DOCTYPE html>
<html lang="de"><head><meta charset="utf-8"><title>{title}</title>
<style>
  .label {{ margin: 6mm 0; }}
  /* a symbol is one unbroken run: no wrapping, spaces kept */
  .bars {{ white-space: pre; line-height: 1; }}
  .line {{ font-family: Arial, "Liberation Sans", sans-serif; font-size: 10pt; }}
  .refused {{ color: #a00; }}
</style></head>
<body>
{labels}
</body></html>
"""


def label(symbology, entry):
    try:
        r = barfont.encode(symbology, entry)
    except barfont.EncodeError as e:
        return f'<p class="refused">{html.escape(entry)}: {html.escape(str(e))}</p>'
    face = html.escape(r.face, quote=True)
    bars = (f'<div class="bars" style="font-family: \'{face}\'; font-size: {r.size}pt">'
            f"{html.escape(r.bar_text)}</div>")
    # EAN and UPC faces draw their digits themselves
    line = f'<div class="line">{html.escape(r.readable)}</div>' if r.has_plain_line else ""
    return f'<div class="label">{bars}{line}</div>'


def main(path, column, symbology):
    with open(path, newline="", encoding="utf-8") as f:
        labels = [label(symbology, row[column]) for row in csv.DictReader(f)]
    sys.stdout.write(PAGE.format(title=html.escape(path), labels="\n".join(labels)))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit("usage: csv_to_html.py FILE.csv COLUMN SYMBOLOGY")
    main(*sys.argv[1:])
