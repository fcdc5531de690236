#!/usr/bin/env python3
"""Writes the add-in's functions from the registry's rows: CalcAddIns.xcu,
the names and descriptions that Calc shows for them and their arguments in
English and German, and the UNO interface barfont.idl.

Usage: make_xcu.py REGISTRY_JSON XCU_OUTPUT IDL_TEMPLATE IDL_OUTPUT TABLE_OUTPUT

REGISTRY_JSON is what barfont_registry_json writes. The functions of
FUNCTIONS below keep the names and arguments that sheets already use; each
row that none of them reaches (REACHED in barfont_calc.py) gets a function
of its own, BARFONT_<NAME>(text; options), named and described from its
row, which barfont_calc.py answers by the row's name; a row of several
fields takes one argument for each, by their German names, before the
options; a row that takes a valued option with a parameter of its own
(kValuedOptions' Parameter: QR Code's error correction, Data Matrix's
shape) takes it after the entry, BARFONT_QR(Text; Fehlerkorrektur;
Optionen). TABLE_OUTPUT, functions.json in the extension, tells
barfont_calc.py the same: each such function's row, fields and parameter.
"""
import ast
import json
import os
import sys
from xml.sax.saxutils import escape

# The faces' names from the table of faces, by the names the generated C++
# header gives the pairs (kFaces39 ...).
sys.path.append(os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "fonts"))
import faces  # noqa: E402

FACE = {"kFaces" + pair.key: pair.full.family for pair in faces.FACE_PAIRS}

IMPLEMENTATION = "barfont.calc.Functions"
# The line of barfont.idl after which the rows' own functions go.
IDL_MARK = "// The rows' own functions follow (make_xcu.py)."

# Arguments: (IDL name, English name, German name, English, German).
TEXT = ("text", "text", "Text",
        "The data as text; a number is refused, since it has lost its leading zeros",
        "Die Daten als Text; eine Zahl wird abgelehnt, weil sie ihre f\u00fchrenden Nullen verloren hat")


def symbology_argument(names):
    quoted = ['"%s"' % n for n in names]
    listed = ", ".join(quoted[:-1])
    return ("symbology", "symbology", "Symbologie",
            "As for barfont-encode: %s or %s" % (listed, quoted[-1]),
            "Wie bei barfont-encode: %s oder %s" % (listed, quoted[-1]))


OPTIONS = ("options", "options", "Optionen",
           'Optional: "demo", "post", "check-digit", "pad" (an odd number of digits '
           'padded with 0, as the windows do), separated by spaces',
           'Optional: "demo", "post", "check-digit", "pad" (eine ungerade Zahl von Ziffern '
           'mit 0 aufgef\u00fcllt, wie in den Fenstern), durch Leerzeichen getrennt')

