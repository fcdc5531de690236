// Codabar (EN 798): the data 0-9 - $ : / . + between a start and a stop
// character A, B, C or D, which the entry may give in either case ("A40156B",
// "a40156b"); without them the symbol runs from A to B. T, N, * and E, the
// start/stop characters of older Codabar printers, are refused.
#pragma once

#include <string_view>

#include "encoding/options.h"
#include "encoding/outcome.h"

void EncodeCodabar(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out);

// The most data characters between start and stop.
inline constexpr std::size_t kMaxCodabarData = 40;
