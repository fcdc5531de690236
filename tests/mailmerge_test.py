#!/usr/bin/env python3
"""A Writer mail merge from a Calc sheet with a QR Code per record: the
sheet's column holds barfont-encode's strings, a letter sets that column's
field in the matrix face, the merge prints every record to one PDF, and
each page's symbol must read back as its own record, in order.

Usage: mailmerge_test.py --encode BARFONT_ENCODE --fonts FONT_DIR --scan CALC_SCAN
Exits 77 (skipped) where LibreOffice, its database part or pdftoppm is
missing.
"""
import argparse
import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from calc_office import Office, require_office, skip  # noqa: E402

RECORDS = 100
SOURCE = "BarfontSerienbrief"


def records():
    """Record texts of the kinds a mail merge carries: numbers, addresses,
    umlauts (UTF-8 with ECI 26), links."""
    kinds = ("Kunde {n:05d}", "Bestellung {n} vom 03.01.2027",
             "https://example.org/rechnung/{n}?p=%C3%BC", "Gr\u00fc\u00dfe an Familie M\u00fcller {n}",
             "{n:012d}")
    return [kinds[n % len(kinds)].format(n=n * 7919 % 100000) for n in range(RECORDS)]


def strings(encode, entries):
    """barfont-encode's strings for the entries, and their face and size."""
    run = subprocess.run([encode, "--json", "-s", "qr"], input="".join(e + "\n" for e in entries),
                         capture_output=True, text=True, check=True)
    lines = [json.loads(line) for line in run.stdout.splitlines()]
    return [line["bar_text"] for line in lines], lines[0]["font"], lines[0]["size"]


def prop(name, value):
    from com.sun.star.beans import PropertyValue

    return PropertyValue(Name=name, Value=value)


def merge(office, work, entries, texts, face, size):
    """The sheet, its data source, the letter and the merge; the PDF's path."""
    import uno

    doc = office.new_sheet()
    sheet = doc.Sheets.getByIndex(0)
    sheet.getCellByPosition(0, 0).setString("Datensatz")
    sheet.getCellByPosition(1, 0).setString("QR")
    for row, (entry, text) in enumerate(zip(entries, texts), start=1):
        sheet.getCellByPosition(0, row).setString(entry)
        sheet.getCellByPosition(1, row).setString(text)
    table = sheet.Name
    ods = os.path.join(work, "daten.ods")
    doc.storeToURL(uno.systemPathToFileUrl(ods), ())
    doc.close(True)

    smgr = office.ctx.ServiceManager
    context = smgr.createInstanceWithContext("com.sun.star.sdb.DatabaseContext", office.ctx)
    source = context.createInstance()
    source.URL = "sdbc:calc:" + uno.systemPathToFileUrl(ods)
    source.DatabaseDocument.storeAsURL(uno.systemPathToFileUrl(os.path.join(work, "daten.odb")), ())
    if context.hasByName(SOURCE):
        context.revokeObject(SOURCE)
    context.registerObject(SOURCE, source)

    letter = office.desktop.loadComponentFromURL("private:factory/swriter", "_blank", 0,
                                                 (prop("Hidden", True),))
    cursor = letter.Text.createTextCursor()
    cursor.CharFontName = face
    cursor.CharHeight = size
    master = letter.createInstance("com.sun.star.text.fieldmaster.Database")
    master.DataBaseName = SOURCE
    master.DataTableName = table
    master.DataColumnName = "QR"
    field = letter.createInstance("com.sun.star.text.TextField.Database")
    field.attachTextFieldMaster(master)
    letter.Text.insertTextContent(cursor, field, False)
    template = os.path.join(work, "brief.odt")
    letter.storeToURL(uno.systemPathToFileUrl(template), ())
    letter.close(True)

    out = os.path.join(work, "out")
    os.mkdir(out)
    mailmerge = smgr.createInstanceWithContext("com.sun.star.text.MailMerge", office.ctx)
    mailmerge.DocumentURL = uno.systemPathToFileUrl(template)
    mailmerge.DataSourceName = SOURCE
    mailmerge.CommandType = 0  # a table
    mailmerge.Command = table
    mailmerge.OutputType = 2  # files
    mailmerge.OutputURL = uno.systemPathToFileUrl(out)
    mailmerge.SaveAsSingleFile = True
    mailmerge.SaveFilter = "writer_pdf_Export"
    mailmerge.FileNamePrefix = "serienbrief"
    mailmerge.execute(())
    context.revokeObject(SOURCE)
    pdfs = glob.glob(os.path.join(out, "*.pdf"))
    return pdfs[0] if len(pdfs) == 1 else None


def main():
    parser = argparse.ArgumentParser()
    for option in ("--encode", "--fonts", "--scan"):
        parser.add_argument(option, required=True)
    args = parser.parse_args()
    require_office(("soffice", "pdftoppm"))
    if not glob.glob("/usr/lib/libreoffice/program/libdbaxmllo.so"):
        skip("needs LibreOffice's database part for the data source (libreoffice-base-nogui)")
    entries = records()
    texts, face, size = strings(args.encode, entries)
    failures = []
    work = tempfile.mkdtemp(prefix="barfont-merge-")
    started = time.monotonic()
    try:
        profile = os.path.join(work, "profile")
        os.mkdir(profile)
        office = Office(work, profile, args.fonts)
        try:
            pdf = merge(office, work, entries, texts, face, size)
        finally:
            office.close()
        if not pdf:
            failures.append("the merge printed no single PDF")
        else:
            subprocess.run(["pdftoppm", "-r", "300", "-gray", "-png", pdf,
                            os.path.join(work, "page")], check=True)
            pages = sorted(glob.glob(os.path.join(work, "page-*.png")))
            if len(pages) != len(entries):
                failures.append(f"{len(pages)} pages for {len(entries)} records")
            lines = subprocess.run([args.scan, "--crop"] + pages, capture_output=True, text=True,
                                   check=True).stdout.splitlines()
            for number, (entry, line) in enumerate(zip(entries, lines), start=1):
                parts = line.split(" ", 2)
                if len(parts) < 3:
                    failures.append(f"record {number} ({entry!r}): nothing reads from its page")
                elif json.loads(parts[2]) != entry:
                    failures.append(f"record {number} ({entry!r}): reads as {parts[2]}")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(f"mail merge of {len(entries)} records in {face} {size} pt: "
          f"{time.monotonic() - started:.1f} s, {len(failures)} faults")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
