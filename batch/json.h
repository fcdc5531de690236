// The batch command's JSON: one object per entry, built as Windows-1252
// text that the writer converts to UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "encoding/outcome.h"

void AppendNumber(std::string& out, unsigned long long n);

// The object of an entry and its outcome, "\n" included. Strings are
// escaped as RFC 8259 has it: the quote, the backslash and the controls
// U+0000-U+001F; in `bar_text` also each code that leaves barfont as another
// character than its own (BarCodeToUnicode), as that character.
void AppendJsonOutcome(std::string& out, std::string_view entry, const TEncodeOutcome& o);

// The object of a line that could not be read as an entry, "\n" included.
void AppendJsonInputError(std::string& out, std::string_view message);