# Functions: (name, German name, English, German, arguments).
FUNCTIONS = [
    ("BARFONT_CODE39", "BARFONT_CODE39",
     'Code 39: the string for the font "%s"' % FACE["kFaces39"],
     'Code 39: die Zeichenkette f\u00fcr die Schrift \u201e%s\u201c' % FACE["kFaces39"],
     [TEXT,
      ("options", "options", "Optionen",
       'Optional: "check-digit" (the modulo-43 check character), "full-ascii" (every ASCII '
       'character, lower case too, as pairs), separated by spaces',
       'Optional: \u201echeck-digit\u201c (das Pr\u00fcfzeichen modulo 43), \u201efull-ascii\u201c '
       '(jedes ASCII-Zeichen, auch Kleinbuchstaben, als Zeichenpaar), durch Leerzeichen getrennt')]),
    ("BARFONT_ITF", "BARFONT_ITF",
     'Interleaved 2 of 5: the string for the font "%s"' % FACE["kFaces2of5"],
     'Code 2/5 Interleaved: die Zeichenkette f\u00fcr die Schrift \u201e%s\u201c' % FACE["kFaces2of5"],
     [("text", "text", "Text", "The digits as text", "Die Ziffern als Text"),
      ("checkDigit", "check_digit", "Pr\u00fcfziffer",
       "Optional: TRUE appends the check digit to an odd number of digits",
       "Optional: WAHR h\u00e4ngt an eine ungerade Zahl von Ziffern die Pr\u00fcfziffer an")]),
    ("BARFONT_CODE128", "BARFONT_CODE128",
     'Code 128: the string for the font "%s"' % FACE["kFaces128"],
     'Code 128: die Zeichenkette f\u00fcr die Schrift \u201e%s\u201c' % FACE["kFaces128"],
     [TEXT,
      ("variant", "variant", "Variante",
       'Optional: "A", "B" (if left out), "C", "EAN128" or "AUTO" (the shortest symbol)',
       'Optional: \u201eA\u201c, \u201eB\u201c (ohne Angabe), \u201eC\u201c, \u201eEAN128\u201c '
       'oder \u201eAUTO\u201c (das k\u00fcrzeste Symbol)')]),
    ("BARFONT_EAN", "BARFONT_EAN",
     'EAN-8, UPC-A or EAN-13 by the number of digits: the string for the font "%s"' % FACE["kFacesEan"],
     'EAN-8, UPC-A oder EAN-13 nach der Zahl der Ziffern: die Zeichenkette f\u00fcr die Schrift \u201e%s\u201c' % FACE["kFacesEan"],
     [("digits", "digits", "Ziffern",
       "The digits as text: 7 (EAN-8), 11 (UPC-A) or 12 (EAN-13) without the check digit, "
       "8 or 13 with it; after EAN-13 and UPC-A an add-on of 2 or 5 digits after a space or +",
       "Die Ziffern als Text: 7 (EAN-8), 11 (UPC-A) oder 12 (EAN-13) ohne die Pr\u00fcfziffer, "
       "8 oder 13 mit ihr; nach EAN-13 und UPC-A ein Zusatzcode mit 2 oder 5 Ziffern nach "
       "Leerzeichen oder +")]),
    ("BARFONT_UPCA", "BARFONT_UPCA",
     'UPC-A: the string for the font "%s"' % FACE["kFacesEan"],
     'UPC-A: die Zeichenkette f\u00fcr die Schrift \u201e%s\u201c' % FACE["kFacesEan"],
     [("digits", "digits", "Ziffern",
       "The digits as text: 11 without the check digit, or 12 with it, which must be right; "
       "an add-on of 2 or 5 digits after a space or +",
       "Die Ziffern als Text: 11 ohne die Pr\u00fcfziffer, oder 12 mit ihr, die stimmen muss; "
       "ein Zusatzcode mit 2 oder 5 Ziffern nach Leerzeichen oder +")]),
    ("BARFONT_GS1", "BARFONT_GS1",
     'GS1-128 from the element string in brackets: the string for the font "%s"' % FACE["kFaces128"],
     'GS1-128 aus der Elementkette in Klammern: die Zeichenkette f\u00fcr die Schrift \u201e%s\u201c' % FACE["kFaces128"],
     [("text", "text", "Text",
       'As GS1 prints it, "(01)09501101530003(10)AB-123"; without brackets, the data as '
       'the EAN128 variant of BARFONT_CODE128 takes it',
       'Wie GS1 sie druckt, \u201e(01)09501101530003(10)AB-123\u201c; ohne Klammern die Daten '
       'wie bei der Variante EAN128 von BARFONT_CODE128')]),
    ("BARFONT_UPCE", "BARFONT_UPCE",
     'UPC-E: the string for the font "%s"' % FACE["kFacesEan"],
     'UPC-E: die Zeichenkette f\u00fcr die Schrift \u201e%s\u201c' % FACE["kFacesEan"],
     [("digits", "digits", "Ziffern",
       "The digits as text: 6, 7 (number system 0 or 1 first) or 8 (with the check digit), "
       "or a UPC-A of 11 or 12 digits that zero suppression shortens; an add-on of 2 or 5 "
       "digits after a space or +",
       "Die Ziffern als Text: 6, 7 (vorn das Nummernsystem 0 oder 1) oder 8 (mit der "
       "Pr\u00fcfziffer), oder eine UPC-A mit 11 oder 12 Ziffern, die sich durch Nullunterdr\u00fcckung "
       "k\u00fcrzen l\u00e4sst; ein Zusatzcode mit 2 oder 5 Ziffern nach Leerzeichen oder +")]),
    ("BARFONT_ISBN", "BARFONT_ISBN",
     'ISBN, ISMN or ISSN as the EAN-13 on the cover: the string for the font "%s"' % FACE["kFacesEan"],
     'ISBN, ISMN oder ISSN als EAN-13 auf dem Umschlag: die Zeichenkette f\u00fcr die Schrift \u201e%s\u201c' % FACE["kFacesEan"],
     [("number", "number", "Nummer",
       'As printed, "978-3-16-148410-0", "3-16-148410-X" or "0317-8471", with or without '
       "hyphens; a price add-on of 2 or 5 digits after a space or +",
       "Wie gedruckt, \u201e978-3-16-148410-0\u201c, \u201e3-16-148410-X\u201c oder "
       "\u201e0317-8471\u201c, mit oder ohne Bindestriche; ein Preis-Zusatzcode mit 2 oder 5 "
       "Ziffern nach Leerzeichen oder +")]),
    ("BARFONT_CODABAR", "BARFONT_CODABAR",
     'Codabar: the string for the font "%s"' % FACE["kFacesCodabar"],
     'Codabar: die Zeichenkette f\u00fcr die Schrift \u201e%s\u201c' % FACE["kFacesCodabar"],
     [("text", "text", "Text",
       "Digits and - $ : / . +, between the start and stop characters A, B, C or D "
       "(A and B when left out)",
       "Ziffern und - $ : / . +, zwischen den Start- und Stoppzeichen A, B, C oder D "
       "(ohne Angabe A und B)")]),
    ("BARFONT_TEXT", "BARFONT_KLARTEXT",
     "The readable line for under the symbol, for a cell in Arial",
     "Die Klarschriftzeile unter dem Symbol, f\u00fcr eine Zelle in Arial",
     ["SYMBOLOGY", TEXT, OPTIONS]),
    ("BARFONT_FONT", "BARFONT_SCHRIFT",
     "The name of the font to set the symbols in",
     "Der Name der Schrift, in der die Symbole zu setzen sind",
     ["SYMBOLOGY", OPTIONS]),
    ("BARFONT_MESSAGE", "BARFONT_MELDUNG",
     "Empty when the entry gives a barcode, otherwise why not",
     "Leer, wenn die Eingabe einen Barcode ergibt, sonst der Grund",
     ["SYMBOLOGY", TEXT, OPTIONS]),
]


