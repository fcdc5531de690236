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
