// Deutsche Post's Leitcode and Identcode: Interleaved 2 of 5 of 14 and 12
// digits, the last its check digit, set in the 2 of 5 faces (or the post
// faces) with the readable line grouped as Deutsche Post prints it.
#pragma once

#include <string_view>

#include "encoding/options.h"
#include "encoding/outcome.h"

// The check digit of the digits before it: weights 4 and 9 from the left,
// (10 - sum mod 10) mod 10. `body` is all digits.
int DeutschePostCheckDigit(std::string_view body);

// 13 digits (Leitcode) or 11 (Identcode) get their check digit appended;
// 14 or 12 have theirs checked, a wrong one refused naming the right one.
void EncodeLeitcode(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out);
void EncodeIdentcode(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out);
