// Code 93 (AIM USS-93): the 43 characters of Code 39, and full ASCII, which
// writes the other ASCII characters with four shift characters, both with
// the check characters C and K before the stop, in the Code 93 faces.
#pragma once

#include <string>
#include <string_view>

#include "encoding/options.h"
#include "encoding/outcome.h"

void EncodeCode93(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out);
void EncodeCode93Ext(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out);

// The check characters C and K of Code 93 symbol characters (their codes
// in the Code 93 faces): C the sum of the values weighted 1 to 20 from the
// right, again from 1 after 20, modulo 47; K the same over the characters
// and C, weighted 1 to 15.
std::string Code93Checks(std::string_view symbolChars);

// The most characters of an entry.
inline constexpr std::size_t kMaxCode93 = 40;