def reached():
    """REACHED of barfont_calc.py, the rows its functions of their own
    symbologies reach, read as it stands (importing the module takes
    Calc's Python bridge)."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "barfont_calc.py")
    with open(path, encoding="utf-8") as f:
        tree = ast.parse(f.read())
    for node in tree.body:
        if isinstance(node, ast.Assign) and getattr(node.targets[0], "id", "") == "REACHED":
            return ast.literal_eval(node.value)
    raise SystemExit("barfont_calc.py: no REACHED table")


def quoted_list(words, quote, last):
    """'"demo", "post" or "pad"' with quote = '"%s"', last = "or"."""
    quoted = [quote % w for w in words]
    if len(quoted) == 1:
        return quoted[0]
    return "%s %s %s" % (", ".join(quoted[:-1]), last, quoted[-1])


def field_arguments(fields):
    """A row of several fields: one argument for each, by its German name;
    the first may also hold them all, separated by tabs."""
    arguments = []
    for i, field in enumerate(fields):
        en = "Field %d, %s" % (i + 1, field)
        de = "Feld %d, %s" % (i + 1, field)
        if i == 0:
            en += "; or every field in one text, separated by tabs"
            de += "; oder alle Felder in einem Text, durch Tabulatoren getrennt"
        else:
            en += " (optional)"
            de += " (optional)"
        arguments.append(("field%d" % (i + 1), field, field, en, de))
    return arguments


def parameter_option(row, valued):
    """The valued option a row takes as a parameter of its own, as the
    registry gives it ({"name": "ecc", "parameter": ...}), or None."""
    taken = [o for o in valued if o["name"] in row.get("valued", []) and o["parameter"]]
    if len(taken) > 1:
        raise SystemExit("%s: two valued options with a Calc parameter: %s"
                         % (row["name"], ", ".join(o["name"] for o in taken)))
    return taken[0] if taken else None


def parameter_argument(option):
    """The argument of a valued option's own parameter: its values, the
    German ones too, and the option words that sheets gave it before."""
    values = option["values"] or []
    german = [w for w in option["german_values"] if w not in values]
    en = 'Optional: %s: %s' % (quoted_list(values, '"%s"', "or"), option["help"])
    de = "Optional: %s" % option["german_help"]
    if german:
        en += "; in German also %s" % quoted_list(german, '"%s"', "or")
    if [w for w in german if w not in option["german_help"]]:
        de += "; auch %s" % quoted_list(german, "\u201e%s\u201c", "oder")
    en += "; or option words as under options"
    de += "; oder Optionsw\u00f6rter wie bei Optionen"
    # UNO's identifiers take no "_": errorCorrection in the interface
    first, *rest = option["parameter"].split("_")
    idl_name = first + "".join(w.capitalize() for w in rest)
    return (idl_name, option["parameter"], option["german_parameter"], en, de)


def row_function(row, valued):
    """The function of a row that no function of FUNCTIONS reaches."""
    name = "BARFONT_" + row["name"].upper()
    face = row["faces"]["full"]
    own = parameter_option(row, valued)
    # the valued options as the library's words: "ecc=..."
    options = row["options"] + ["%s=..." % v for v in row.get("valued", [])
                                if own is None or v != own["name"]]
    arguments = field_arguments(row["fields"]) if row.get("fields") else [TEXT]
    if own is not None:
        arguments.append(parameter_argument(own))
    arguments += [(
        "options", "options", "Optionen",
        "Optional: %s, separated by spaces" % quoted_list(options, '"%s"', "or"),
        "Optional: %s, durch Leerzeichen getrennt"
        % quoted_list(options, "\u201e%s\u201c", "oder"))]
    return (name, name,
            '%s: the string for the font "%s"' % (row["help"], face),
            "%s: die Zeichenkette f\u00fcr die Schrift \u201e%s\u201c. %s"
            % (row["display_name"], face, row["german_help"]),
            arguments)


def own_rows(rows):
    """The rows that no function of FUNCTIONS reaches."""
    reached_rows = {name for names in reached().values() for name in names}
    return [r for r in rows if r["name"] not in reached_rows]


def functions(rows, valued):
    """FUNCTIONS, then the rows' own: (name, German name, English, German,
    arguments). `valued` is the registry's list of valued options."""
    return FUNCTIONS + [row_function(r, valued) for r in own_rows(rows)]


