# barfont's cell functions for LibreOffice Calc. Each formula hands its
# entry to libbarfont and returns the string for the barcode font; input
# that gives no barcode raises IllegalArgumentException, which Calc shows as
# its error value for an invalid argument (Err:502), and BARFONT_MESSAGE
# says why. Over a range, in an array formula, each cell gives its own
# result, a refused one the same error value, as Calc's own functions do.
import ctypes
import json
import os
import struct

import unohelper
from barfont.calc import XFunctions
from com.sun.star.lang import IllegalArgumentException, XServiceInfo

# Calc creates the front (surrogate_front.cpp), barfont.calc.Functions,
# which hands every call on to this implementation.
IMPLEMENTATION = "barfont.calc.PythonFunctions"
SERVICES = ()
# The front sends a lone surrogate U+D800 + n, which the bridge to Python
# would lose, as U+10F800 + n.
SURROGATE_CARRIER = 0x10F800
CARRIED_SURROGATES = {SURROGATE_CARRIER + n: 0xD800 + n for n in range(0x800)}

# Option bits and result kinds of barfont.h.
KIND_BARCODE = 0

# The functions of their own symbologies, with the names of the rows they
# reach in libbarfont (BARFONT_CODE128 by its variants A, B, C, EAN128 and
# AUTO); the others take any name the library lists
# (barfont_symbology_name). make_xcu.py reads this table as it stands: a
# row that none of them reaches gets a function of its own, BARFONT_<NAME>,
# which __getattr__ below answers.
REACHED = {
    "BARFONT_CODE39": ("code39", "code39ext"),
    "BARFONT_ITF": ("2of5",),
    "BARFONT_CODE128": ("code128a", "code128b", "code128c", "ean128", "code128"),
    "BARFONT_EAN": ("ean",),
    "BARFONT_UPCA": ("upca",),
    "BARFONT_GS1": ("ean128",),
    "BARFONT_UPCE": ("upce",),
    "BARFONT_ISBN": ("isbn",),
    "BARFONT_CODABAR": ("codabar",),
}
CODE39, CODE39_FULL_ASCII = REACHED["BARFONT_CODE39"]
(ITF,), (EAN,), (UPCA,) = REACHED["BARFONT_ITF"], REACHED["BARFONT_EAN"], REACHED["BARFONT_UPCA"]
(GS1,), (UPCE,), (ISBN,) = REACHED["BARFONT_GS1"], REACHED["BARFONT_UPCE"], REACHED["BARFONT_ISBN"]
(CODABAR,) = REACHED["BARFONT_CODABAR"]
VARIANTS = dict(zip(("A", "B", "C", "EAN128", "AUTO"), REACHED["BARFONT_CODE128"]))


def _read_table():
    """functions.json, which make_xcu.py writes from the registry beside
    the interface: the rows' own functions ("functions": name to its row
    and its fields' German names), the valued option each row takes as a
    parameter of its own ("parameters": row to the option's name, values,
    German values and the parameter's German name), and the library's
    option words."""
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "functions.json"), encoding="utf-8") as f:
        return json.load(f)


TABLE = _read_table()

# The add-in's own messages; those about an entry come from the library.
NUMBER_MESSAGE = (
    "Bitte die Daten als Text angeben, zum Beispiel mit "
    'TEXT(A2;"0000000000000"): eine Zahl verliert ihre f\u00fchrenden Nullen, '
    "und eine leere Zelle z\u00e4hlt als Zahl 0")
MISSING_MESSAGE = "Bitte die Daten angeben"
# A field given as a number, or the first one empty; the field's name first.
FIELD_NUMBER_MESSAGE = (
    "{}: bitte als Text angeben, f\u00fcr einen Betrag etwa mit TEXT(C2;\"0,00\"): eine "
    "Zahl verliert ihre f\u00fchrenden Nullen, und eine leere Zelle z\u00e4hlt als Zahl 0")
