// Pieces of JSON text (RFC 8259) written into room made for them: strings
// of Windows-1252 text, of barcode strings and of UTF-8 text, and arrays
// of a text's codes. The batch command's objects and the web module's list
// of rows are made of them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What a JSON string is made of: Windows-1252 text, a barcode string, or
// text that is UTF-8 already. In each the quote, the backslash and the
// controls U+0000-U+001F are escaped and every other character stands as
// it is, in UTF-8; in a barcode string also each code that leaves barfont
// as another character than its own (BarCodeToUnicode), as that character.
enum TJsonStringKind : unsigned char { jtCp1252, jtBar, jtUtf8 };

// The room a string of `size` bytes takes at most, its quotes and the
// scratch that writing it needs after it included.
constexpr std::size_t JsonStringRoom(std::size_t size) { return 6 * size + 2 + 8; }

// The string of `text` at `at`; the position after it.
char* PutJsonString(char* at, std::string_view text, TJsonStringKind kind);

// The room an array of the codes of `size` bytes takes at most, scratch
// included.
constexpr std::size_t JsonCodesRoom(std::size_t size) { return 4 * size + 2 + 8; }

// [the decimal codes of `text`, comma-separated] at `at`; the position
// after it.
char* PutJsonCodes(char* at, std::string_view text);

// A JSON string as a text of its own.
std::string JsonString(std::string_view cp1252);
std::string JsonUtf8String(std::string_view utf8);
