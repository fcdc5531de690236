#include "encoding/json_text.h"

#include "encoding/cp1252.h"

namespace json_text {
namespace {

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
}  // namespace

const std::array<std::array<std::uint64_t, 256>, 3> kStringForms = {
    StringForms(jtCp1252), StringForms(jtBar), StringForms(jtUtf8)};

}  // namespace json_text

namespace {

std::string Quoted(std::string_view text, TJsonStringKind kind) {
  std::string out(JsonStringRoom(text.size()), '\0');
  out.resize(static_cast<std::size_t>(PutJsonString(out.data(), text, kind) - out.data()));
  return out;
}

}  // namespace

std::string JsonString(std::string_view cp1252) { return Quoted(cp1252, jtCp1252); }
std::string JsonUtf8String(std::string_view utf8) { return Quoted(utf8, jtUtf8); }
