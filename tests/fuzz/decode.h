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

// Each symbology's reading, named by its row in tests/row_cases.cpp: the
// data of a barcode string (fuzz_read, as DecodeBarText says) and what an
// entry must give (fuzz_expect, as ExpectedData says). A new row of a face
// whose strings one of these reads names it; one of another layout adds
// its own here.
using TFuzzRead = std::optional<std::string> (*)(const TSymbologyOptions&, std::string_view bar);
using TFuzzExpect = std::optional<std::string> (*)(const TSymbologyOptions&,
                                                   std::string_view entry);

namespace fuzz_read {
std::optional<std::string> Code39(const TSymbologyOptions&, std::string_view);
std::optional<std::string> Code39Ext(const TSymbologyOptions&, std::string_view);
std::optional<std::string> Upce(const TSymbologyOptions&, std::string_view);
std::optional<std::string> Isbn(const TSymbologyOptions&, std::string_view);
std::optional<std::string> Codabar(const TSymbologyOptions&, std::string_view);
std::optional<std::string> TwoOf5(const TSymbologyOptions&, std::string_view);
// Code 128 A, B, C and EAN128 by the symbology's start
std::optional<std::string> Code128Set(const TSymbologyOptions&, std::string_view);
std::optional<std::string> EanAddOn(const TSymbologyOptions&, std::string_view);
std::optional<std::string> Code128Auto(const TSymbologyOptions&, std::string_view);
// PZN: Code 39 without a check character, the PZN's own among the data
std::optional<std::string> Pzn(const TSymbologyOptions&, std::string_view);
std::optional<std::string> Code93(const TSymbologyOptions&, std::string_view);
std::optional<std::string> Code93Ext(const TSymbologyOptions&, std::string_view);
std::optional<std::string> Msi(const TSymbologyOptions&, std::string_view);
std::optional<std::string> Rm4scc(const TSymbologyOptions&, std::string_view);
std::optional<std::string> Kix(const TSymbologyOptions&, std::string_view);
}  // namespace fuzz_read

namespace fuzz_expect {
std::optional<std::string> Code39(const TSymbologyOptions&, std::string_view);
std::optional<std::string> Code39Ext(const TSymbologyOptions&, std::string_view);
std::optional<std::string> Codabar(const TSymbologyOptions&, std::string_view);
std::optional<std::string> Upce(const TSymbologyOptions&, std::string_view);
std::optional<std::string> Interleaved2of5(const TSymbologyOptions&, std::string_view);
std::optional<std::string> Code128AB(const TSymbologyOptions&, std::string_view);
std::optional<std::string> Ean128(const TSymbologyOptions&, std::string_view);
std::optional<std::string> Code128C(const TSymbologyOptions&, std::string_view);
std::optional<std::string> Ean(const TSymbologyOptions&, std::string_view);
std::optional<std::string> UpcA(const TSymbologyOptions&, std::string_view);
std::optional<std::string> Code128(const TSymbologyOptions&, std::string_view);
std::optional<std::string> Leitcode(const TSymbologyOptions&, std::string_view);
std::optional<std::string> Identcode(const TSymbologyOptions&, std::string_view);
std::optional<std::string> Itf14(const TSymbologyOptions&, std::string_view);
std::optional<std::string> Pzn(const TSymbologyOptions&, std::string_view);
std::optional<std::string> Code93(const TSymbologyOptions&, std::string_view);
std::optional<std::string> Code93Ext(const TSymbologyOptions&, std::string_view);
std::optional<std::string> Msi(const TSymbologyOptions&, std::string_view);
std::optional<std::string> Rm4scc(const TSymbologyOptions&, std::string_view);
std::optional<std::string> Kix(const TSymbologyOptions&, std::string_view);
}  // namespace fuzz_expect
