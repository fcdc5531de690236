// The part of an entry that a message quotes, and how a message shows the
// characters no reader sees. A long entry (a pasted paragraph, a 1 MiB
// line) never comes back whole in a message, in the windows, the batch
// command, the library or Calc; a control character an entry brought in
// never reaches a terminal or a C string as itself.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// At most this many characters of the text, then "…".
inline constexpr std::size_t kQuoteChars = 24;

// Windows-1252 bytes, one character each; "…" is code 0x85. The controls
// stay as they are: ShownMessage shows them when the message leaves.
std::string QuoteCp1252(std::string_view cp1252);

// Appends the character `u` to the UTF-8 text `out` in the form that every
// diagnostic shows it: the C0 controls U+0000-U+001F and DEL as their
// Control Pictures U+2400-U+241F and U+2421 (a NUL as "␀", an ESC as "␛"),
// the C1 controls U+0080-U+009F as "<U+0085>", every other character as
// itself.
void AppendShown(char32_t u, std::string& out);

// UTF-8, cut after a whole character; "…" is U+2026. Each character as
// AppendShown has it; a byte that is not part of a well-formed sequence is
// quoted as U+FFFD, so that the quote is UTF-8 whatever the text was.
std::string QuoteUtf8(std::string_view utf8);

// Appends a message in Windows-1252 to `out` in UTF-8, each character as
// AppendShown has it: the one way out of every message (the library's
// texts, barfont-encode's standard error and its JSON "message"), so that
// all of them read alike, none holds a NUL that ends it early, and no
// control reaches the reader's terminal. The bytes 0x81, 0x8D, 0x8F, 0x90
// and 0x9D are C1 controls there; the other bytes 0x80-0x9F are the code
// page's characters ("…", "€").
void AppendShownMessage(std::string_view cp1252, std::string& out);
