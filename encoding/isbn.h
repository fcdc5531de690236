// ISBN, ISMN and ISSN as the EAN-13 that books, printed music and
// periodicals carry, each with an optional EAN-2 or EAN-5 add-on:
//   ISBN-13 978/979, with or without hyphens or spaces, check digit verified
//   ISBN-10 (check digit 0-9 or X, verified): 978, its 9 digits, the new check digit
//   ISMN-13 979-0 ..., or the older M-.... form: 979 0 and its 8 digits
//   ISSN nnnn-nnnc (c 0-9 or X, verified): 977, its 7 digits, the issue
//     variant (00 unless a 2-digit group follows), the EAN check digit
// An optional "ISBN", "ISMN" or "ISSN" label in front is dropped. The
// add-on follows after "+", or as the last group of 2 or 5 digits after a
// space; after an ISSN a first 2-digit group is its variant. The readable
// line is the entry as typed.
#pragma once

#include <string_view>

#include "encoding/options.h"
#include "encoding/outcome.h"

void EncodeIsbn(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out);

// The ISBN-10 check character of 9 digits (ISO 2108): weights 10 down to
// 2, the check makes the sum a multiple of 11; 10 is written "X".
char Isbn10CheckChar(std::string_view nine);
// The ISSN check character of 7 digits (ISO 3297): weights 8 down to 2,
// the same rule.
char IssnCheckChar(std::string_view seven);
