// The symbology and its options as the fuzz targets read them from one
// byte: the low kSymbologyBits the symbology (its index in the registry,
// taken modulo the count), the bits above them demo, post and check digit
// (given to every symbology: those that do not take them ignore them). Pad
// counts only for callers that keep the entry, which the fuzz targets are
// not, and has no bit.
#pragma once

#include <bit>
#include <cstdint>

#include "encoding/symbology.h"

inline constexpr unsigned kSymbologyBits = std::bit_width(kSymbologyCount - 1);
inline constexpr unsigned kFuzzOptions = soDemo | soPost | soCheckDigit;
static_assert(kFuzzOptions == 7 && kSymbologyBits + 3 <= 8,
              "the symbology and its options in one byte");

inline TSymbologyOptions OptionsOfByte(std::uint8_t byte) {
  TSymbologyOptions options;
  const unsigned index = byte & ((1u << kSymbologyBits) - 1);
  options.Symbology = static_cast<TSymbology>(index % kSymbologyCount);
  SetOptionBits(options, (static_cast<unsigned>(byte) >> kSymbologyBits) & kFuzzOptions);
  return options;
}

inline std::uint8_t ByteOfOptions(const TSymbologyOptions& options) {
  return static_cast<std::uint8_t>(static_cast<unsigned>(options.Symbology) |
                                   (OptionBits(options) & kFuzzOptions) << kSymbologyBits);
}
