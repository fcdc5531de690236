// The batch command's JSON: one object per entry, built as Windows-1252
// text that the writer converts to UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "encoding/outcome.h"

void AppendNumber(std::string& out, unsigned long long n);

// The object of an entry and its outcome, "\n" included, written at the
// start of `room` (grown as needed, and best reused); the view is valid
// until `room` changes. Strings are escaped as RFC 8259 has it: the quote,
// the backslash and the controls U+0000-U+001F.
std::string_view JsonOutcome(std::string& room, std::string_view entry, const TEncodeOutcome& o);

// The same for a line that could not be read as an entry.
std::string_view JsonInputError(std::string& room, std::string_view message);
