// GS1 application identifiers: what data each AI takes.
//
// The table lives in gs1_ai.cpp; its source is the GS1 General
// Specifications' AI table (section 3.2), in the component form of GS1's
// Barcode Syntax Dictionary.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// One component of an AI's data field, in GS1's notation: "N6" six digits,
// "X..20" one to twenty CSET 82 characters, "[N4]" optional.
struct TGs1Part {
  enum Set : unsigned char {
    gsNumeric,  // N: 0-9
    gsCset82,   // X: the 82 characters of GS1's CSET 82
    gsCset39,   // Y: # - / 0-9 A-Z
    gsCset64,   // Z: A-Z a-z 0-9 - _ and = as padding
  };
  enum Check : unsigned char {
    gcNone,
    gcMod10,     // the last digit is the modulo-10 check digit
    gcDate,      // YYMMDD, DD 00 standing for the month's last day
    gcDateOnly,  // YYMMDD, a real day
  };
  Set Chars = gsNumeric;
  unsigned char Min = 0;  // Min == Max: fixed length
  unsigned char Max = 0;
  bool Optional = false;
  Check Rule = gcNone;
};

struct TGs1Ai {
  unsigned short First = 0, Last = 0;  // a range of AIs, by number
  unsigned char Digits = 0;            // how many digits the AI has
  std::array<TGs1Part, 5> Parts{};
  unsigned char PartCount = 0;
  // The field's shortest and longest data, optional parts left out or in,
  // worked out with the table.
  unsigned char MinData = 0, MaxData = 0;

  std::size_t MinLength() const { return MinData; }
  std::size_t MaxLength() const { return MaxData; }
};

// The entry for the AI written as `ai` ("01", "3103"), or nullptr.
const TGs1Ai* FindGs1Ai(std::string_view ai);

// Whether the AI's field has a predefined length, so that no FNC1 needs to
// follow it: GS1 fixes that by the AI's first two digits.
bool Gs1PredefinedLength(std::string_view ai);
