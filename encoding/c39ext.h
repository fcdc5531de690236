// Code 39 beyond the window: the modulo-43 check character, and full ASCII
// (a symbology of its own), which writes each of the 128 ASCII characters as one or
// two Code 39 characters, in the same Code 39 face.
#pragma once

#include <string_view>

#include "encoding/options.h"
#include "encoding/outcome.h"

// Code 39 as Encode39 has it; with CheckDigit the check character appended
// before the stop, and to the readable line.
void Encode39Check(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out);

// Full ASCII: an entry of up to 18 characters 0-127; with CheckDigit the
// modulo-43 check character of the encoded characters before the stop.
void Encode39Ext(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out);

// The Code 39 characters of an ASCII character (0-127) in full ASCII: one,
// or a shift ($ % / +) and a letter.
std::string_view FullAscii39(unsigned char c);

// The modulo-43 check character of Code 39 characters (ISO/IEC 16388,
// annex on the check character): the sum of their values, 0-9 for the
// digits, 10-35 for A-Z, then - . space $ / + % as 36-42, mod 43.
char Code39CheckChar(std::string_view symbolChars);
