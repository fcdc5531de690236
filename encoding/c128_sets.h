// The shortest run of Code 128 symbol values for a data string, switching
// between the subsets A, B and C where that saves characters.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// In a data string for ShortestValues: stands for FNC1. Data bytes are
// 0-127 otherwise.
inline constexpr unsigned char kFnc1Data = 0xFF;

// The most data characters in one symbol: GS1's limit for GS1-128 (the AIs,
// their data and the separating FNC1s), kept for plain Code 128 too.
inline constexpr std::size_t kMaxData128 = 48;

struct TCode128Values {
  int Start = 0;            // start value: 103 (A), 104 (B) or 105 (C)
  std::vector<int> Values;  // the symbol values after the start character
};

// A shortest sequence (ISO/IEC 15417 symbol values, switches and shifts
// included) for `data`; `fnc1First` puts FNC1 right after the start, as
// GS1-128 begins.
void ShortestValues(std::string_view data, bool fnc1First, TCode128Values& out);
