// The symbology and its options as the fuzz targets read them from one
// byte: bits 0-2 the symbology (in the enumeration's order), bit 3 the demo
// faces, bit 4 the post-code faces, bit 5 the check digit (the last two
// given to every symbology: the others ignore them).
#pragma once

#include <cstdint>

#include "encoding/symbology.h"

static_assert(static_cast<int>(TSymbology::Code128) == 7, "eight symbologies, Code 39 first");

inline TSymbologyOptions OptionsOfByte(std::uint8_t byte) {
  TSymbologyOptions options;
  options.Symbology = static_cast<TSymbology>(byte & 7);
  options.Demo = (byte & 8) != 0;
  options.Post = (byte & 16) != 0;
  options.CheckDigit = (byte & 32) != 0;
  return options;
}

inline std::uint8_t ByteOfOptions(const TSymbologyOptions& options) {
  return static_cast<std::uint8_t>(static_cast<int>(options.Symbology) | (options.Demo ? 8 : 0) |
                                   (options.Post ? 16 : 0) | (options.CheckDigit ? 32 : 0));
}
