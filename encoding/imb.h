// The USPS Intelligent Mail barcode: a 20-digit tracking code and a routing
// code of 0, 5, 9 or 11 digits in 65 bars of four states, with its CRC-11
// (USPS-B-3200), in the Intelligent Mail faces; one code per bar, as the
// other 4-state codes have it (charmap::kFourState...).
#pragma once

#include <string>
#include <string_view>

#include "encoding/options.h"
#include "encoding/outcome.h"

// The entry: the 20 digits of the tracking code and then the routing code's,
// which a space or a "-" may set apart. The second digit of the tracking
// code (the barcode identifier's) is 0-4.
void EncodeImb(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out);

inline constexpr std::size_t kImbBars = 65;
