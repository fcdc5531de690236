// UPC-E, the zero-suppressed UPC-A: six digits between the normal guard
// and the UPC-E end guard, their number sets telling the number system (0
// or 1) and the check digit of the UPC-A they stand for.
//
// Entries: 6 digits (number system 0), 7 (number system 0 or 1, then the
// 6), 8 (the same and the check digit, verified), or an 11- or 12-digit
// UPC-A (the 12th its check digit, verified) that zero suppression can
// write as a UPC-E; each with an optional EAN-2 or EAN-5 add-on after a
// space or "+" (encoding/addon.h). Six digits that are not what zero
// suppression gives for their UPC-A (0111423 stands for 01110000042, which
// rule 1 writes as 0110421) are refused, naming the right ones.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "encoding/options.h"
#include "encoding/outcome.h"

void EncodeUpce(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out);

// The 11 digits (without check digit) of the UPC-A that the 7 digits
// (number system and the 6) stand for.
std::string ExpandUpce(std::string_view seven);

// The 7 digits (number system and the 6) of the UPC-E for an 11-digit
// UPC-A, std::nullopt when zero suppression cannot write it.
std::optional<std::string> SuppressZeros(std::string_view upca);
