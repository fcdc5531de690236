// The symbology and its options as the fuzz targets read them from one
// byte: the low kSymbologyBits the symbology (its index in the registry,
// taken modulo the count), the bits above them the options demo, post and
// check digit (given to every symbology: those that do not take them
// ignore them). Pad is not among them: it counts only for callers that
// keep the entry, which the fuzz targets are not.
#pragma once

#include <bit>
#include <cstdint>

#include "encoding/symbology.h"

inline constexpr unsigned kSymbologyBits = std::bit_width(kSymbologyCount - 1);
inline constexpr unsigned kFuzzedOptions = soDemo | soPost | soCheckDigit;
static_assert(kSymbologyBits + std::bit_width(kFuzzedOptions) <= 8,
              "the symbology and its options in one byte");

inline TSymbologyOptions OptionsOfByte(std::uint8_t byte) {
  TSymbologyOptions options;
  const unsigned index = byte & ((1u << kSymbologyBits) - 1);
  options.Symbology = static_cast<TSymbology>(index % kSymbologyCount);
  SetOptionBits(options, (static_cast<unsigned>(byte) >> kSymbologyBits) & kFuzzedOptions);
  return options;
}

inline std::uint8_t ByteOfOptions(const TSymbologyOptions& options) {
  return static_cast<std::uint8_t>(static_cast<unsigned>(options.Symbology) |
                                   (OptionBits(options) & kFuzzedOptions) << kSymbologyBits);
}
