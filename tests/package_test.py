"""The Debian packages, built as `make package` builds them
(packaging/build-packages: dpkg-buildpackage on the source package, with
nocheck, since make test runs the suites itself), checked by lintian,
unpacked into one folder and used from there: the batch command, the
program with its fonts, the desktop files, manual pages, completion, and a
C program on the library. Their binaries are checked for the
distribution's hardening, the library for what it exports.

    package_test.py --source SOURCE --build BUILD --generator make_fonts.py
                    --header barfont.h --x11-session x11_session.sh [--calc]

Builds into a temporary folder of its own, so it leaves build/packages/
alone. The clean-chroot build, autopkgtest and the reproducibility check
are make package-chroot's (packaging/chroot-build).
"""

import argparse
import glob
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

import unittest_status
import zipfile

ARGS = None
WORK = None  # the temporary folder: packages/ and root/
BUILD_OUTPUT = []  # what build-packages said
MAINTAINER = ("Package Test", "package-test@example.net")
PACKAGES = {}  # package name -> .deb path
FONT_SUBDIR = "usr/share/fonts/truetype/barfont"

# Every face of the table of faces: those the encoders ask for and the
# typed EAN faces.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fonts"))
import faces  # noqa: E402

FACES = {f.family for f in faces.ALL_FACES}
CODE39 = next(pair.full for pair in faces.FACE_PAIRS if pair.key == "39")

TOOLS = ("dpkg-buildpackage", "dh", "dpkg-deb", "dpkg-shlibdeps", "lintian", "fc-scan", "desktop-file-validate",
         "appstreamcli", "man", "bash", "cc", "pkg-config", "readelf", "nm", "hardening-check")


# A program of a user of libbarfont-dev.
C_PROGRAM = r"""
#include <barfont.h>
#include <stdio.h>

int main(void) {
  barfont_result* r = barfont_encode("ean", 0, "400638133393", 12);
  if (!r || barfont_result_kind(r) != BARFONT_KIND_BARCODE) return 1;
  printf("%s %s\n", barfont_result_bar_text(r, NULL), barfont_result_face(r));
  barfont_result_free(r);
  return 0;
}
"""


def run(cmd, **kwargs):
    kwargs.setdefault("capture_output", True)
    kwargs.setdefault("text", True)
    kwargs.setdefault("timeout", 300)
    return subprocess.run(cmd, **kwargs)


def setUpModule():
    global WORK
    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    if not os.path.exists("/usr/share/bash-completion/bash_completion"):
        missing.append("bash-completion")
    if missing:
        raise unittest.SkipTest("missing " + ", ".join(missing) +
                                "; scripts/install-deps --test installs them")
    WORK = tempfile.mkdtemp(prefix="barfont-package-test-")
    try:
        # the Maintainer as a developer sets it for their own build
        env = dict(os.environ, DEB_BUILD_OPTIONS="nocheck", DEBFULLNAME=MAINTAINER[0],
                   DEBEMAIL=MAINTAINER[1])
        env.pop("BARFONT_MAINTAINER", None)
        env.pop("DEB_BUILD_PROFILES", None)
        done = run([os.path.join(ARGS.source, "packaging", "build-packages"),
                    os.path.join(WORK, "packages")], env=env, timeout=1500)
        if done.returncode != 0:
            raise RuntimeError("build-packages failed:\n" + done.stdout[-5000:] +
                               done.stderr[-5000:])
        BUILD_OUTPUT.append(done.stderr)
        for deb in glob.glob(os.path.join(WORK, "packages", "*.deb")):
            name = run(["dpkg-deb", "--field", deb, "Package"], check=True).stdout.strip()
            PACKAGES[name] = deb
            run(["dpkg-deb", "-x", deb, root()], check=True)
    except BaseException:
        tearDownModule()
        raise


def tearDownModule():
    if WORK:
        shutil.rmtree(WORK, ignore_errors=True)


def root(*parts):
    return os.path.join(WORK, "root", *parts)


def contents(package):
    """The files of a package, as paths without the leading "./"."""
    listing = run(["dpkg-deb", "--contents", PACKAGES[package]], check=True).stdout
    paths = set()
    for line in listing.splitlines():
        fields = line.split()
        if not line.startswith("d"):  # "./path", or "./path -> target"
            paths.add(fields[fields.index("->") - 1 if "->" in fields else -1][2:])
    return paths


