#!/usr/bin/env python3
"""The add-in's functions as make_xcu.py writes them from the registry's
rows: the rows the fixed functions reach exist, and a row that none of
them reaches gets its own function, in the interface and in Calc's texts,
with its German name and description; a row taking a valued option that
has a parameter of its own gets that parameter after its entry, and
barfont_calc.py's table says so.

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
            registry = json.load(f)
        cls.rows, cls.valued, cls.words = (registry["symbologies"], registry["valued"],
                                           registry["options"])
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
        own = make_xcu.functions(rows, self.valued)[len(make_xcu.FUNCTIONS):]
        self.assertEqual([f[0] for f in own],
                         [f[0] for f in make_xcu.functions(self.rows, self.valued)[
                             len(make_xcu.FUNCTIONS):]] + ["BARFONT_SCRATCH7"])
        idl = make_xcu.idl(self.template, rows, self.valued)
        self.assertIn("  Results BARFONT_SCRATCH7([in] Cell text, [in] any options);\n", idl)
        self.assertLess(idl.index(make_xcu.IDL_MARK), idl.index("BARFONT_SCRATCH7"))
        xcu = make_xcu.xcu(make_xcu.symbology_argument([r["name"] for r in rows]),
                           make_xcu.functions(rows, self.valued))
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

    def node(self, xcu, name):
        node = xcu[xcu.index('<node oor:name="%s"' % name):]
        return node[:node.index("</node></node>")]

    def test_a_valued_option_with_a_parameter_is_one(self):
        # a new two-dimensional row that takes the error correction, a new
        # valued option with a parameter, and a row of fields taking it
        scratch = copy.deepcopy(next(r for r in self.rows if r["name"] == "qr"))
        scratch.update(name="scratch2d", valued=["qr-version", "ecc"])
        dots = copy.deepcopy(next(o for o in self.valued if o["name"] == "shape"))
        dots.update(name="dots", values=["round", "square"], german_values=["rund", "eckig"],
                    parameter="dot_shape", german_parameter="Punktform")
        rounded = copy.deepcopy(scratch)
        rounded.update(name="scratchdots", valued=["dots"], fields=["Name", "Ort"])
        rows, valued = self.rows + [scratch, rounded], self.valued + [dots]
        idl = make_xcu.idl(self.template, rows, valued)
        self.assertIn("  Results BARFONT_SCRATCH2D([in] Cell text, [in] any errorCorrection, "
                      "[in] any options);\n", idl)
        self.assertIn("  Results BARFONT_SCRATCHDOTS([in] Cell field1, [in] any field2, "
                      "[in] any dotShape, [in] any options);\n", idl)
        xcu = make_xcu.xcu(make_xcu.symbology_argument([r["name"] for r in rows]),
                           make_xcu.functions(rows, valued))
        node = self.node(xcu, "BARFONT_SCRATCH2D")
        self.assertIn('<node oor:name="errorCorrection" oor:op="replace">\n<prop oor:name='
                      '"DisplayName"><value xml:lang="en-US">error_correction</value>'
                      '<value xml:lang="de">Fehlerkorrektur</value>', node)
        # the options name the other valued options, not this one
        self.assertIn("\u201edemo\u201c oder \u201eqr-version=...\u201c, durch", node)
        node = self.node(xcu, "BARFONT_SCRATCHDOTS")
        self.assertIn('<value xml:lang="de">Punktform</value>', node)
        self.assertIn("auch \u201erund\u201c oder \u201eeckig\u201c", node)
        table = make_xcu.table(self.words, rows, valued)
        self.assertEqual(table["functions"]["BARFONT_SCRATCHDOTS"],
                         {"symbology": "scratchdots", "fields": ["Name", "Ort"]})
        self.assertEqual(table["parameters"]["scratch2d"],
                         {"option": "ecc", "parameter": "Fehlerkorrektur",
                          "values": ["L", "M", "Q", "H"], "german_values": []})
        self.assertEqual(table["parameters"]["scratchdots"]["german_values"], ["rund", "eckig"])
        self.assertEqual(table["option_words"], self.words)
        # two of them in one row: which one the parameter is, is unclear
        scratch["valued"] = ["ecc", "dots"]
        with self.assertRaises(SystemExit):
            make_xcu.functions(rows, valued)

    def test_the_matrix_rows_take_their_parameter(self):
        table = make_xcu.table(self.words, self.rows, self.valued)
        self.assertEqual({row: p["parameter"] for row, p in table["parameters"].items()},
                         {"qr": "Fehlerkorrektur", "gs1qr": "Fehlerkorrektur",
                          "gs1dl": "Fehlerkorrektur", "datamatrix": "Form",
                          "gs1datamatrix": "Form"})


if __name__ == "__main__":
    unittest.main()
