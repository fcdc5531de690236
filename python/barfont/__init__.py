"""barfont: the strings that barfont's barcode fonts draw as symbols.

    >>> import barfont
    >>> r = barfont.encode("ean", "400638133393")
    >>> r.face, r.readable
    ('EAN', '4006381333931')

Set ``r.bar_text`` in the face ``r.face`` (at ``r.size`` points or so) in
any program, and it prints as a symbol that scans as the entry. Input that
gives no symbol raises :class:`EncodeError`, whose text is the German
message the barfont windows show.

The module is a thin layer over libbarfont (``libbarfont.so.1``, Debian's
package libbarfont1), called through ctypes: the strings are the library's,
the same as those of ``barfont-encode`` and the Calc functions. It loads
the library named by the environment variable ``BARFONT_LIBRARY`` (a path),
or else the installed ``libbarfont.so.1``. Every function may be called
from any number of threads at once.
"""

from __future__ import annotations

import ctypes
import os
import struct
import threading
from dataclasses import dataclass
from typing import Optional

__all__ = ["EncodeError", "Result", "encode", "encode_fields", "face", "fields", "symbologies",
           "library_version"]
__version__ = "1.2.0"

LIBRARY_ENV = "BARFONT_LIBRARY"
SONAME = "libbarfont.so.1"

# barfont_kind of barfont.h, by the words barfont-encode --json uses.
_KINDS = ("barcode", "message", "blank", "convert-error", "input-error", "usage-error")
_BARCODE = 0


class EncodeError(ValueError):
    """An entry, symbology or option that gives no barcode.

    ``str(error)`` is the reason in German, as the barfont windows say it
    ("Maximal 18 Stellen !!"); ``kind`` tells which refusal it is, in the
    words of ``barfont-encode --json``: "message" (the window's message),
    "blank" (the window would show no symbol), "convert-error" (a character
    that is not a digit), "input-error" (a character the fonts' code page
    lacks) or "usage-error" (unknown symbology, or an option it does not
    take).
    """

    def __init__(self, message: str, kind: str, symbology: str, entry: Optional[str]) -> None:
        super().__init__(message)
        self.message = message
        self.kind = kind
        self.symbology = symbology
        self.entry = entry

    def __reduce__(self):
        # pickle, as between the processes of a ProcessPoolExecutor, would
        # otherwise call the class with args alone, the message
        return type(self), (self.message, self.kind, self.symbology, self.entry)


@dataclass(frozen=True)
class Result:
    """A barcode: the string for the font and how to set it."""

    bar_text: str
    """The string for the barcode font, in the Unicode form other programs
    draw (code 173 as U+F0AD, which no text engine hides)."""
    face: str
    """The font family to set it in: "EAN", "Code128", "2/5 Interleaved" ..."""
    size: int
    """The point size the symbol is made for."""
    readable: str
    """The readable text for under the symbol: the line the window shows in
    Arial, or for EAN and UPC, whose faces draw their digits themselves,
    the number the symbol carries, check digit included."""
    has_plain_line: bool
    """True when ``readable`` is a line of its own under the symbol, False
    for EAN and UPC."""
    new_entry: Optional[str]
    """The entry the symbol carries where it is not ``text``: ``pad``
    appends "0" to an odd entry, ``check_digit`` the check digit; or
    None."""
    modules: tuple[int, int] = (0, 0)
    """A two-dimensional symbol's modules, rows and columns, without its
    quiet zone ((21, 21) for a QR Code of version 1); (0, 0) for the
    others."""

    @property
    def rows(self) -> tuple[str, ...]:
        """The lines of ``bar_text``: one for a one-dimensional symbol, the
        rows of cells of a two-dimensional one, set one under the other."""
        return tuple(self.bar_text.split("\n"))


# barfont_record of barfont.h: eight ints (the kind, then size,
# has_plain_line, entry_changed, clear_string, lines, matrix_rows,
# matrix_columns), then each text's address and length: bar_text, face,
# readable, message, new_entry.
_RECORD = struct.Struct("@8i" + "PN" * 5)


