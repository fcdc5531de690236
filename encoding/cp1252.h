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

// Whether `text` is ASCII, which reads the same in Windows-1252 and in
// UTF-8, so that it needs no conversion.
bool IsAscii(std::string_view text);

// Appends the UTF-8 form of the Windows-1252 bytes `in` to `out`.
void Cp1252ToUtf8(std::string_view in, std::string& out);

// A barcode string handed to another program as Unicode text. Text engines
// (LibreOffice, Pango, HarfBuzz, browsers) hide U+00AD, the soft hyphen,
// unless a line breaks there, which would drop code 173, Code 128 value
// 102, from the symbol; HTML with its default white space folds a run of
// spaces into one and drops them at a line's ends, and a space is Code 128
// value 0, which leaves the check sum as it was, so that the shorter symbol
// still reads, as other data; a CSV import takes code 34, the quote that
// starts and stops the EAN and 2 of 5 strings, for a field's delimiter.
// These three codes leave as their twins U+F000 + code, which the fonts
// draw alike and no engine treats as anything but a letter: 32 as U+F020,
// 34 as U+F022, 173 as U+F0AD. Every other code is its Windows-1252
// character (160 stays U+00A0, which no engine folds). Inside barfont, in
// the display and for the readable line, Cp1252ToUnicode holds.
//
// Markup (the HTML copy) holds code 34 as the quote: it delimits nothing
// there, and Writer's HTML import sets a private-use character that opens
// a paragraph in another face than the paragraph's.
enum TBarTextTarget : unsigned char { btPlainText, btMarkup };
char32_t BarCodeToUnicode(unsigned char c, TBarTextTarget target = btPlainText);

// Appends the UTF-8 form of the barcode string `in`, as BarCodeToUnicode
// has it for plain text, to `out`.
void BarTextToUtf8(std::string_view in, std::string& out);

// Whether the barcode string `in` is its own UTF-8 form (ASCII without a
// space or a quote), so that it needs no conversion.
bool BarTextIsUtf8(std::string_view in);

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
