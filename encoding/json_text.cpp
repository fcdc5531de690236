#include "encoding/json_text.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "encoding/cp1252.h"

namespace {

// A text of at most seven bytes packed into a word that is stored as it
// is: the bytes from the lowest up, their number in the highest byte.
static_assert(std::endian::native == std::endian::little);
constexpr std::uint64_t Packed(std::string_view text) {
  std::uint64_t word = std::uint64_t{text.size()} << 56;
  for (std::size_t i = 0; i < text.size(); ++i)
    word |= std::uint64_t{static_cast<unsigned char>(text[i])} << (8 * i);
  return word;
}

// How each code stands in a JSON string, in UTF-8: the quote, the
// backslash and the controls escaped, every other code its character's
// UTF-8 form (in UTF-8 text the byte itself). In a barcode string (`bar`)
// a code that leaves barfont as another character than its own
// (BarCodeToUnicode) is escaped as that character (so the space too). The
// rest of ASCII from the space up stands for itself.
std::array<std::uint64_t, 256> StringForms(TJsonStringKind kind) {
  const bool bar = kind == jtBar;
  static constexpr char kHex[] = "0123456789abcdef";
  std::array<std::uint64_t, 256> forms{};
  for (int c = 0; c < 256; ++c) {
    const auto code = static_cast<unsigned char>(c);
    std::string text;
    if (bar && BarCodeToUnicode(code) != Cp1252ToUnicode(code)) {
      const char32_t u = BarCodeToUnicode(code);
      text = R"(\u)";
      for (int shift = 12; shift >= 0; shift -= 4) text += kHex[u >> shift & 0xF];
      forms[code] = Packed(text);
      continue;
    }
    switch (c) {
      case '"':
        text = R"(\")";
        break;
      case '\\':
        text = R"(\\)";
        break;
      case '\b':
        text = R"(\b)";
        break;
      case '\f':
        text = R"(\f)";
        break;
      case '\n':
        text = R"(\n)";
        break;
      case '\r':
        text = R"(\r)";
        break;
      case '\t':
        text = R"(\t)";
        break;
      default:
        if (c < 0x20) {
          text = R"(\u00)";
          text += kHex[c >> 4];
          text += kHex[c & 0xF];
        } else {
          const auto ch = static_cast<char>(c);
          if (kind == jtUtf8)
            text = ch;
          else
            Cp1252ToUtf8(std::string_view(&ch, 1), text);
        }
    }
    forms[code] = Packed(text);
  }
  return forms;
}
const std::array<std::array<std::uint64_t, 256>, 3> kStringForms = {
    StringForms(jtCp1252), StringForms(jtBar), StringForms(jtUtf8)};

// Whether the eight bytes at p stand in a JSON string as they are: ASCII
// from `lowest` up (the space, or for a barcode string the code after it),
// no quote, no backslash. A byte below n, where n is at most 0x80, borrows
// into its top bit in (w - n * kOnes) & ~w.
bool PlainAscii8(const char* p, unsigned lowest) {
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
char* PutPacked(char* at, std::uint64_t packed) {
  std::memcpy(at, &packed, 8);
  return at + (packed >> 56);
}

}  // namespace

char* PutJsonString(char* at, std::string_view text, TJsonStringKind kind) {
  // Eight bytes go at once while they need no escape and are ASCII (from
  // the space up, in a barcode string from the code after it).
  const std::array<std::uint64_t, 256>& forms = kStringForms[kind];
  const unsigned lowest = kind == jtBar ? ' ' + 1 : ' ';
  *at++ = '"';
  std::size_t i = 0;
  for (; i + 8 <= text.size() && PlainAscii8(text.data() + i, lowest); i += 8) {
    std::memcpy(at, text.data() + i, 8);
    at += 8;
  }
  for (; i < text.size(); ++i) at = PutPacked(at, forms[static_cast<unsigned char>(text[i])]);
  *at++ = '"';
  return at;
}

char* PutJsonCodes(char* at, std::string_view text) {
  *at++ = '[';
  for (char ch : text) at = PutPacked(at, kCodeText[static_cast<unsigned char>(ch)]);
  if (!text.empty()) --at;  // the last comma
  *at++ = ']';
  return at;
}

namespace {

std::string Quoted(std::string_view text, TJsonStringKind kind) {
  std::string out(JsonStringRoom(text.size()), '\0');
  out.resize(static_cast<std::size_t>(PutJsonString(out.data(), text, kind) - out.data()));
  return out;
}

}  // namespace

std::string JsonString(std::string_view cp1252) { return Quoted(cp1252, jtCp1252); }
std::string JsonUtf8String(std::string_view utf8) { return Quoted(utf8, jtUtf8); }
