// Code 128 in the variants A, B, C (digit pairs) and EAN128 (FNC1 prefix):
// start, data, modulo-103 check character, stop.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "encoding/options.h"
#include "encoding/outcome.h"

enum TCode128Variant : unsigned char { cvA, cvB, cvC, cvEan128 };

TEncodeOutcome Encode128(std::string_view entry, bool demo, TCode128Variant variant);
void Encode128(std::string_view entry, bool demo, TCode128Variant variant, TEncodeOutcome& out);

// Code 128 with the subsets chosen for the shortest symbol (switching and
// shifting between A, B and C): any ASCII or Latin-1 entry (codes 0-127
// and 160-255, the upper ones through FNC4) of up to 48 characters;
// Windows-1252 codes 128-159 are refused, naming the character. An EAN128
// entry that starts with "(", after any spaces or tabs, takes the same way,
// as a GS1 element string in bracket form (encoding/gs1.h) without the
// white space around it, which is also its plain line.
void Encode128Auto(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out);

// Packs an even-length digit text two digits per character; std::nullopt
// when a character is not a digit or the count is odd.
std::optional<std::string> CodeC(std::string_view digits);

// The symbol value a character of the data string counts with.
int SymbolValue128(unsigned char c);

// The character for a check value v (-102..102).
unsigned char ValueChar128(int v);
