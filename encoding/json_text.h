// Pieces of JSON text (RFC 8259) written into room made for them: strings
// of Windows-1252 text, of barcode strings and of UTF-8 text, and arrays
// of a text's codes. The batch command's objects and the web module's list
// of rows are made of them. Inline: on the batch command's hot path, where
// a call per piece would cost as much as the piece.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

// The room an array of the codes of `size` bytes takes at most, scratch
// included.
constexpr std::size_t JsonCodesRoom(std::size_t size) { return 4 * size + 2 + 8; }

namespace json_text {

// A text of at most seven bytes packed into a word that is stored as it
// is: the bytes from the lowest up, their number in the highest byte.
static_assert(std::endian::native == std::endian::little);
constexpr std::uint64_t Packed(std::string_view text) {
  std::uint64_t word = std::uint64_t{text.size()} << 56;
  for (std::size_t i = 0; i < text.size(); ++i)
    word |= std::uint64_t{static_cast<unsigned char>(text[i])} << (8 * i);
  return word;
}

// How each code of each kind of text stands in a JSON string, packed.
extern const std::array<std::array<std::uint64_t, 256>, 3> kStringForms;

// Whether the eight bytes at p stand in a JSON string as they are: ASCII
// from `lowest` up (the space, or for a barcode string the code after it),
// no quote, no backslash. A byte below n, where n is at most 0x80, borrows
// into its top bit in (w - n * kOnes) & ~w.
inline bool PlainAscii8(const char* p, unsigned lowest) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kTop = kOnes * 0x80;
  std::uint64_t w;
  std::memcpy(&w, p, 8);
  auto below = [](std::uint64_t x, unsigned n) { return (x - kOnes * n) & ~x; };
  const std::uint64_t quote = w ^ kOnes * '"';
  const std::uint64_t backslash = w ^ kOnes * '\\';
  return ((w | below(w, lowest) | below(quote, 1) | below(backslash, 1)) & kTop) == 0;
}

// The decimal form of each code followed by a comma.
constexpr auto kCodeText = [] {
  std::array<std::uint64_t, 256> texts{};
  for (int c = 0; c < 256; ++c) {
    char text[4];
    std::size_t size = 0;
    if (c >= 100) text[size++] = static_cast<char>('0' + c / 100);
    if (c >= 10) text[size++] = static_cast<char>('0' + c / 10 % 10);
    text[size++] = static_cast<char>('0' + c % 10);
    text[size++] = ',';
    texts[static_cast<std::size_t>(c)] = Packed(std::string_view(text, size));
  }
  return texts;
}();

// Stores a packed text at `at`, with scratch up to eight bytes after it,
// and returns the position after the text.
inline char* PutPacked(char* at, std::uint64_t packed) {
  std::memcpy(at, &packed, 8);
  return at + (packed >> 56);
}

}  // namespace json_text

// The string of `text` at `at`; the position after it.
inline char* PutJsonString(char* at, std::string_view text, TJsonStringKind kind) {
  // Eight bytes go at once while they need no escape and are ASCII (from
  // the space up, in a barcode string from the code after it).
  const std::array<std::uint64_t, 256>& forms = json_text::kStringForms[kind];
  const unsigned lowest = kind == jtBar ? ' ' + 1 : ' ';
  *at++ = '"';
  std::size_t i = 0;
  for (; i + 8 <= text.size() && json_text::PlainAscii8(text.data() + i, lowest); i += 8) {
    std::memcpy(at, text.data() + i, 8);
    at += 8;
  }
  for (; i < text.size(); ++i)
    at = json_text::PutPacked(at, forms[static_cast<unsigned char>(text[i])]);
  *at++ = '"';
  return at;
}

// [the decimal codes of `text`, comma-separated] at `at`; the position
// after it.
inline char* PutJsonCodes(char* at, std::string_view text) {
  *at++ = '[';
  for (char ch : text)
    at = json_text::PutPacked(at, json_text::kCodeText[static_cast<unsigned char>(ch)]);
  if (!text.empty()) --at;  // the last comma
  *at++ = ']';
  return at;
}

// A JSON string as a text of its own.
std::string JsonString(std::string_view cp1252);
std::string JsonUtf8String(std::string_view utf8);
