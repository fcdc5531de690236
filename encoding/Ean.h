// EAN-8, EAN-13 and UPC-A, chosen by the entry's length: 7, 12 and 11
// digits, the check digit appended; or EAN-8 and EAN-13 typed with their
// check digit, 8 and 13 digits, the last one checked.
#pragma once

#include <string>
#include <string_view>

#include "encoding/options.h"
#include "encoding/outcome.h"

TEncodeOutcome EncodeEan(std::string_view entry, bool demo);
void EncodeEan(std::string_view entry, bool demo, TEncodeOutcome& out);

// UPC-A alone: 11 digits, the check digit appended, or 12 typed with their
// check digit, which must be right (a wrong one is refused, naming the
// right one); another length gives the outcome of ErrTxt. Where EncodeEan
// takes 12 digits for EAN-13, this takes them for UPC-A.
void EncodeUpcA(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out);

// The three builders behind EncodeEan, for entries of 7, 11 and 12
// characters; another length gives the outcome of ErrTxt.
void ean8(std::string_view entry, bool demo, TEncodeOutcome& out);
void upca(std::string_view entry, bool demo, TEncodeOutcome& out);
void ean13(std::string_view entry, bool demo, TEncodeOutcome& out);

// The outcome of a length that fits no symbology: an empty display.
void ErrTxt(TEncodeOutcome& out);
