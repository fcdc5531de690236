// The part of an entry that a message quotes: a long entry (a pasted
// paragraph, a 1 MiB line) never comes back whole in a message, in the
// windows, the batch command, the library or Calc.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// At most this many characters of the text, then "…".
inline constexpr std::size_t kQuoteChars = 24;

// Windows-1252 bytes, one character each; "…" is code 0x85.
std::string QuoteCp1252(std::string_view cp1252);

// UTF-8, cut after a whole character; "…" is U+2026. A byte that is not
// part of a well-formed sequence is quoted as U+FFFD, so that the quote is
// UTF-8 whatever the text was.
std::string QuoteUtf8(std::string_view utf8);
