#include "encoding/quote.h"

#include "encoding/cp1252.h"

std::string QuoteCp1252(std::string_view cp1252) {
  if (cp1252.size() <= kQuoteChars) return std::string(cp1252);
  std::string quote(cp1252.substr(0, kQuoteChars));
  quote += '\x85';
  return quote;
}

namespace {

void AppendUtf8(char32_t u, std::string& out) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | u >> 6);
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    out += static_cast<char>(0xE0 | u >> 12);
    out += static_cast<char>(0x80 | (u >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | u >> 18);
    out += static_cast<char>(0x80 | (u >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (u >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

}  // namespace

void AppendShown(char32_t u, std::string& out) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  if (u < 0x20) {
    AppendUtf8(0x2400 + u, out);
  } else if (u == 0x7F) {
    AppendUtf8(0x2421, out);
  } else if (u >= 0x80 && u <= 0x9F) {
    out += "<U+00";
    out += kHex[u >> 4];
    out += kHex[u & 0xF];
    out += '>';
  } else {
    AppendUtf8(u, out);
  }
}

std::string QuoteUtf8(std::string_view utf8) {
  std::string quote;
  std::size_t chars = 0, at = 0;
  while (at < utf8.size()) {
    if (chars == kQuoteChars) {
      quote += "\xE2\x80\xA6";
      break;
    }
    char32_t u;
    const std::size_t n = Utf8Sequence(utf8, at, u);
    if (n == 0) {
      quote += "\xEF\xBF\xBD";
      ++at;
    } else {
      AppendShown(u, quote);
      at += n;
    }
    ++chars;
  }
  return quote;
}

void AppendShownMessage(std::string_view cp1252, std::string& out) {
  // Runs without a control go through the one conversion as they are.
  std::size_t from = 0;
  for (std::size_t i = 0; i < cp1252.size(); ++i) {
    const char32_t u = Cp1252ToUnicode(static_cast<unsigned char>(cp1252[i]));
    if (u >= 0x20 && u != 0x7F && (u < 0x80 || u > 0x9F)) continue;
    Cp1252ToUtf8(cp1252.substr(from, i - from), out);
    AppendShown(u, out);
    from = i + 1;
  }
  Cp1252ToUtf8(cp1252.substr(from), out);
}
