"""LibreOffice for the add-in's tests and benchmark: barfont.oxt installed
with unopkg into a private profile, and soffice on that profile, headless,
driven through UNO."""
import os
import re
import shutil
import subprocess
import sys
import time

# The exit code CTest reads as a skipped test (SKIP_RETURN_CODE).
SKIP = 77



def skip(reason):
    print(f"SKIPPED: {reason}")
    sys.exit(SKIP)


def require_office(tools):
    """Skips the test unless Python reaches UNO and every one of tools is on PATH."""
    try:
        import uno  # noqa: F401
    except ImportError:
        skip("needs LibreOffice's Python bridge (python3-uno)")
    for tool in tools:
        if shutil.which(tool) is None:
            skip(f"needs {tool}")


class Office:
    """soffice with a private profile, reached through a named pipe."""

    def __init__(self, work, profile, fonts):
        import uno

        # Our fonts through fontconfig, as after installing them.
        conf = os.path.join(work, "fonts.conf")
        with open(conf, "w") as f:
            f.write('<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd"><fontconfig>'
                    '<include ignore_missing="yes">/etc/fonts/fonts.conf</include>'
                    f'<dir>{fonts}</dir><cachedir>{work}/fc-cache</cachedir></fontconfig>')
        env = dict(os.environ, FONTCONFIG_FILE=conf, LANG="de_DE.UTF-8", LC_ALL="de_DE.UTF-8")
        pipe = f"barfont_calc_test_{os.getpid()}"
        self.process = subprocess.Popen(
            ["soffice", "--headless", "--invisible", "--norestore", "--nologo", "--nodefault",
             "-env:UserInstallation=" + uno.systemPathToFileUrl(profile),
             f"--accept=pipe,name={pipe};urp;"],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext(
            "com.sun.star.bridge.UnoUrlResolver", local)
        deadline = time.monotonic() + 120
        while True:
            try:
                self.ctx = resolver.resolve(
                    f"uno:pipe,name={pipe};urp;StarOffice.ComponentContext")
                break
            except Exception:
                if time.monotonic() > deadline or self.process.poll() is not None:
                    raise RuntimeError("soffice did not answer")
                time.sleep(0.1)
        self.desktop = self.ctx.ServiceManager.createInstanceWithContext(
            "com.sun.star.frame.Desktop", self.ctx)

    def new_sheet(self):
        from com.sun.star.beans import PropertyValue

        hidden = PropertyValue(Name="Hidden", Value=True)
        return self.desktop.loadComponentFromURL("private:factory/scalc", "_blank", 0, (hidden,))

    def close(self):
        try:
            self.desktop.terminate()
        except Exception:
            pass  # the bridge goes down with the office
        try:
            self.process.wait(30)
        except subprocess.TimeoutExpired:
            self.process.kill()


def install_extension(oxt, work):
    """unopkg add into a private profile; returns the profile's folder.

    unopkg refuses to install for a user as root, so as root it runs as
    nobody, in folders that nobody may write."""
    profile = os.path.join(work, "profile")
    os.mkdir(profile)
    copy = os.path.join(work, "barfont.oxt")
    shutil.copy(oxt, copy)
    command = ["unopkg", "add", "--suppress-license",
               "-env:UserInstallation=file://" + profile, copy]
    env = dict(os.environ, HOME=work)
    if os.geteuid() == 0:
        os.chmod(work, 0o755)
        os.chmod(copy, 0o644)
        os.chown(profile, 65534, 65534)
        command = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"] + command
    run = subprocess.run(command, env=env, capture_output=True, text=True, check=False)
    if run.returncode != 0:
        raise RuntimeError(f"unopkg add failed: {run.stdout}{run.stderr}")
    return profile


def matrix_cells(doc, contents, face, size, cells=None):
    """Column A of the first sheet set as docs/fonts.md gives it for matrix
    symbols, one symbol a page: each text (a formula where it starts with
    "=") in `face` at `size` pt (one size for all, or a list of one a
    text), wrapped, the row at its optimal height, the column wider than
    `cells` cells of 2 modules (None: the widest line the cells hold once
    calculated), no header or footer. Then calculated, ready to print."""
    sheet = doc.Sheets.getByIndex(0)
    style = doc.StyleFamilies.getByName("PageStyles").getByName(sheet.PageStyle)
    style.HeaderIsOn = False
    style.FooterIsOn = False
    sizes = list(size) if isinstance(size, (list, tuple)) else [size] * len(contents)
    for row, text in enumerate(contents):
        cell = sheet.getCellByPosition(0, row)
        if text.startswith("="):
            cell.setFormula(text)
        else:
            cell.setString(text)
        cell.CharFontName = face
        cell.CharHeight = sizes[row]
        cell.IsTextWrapped = True
        if row:
            sheet.Rows.getByIndex(row).IsStartOfNewPage = True
    doc.calculateAll()
    widest = 0.0
    for row in range(len(contents)):
        n = cells
        if n is None:
            n = max(len(line) for line in sheet.getCellByPosition(0, row).getString().split("\n"))
        widest = max(widest, n * 2 * sizes[row] / 8)
    # 2 modules a cell, size/8 pt a module, in 1/100 mm; and a margin
    sheet.Columns.getByIndex(0).Width = int(widest * 2540 / 72) + 500
    for row in range(len(contents)):
        sheet.Rows.getByIndex(row).OptimalHeight = True


def store_pdf(doc, pdf):
    import uno
    from com.sun.star.beans import PropertyValue

    doc.storeToURL(uno.systemPathToFileUrl(pdf),
                   (PropertyValue(Name="FilterName", Value="calc_pdf_Export"),))


def scan_pages(pdf, prefix, dpi, inches, scan):
    """The top left `inches` square of each page of `pdf`, where a cell of
    column A stands, rasterised at `dpi` (grey PGM files named after
    `prefix`) and read by calc_scan --crop: the pages' files and calc_scan's
    lines, one a page."""
    import glob

    band = str(int(inches * dpi))
    subprocess.run(["pdftoppm", "-r", str(dpi), "-gray", "-x", "0", "-y", "0", "-W", band,
                    "-H", band, pdf, prefix], check=True)
    pages = sorted(glob.glob(prefix + "-*.pgm"))
    lines = subprocess.run([scan, "--crop"] + pages, capture_output=True, text=True,
                           check=True).stdout.splitlines() if pages else []
    return pages, lines


def published_sizes(docs):
    """The sizes docs/fonts.md gives for matrix symbols in Calc: the bold
    rows of its table."""
    with open(docs, encoding="utf-8") as f:
        text = f.read()
    part = text[text.index("## Matrix symbols in LibreOffice Calc"):]
    part = part[:part.index("\n## ")]
    return [float(s) for s in re.findall(r"^\| \*\*([0-9.]+) pt\*\*", part, re.M)]
