// Windows-1252 <-> Unicode, the one place where text changes encoding.
//
// Windows-1252 is Latin-1 except in 0x80-0x9F, where 27 codes hold
// typographic characters. The five codes that the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the
// same value, as Windows' own conversion does, so every byte round-trips.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

char32_t Cp1252ToUnicode(unsigned char c);

// std::nullopt for a code point that Windows-1252 cannot represent.
// U+F020-U+F0FF, the private-use twins of the codes 0x20-0xFF at which
// symbol fonts (ours among them) draw the same glyphs, read as those codes,
// so that a barcode string copied back out of a document converts.
std::optional<unsigned char> UnicodeToCp1252(char32_t u);

// Whether `text` is ASCII, which reads the same in Windows-1252, in UTF-8
// and as a barcode string (BarTextToUtf8), so that it needs no conversion.
bool IsAscii(std::string_view text);

// Appends the UTF-8 form of the Windows-1252 bytes `in` to `out`.
void Cp1252ToUtf8(std::string_view in, std::string& out);

// A barcode string handed to another program as Unicode text. Text engines
// (LibreOffice, Pango, HarfBuzz, browsers) hide U+00AD, the soft hyphen,
// unless a line breaks there, which would drop code 173, Code 128 value
// 102, from the symbol; it leaves as its twin U+F0AD instead. Markup such
// as HTML also folds runs of spaces into one, so there code 32 leaves as
// U+F020. Every other code is its Windows-1252 character. Inside barfont,
// and for the readable line, Cp1252ToUnicode holds.
enum TBarTextTarget : unsigned char { btPlainText, btMarkup };
char32_t BarCodeToUnicode(unsigned char c, TBarTextTarget target = btPlainText);

// Appends the UTF-8 form of the barcode string `in`, as BarCodeToUnicode
// has it for plain text, to `out`.
void BarTextToUtf8(std::string_view in, std::string& out);

struct TUtf8Error {
  enum Kind : unsigned char {
    ueNone,
    ueInvalidUtf8,  // not well-formed UTF-8 at byte `Offset`
    ueNotInCp1252,  // code point `CodePoint` has no Windows-1252 code
  };
  Kind What = ueNone;
  std::size_t Offset = 0;  // where the character starts, 0-based
  char32_t CodePoint = 0;  // for ueNotInCp1252
};

// The length of the well-formed UTF-8 sequence that starts at text[at],
// 1 to 4 bytes, with its code point in `u`; 0 where none starts there.
std::size_t Utf8Sequence(std::string_view text, std::size_t at, char32_t& u);

// Whether `text` is well-formed UTF-8.
bool IsUtf8(std::string_view text);

// Replaces `out` with the Windows-1252 form of the UTF-8 text `in`.
// Nothing is substituted or dropped: on the first character that fails,
// returns its error and `out` is unspecified.
TUtf8Error Utf8ToCp1252(std::string_view in, std::string& out);

// A one-line English description of an error, for diagnostics:
// "invalid UTF-8 at byte 3", "U+20AC... ".
std::string DescribeUtf8Error(const TUtf8Error& e);
