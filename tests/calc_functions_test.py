#!/usr/bin/env python3
"""The add-in's functions as make_xcu.py writes them from the registry's
rows: the rows the fixed functions reach exist, and a row that none of
them reaches gets its own function, in the interface and in Calc's texts,
with its German name and description.

Usage: calc_functions_test.py REGISTRY_JSON IDL
"""
import copy
import json
import os
import sys
import unittest

sys.path.append(os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "calc"))
import make_xcu  # noqa: E402

REGISTRY, IDL = sys.argv[1:3]
del sys.argv[1:3]


class Functions(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(REGISTRY, encoding="utf-8") as f:
            cls.rows = json.load(f)["symbologies"]
        with open(IDL, encoding="utf-8") as f:
            cls.template = f.read()

    def test_the_fixed_functions_reach_rows_that_exist(self):
        names = {r["name"] for r in self.rows}
        for function, reached in make_xcu.reached().items():
            self.assertEqual([n for n in reached if n not in names], [], function)
        self.assertEqual(sorted(make_xcu.reached()),
                         sorted(f[0] for f in make_xcu.FUNCTIONS
                                if f[0] in make_xcu.reached()))

    def test_a_row_that_none_reaches_gets_its_own_function(self):
        scratch = copy.deepcopy(self.rows[0])
        scratch.update(name="scratch7", display_name="Scratch 7",
                       german_help="Nur Ziffern \u00fcberall",
                       help="Scratch 7: digits", options=["demo", "check-digit"])
        rows = self.rows + [scratch]
        own = make_xcu.functions(rows)[len(make_xcu.FUNCTIONS):]
        self.assertEqual([f[0] for f in own],
                         [f[0] for f in make_xcu.functions(self.rows)[len(make_xcu.FUNCTIONS):]]
                         + ["BARFONT_SCRATCH7"])
        idl = make_xcu.idl(self.template, rows)
        self.assertIn("  Results BARFONT_SCRATCH7([in] Cell text, [in] any options);\n", idl)
        self.assertLess(idl.index(make_xcu.IDL_MARK), idl.index("BARFONT_SCRATCH7"))
        xcu = make_xcu.xcu(make_xcu.symbology_argument([r["name"] for r in rows]),
                           make_xcu.functions(rows))
        node = xcu[xcu.index('<node oor:name="BARFONT_SCRATCH7"'):]
        node = node[:node.index("</node></node>")]
        face = scratch["faces"]["full"]
        self.assertIn('<value xml:lang="de">Scratch 7: die Zeichenkette f\u00fcr die Schrift '
                      '\u201e%s\u201c. Nur Ziffern \u00fcberall</value>' % face, node)
        self.assertIn('<value xml:lang="en-US">Scratch 7: digits: the string for the font '
                      '"%s"</value>' % face, node)
        self.assertIn('<node oor:name="options" oor:op="replace">', node)
        self.assertIn('\u201edemo\u201c oder \u201echeck-digit\u201c', node)
        self.assertIn('"scratch7"', xcu)  # among the names BARFONT_TEXT takes


if __name__ == "__main__":
    unittest.main()
