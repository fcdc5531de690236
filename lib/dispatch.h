// The symbologies by name, and one call that encodes for any of them.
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
  Ean,
};

struct TSymbologyOptions {
  TSymbology Symbology = TSymbology::Code39;
  bool Demo = false;
  bool Post = false;
  bool CheckDigit = false;
};

TEncodeOutcome Encode(std::string_view entry, const TSymbologyOptions& options);
std::optional<TSymbology> SymbologyByName(std::string_view name);
