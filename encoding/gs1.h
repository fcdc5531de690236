// GS1 element strings typed in bracket form, "(01)09501101530003(10)AB-123":
// each AI in brackets, its data after it, as GS1 prints them under a symbol.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "encoding/gs1_ai.h"

struct TGs1Data {
  bool Ok = false;
  // The AIs and their data as the symbol carries them, kFnc1Data after
  // every field that needs a separator; without the leading FNC1.
  std::string Data;
  std::string Message;  // why the entry is refused, when !Ok
};

// Checks every field against the AI table (its length, characters, check
// digit and date) and the GS1 limit of 48 characters; the first fault found
// is the message.
void ParseGs1(std::string_view entry, TGs1Data& out);
// The same for a symbol with its own limit, `maxData` bytes of Data (the 2D
// symbols, which refuse what they cannot hold themselves: SIZE_MAX).
void ParseGs1(std::string_view entry, TGs1Data& out, std::size_t maxData);
// The same for element strings typed as Unicode (UTF-8) for a
// two-dimensional symbol: a character beyond ASCII is refused by its place
// (GS1's characters are ASCII, and the parser's messages quote
// Windows-1252), with no limit of GS1-128's.
void ParseGs1Utf8(std::string_view utf8, TGs1Data& out);

// YYMMDD (six digits): month 01-12, day up to the month's length; day 00,
// the month's last day, where `dayZero`.
bool Gs1ValidDate(std::string_view yymmdd, bool dayZero);

// Whether `c` is in that character set of GS1 (CSET 82, 39 or 64, or a digit).
bool InGs1Set(unsigned char c, TGs1Part::Set set);
