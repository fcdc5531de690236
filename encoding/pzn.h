// The Pharmazentralnummer: PZN8, 7 digits and a check digit, and PZN7 of
// old stock, 6 digits and a check digit; as Code 39 "-" followed by the
// number, in the Code 39 faces, the readable line "PZN - 12345678".
#pragma once

#include <optional>
#include <string_view>

#include "encoding/options.h"
#include "encoding/outcome.h"

// The modulo-11 check digit of a PZN's digits before it: 7 digits weigh 1
// to 7 from the left, 6 digits (PZN7) 2 to 7, so that a PZN7 checks as the
// PZN8 it becomes with a leading 0. A sum that leaves 10 gives no check
// digit: such numbers are never issued (std::nullopt). `body` is digits.
std::optional<int> PznCheckDigit(std::string_view body);

// 6 or 7 digits get their check digit appended (PZN7, PZN8); 8 have theirs
// checked.
void EncodePzn(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out);
