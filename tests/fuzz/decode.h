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
// digits (EAN and UPC with their check digit), Code 128 with its subsets
// chosen the text a scanner reads (Latin-1 as its bytes); EAN and UPC with
// an add-on as "number addon", UPC-E as its 8 digits, ISBN as the EAN-13 of
// a 977, 978 or 979 prefix, Codabar with its start and stop as they stand,
// Code 39 with its check character (verified), full ASCII as its text.
std::optional<std::string> DecodeBarText(const TSymbologyOptions& options, std::string_view bar);

// Whether this reader reads the symbology's strings: not those of the
// two-dimensional symbols, which fuzz_matrix reads with ZXing-C++.
bool ReadsStrings(TSymbology symbology);

// An Intelligent Mail barcode's string: 65 bars, each F, A, D or T. Its
// data (USPS-B-3200's CRC and codewords) is held to zint's in the tests;
// here the entry's shape alone says whether it gives one.
bool ImbShape(std::string_view bar);

// A GS1-128 symbol: FNC1 after the start, the fields with GS (29) where
// FNC1 separates them.
std::optional<std::string> DecodeGs1(std::string_view bar);

// What a symbol for `entry` must decode to, or std::nullopt when the entry
// must give no barcode at all. Not for EAN128 entries in GS1's bracket
// form (starting with "("), whose rules are GS1's table of AIs, nor ISBN
// entries, whose forms are many (std::nullopt: see DecodeBarText).
std::optional<std::string> ExpectedData(const TSymbologyOptions& options, std::string_view entry);

// The GS1 modulo-10 check digit of a digit string: weights 3, 1, 3, ...
// from the right.
char Gs1CheckDigit(std::string_view digits);
