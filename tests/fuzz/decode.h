// A reader of barcode strings, written from the fonts' published character
// maps and nothing of the encoders: it reads a string back as a scanner
// reads the symbol the font draws, and says what an entry must give.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "encoding/symbology.h"

// The data of a well-formed symbol: start, data, check characters and stop
// in their places, each code one the symbology has; std::nullopt when the
// string is not such a symbol. Code 128 A, B and EAN128 give the data codes
// as they stand (FNC1 dropped), Code 128 C, Interleaved 2 of 5 and EAN the
// digits (EAN and UPC with their check digit).
std::optional<std::string> DecodeBarText(TSymbology symbology, std::string_view bar);

// What a symbol for `entry` must decode to, or std::nullopt when the entry
// must give no barcode at all.
std::optional<std::string> ExpectedData(const TSymbologyOptions& options, std::string_view entry);

// The GS1 modulo-10 check digit of a digit string: weights 3, 1, 3, ...
// from the right.
char Gs1CheckDigit(std::string_view digits);
