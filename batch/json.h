// The batch command's JSON: one object per entry, in UTF-8.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "encoding/json_text.h"  // JsonString, JsonUtf8String
#include "encoding/outcome.h"

void AppendNumber(std::string& out, unsigned long long n);


// JSON objects, one per call, each with "\n" and valid until the next
// call, built in a buffer that grows to the longest and is then reused.
// Strings (RFC 8259) are made of Windows-1252 text: the quote, the
// backslash and the controls U+0000-U+001F are escaped, every other
// character stands as it is, in UTF-8; in `bar_text` also each code that
// leaves barfont as another character than its own (BarCodeToUnicode) is
// escaped as that character. A "message" is the text that standard error
// and the library give (AppendShownMessage).
class TJsonWriter {
 public:
  // The object of an entry and its outcome.
  std::string_view Outcome(std::string_view entry, const TEncodeOutcome& o);

  // The object of an entry of a two-dimensional symbology, whose entry
  // and bar_text are UTF-8: bar_text the whole string with its LFs,
  // "rows" its lines, bar_codes its code points (10 for each LF),
  // "modules" the symbol's rows and columns without the quiet zone.
  std::string_view MatrixOutcome(std::string_view entry, const TEncodeOutcome& o);

  // The object of a line that could not be read as an entry.
  std::string_view InputError(std::string_view message);

 private:
  char* Room(std::size_t size);

  std::unique_ptr<char[]> Buf;
  std::string Matrix;  // MatrixOutcome's object
  std::size_t Capacity = 0;
  std::string Message;  // the outcome's message as it is shown
};
