// Every symbology behind one call: the batch command, the scan tests and
// other callers name a symbology and its options and get the outcome that
// the symbology's window would show.
#pragma once

#include <optional>
#include <string_view>

#include "encoding/outcome.h"

enum class TSymbology : unsigned char {
  Code39,
  Interleaved2of5,
  Code128A,
  Code128B,
  Code128C,
  Ean128,
  Ean,      // EAN-8, UPC-A or EAN-13 by the entry's length
  Code128,  // the subsets chosen for the shortest symbol
};

struct TSymbologyOptions {
  TSymbology Symbology = TSymbology::Code39;
  bool Demo = false;        // the demo faces
  bool Post = false;        // Interleaved 2 of 5 only: the post-code faces
  bool CheckDigit = false;  // Interleaved 2 of 5 only: an odd entry gets its
                            // check digit before it is encoded
  bool KeepEntry = false;   // an entry that the window pads with a 0 (an odd
                            // one in Code 128 C, or in Interleaved 2 of 5
                            // without CheckDigit) is refused instead

  bool operator==(const TSymbologyOptions&) const = default;
};

// With CheckDigit an odd entry is encoded with its check digit and the
// outcome carries the longer entry as NewEntry; a non-digit is the
// conversion error. Post and CheckDigit are ignored by the other
// symbologies. Outside the windows a changed entry is never silent: an odd
// entry that Code 128 C or Interleaved 2 of 5 pads with a 0 carries the
// padded entry as NewEntry too (the window of 2 of 5 shows the 0 in its
// readable line alone), or with KeepEntry is refused with a message that
// names the ways out.
TEncodeOutcome Encode(std::string_view entry, const TSymbologyOptions& options);
void Encode(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out);

// The symbologies' names on a command line: "code39", "2of5", "code128a",
// "code128b", "code128c", "ean128", "ean", "code128"; std::nullopt for
// another name.
std::optional<TSymbology> SymbologyByName(std::string_view name);
// The other way round: the name of a symbology.
std::string_view SymbologyName(TSymbology symbology);
