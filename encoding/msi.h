// MSI Plessey: digits, each as four bits, between a start and a stop, with
// one or two check digits after them, in the MSI faces.
#pragma once

#include <string>
#include <string_view>

#include "encoding/options.h"
#include "encoding/outcome.h"

// In the order of the values of the valued option modulo.
enum TMsiCheck : unsigned char {
  mcMod10,       // the modulo-10 check digit
  mcMod11,       // modulo 11, weights 2 to 7 from the right
  mcMod10Mod10,  // modulo 10, then modulo 10 of the digits and that one
  mcMod11Mod10,  // modulo 11, then modulo 10 of the digits and that one
};

// The modulo-10 check digit of MSI: from the right every other digit,
// the last one first, is doubled, the digits of the products and of the
// other digits are summed, and the check digit is (10 - sum mod 10) mod 10.
char MsiMod10(std::string_view digits);
// The modulo-11 check of MSI: the digits weighted 2, 3, 4, 5, 6, 7, 2, ...
// from the right, (11 - sum mod 11) mod 11; a check value of 10 is written
// as the two digits "10".
std::string MsiMod11(std::string_view digits);

void EncodeMsi(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out);
void EncodeMsi(std::string_view entry, TMsiCheck check, TEncodeOutcome& out);

// The most digits of an entry.
inline constexpr std::size_t kMaxMsi = 30;
