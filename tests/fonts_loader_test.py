"""Tests of LoadBarcodeFonts(): it loads the faces from
<executable>/../share/fonts/truetype/barfont/, warns once per missing face,
and never looks in the current folder.

    fonts_loader_test.py --probe <fonts_loader_probe> --fonts <font folder> \
        --table fonts/faces.py

The probe prints the number of faces loaded. Each case copies it into a
folder of its own, since the loader goes by the executable's location.
"""

import argparse
import importlib
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import unittest_status

ARGS = None
FACES = None  # every face of the table of faces, fonts/faces.py
SUBDIR = os.path.join("share", "fonts", "truetype", "barfont")


class Loader(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.addCleanup(self.tmp.cleanup)
        self.root = self.tmp.name
        runtime = os.path.join(self.root, "runtime")
        os.mkdir(runtime, 0o700)
        self.env = dict(os.environ, QT_QPA_PLATFORM="offscreen",
                        XDG_RUNTIME_DIR=runtime)

    def prefix(self, name, fonts=True):
        """A prefix with bin/probe and, if asked, the fonts."""
        prefix = os.path.join(self.root, name)
        os.makedirs(os.path.join(prefix, "bin"))
        shutil.copy2(ARGS.probe, os.path.join(prefix, "bin", "probe"))
        if fonts:
            shutil.copytree(ARGS.fonts, os.path.join(prefix, SUBDIR))
        return prefix

    def run_probe(self, prefix, cwd=None):
        done = subprocess.run([os.path.join(prefix, "bin", "probe")],
                              cwd=cwd or self.root, env=self.env,
                              capture_output=True, text=True, timeout=60)
        self.assertEqual(done.returncode, 0, done.stderr)
        return int(done.stdout), done.stderr.splitlines()

    def test_every_face_loads_silently(self):
        loaded, warnings = self.run_probe(self.prefix("all"))
        self.assertEqual(loaded, len(FACES))
        self.assertEqual(warnings, [])

    def test_a_missing_face_gives_one_warning_naming_it(self):
        for face in FACES:
            with self.subTest(face=face.family):
                prefix = self.prefix("missing-" + face.ps_name)
                os.remove(os.path.join(prefix, SUBDIR, face.ps_name + ".ttf"))
                loaded, warnings = self.run_probe(prefix)
                self.assertEqual(loaded, len(FACES) - 1)
                self.assertEqual(len(warnings), 1, warnings)
                self.assertIn('"%s"' % face.family, warnings[0])
                self.assertIn("missing", warnings[0])

    def test_a_damaged_file_gives_one_warning_naming_its_face(self):
        face = FACES[-1]
        prefix = self.prefix("damaged")
        with open(os.path.join(prefix, SUBDIR, face.ps_name + ".ttf"),
                  "wb") as f:
            f.write(b"not a font")
        loaded, warnings = self.run_probe(prefix)
        self.assertEqual(loaded, len(FACES) - 1)
        self.assertEqual(len(warnings), 1, warnings)
        self.assertIn('"%s"' % face.family, warnings[0])

    def test_the_current_folder_is_never_searched(self):
        # the current folder is a bin/ with the fonts in ../share/..., as
        # in the build tree, but the executable lies elsewhere
        elsewhere = os.path.join(self.prefix("cwd"), "bin")
        loaded, warnings = self.run_probe(self.prefix("bare", fonts=False),
                                          cwd=elsewhere)
        self.assertEqual(loaded, 0)
        self.assertEqual(len(warnings), len(FACES), warnings)


def main():
    global ARGS, FACES
    parser = argparse.ArgumentParser()
    parser.add_argument("--probe", required=True)
    parser.add_argument("--fonts", required=True)
    parser.add_argument("--table", required=True)
    ARGS, rest = parser.parse_known_args()
    # the table gathers the modules of its folder
    sys.path.insert(0, os.path.dirname(os.path.abspath(ARGS.table)))
    FACES = importlib.import_module("faces").FACES
    unittest_status.main([sys.argv[0]] + rest)


if __name__ == "__main__":
    main()