def built(pattern):
    """The one file build-packages made whose name matches pattern."""
    found = glob.glob(os.path.join(WORK, "packages", pattern))
    assert len(found) == 1, (pattern, found)
    return found[0]


def field(package, name):
    return run(["dpkg-deb", "--field", PACKAGES[package], name], check=True).stdout.strip()


def encode(args, text):
    return run([root("usr/bin/barfont-encode")] + args, input=text)


def elf_files():
    """Every ELF file of every package but the debug symbols' packages,
    unpacked: {path in the root: package}."""
    found = {}
    for package in PACKAGES:
        if package.endswith("-dbgsym"):
            continue
        for path in contents(package):
            full = root(path)
            if os.path.isfile(full) and not os.path.islink(full):
                with open(full, "rb") as f:
                    if f.read(4) == b"\x7fELF":
                        found[path] = package
    return found


def library_path():
    libs = glob.glob(root("usr/lib/*/libbarfont.so.1"))
    assert len(libs) == 1, libs
    return libs[0]


class Packages(unittest.TestCase):
    def test_every_package_is_built(self):
        expected = {"barfont", "barfont-encode", "fonts-barfont", "libbarfont1", "libbarfont-dev",
                    "python3-barfont", "barfont-dbgsym", "barfont-encode-dbgsym",
                    "libbarfont1-dbgsym"}
        if ARGS.calc:
            expected.add("libreoffice-barfont")
        else:
            self.assertIn("not building libreoffice-barfont", BUILD_OUTPUT[0])
        self.assertEqual(set(PACKAGES), expected)
        version = field("barfont", "Version")
        self.assertRegex(version, r"^\d+\.\d+\.\d+-\d+$")
        upstream = version.rsplit("-", 1)[0]
        for package in PACKAGES:
            self.assertEqual(field(package, "Version"), version, package)
            self.assertEqual(field(package, "Maintainer"), "%s <%s>" % MAINTAINER, package)
        # the source package beside them: its upstream tarball from git
        # archive, without debian/, which comes in the Debian tarball
        dsc = built("barfont_%s.dsc" % version)
        with open(dsc, encoding="utf-8") as f:
            text = f.read()
        self.assertIn("Format: 3.0 (quilt)", text)
        self.assertIn("Maintainer: %s <%s>" % MAINTAINER, text)
        names = run(["tar", "-tJf", built("barfont_%s.orig.tar.xz" % upstream)],
                    check=True).stdout.split()
        self.assertIn("barfont-%s/CMakeLists.txt" % upstream, names)
        self.assertFalse([n for n in names if "/debian/" in n])
        tracked = run(["git", "-C", ARGS.source, "ls-files"], check=True).stdout.split()
        self.assertEqual({n.split("/", 1)[1] for n in names if not n.endswith("/")},
                         {t for t in tracked if not t.startswith("debian/")})
        debian = run(["tar", "-tJf", built("barfont_%s.debian.tar.xz" % version)],
                     check=True).stdout.split()
        self.assertIn("debian/rules", debian)
        built("barfont_%s_*.changes" % version)
        built("barfont_%s_*.buildinfo" % version)
        for name in ("barfont", "barfont-encode", "libbarfont1"):
            self.assertEqual(field(name + "-dbgsym", "Depends"), f"{name} (= {version})")
        self.assertEqual(field("barfont", "Architecture"),
                         run(["dpkg", "--print-architecture"]).stdout.strip())
        self.assertEqual(field("fonts-barfont", "Architecture"), "all")
        self.assertEqual(field("fonts-barfont", "Multi-Arch"), "foreign")

    def test_lintian_reports_no_error_warning_or_pedantic_tag(self):
        # the .changes: the .dsc and every .deb
        changes = built("barfont_*.changes")
        done = run(["lintian", "-I", "--pedantic", "--fail-on", "error,warning,pedantic",
                    "--no-tag-display-limit", changes])
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        self.assertNotRegex(done.stdout, r"(?m)^[EWP]: ", done.stdout)

    def test_depends_come_from_the_binaries_and_name_the_fonts(self):
        depends = field("barfont", "Depends")
        version = field("barfont", "Version")
        self.assertIn(f"fonts-barfont (= {version})", depends)
        self.assertIn(f"barfont-encode (= {version})", depends)
        for library in ("libqt6widgets6", "libqt6gui6", "libqt6core6", "libc6"):
            self.assertRegex(depends, rf"\b{library} \(>= ", depends)

    def test_the_batch_command_comes_without_qt(self):
        # the package that holds it, found by its contents
        holders = [p for p in PACKAGES if "usr/bin/barfont-encode" in contents(p)]
        self.assertEqual(holders, ["barfont-encode"])
        files = contents("barfont-encode")
        for path in ("usr/share/man/man1/barfont-encode.1.gz",
                     "usr/share/bash-completion/completions/barfont-encode",
                     "usr/share/doc/barfont-encode/copyright"):
            self.assertIn(path, files)
        self.assertFalse([f for f in contents("barfont") if "barfont-encode" in f])
        depends = field("barfont-encode", "Depends")
        self.assertRegex(depends, r"\blibc6 \(>= ")
        for relation in ("Depends", "Pre-Depends", "Recommends"):
            self.assertNotIn("qt6", field("barfont-encode", relation), relation)
        self.assertEqual(field("barfont-encode", "Multi-Arch"), "foreign")
        self.assertIn("qt6-wayland", field("barfont", "Recommends"))
        self.assertEqual(field("barfont", "Section"), "text")
        self.assertEqual(field("fonts-barfont", "Section"), "fonts")

    def test_library_packages_hold_the_library_and_what_builds_on_it(self):
        version = field("libbarfont1", "Version")
        self.assertEqual(field("libbarfont1", "Multi-Arch"), "same")
        self.assertEqual(field("libbarfont-dev", "Multi-Arch"), "same")
        self.assertIn(f"libbarfont1 (= {version})", field("libbarfont-dev", "Depends"))
        # a program built on this version runs on every later 1.x; the
        # symbols file narrows it down to the functions it calls
        control = run(["dpkg-deb", "--info", PACKAGES["libbarfont1"], "shlibs"], check=True)
        upstream = version.rsplit("-", 1)[0]
        self.assertEqual(control.stdout.strip(), f"libbarfont 1 libbarfont1 (>= {upstream})")
        triggers = run(["dpkg-deb", "--info", PACKAGES["libbarfont1"], "triggers"], check=True)
        self.assertEqual([line for line in triggers.stdout.splitlines()
                          if not line.startswith("#")], ["activate-noawait ldconfig"])
        self.assertTrue(any(f.endswith("/libbarfont.so.1") for f in contents("libbarfont1")))
        self.assertIn("usr/include/barfont.h", contents("libbarfont-dev"))

    def test_library_exports_its_functions_under_their_versions(self):
        # the symbols file: "name@NODE minimal-version" under its header
        control = run(["dpkg-deb", "--info", PACKAGES["libbarfont1"], "symbols"], check=True)
        lines = control.stdout.splitlines()
        self.assertEqual(lines[:2], ["libbarfont.so.1 libbarfont1 #MINVER#",
                                     "* Build-Depends-Package: libbarfont-dev"])
        listed = {}
        for line in lines[2:]:
            symbol, minimal = line.split()
            name, node = symbol.split("@")
            self.assertEqual(node, "BARFONT_" + minimal, line)
            listed[name] = node
        # what the library exports: only the interface's functions, each
        # in a node, and the nodes themselves
        exported = {}
        for line in run(["nm", "-D", "--defined-only", library_path()], check=True).stdout.splitlines():
            value, kind, symbol = line.split()
            name, _, node = symbol.partition("@@")
            if kind == "A":
                self.assertEqual(name, node or name, line)
                self.assertRegex(name, r"^BARFONT_[0-9]+\.[0-9]+\.[0-9]+$")
                exported[name] = name
            else:
                self.assertRegex(name, r"^barfont_[a-z0-9_]+$", line)
                self.assertTrue(node, f"{line}: no version node")
                exported[name] = node
        self.assertEqual(exported, listed)
        # and every function the header declares
        with open(ARGS.header, encoding="utf-8") as f:
            declared = set(re.findall(r"^BARFONT_API\b[^(]*?\b(barfont_\w+)\(", f.read(), re.M))
        self.assertEqual(declared, {n for n in exported if n.startswith("barfont_")})

    def test_binaries_are_hardened_and_stripped(self):
        found = elf_files()
        self.assertIn("usr/bin/barfont-encode", found)
        self.assertTrue(any(os.path.basename(f).startswith("libbarfont.so.1.") for f in found), found)
        for path in found:
            with self.subTest(path):
                full = root(path)
                header = run(["readelf", "-hW", full], check=True).stdout
                segments = run(["readelf", "-lW", full], check=True).stdout
                dynamic = run(["readelf", "-dW", full], check=True).stdout
                sections = run(["readelf", "-SW", full], check=True).stdout
                # position independent: a shared object; a program, PIE
                self.assertRegex(header, r"Type:\s+DYN ")
                if "INTERP" in segments:
                    self.assertRegex(dynamic, r"\(FLAGS_1\).*\bPIE\b")
                self.assertIn("GNU_RELRO", segments)
                self.assertRegex(dynamic, r"\(FLAGS\).*\bBIND_NOW\b")
                for section in (".comment", ".symtab", ".debug_info"):
                    self.assertNotRegex(sections, rf"\] \{section}\s", section)
                report = run(["hardening-check", full]).stdout
                fortify = re.search(r"Fortify Source functions: (.*)", report).group(1)
                self.assertTrue(fortify.startswith("yes") or
                                fortify.startswith("unknown, no protectable"), report)

    def test_the_debug_symbols_are_those_of_the_stripped_binaries(self):
        # each binary's build ID names its debug file in the -dbgsym package
        # (the Calc add-in's front comes stripped from its build, for the
        # .oxt, and has none)
        for path, package in elf_files().items():
            if package == "libreoffice-barfont":
                continue
            with self.subTest(path):
                notes = run(["readelf", "-nW", root(path)], check=True).stdout
                build_id = re.search(r"Build ID: ([0-9a-f]+)", notes).group(1)
                debug = f"usr/lib/debug/.build-id/{build_id[:2]}/{build_id[2:]}.debug"
                self.assertIn(debug, contents(package + "-dbgsym"))
                sections = run(["readelf", "-SW", root(debug)], check=True).stdout
                self.assertRegex(sections, r"\] \.debug_info\s")

    def test_add_in_package_holds_the_unpacked_extension(self):
        if not ARGS.calc:
            self.skipTest("the Calc add-in was not built (no LibreOffice SDK)")
        files = contents("libreoffice-barfont")
        extension = "usr/lib/libreoffice/share/extensions/barfont/"
        for name in ("description.xml", "META-INF/manifest.xml", "CalcAddIns.xcu",
                     "barfont_calc.py", "functions.json"):
            self.assertIn(extension + name, files)
        # the library comes from its own package, not from a copy: no
        # shared object but the add-in's own front, none inside an archive
        self.assertIn(extension + "libbarfont_calc.so", files)
        self.assertFalse([f for f in files if ".so" in f and not f.endswith("/libbarfont_calc.so")],
                         files)
        self.assertFalse([f for f in files if f.startswith("usr/share/barfont/")], files)
        for path in files:
            if zipfile.is_zipfile(root(path)):
                with zipfile.ZipFile(root(path)) as z:
                    self.assertFalse([n for n in z.namelist() if ".so" in n], path)
        # the front is a shared object of the machine's kind
        machine = run(["uname", "-m"], check=True).stdout.strip()
        with open(root(extension + "description.xml"), encoding="utf-8") as f:
            self.assertIn(f'<platform value="linux_{machine}"/>', f.read())
        depends = field("libreoffice-barfont", "Depends")
        self.assertIn(f"libbarfont1 (= {field('libbarfont1', 'Version')})", depends)
        self.assertIn("libreoffice-calc", depends)

    def test_the_stand_alone_extension_carries_a_stripped_library(self):
        if not ARGS.calc:
            self.skipTest("the Calc add-in was not built (no LibreOffice SDK)")
        oxt = os.path.join(ARGS.build, "share", "barfont", "barfont.oxt")
        with zipfile.ZipFile(oxt) as z:
            if "libbarfont.so.1" not in z.namelist():
                self.skipTest("built with BARFONT_OXT_BUNDLE_LIBRARY=OFF")
            library = os.path.join(WORK, "oxt-libbarfont.so.1")
            with open(library, "wb") as f:
                f.write(z.read("libbarfont.so.1"))
            description = z.read("description.xml").decode("utf-8")
        machine = run(["uname", "-m"], check=True).stdout.strip()
        self.assertIn(f'<platform value="linux_{machine}"/>', description)
        sections = run(["readelf", "-SW", library], check=True).stdout
        for section in (".comment", ".symtab", ".debug_info"):
            self.assertNotRegex(sections, rf"\] \{section}\s", section)
        exported = run(["nm", "-D", "--defined-only", library], check=True).stdout
        self.assertIn("barfont_encode@@BARFONT_1.0.0", exported)

    def test_the_program_package_holds_programs_and_desktop_files(self):
        files = contents("barfont")
        for path in ("usr/bin/barfont",
                     "usr/share/man/man1/barfont.1.gz",
                     "usr/share/icons/hicolor/scalable/apps/barfont.svg",
                     "usr/share/doc/barfont/copyright",
                     "usr/share/doc/barfont/changelog.Debian.gz"):
            self.assertIn(path, files)
        self.assertEqual(len([f for f in files if f.startswith("usr/share/applications/")]), 1)
        self.assertFalse([f for f in files if f.startswith("usr/share/fonts/")])
        for size in (48, 128):
            png = f"usr/share/icons/hicolor/{size}x{size}/apps/barfont.png"
            self.assertIn(png, files)
            with open(root(png), "rb") as f:
                header = f.read(24)
            self.assertEqual(header[:8], b"\x89PNG\r\n\x1a\n")
            self.assertEqual(struct.unpack(">II", header[16:24]), (size, size))

    def test_the_fonts_package_holds_every_face_the_generator_makes(self):
        listed = run([sys.executable, ARGS.generator, "--list"], check=True).stdout.split()
        files = contents("fonts-barfont")
        faces = {os.path.basename(f) for f in files
                 if f.startswith(FONT_SUBDIR + "/") and f.endswith(".ttf")}
        self.assertEqual(faces, set(listed))
        self.assertIn("usr/share/doc/fonts-barfont/copyright", files)
        families = run(["fc-scan", "--format", "%{family[0]}\n", root(FONT_SUBDIR)],
                       check=True).stdout.splitlines()
        self.assertEqual(sorted(families), sorted(FACES))

    def test_copyright_is_machine_readable_and_names_every_licence(self):
        with open(root("usr/share/doc/barfont/copyright"), encoding="utf-8") as f:
            text = f.read()
        self.assertTrue(text.startswith(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"))
        licences = set(re.findall(r"^License: (.+)$", text, re.M))
        self.assertEqual(licences, {"Expat", "OFL-1.1", "public-domain", "permissive"})
        self.assertIn("Matthew Skala", text)
        with open(root("usr/share/doc/fonts-barfont/copyright"), encoding="utf-8") as f:
            self.assertEqual(f.read(), text)
        # the licence paragraphs say what LICENSE and fonts/OFL.txt say
        for name, path, start in (("Expat", "LICENSE", "Permission"),
                                  ("OFL-1.1", "fonts/OFL.txt", "SIL OPEN FONT LICENSE")):
            paragraph = re.search(rf"^License: {name}\n((?: .*\n)+)", text, re.M).group(1)
            lines = [line[1:] for line in paragraph.splitlines()]
            stated = "\n".join("" if line == "." else line for line in lines)
            with open(os.path.join(ARGS.source, path), encoding="utf-8") as f:
                original = f.read()
            self.assertEqual(stated.strip(), original[original.index(start):].strip(), path)


class MissingBuildDepends(unittest.TestCase):
    """build-packages --check with a dpkg-checkbuilddeps that finds the
    Calc add-in's Build-Depends missing, or another one."""

    def check(self, unmet, met_with_profile):
        with tempfile.TemporaryDirectory() as stubs:
            stub = os.path.join(stubs, "dpkg-checkbuilddeps")
            with open(stub, "w") as f:
                f.write("#!/bin/sh\n"
                        f'case "$*" in *{met_with_profile}*) exit 0 ;; esac\n'
                        f'echo "dpkg-checkbuilddeps: error: Unmet build dependencies: {unmet}" >&2\n'
                        "exit 1\n")
            os.chmod(stub, 0o755)
            env = dict(os.environ, PATH=stubs + os.pathsep + os.environ["PATH"])
            return run([os.path.join(ARGS.source, "packaging", "build-packages"), "--check",
                        os.path.join(stubs, "out")], env=env)

    def test_without_the_office_sdk_the_others_are_built_and_it_says_why(self):
        done = self.check("libreoffice-dev", "pkg.barfont.nocalc")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn("not building libreoffice-barfont, the Calc add-in: its Build-Depends "
                      "libreoffice-dev are not installed", done.stderr)
        self.assertIn("but for the profile pkg.barfont.nocalc", done.stderr)

    def test_another_missing_build_dependency_stops_it_named(self):
        done = self.check("qt6-base-dev, libzxing-dev", "no-such-profile")
        self.assertEqual(done.returncode, 1)
        self.assertIn("cannot build the packages: the Build-Depends qt6-base-dev, libzxing-dev "
                      "are not installed", done.stderr)


class Unpacked(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)
        runtime = os.path.join(self.tmp.name, "runtime")
        os.mkdir(runtime, 0o700)
        self.env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=runtime)

    def test_batch_command_runs(self):
        # GS1's example 400638133393(1) and Code 39 "AB-1"
        done = encode(["-s", "ean"], "400638133393\n")
        self.assertEqual((done.returncode, done.stdout, done.stderr),
                         (0, '4\uf022:D@=LE#QQQWQO\uf022\n', ""))
        done = encode(["--symbology", "code39"], "AB-1\n")
        self.assertEqual((done.returncode, done.stdout), (0, "*AB-1*\n"))
        ldd = run(["ldd", root("usr/bin/barfont-encode"), root("usr/bin/barfont")]).stdout
        self.assertNotIn("not found", ldd)

    def test_a_c_program_builds_and_runs_on_the_unpacked_library(self):
        pc = glob.glob(root("usr/lib/*/pkgconfig/barfont.pc"))
        self.assertEqual(len(pc), 1, pc)
        source = os.path.join(self.tmp.name, "ean.c")
        with open(source, "w") as f:
            f.write(C_PROGRAM)
        env = dict(os.environ, PKG_CONFIG_PATH=os.path.dirname(pc[0]),
                   PKG_CONFIG_SYSROOT_DIR=root())
        flags = run(["pkg-config", "--cflags", "--libs", "barfont"], env=env, check=True)
        program = os.path.join(self.tmp.name, "ean")
        done = run([ARGS.cc, source, "-o", program]
                   + flags.stdout.split())
        self.assertEqual(done.returncode, 0, done.stderr)
        env = dict(os.environ, LD_LIBRARY_PATH=os.path.dirname(os.path.dirname(pc[0])))
        done = run([program], env=env)
        # GS1's example 400638133393(1)
        self.assertEqual((done.returncode, done.stdout), (0, '4\uf022:D@=LE#QQQWQO\uf022 EAN\n'))

    def test_the_python_module_loads_the_unpacked_library_by_its_soname(self):
        self.assertEqual(field("python3-barfont", "Architecture"), "all")
        self.assertIn("libbarfont1 (>= ", field("python3-barfont", "Depends"))
        script = (
            "import barfont\n"
            "r = barfont.encode('ean', '400638133393')\n"
            "print(r.bar_text, r.face, r.readable, sep='|')\n"
            "print(next(l.split()[-1] for l in open('/proc/self/maps') if 'libbarfont' in l))\n")
        env = {k: v for k, v in os.environ.items() if k != "BARFONT_LIBRARY"}
        env.update(PYTHONPATH=root("usr/lib/python3/dist-packages"),
                   LD_LIBRARY_PATH=os.path.dirname(library_path()), PYTHONDONTWRITEBYTECODE="1")
        done = run([sys.executable, "-c", script], env=env)
        self.assertEqual(done.returncode, 0, done.stderr)
        line, loaded = done.stdout.splitlines()
        batch = json.loads(encode(["--json", "-s", "ean"], "400638133393\n").stdout)
        # GS1's example 400638133393(1)
        self.assertEqual(line, f"{batch['bar_text']}|EAN|4006381333931")
        self.assertEqual(os.path.realpath(loaded), os.path.realpath(library_path()))
        # its metadata, which pip and importlib read
        done = run([sys.executable, "-c", "import importlib.metadata as m; print(m.version('barfont'))"],
                   env=env)
        self.assertEqual((done.returncode, done.stdout.strip()),
                         (0, field("python3-barfont", "Version").rsplit("-", 1)[0]), done.stderr)

    def test_the_packaged_add_in_runs_in_calc_on_the_packaged_library(self):
        if not ARGS.calc:
            self.skipTest("the Calc add-in was not built (no LibreOffice SDK)")
        try:
            import uno  # noqa: F401
        except ImportError:
            self.skipTest("needs LibreOffice's Python bridge (python3-uno)")
        for tool in ("soffice", "unopkg"):
            if shutil.which(tool) is None:
                self.skipTest(f"needs {tool}")
        from calc_office import Office, install_extension

        # The unpacked extension as the package installs it, zipped for
        # unopkg into a private profile; the library found by its soname,
        # the unpacked one first.
        work = tempfile.mkdtemp(prefix="barfont-package-calc-",
                                dir="/tmp" if os.geteuid() == 0 else None)
        self.addCleanup(shutil.rmtree, work, True)
        archive = shutil.make_archive(os.path.join(work, "packaged"), "zip",
                                      root("usr/lib/libreoffice/share/extensions/barfont"))
        profile = install_extension(archive, work)
        saved = os.environ.get("LD_LIBRARY_PATH")
        os.environ["LD_LIBRARY_PATH"] = os.path.dirname(library_path())
        try:
            office = Office(work, profile, root(FONT_SUBDIR))
        finally:
            if saved is None:
                del os.environ["LD_LIBRARY_PATH"]
            else:
                os.environ["LD_LIBRARY_PATH"] = saved
        try:
            doc = office.new_sheet()
            cell = doc.Sheets.getByIndex(0).getCellByPosition(0, 0)
            cell.setFormula('=BARFONT_EAN("400638133393")')
            doc.calculateAll()
            got = (cell.getError(), cell.getString())
            loaded = set()
            for maps in glob.glob("/proc/[0-9]*/maps"):
                try:
                    with open(maps) as f:
                        loaded |= {line.split()[-1] for line in f if "libbarfont.so" in line}
                except OSError:
                    pass  # a process that ended meanwhile
            doc.close(True)
        finally:
            office.close()
        batch = json.loads(encode(["--json", "-s", "ean"], "400638133393\n").stdout)
        self.assertEqual(got, (0, batch["bar_text"]))
        self.assertIn(os.path.realpath(library_path()), {os.path.realpath(p) for p in loaded})

    def start(self, prefix):
        """barfont from prefix/usr/bin, offscreen for 3 s: its warnings."""
        done = run(["timeout", "3", os.path.join(prefix, "usr/bin/barfont")], env=self.env)
        self.assertEqual(done.returncode, 124, "ended before the timeout:\n" + done.stderr)
        return [line for line in done.stderr.splitlines() if line.startswith("barfont:")]

    def test_program_starts_with_every_face_and_german_qt(self):
        self.assertEqual(self.start(root()), [])

    def test_program_loads_its_faces_from_the_unpacked_tree(self):
        # the same tree less one face: the program looked there for it
        copy = os.path.join(self.tmp.name, "copy")
        shutil.copytree(root(), copy, symlinks=True)
        missing = os.path.join(copy, FONT_SUBDIR, CODE39.ps_name + ".ttf")
        os.remove(missing)
        warnings = self.start(copy)
        self.assertEqual(len(warnings), 1, warnings)
        self.assertIn('"%s" is missing' % CODE39.family, warnings[0])
        self.assertIn(missing, warnings[0])

    def test_task_bar_matches_the_program_window_to_its_entry_on_x11(self):
        # the class of the selection window's WM_CLASS is the entry's
        # StartupWMClass, by which X11 task bars find the entry and its icon
        script = r"""
"$1" & program=$!
for i in $(seq 100); do
  for w in $(xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*'); do
    xprop -id "$w" WM_CLASS && kill $program && exit 0
  done
  sleep 0.1
done
kill $program
exit 1
"""
        done = run([ARGS.x11_session, "sh", "-c", script, "sh", root("usr/bin/barfont")],
                   env=self.env)
        if done.returncode == 77:
            self.skipTest(done.stdout.strip())
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        wm_class = re.search(r'WM_CLASS\(STRING\) = "([^"]*)", "([^"]*)"', done.stdout)
        self.assertIsNotNone(wm_class, done.stdout)
        entry = glob.glob(root("usr/share/applications/*.desktop"))[0]
        with open(entry, encoding="utf-8") as f:
            startup_class = re.search(r"^StartupWMClass=(.*)$", f.read(), re.M)
        self.assertIsNotNone(startup_class, entry)
        self.assertEqual(wm_class.group(2), startup_class.group(1))

    def test_desktop_entry_and_metainfo_validate(self):
        entries = glob.glob(root("usr/share/applications/*.desktop"))
        done = run(["desktop-file-validate"] + entries)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        self.assertEqual(done.stdout + done.stderr, "")
        metainfo = glob.glob(root("usr/share/metainfo/*.metainfo.xml"))
        self.assertEqual(len(metainfo), 2, metainfo)
        for cmd in (["appstreamcli", "validate", "--no-net", "--pedantic"] + metainfo,
                    ["appstreamcli", "validate-tree", "--no-net", root()]):
            done = run(cmd)
            self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        # the program's metainfo launches the installed entry
        with open(next(m for m in metainfo if not m.endswith(".fonts.metainfo.xml")),
                  encoding="utf-8") as f:
            launchable = re.search(r"<launchable type=\"desktop-id\">([^<]+)<", f.read())
        self.assertEqual(launchable.group(1), os.path.basename(entries[0]))
        # the fonts' metainfo names every face
        with open(next(m for m in metainfo if m.endswith(".fonts.metainfo.xml")),
                  encoding="utf-8") as f:
            self.assertEqual(set(re.findall(r"<font>([^<]+)</font>", f.read())), FACES)

    def test_manual_pages_render_without_warnings(self):
        env = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80", MANROFFSEQ="")
        for page, words in (("barfont", ["barfont - prepare text for barcode fonts",
                                         "barfont-encode(1)"]),
                            ("barfont-encode", ["barfont-encode - compute",
                                                "--symbology", "--check-digit", "EXAMPLES"])):
            path = root(f"usr/share/man/man1/{page}.1.gz")
            done = run(["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", path], env=env)
            self.assertEqual((done.returncode, done.stderr), (0, ""), page)
            text = run(["man", "-l", "-P", "cat", path], env=env, check=True).stdout
            text = " ".join(re.sub(r".\x08", "", text).split())
            for word in words:
                self.assertIn(word, text, page)

    def complete(self, line):
        """What the installed completion offers for line (cursor at its end)."""
        script = r"""
source /usr/share/bash-completion/bash_completion
source "$1"
complete -p barfont-encode
COMP_LINE=$2; COMP_POINT=${#COMP_LINE}
read -ra COMP_WORDS <<<"$COMP_LINE"
[[ $COMP_LINE == *" " ]] && COMP_WORDS+=("")
COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
_barfont_encode barfont-encode "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
printf '%s\n' "${COMPREPLY[@]}"
"""
        done = run(["bash", "-c", script, "bash",
                    root("usr/share/bash-completion/completions/barfont-encode"), line])
        self.assertEqual(done.returncode, 0, done.stderr)
        lines = done.stdout.splitlines()
        self.assertEqual(lines[0], "complete -F _barfont_encode barfont-encode")
        return lines[1:]

    def test_completion_offers_the_symbologies_and_options(self):
        # the symbologies that --help lists under "--symbology S": the
        # first word of each line up to the next option, in the names'
        # column (a long name's help stands on the line below it, further in)
        help_text = encode(["--help"], "").stdout
        block = re.search(r"^ +-s, --symbology S .*?\n(.*?)\n +-", help_text, re.S | re.M).group(1)
        indent = min(len(line) - len(line.lstrip()) for line in block.splitlines())
        listed = [line.split()[0] for line in block.splitlines()
                  if len(line) - len(line.lstrip()) == indent]
        self.assertTrue(all(re.fullmatch(r"[a-z0-9]+", name) for name in listed), listed)
        self.assertIn("ean128", listed)
        for line in ("barfont-encode -s ", "barfont-encode --symbology=", "barfont-encode --json -s "):
            self.assertEqual(sorted(self.complete(line)), sorted(listed), line)
        for symbology in listed:
            self.assertEqual(encode(["-s", symbology], "").returncode, 0, symbology)
        self.assertEqual(sorted(self.complete("barfont-encode -s code1")),
                         ["code128", "code128a", "code128b", "code128c"])
        self.assertEqual(self.complete("barfont-encode --sym"), ["--symbology"])
        options = self.complete("barfont-encode -s ean -")
        for option in re.findall(r"(--[a-z-]+)", help_text):
            self.assertIn(option, options)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True, help="the source tree, a git checkout")
    parser.add_argument("--build", required=True)
    parser.add_argument("--generator", required=True)
    parser.add_argument("--header", required=True, help="include/barfont.h")
    parser.add_argument("--x11-session", required=True)
    parser.add_argument("--calc", action="store_true", help="the Calc add-in was built")
    parser.add_argument("--cc", default="cc", help="the C compiler for programs on the library")
    ARGS, rest = parser.parse_known_args()
    unittest_status.main([sys.argv[0]] + rest)


if __name__ == "__main__":
    main()