class _Library:
    """libbarfont through ctypes, loaded on first use."""

    def __init__(self) -> None:
        self._lock = threading.Lock()
        self._lib: Optional[ctypes.CDLL] = None

    def get(self) -> ctypes.CDLL:
        with self._lock:
            if self._lib is None:
                self._lib = self._load()
            return self._lib

    def encode_record(self, *args):
        # Loads the library, then stands aside for its function, which the
        # instance's attribute of the same name now finds first.
        self.encode_record = self.get().barfont_encode_record
        return self.encode_record(*args)

    @staticmethod
    def _load() -> ctypes.CDLL:
        path = os.environ.get(LIBRARY_ENV) or SONAME
        try:
            lib = ctypes.CDLL(path)
        except OSError as e:
            raise OSError(f"libbarfont not found ({e}): install libbarfont1, or name the "
                          f"library in {LIBRARY_ENV}") from None
        if not all(hasattr(lib, f) for f in ("barfont_encode_record", "barfont_symbology_fields")):
            raise OSError(f"{path} is older than libbarfont 1.2.0, which this module needs")
        p, size, text = ctypes.c_void_p, ctypes.c_size_t, ctypes.c_char_p
        lib.barfont_encode_record.restype = size
        lib.barfont_encode_record.argtypes = (text, size, text, size, text, size, p, p, size)
        lib.barfont_face_n.restype = text
        lib.barfont_face_n.argtypes = (text, size, text, size)
        lib.barfont_version.restype = text
        lib.barfont_version.argtypes = ()
        lib.barfont_symbology_name.restype = text
        lib.barfont_symbology_name.argtypes = (size,)
        lib.barfont_symbology_fields.restype = text
        lib.barfont_symbology_fields.argtypes = (text,)
        return lib


_library = _Library()
_object_new = object.__new__


class _Buffer(threading.local):
    """Each thread's memory for barfont_encode_record: the record, then the
    room for the texts, grown when a result needs more."""

    def __init__(self) -> None:
        self.grow(4096)

    def grow(self, room: int) -> None:
        data = bytearray(_RECORD.size + room)
        # The addresses of the record and the texts in `data`; a text's
        # address less the record's is its place in `data`.
        record = ctypes.addressof((ctypes.c_char * len(data)).from_buffer(data))
        self.views = (data, record, record + _RECORD.size, room)


_buffer = _Buffer()


def _utf8(value: str, what: str) -> bytes:
    if not isinstance(value, str):
        raise TypeError(f"{what} must be str, not {type(value).__name__}")
    # A lone surrogate stays as it is, which the library refuses as not
    # UTF-8 with a message naming its place.
    return value.encode("utf-8", "surrogatepass")


def _options(demo: bool, post: bool, check_digit: bool, pad: bool = False,
             valued: Optional[dict] = None) -> bytes:
    words = [w for w, on in (("demo", demo), ("post", post), ("check-digit", check_digit),
                             ("pad", pad)) if on]
    # Valued options as the library's words "name=value": qr_version=5 is
    # "qr-version=5"; the library knows them and refuses the others.
    for name, value in (valued or {}).items():
        words.append(f"{name.replace('_', '-')}={value}")
    return " ".join(words).encode("utf-8", "surrogatepass")


def encode(symbology: str, text: str, *, demo: bool = False, post: bool = False,
           check_digit: bool = False, pad: bool = False, **valued: object) -> Result:
    """The barcode string for ``text`` in ``symbology``.

    ``symbology`` is a name as ``barfont-encode --symbology`` takes it
    (see :func:`symbologies`): "code39", "2of5", "code128a", "code128b",
    "code128c", "code128" (the subsets chosen for the shortest symbol),
    "ean128" (GS1-128; "(01)09501101530003" is a GS1 element string) and
    "ean" (EAN-8, UPC-A or EAN-13 by the number of digits). ``demo``
    chooses the demo faces, ``post`` the post-code faces of "2of5", and
    ``check_digit`` appends the check digit to an odd "2of5" entry. An odd
    entry in "code128c", or in "2of5" without ``check_digit``, is refused
    unless ``pad`` asks for a 0 to be appended, as the windows do; the
    result's ``new_entry`` then says so.

    The two-dimensional symbologies, "qr" and "gs1qr", take any text (the
    GS1 forms element strings in brackets) and give ``bar_text`` as the
    symbol's rows joined by "\\n" (``rows``), to be set in the "Matrix"
    face with single line spacing; their valued options come as keywords,
    as ``barfont-encode`` spells them with "_" for "-":
    ``encode("qr", text, ecc="H", qr_version=5, eci="none")``.

    Raises :class:`EncodeError` where the entry, the symbology or an
    option gives no barcode, and MemoryError when the library runs out of
    memory.
    """
    name = _utf8(symbology, "symbology")
    entry = _utf8(text, "text")
    options = (_options(demo, post, check_digit, pad, valued)
               if demo or post or check_digit or pad or valued else b"")
    while True:
        data, record, texts, room = _buffer.views
        need = _library.encode_record(name, len(name), options, len(options), entry, len(entry),
                                      record, texts, room)
        if need <= room:
            break
        _buffer.grow(need)
    if need == 0:
        raise MemoryError("libbarfont: out of memory")
    (kind, size, has_plain_line, entry_changed, _, _, rows, columns, bar_text, bar_text_length,
     face, face_length, readable, readable_length, message, message_length, new_entry,
     new_entry_length) = _RECORD.unpack_from(data)
    # Each text from its place in `data`: its address less the record's.
    if kind != _BARCODE:
        message -= record
        raise EncodeError(data[message:message + message_length].decode("utf-8"),
                          _KINDS[kind] if 0 <= kind < len(_KINDS) else str(kind), symbology, text)
    bar_text -= record
    face -= record
    readable -= record
    new_entry -= record
    # Result's fields as its __init__ sets them, without the frozen
    # dataclass's call of object.__setattr__ for each: a third of the time
    # encode() takes of its own.
    result = _object_new(Result)
    result.__dict__.update(
        bar_text=data[bar_text:bar_text + bar_text_length].decode("utf-8"),
        face=data[face:face + face_length].decode("utf-8"),
        size=size,
        readable=data[readable:readable + readable_length].decode("utf-8"),
        has_plain_line=has_plain_line != 0,
        new_entry=(data[new_entry:new_entry + new_entry_length].decode("utf-8")
                   if entry_changed else None),
        modules=(rows, columns))
    return result


