// What an encoder takes: the entry, the symbology and its options; and the
// signature every encoder of the registry (encoding/symbology.h) has.
#pragma once

#include <array>
#include <string_view>

#include "encoding/option_values.h"
#include "encoding/outcome.h"

// The symbologies, one row each in kSymbologies (encoding/symbology.h).
enum class TSymbology : unsigned char;

struct TSymbologyOptions {
  TSymbology Symbology{};   // the first row, Code 39, unless set
  bool Demo = false;        // the demo faces
  bool Post = false;        // the post-code faces, where the row has them
  bool CheckDigit = false;  // where the row takes it: 2 of 5 appends the
                            // check digit to an odd entry, Code 39 its
                            // modulo-43 check character
  // Outside the windows an entry is not changed unasked: with KeepEntry an
  // entry that the window pads with a 0 (where the row has an OddEntry
  // message) is refused with that message, unless Pad asks for the padding.
  bool KeepEntry = false;
  bool Pad = false;
  // The windows' own behaviour: each window's encoder with the options its
  // window gives, and nothing the other callers get besides: 2 of 5 leaves
  // an odd entry as it is (only the readable line shows the 0), EAN takes
  // no add-on. CheckDigit, KeepEntry and Pad do not apply.
  bool WindowMode = false;
  // The valued options given (kValuedOptions), where the row takes them.
  TOptionValues Values{};

  bool operator==(const TSymbologyOptions&) const = default;
};

// The options a symbology may take, as bits (the library's BARFONT_DEMO,
// BARFONT_POST, BARFONT_CHECK_DIGIT and BARFONT_PAD have the same values).
// Pad is for callers that keep the entry (KeepEntry); barfont-encode pads
// as the windows do and has no flag for it.
enum TSymbologyOption : unsigned char {
  soDemo = 1,
  soPost = 2,
  soCheckDigit = 4,
  soPad = 8,
};

struct TOptionName {
  TSymbologyOption Option;
  std::string_view Name;  // the word after "--" on a command line, in Calc
};
inline constexpr std::array<TOptionName, 4> kOptionNames = {{
    {soDemo, "demo"},
    {soPost, "post"},
    {soCheckDigit, "check-digit"},
    {soPad, "pad"},
}};
inline constexpr unsigned kAllOptions = soDemo | soPost | soCheckDigit | soPad;

// The options as bits, and back (the symbology left as it is).
constexpr unsigned OptionBits(const TSymbologyOptions& o) {
  return (o.Demo ? unsigned{soDemo} : 0u) | (o.Post ? unsigned{soPost} : 0u) |
         (o.CheckDigit ? unsigned{soCheckDigit} : 0u) | (o.Pad ? unsigned{soPad} : 0u);
}
constexpr void SetOptionBits(TSymbologyOptions& o, unsigned bits) {
  o.Demo = (bits & soDemo) != 0;
  o.Post = (bits & soPost) != 0;
  o.CheckDigit = (bits & soCheckDigit) != 0;
  o.Pad = (bits & soPad) != 0;
}

// Every encoder of a row: the entry (Windows-1252) and the options, the
// outcome written to `out`. The face and its size are the row's: the
// registry's Encode sets them.
using TEncoder = void (*)(std::string_view entry, const TSymbologyOptions& options,
                          TEncodeOutcome& out);