FLAG_MESSAGE = "Pr\u00fcfziffer: bitte WAHR oder FALSCH angeben"
# Followed by the library's names, the last one after "oder".
SYMBOLOGY_MESSAGE = "Die Symbologie bitte als Text angeben: {}"
# Names the variants, not what was typed, which may be a whole paragraph.
VARIANT_MESSAGE = "Unbekannte Variante: bitte A, B, C, EAN128 oder AUTO"
CODE39_MESSAGE = (
    "Unbekannte Option f\u00fcr Code 39: bitte \u201echeck-digit\u201c, "
    "\u201efull-ascii\u201c oder \u201edemo\u201c")
OPTIONS_TEXT_MESSAGE = "Die Optionen bitte als Text angeben, etwa \u201edemo post\u201c"
# A valued option's own parameter: its German name, then its values.
PARAMETER_MESSAGE = "{}: bitte {}, nicht \u201e{}\u201c"
PARAMETER_TEXT_MESSAGE = "{}: bitte {} als Text angeben"
# A quoted entry: at most so many characters, then an ellipsis; control
# characters as their pictures, as the library quotes.
QUOTED_CHARACTERS = 24
LIBRARY_MESSAGE = "libbarfont ist nicht zu finden: {}"


class Refused(Exception):
    """An argument that gives no barcode; the text says why."""


def _error_value(code):
    # Calc's error values inside an array are quiet NaNs that carry the
    # error's number in the low 32 bits of the fraction.
    return struct.unpack("<d", struct.pack("<Q", 0x7FF8000000000000 | code))[0]


ERR_ILLEGAL_ARGUMENT = _error_value(502)  # Err:502, as a refused single cell gives
ERR_NOT_AVAILABLE = _error_value(32767)  # #N/A: past the end of a shorter range


def _in_words(words):
    """"A, B oder C"."""
    return words[0] if len(words) == 1 else ", ".join(words[:-1]) + " oder " + words[-1]


def _library_paths():
    # The copy inside the extension first, then the system's.
    here = os.path.dirname(os.path.abspath(__file__))
    return (os.path.join(here, "libbarfont.so.1"), "libbarfont.so.1")


def _load():
    errors = []
    for path in _library_paths():
        try:
            lib = ctypes.CDLL(path)
            break
        except OSError as e:
            errors.append(str(e))
    else:
        raise Refused(LIBRARY_MESSAGE.format("; ".join(errors)))
    p, size = ctypes.c_void_p, ctypes.POINTER(ctypes.c_size_t)
    # The names and option texts go with their lengths, so that a NUL in a
    # cell is refused by the library instead of ending the name.
    text, length = ctypes.c_char_p, ctypes.c_size_t
    lib.barfont_encode_n.restype = p
    lib.barfont_encode_n.argtypes = (text, length, text, length, text, length)
    lib.barfont_result_free.argtypes = (p,)
    lib.barfont_result_kind.argtypes = (p,)
    for name in ("bar_text", "readable"):
        f = getattr(lib, "barfont_result_" + name)
        f.restype, f.argtypes = p, (p, size)
    lib.barfont_result_message.restype = ctypes.c_char_p
    lib.barfont_result_message.argtypes = (p,)
    lib.barfont_face_n.restype = ctypes.c_char_p
    lib.barfont_face_n.argtypes = (text, length, text, length)
    lib.barfont_symbology_name.restype = ctypes.c_char_p
    lib.barfont_symbology_name.argtypes = (length,)
    return lib


