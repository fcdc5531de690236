// The shortest run of Code 128 symbol values for a data string, switching
// between the subsets A, B and C where that saves characters.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// In a data string for ShortestValues: stands for FNC1. Data bytes are
// 0-127 otherwise.
inline constexpr unsigned char kFnc1Data = 0xFF;

// The most data characters in one symbol: GS1's limit for GS1-128 (the AIs,
// their data and the separating FNC1s), kept for plain Code 128 too.
inline constexpr std::size_t kMaxData128 = 48;

// The most symbol values after the start character: FNC1 first, and for
// each data character at most a switch, a shift and its value.
inline constexpr std::size_t kMaxValues128 = 1 + 3 * kMaxData128;

struct TCode128Values {
  int Start = 0;                                    // start value: 103 (A), 104 (B) or 105 (C)
  std::array<unsigned char, kMaxValues128> Values;  // the symbol values after the start
  std::size_t Count = 0;                            // of them in use
};

// A shortest sequence (ISO/IEC 15417 symbol values, switches and shifts
// included) for `data`, at most kMaxData128 bytes; `fnc1First` puts FNC1
// right after the start, as GS1-128 begins.
// The common entries (digit pairs, then one of subsets A or B) take a
// short way; everything else the search below.
void ShortestValues(std::string_view data, bool fnc1First, TCode128Values& out);

// The same by the search alone, for every entry: what the short way is
// held to.
void SearchValues(std::string_view data, bool fnc1First, TCode128Values& out);

// The same for data that holds Latin-1 characters (bytes 160-255, each
// byte its ISO 8859-1 character; no FNC1): a character above 127 is FNC4
// and the character 128 below it, FNC4 shifting the next character or, as
// two FNC4s, latching the upper half until two more; subset C's digit
// pairs are the same latched or not. The common entries (B without a
// latch) take a short way; everything else the search below.
void ShortestValuesLatin1(std::string_view data, TCode128Values& out);

// The same by the search alone, for every entry.
void SearchValuesLatin1(std::string_view data, TCode128Values& out);