def table(option_words, rows, valued):
    """What barfont_calc.py reads of the rows' own functions: each one's
    row and its fields' names, each row's valued option with a parameter of
    its own (its name, values, German values and German parameter name,
    for the refusal), and the library's option words."""
    out = {"functions": {}, "parameters": {}, "option_words": option_words}
    for row in own_rows(rows):
        out["functions"]["BARFONT_" + row["name"].upper()] = {
            "symbology": row["name"], "fields": row.get("fields", [])}
    for row in rows:
        own = parameter_option(row, valued)
        if own is not None:
            out["parameters"][row["name"]] = {
                "option": own["name"], "parameter": own["german_parameter"],
                "values": own["values"], "german_values": own["german_values"]}
    return out


def localized(name, english, german):
    return (f'<prop oor:name="{name}">'
            f'<value xml:lang="en-US">{escape(english)}</value>'
            f'<value xml:lang="de">{escape(german)}</value></prop>')


def xcu(symbology, all_functions):
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<oor:component-data xmlns:oor="http://openoffice.org/2001/registry"'
           ' xmlns:xs="http://www.w3.org/2001/XMLSchema"'
           ' oor:name="CalcAddIns" oor:package="org.openoffice.Office">',
           '<node oor:name="AddInInfo">',
           f'<node oor:name="{IMPLEMENTATION}" oor:op="replace">',
           '<node oor:name="AddInFunctions">']
    for name, german, en, de, arguments in all_functions:
        out.append(f'<node oor:name="{name}" oor:op="replace">')
        out.append(localized("DisplayName", name, german))
        out.append(localized("Description", en, de))
        out.append('<prop oor:name="Category"><value>Add-In</value></prop>')
        out.append('<prop oor:name="CompatibilityName">'
                   f'<value xml:lang="en-US">{name}</value></prop>')
        out.append('<node oor:name="Parameters">')
        for argument in arguments:
            idl, arg_en, arg_de, desc_en, desc_de = (
                symbology if argument == "SYMBOLOGY" else argument)
            out.append(f'<node oor:name="{idl}" oor:op="replace">')
            out.append(localized("DisplayName", arg_en, arg_de))
            out.append(localized("Description", desc_en, desc_de))
            out.append('</node>')
        out.append('</node></node>')
    out.append('</node></node></node></oor:component-data>')
    return "\n".join(out) + "\n"


def idl(template, rows, valued):
    """barfont.idl with the rows' own functions after IDL_MARK."""
    # the first argument required, the others optional
    lines = ["  Results %s(%s);" % (f[0], ", ".join(
        ("[in] Cell %s" if i == 0 else "[in] any %s") % a[0] for i, a in enumerate(f[4])))
             for f in functions(rows, valued)[len(FUNCTIONS):]]
    head, mark, rest = template.partition(IDL_MARK + "\n")
    if not mark:
        raise SystemExit("barfont.idl: no line %r" % IDL_MARK)
    return head + mark + "".join(line + "\n" for line in lines) + rest


def main(registry, xcu_out, idl_in, idl_out, table_out):
    with open(registry, encoding="utf-8") as f:
        data = json.load(f)
    rows, valued = data["symbologies"], data["valued"]
    argument = symbology_argument([r["name"] for r in rows])
    with open(xcu_out, "w", encoding="utf-8") as f:
        f.write(xcu(argument, functions(rows, valued)))
    with open(idl_in, encoding="utf-8") as f:
        template = f.read()
    with open(idl_out, "w", encoding="utf-8") as f:
        f.write(idl(template, rows, valued))
    with open(table_out, "w", encoding="utf-8") as f:
        json.dump(table(data["options"], rows, valued), f, ensure_ascii=False, indent=1,
                  sort_keys=True)
        f.write("\n")


if __name__ == "__main__":
    main(*sys.argv[1:6])