def fields(symbology: str) -> tuple[str, ...]:
    """The German names of the fields of ``symbology``'s entry, in order:
    ``fields("epcqr")`` is ("Empfänger", "IBAN", "Betrag", ...); () for a
    symbology whose entry is one text.

    Raises :class:`EncodeError` for an unknown symbology.
    """
    found = _library.get().barfont_symbology_fields(_utf8(symbology, "symbology"))
    if found is None:
        encode(symbology, "")  # the library's message for the name
        raise EncodeError("Unbekannte Symbologie", "usage-error", symbology, None)
    return tuple(found.decode("utf-8").split("; ")) if found else ()


def encode_fields(symbology: str, /, *, demo: bool = False, **values: object) -> Result:
    """The barcode of a symbology whose entry is several fields, each by
    its German name (:func:`fields`), the others left empty; keywords that
    name no field are its valued options, as for :func:`encode`::

        encode_fields("epcqr", Empfänger="Red Cross of Belgium",
                      IBAN="BE72000000001616", Betrag="1", BIC="BPOTBEB1")
        encode_fields("gs1dl", Elementstring="(01)09520123456788", ecc="Q")

    A field's value is text; a tab in it, which would move the fields after
    it, raises ValueError.
    """
    names = fields(symbology)
    if not names:
        raise EncodeError(f"{symbology} hat keine Felder", "usage-error", symbology, None)
    parts, valued = [""] * len(names), {}
    for key, value in values.items():
        if key not in names:
            valued[key] = value
            continue
        if not isinstance(value, str):
            raise TypeError(f"{key} must be str, not {type(value).__name__}")
        if "\t" in value:
            raise ValueError(f"{key}: a tab would move the fields after it")
        parts[names.index(key)] = value
    while len(parts) > 1 and parts[-1] == "":
        parts.pop()
    return encode(symbology, "\t".join(parts), demo=demo, **valued)


def face(symbology: str, *, demo: bool = False, post: bool = False,
         check_digit: bool = False) -> str:
    """The font family that ``symbology``'s symbols are set in with these
    options, without an entry: ``face("2of5", post=True)`` is "2/5 POST".

    Raises :class:`EncodeError` for an unknown symbology or an option it
    does not take.
    """
    name = _utf8(symbology, "symbology")
    options = _options(demo, post, check_digit)
    found = _library.get().barfont_face_n(name, len(name), options, len(options))
    if found is None:
        # An encoding with the same arguments says why.
        encode(symbology, "", demo=demo, post=post, check_digit=check_digit)
        raise EncodeError("Unbekannte Option", "usage-error", symbology, None)
    return found.decode("utf-8")


def symbologies() -> tuple[str, ...]:
    """The names :func:`encode` takes, in the order barfont-encode lists
    them."""
    lib = _library.get()
    names = []
    while (name := lib.barfont_symbology_name(len(names))) is not None:
        names.append(name.decode("utf-8"))
    return tuple(names)


def library_version() -> str:
    """The version of the libbarfont in use, "1.2.0"."""
    return _library.get().barfont_version().decode("utf-8")