class Library:
    """libbarfont through ctypes, loaded on the first call."""

    def __init__(self):
        self._lib = None

    def lib(self):
        if self._lib is None:
            self._lib = _load()
        return self._lib

    def names(self):
        """The symbologies' names, in the library's order."""
        lib, names = self.lib(), []
        while (name := lib.barfont_symbology_name(len(names))) is not None:
            names.append(name.decode("utf-8"))
        return names

    def symbology_message(self):
        return SYMBOLOGY_MESSAGE.format(_in_words(self.names()))

    def encode(self, symbology, options, entry):
        """(barcode string, readable text), or Refused with the reason;
        `options` is the library's option text ("demo post")."""
        lib = self.lib()
        data = _utf8(entry)
        r = lib.barfont_encode_n(*_counted(symbology), *_counted(options), data, len(data))
        if not r:
            raise MemoryError()
        try:
            if lib.barfont_result_kind(r) != KIND_BARCODE:
                raise Refused(lib.barfont_result_message(r).decode("utf-8"))
            return self._text(lib.barfont_result_bar_text, r), self._text(
                lib.barfont_result_readable, r)
        finally:
            lib.barfont_result_free(r)

    def face(self, symbology, options):
        face = self.lib().barfont_face_n(*_counted(symbology), *_counted(options))
        if face is None:
            # An encoding with the same arguments says why.
            self.encode(symbology, options, "")
            raise Refused(self.symbology_message())
        return face.decode("utf-8")

    @staticmethod
    def _text(accessor, r):
        n = ctypes.c_size_t()
        data = accessor(r, ctypes.byref(n))
        return ctypes.string_at(data, n.value).decode("utf-8")


def _utf8(text):
    # A lone surrogate passes as the bytes it would be, which the library
    # refuses by name; the front's carriers become the surrogates again.
    if any(ord(c) >= SURROGATE_CARRIER for c in text):
        text = text.translate(CARRIED_SURROGATES)
    return text.encode("utf-8", "surrogatepass")


def _counted(text):
    data = _utf8(text)
    return data, len(data)


def _grid(value):
    """An argument as rows of cells: a range as Calc passes it, a single
    value as one cell."""
    if isinstance(value, tuple) and value and all(isinstance(row, tuple) and row
                                                  for row in value):
        return value
    return ((value,),)


def _cell(grid, row, col):
    """The cell of `grid` for the result at (row, col): a single row or
    column stands for every row or column, as in Calc's own array formulas;
    past the end of a shorter range there is none."""
    r = 0 if len(grid) == 1 else row
    c = 0 if len(grid[0]) == 1 else col
    if r >= len(grid) or c >= len(grid[r]):
        raise IndexError
    return grid[r][c]


def _entry(value):
    if value is None:
        raise Refused(MISSING_MESSAGE)
    if not isinstance(value, str):
        raise Refused(NUMBER_MESSAGE)
    return value


def _fields(names, first, others):
    """The entry of a row of several fields (`names`, German): the fields
    joined by tabs, those left out empty (the library drops empty ones at
    the end). An empty cell reaches an add-in as the number 0, so a field
    after the first that is 0 counts as empty; any other number is
    refused naming its field, since a number has lost its leading zeros
    (a PZN or a reference would change)."""
    if not names:
        return _entry(first)
    parts = []
    for i, value in enumerate((first,) + tuple(others)):
        if i > 0 and (value is None or value == "" or (
                isinstance(value, float) and value == 0)):
            parts.append("")
        elif isinstance(value, str):
            parts.append(value)
        else:
            raise Refused(FIELD_NUMBER_MESSAGE.format(names[i]))
    while len(parts) > 1 and parts[-1] == "":
        parts.pop()
    return "\t".join(parts)


def _flag(value):
    """An optional TRUE/FALSE argument: left out, empty, or a number."""
    if value is None or value == "":
        return False
    if isinstance(value, (bool, int, float)):
        return bool(value)
    raise Refused(FLAG_MESSAGE)


def _options(value):
    """The option text as the library reads it: "demo post"."""
    if value is None:
        return ""
    if not isinstance(value, str):
        raise Refused(OPTIONS_TEXT_MESSAGE)
    return value


