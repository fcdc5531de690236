#include "encoding/quote.h"

#include "encoding/cp1252.h"

std::string QuoteCp1252(std::string_view cp1252) {
  if (cp1252.size() <= kQuoteChars) return std::string(cp1252);
  std::string quote(cp1252.substr(0, kQuoteChars));
  quote += '\x85';
  return quote;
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
      quote.append(utf8, at, n);
      at += n;
    }
    ++chars;
  }
  return quote;
}

void MessageToUtf8(std::string_view cp1252, std::string& out) {
  std::size_t from = 0;
  for (std::size_t i = 0; i <= cp1252.size(); ++i) {
    const unsigned c = i < cp1252.size() ? static_cast<unsigned char>(cp1252[i]) : 0x20u;
    if (i < cp1252.size() && c >= 0x20 && c != 0x7F) continue;
    Cp1252ToUtf8(cp1252.substr(from, i - from), out);
    from = i + 1;
    if (i == cp1252.size()) break;
    const unsigned picture = c == 0x7F ? 0x2421u : 0x2400u + c;  // three UTF-8 bytes
    out += static_cast<char>(0xE0 | picture >> 12);
    out += static_cast<char>(0x80 | (picture >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (picture & 0x3F));
  }
}
