// The EAN-2 and EAN-5 add-on symbols, set after an EAN-13, UPC-A or UPC-E
// in the same EAN face: typed after the main number, separated from it by
// a space or "+" ("9783161484100 51299", "036000291452+12").
#pragma once

#include <string>
#include <string_view>

#include "encoding/options.h"
#include "encoding/outcome.h"

struct TAddOnEntry {
  std::string_view Main;
  std::string_view AddOn;  // the text after the separator, spaces dropped
  bool Present = false;    // a separator was typed
};

// Splits at the first space or "+"; spaces around the add-on are dropped.
TAddOnEntry SplitAddOn(std::string_view entry);

// Appends the add-on for `digits` to out.BarText: the 9X gap first unless
// the main symbol already ends in one (UPC-E's check digit cell), then the
// add-on guard, the digits in number sets A and B as the add-on's parity
// sets them, and a separator between each two. A non-digit is the
// conversion error, a length other than 2 or 5 a message; either resets
// `out`, and the function returns false.
bool AppendAddOn(std::string_view digits, bool gap, TEncodeOutcome& out);

// EAN/UPC as the batch command, the library and Calc take it: EAN-8,
// UPC-A or EAN-13 as EncodeEan has them, EAN-13 and UPC-A with an optional
// add-on. The EAN window takes EncodeEan, without add-ons.
void EncodeEanAddOn(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out);

// UPC-A alone as EncodeUpcA has it, with an optional add-on.
void EncodeUpcAAddOn(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out);

// The number an EAN/UPC symbol carries, read from its barcode string
// (the faces draw the digits themselves): the main number with its check
// digit, then a space and the add-on, "9783161484100 51299"; empty for
// another outcome.
std::string EanReadable(const TEncodeOutcome& out);