def _quoted(text):
    """What a message quotes of `text`: control characters as their
    pictures (U+2400 + code, U+2421 for DEL), at most QUOTED_CHARACTERS."""
    shown = "".join(chr(0x2400 + ord(c)) if ord(c) < 0x20 else "\u2421" if c == "\x7f" else c
                    for c in text[:QUOTED_CHARACTERS])
    return shown + ("\u2026" if len(text) > QUOTED_CHARACTERS else "")


def _parameter_word(parameter, word):
    """A value of the option, in English or German and in any case, as the
    library writes it; None for another word."""
    values, german = parameter["values"], parameter["german_values"] or parameter["values"]
    for value, german_value in zip(values, german):
        if word.lower() in (value.lower(), german_value.lower()):
            return value
    return None


def _option_text(symbology, value, named=None):
    """The options of `symbology` as the library reads them ("demo
    ecc=H"), from a cell's text. For a row with a valued option of its own
    parameter (functions.json), a value of it given bare ("H", "rechteckig")
    is that option, and another word that is neither an option word nor
    "name=value" is refused naming the parameter. `named` is that
    parameter's German name where the text is its argument, for a number
    given there."""
    parameter = TABLE["parameters"].get(symbology)
    if parameter is None:
        return _options(value)
    values = _in_words(parameter["values"] + [
        w for w in parameter["german_values"] if w not in parameter["values"]])
    if value is None:
        return ""
    if not isinstance(value, str):
        if named:
            raise Refused(PARAMETER_TEXT_MESSAGE.format(named, values))
        raise Refused(OPTIONS_TEXT_MESSAGE)
    words = []
    for word in value.split():
        bare = _parameter_word(parameter, word)
        if bare is not None:
            words.append(parameter["option"] + "=" + bare)
        elif "=" in word or word.lstrip("-").lower() in TABLE["option_words"]:
            words.append(word)
        else:
            raise Refused(PARAMETER_MESSAGE.format(parameter["parameter"], values, _quoted(word)))
    return " ".join(words)


def _symbology(library, value):
    if not isinstance(value, str):
        raise Refused(library.symbology_message())
    return value.strip().lower()


def _code39(value):
    """BARFONT_CODE39's options: "full-ascii" chooses code39ext, the others
    ("check-digit", "demo") go to the library as they are."""
    words = _options(value).lower().split()
    if any(w not in ("check-digit", "full-ascii", "demo") for w in words):
        raise Refused(CODE39_MESSAGE)
    symbology = CODE39_FULL_ASCII if "full-ascii" in words else CODE39
    return symbology, " ".join(w for w in words if w != "full-ascii")


def _variant(value):
    if value is None or value == "":
        return VARIANTS["B"]
    if isinstance(value, str) and value.strip().upper() in VARIANTS:
        return VARIANTS[value.strip().upper()]
    raise Refused(VARIANT_MESSAGE)


