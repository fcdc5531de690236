// Interleaved 2 of 5: one character per digit pair between start and stop,
// and the modulo-10 check digit that makes an odd entry even.
#pragma once

#include <string>
#include <string_view>

#include "encoding/options.h"
#include "encoding/outcome.h"

TEncodeOutcome Encode2of5(std::string_view entry, bool demo, bool post);
void Encode2of5(std::string_view entry, bool demo, bool post, TEncodeOutcome& out);

struct TCheckDigitResult {
  enum Kind : unsigned char {
    cdNoChange,      // even length (zero included): nothing happens
    cdNewEntry,      // NewEntry is the entry followed by its check digit
    cdConvertError,  // BadChar is not a digit
  };
  Kind What = cdNoChange;
  std::string NewEntry;
  unsigned char BadChar = 0;
};

TCheckDigitResult CheckDigit2of5(std::string_view entry);

// Encode2of5 with the demo and Post options; with CheckDigit, of the entry
// with its check digit when its length is odd, as CheckDigit2of5 gives it,
// NewEntry included, and of the entry itself when even; a non-digit in an
// odd entry is then the conversion error.
void Encode2of5WithCheckDigit(std::string_view entry, const TSymbologyOptions& options,
                              TEncodeOutcome& out);
