#!/usr/bin/env python3
"""The user guide's lists of symbologies and of Calc functions hold every
row of the registry: the names barfont-encode --symbology takes, the names
the Calc functions take, and a line of the Calc table for each function
the add-in declares (make_xcu.py), with its German arguments. Each one
missing, or listed but not a row, is named.

Usage: docs_lists_test.py --guide docs/user-guide.md --registry REGISTRY_JSON
"""
import argparse
import json
import os
import re
import sys
import unittest

sys.path.append(os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "calc"))
import make_xcu  # noqa: E402

ARGS = None


class UserGuide(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(ARGS.guide, encoding="utf-8") as f:
            cls.guide = f.read()
        with open(ARGS.registry, encoding="utf-8") as f:
            registry = json.load(f)
        cls.rows, cls.valued = registry["symbologies"], registry["valued"]
        cls.names = [r["name"] for r in cls.rows]

    def assert_lists_the_rows(self, listed, where):
        self.assertEqual(
            ([n for n in self.names if n not in listed],
             sorted(set(listed) - set(self.names))), ([], []),
            "%s: (rows missing, names that are no row)" % where)

    def test_batch_symbology_option(self):
        line = next(line for line in self.guide.splitlines()
                    if line.startswith("| `-s`, `--symbology S` |"))
        cell = line.split("|")[2]
        self.assert_lists_the_rows(re.findall(r"`([a-z0-9]+)`", cell),
                                   "barfont-encode --symbology")

    def test_calc_symbology_argument(self):
        start = self.guide.index("`symbology` is a name of `barfont-encode --symbology` (")
        text = self.guide[start:self.guide.index(")", start)].split("(", 1)[1]
        self.assert_lists_the_rows(re.findall(r"`([a-z0-9]+)`", text),
                                   "the Calc functions' symbology")

    def test_calc_function_table(self):
        rows = [line.split("|") for line in self.guide.splitlines()
                if line.startswith("| `BARFONT_")]
        shown = {(re.match(r" `(\w+)\(", r[1]).group(1), re.match(r" `(\w+)\(", r[2]).group(1))
                 for r in rows}
        declared = {(f[1], f[0]) for f in make_xcu.functions(self.rows, self.valued)}
        self.assertEqual((sorted(declared - shown), sorted(shown - declared)), ([], []),
                         "Calc functions (German, English): (missing, not declared)")

    def test_calc_function_arguments(self):
        # the German column names each argument as Calc shows it; "..."
        # may stand for those between the first and the last ones listed
        declared = {f[1]: [a if a == "SYMBOLOGY" else a[2] for a in f[4]]
                    for f in make_xcu.functions(self.rows, self.valued)}
        wrong = []
        for line in self.guide.splitlines():
            if not line.startswith("| `BARFONT_"):
                continue
            call = re.match(r" `(\w+)\((.*)\)`", line.split("|")[1])
            want = ["Symbologie" if a == "SYMBOLOGY" else a
                    for a in declared.get(call.group(1), [])]
            shown = [a.strip(" []") for a in call.group(2).split(";")]
            if "..." in shown:
                cut = shown.index("...")
                rest = len(shown) - cut - 1
                ok = shown[:cut] == want[:cut] and shown[cut + 1:] == want[len(want) - rest:]
            else:
                ok = shown == want
            if not ok:
                wrong.append("%s: %s, declared %s" % (call.group(1), shown, want))
        self.assertEqual(wrong, [], "Calc functions' German arguments in the user guide")


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--guide", required=True)
    parser.add_argument("--registry", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest)


if __name__ == "__main__":
    main()