class Functions(unohelper.Base, XFunctions, XServiceInfo):
    def __init__(self, ctx):
        self.ctx = ctx
        self.library = Library()

    # Every function: compute(*cells) for each cell of its arguments. One
    # cell gives one result, or raises the error value with its reason;
    # ranges give an array of results, as many as the longest range has,
    # with a refused cell's error value in its place.
    def _call(self, position, compute, *args):
        grids = [_grid(a) for a in args]
        rows = max(len(g) for g in grids)
        cols = max(len(row) for g in grids for row in g)
        if rows == cols == 1:
            try:
                return ((compute(*(g[0][0] for g in grids)),),)
            except Refused as e:
                raise IllegalArgumentException(str(e), self, position)
        results = []
        for row in range(rows):
            line = []
            for col in range(cols):
                try:
                    line.append(compute(*(_cell(g, row, col) for g in grids)))
                except IndexError:
                    line.append(ERR_NOT_AVAILABLE)
                except Refused:
                    line.append(ERR_ILLEGAL_ARGUMENT)
            results.append(tuple(line))
        return tuple(results)

    def _bar(self, symbology, options, entry):
        return self.library.encode(symbology, options, _entry(entry))[0]

    def BARFONT_CODE39(self, text, options):
        return self._call(1, lambda t, o: self._bar(*_code39(o), t), text, options)

    def BARFONT_ITF(self, text, checkDigit):
        return self._call(1, lambda t, c: self._bar(
            ITF, "check-digit" if _flag(c) else "", t), text, checkDigit)

    def BARFONT_CODE128(self, text, variant):
        return self._call(1, lambda t, v: self._bar(_variant(v), "", t), text, variant)

    def BARFONT_EAN(self, digits):
        return self._call(1, lambda t: self._bar(EAN, "", t), digits)

    # UPC-A alone: 12 digits are a UPC-A with its check digit, where
    # BARFONT_EAN takes them for the first twelve of an EAN-13.
    def BARFONT_UPCA(self, digits):
        return self._call(1, lambda t: self._bar(UPCA, "", t), digits)

    # GS1-128 is Code 128 EAN128; there an entry in brackets is an element
    # string, and one without is the data as it follows FNC1.
    def BARFONT_GS1(self, text):
        return self._call(1, lambda t: self._bar(GS1, "", t), text)

    def BARFONT_UPCE(self, digits):
        return self._call(1, lambda t: self._bar(UPCE, "", t), digits)

    def BARFONT_ISBN(self, number):
        return self._call(1, lambda t: self._bar(ISBN, "", t), number)

    def BARFONT_CODABAR(self, text):
        return self._call(1, lambda t: self._bar(CODABAR, "", t), text)

    # BARFONT_<NAME>(text; options): the function of a row that none of the
    # above reaches, which make_xcu.py adds to the interface and to
    # functions.json: the entry or the row's fields, the parameter of its
    # valued option where it has one (BARFONT_QR(Text; Fehlerkorrektur;
    # Optionen)), the options. That parameter takes option words too, as
    # the options argument did before it came: BARFONT_QR(A2; "ecc=H").
    def __getattr__(self, name):
        own = TABLE["functions"].get(name)
        if own is None:
            raise AttributeError(name)
        symbology, names = own["symbology"], own["fields"]
        fields = max(len(names), 1)
        parameter = TABLE["parameters"].get(symbology)

        def options(words):
            if parameter is None:
                return _option_text(symbology, words[0])
            return " ".join(w for w in (
                _option_text(symbology, words[0], parameter["parameter"]),
                _option_text(symbology, words[1])) if w)

        def compute(first, *rest):
            return self.library.encode(symbology, options(rest[fields - 1:]),
                                       _fields(names, first, rest[:fields - 1]))[0]
        return lambda *args: self._call(1, compute, *args)

    def BARFONT_TEXT(self, symbology, text, options):
        def text_of(s, t, o):
            s = _symbology(self.library, s)
            return self.library.encode(s, _option_text(s, o), _entry(t))[1]
        return self._call(2, text_of, symbology, text, options)

    def BARFONT_FONT(self, symbology, options):
        def face(s, o):
            s = _symbology(self.library, s)
            return self.library.face(s, _option_text(s, o))
        return self._call(1, face, symbology, options)

    def BARFONT_MESSAGE(self, symbology, text, options):
        def message(s, t, o):
            try:
                s = _symbology(self.library, s)
                self.library.encode(s, _option_text(s, o), _entry(t))
                return ""
            except Refused as e:
                return str(e)
        return self._call(2, message, symbology, text, options)

    # XServiceInfo
    def getImplementationName(self):
        return IMPLEMENTATION

    def supportsService(self, name):
        return name in SERVICES

    def getSupportedServiceNames(self):
        return SERVICES


g_ImplementationHelper = unohelper.ImplementationHelper()
g_ImplementationHelper.addImplementation(Functions, IMPLEMENTATION, SERVICES)
