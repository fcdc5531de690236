#include "encoding/imb.h"

#include <array>
#include <bit>
#include <cstdint>

#include "encoding/messages.h"
#include "fonts/faces.h"

namespace {

// The 102 bits of the data fields need more than 64; GCC and clang have
// this type, and __extension__ says it is used on purpose under -Wpedantic.
__extension__ using TUint128 = unsigned __int128;

constexpr std::size_t kTracking = 20;
constexpr std::size_t kCharacters = 10;  // A to J, 13 bits each

// The tables of 13-bit characters with 5 and with 2 bits set (USPS-B-3200,
// appendix on their generation): in counting order, each character followed
// by its bits reversed, the characters that read the same both ways filled
// in from the end.
template <std::size_t N>
constexpr std::array<std::uint16_t, N> NOf13(int bits) {
  std::array<std::uint16_t, N> table{};
  std::size_t lower = 0, upper = N - 1;
  for (unsigned c = 0; c < 8192; ++c) {
    if (std::popcount(c) != bits) continue;
    unsigned reverse = 0;
    for (int b = 0; b < 13; ++b)
      if ((c >> b) & 1) reverse |= 1u << (12 - b);
    if (reverse < c) continue;
    if (reverse == c) {
      table[upper--] = static_cast<std::uint16_t>(c);
    } else {
      table[lower++] = static_cast<std::uint16_t>(c);
      table[lower++] = static_cast<std::uint16_t>(reverse);
    }
  }
  return table;
}
constexpr auto kFiveOf13 = NOf13<1287>(5);
constexpr auto kTwoOf13 = NOf13<78>(2);
static_assert(kFiveOf13[0] == 0x001F && kFiveOf13[1] == 0x1F00 && kTwoOf13[0] == 0x0003);

// USPS-B-3200, the bar to character mapping: for bars 1 to 65 the character
// (A-J) and bit (0-12) of its descender, then of its ascender.
struct TBarBits {
  char Descender;
  int DescenderBit;
  char Ascender;
  int AscenderBit;
};
// clang-format off
constexpr std::array<TBarBits, kImbBars> kBarBits = {{
    {'H', 2, 'E', 3}, {'B', 10, 'A', 0}, {'J', 12, 'C', 8}, {'F', 5, 'G', 11}, {'I', 9, 'D', 1},
    {'A', 1, 'F', 12}, {'C', 5, 'B', 8}, {'E', 4, 'J', 11}, {'G', 3, 'I', 10}, {'D', 9, 'H', 6},
    {'F', 11, 'B', 4}, {'I', 5, 'C', 12}, {'J', 10, 'A', 2}, {'H', 1, 'G', 7}, {'D', 6, 'E', 9},
    {'A', 3, 'I', 6}, {'G', 4, 'C', 7}, {'B', 1, 'J', 9}, {'H', 10, 'F', 2}, {'E', 0, 'D', 8},
    {'G', 2, 'A', 4}, {'I', 11, 'B', 0}, {'J', 8, 'D', 12}, {'C', 6, 'H', 7}, {'F', 1, 'E', 10},
    {'B', 12, 'G', 9}, {'H', 3, 'I', 0}, {'F', 8, 'J', 7}, {'E', 6, 'C', 10}, {'D', 4, 'A', 5},
    {'I', 4, 'F', 7}, {'H', 11, 'B', 9}, {'G', 0, 'J', 6}, {'A', 6, 'E', 8}, {'C', 1, 'D', 2},
    {'F', 9, 'I', 12}, {'E', 11, 'G', 1}, {'J', 5, 'H', 4}, {'D', 3, 'B', 2}, {'A', 7, 'C', 0},
    {'B', 3, 'E', 1}, {'G', 10, 'D', 5}, {'I', 7, 'J', 4}, {'C', 11, 'F', 6}, {'A', 8, 'H', 12},
    {'E', 2, 'I', 1}, {'F', 10, 'D', 0}, {'J', 3, 'A', 9}, {'G', 5, 'C', 4}, {'H', 8, 'B', 7},
    {'F', 0, 'E', 5}, {'C', 3, 'A', 10}, {'G', 12, 'J', 2}, {'D', 11, 'B', 6}, {'I', 8, 'H', 9},
    {'F', 4, 'A', 11}, {'B', 5, 'C', 2}, {'J', 1, 'E', 12}, {'I', 3, 'G', 6}, {'H', 0, 'D', 7},
    {'E', 7, 'H', 5}, {'A', 12, 'B', 11}, {'C', 9, 'J', 0}, {'G', 8, 'F', 3}, {'D', 10, 'I', 2},
}};
// clang-format on

constexpr bool EveryBitOnce() {
  std::array<int, kCharacters * 13> seen{};
  for (const TBarBits& b : kBarBits) {
    ++seen[static_cast<std::size_t>((b.Descender - 'A') * 13 + b.DescenderBit)];
    ++seen[static_cast<std::size_t>((b.Ascender - 'A') * 13 + b.AscenderBit)];
  }
  for (int n : seen)
    if (n != 1) return false;
  return true;
}
static_assert(EveryBitOnce(), "each bit of the ten characters drives one bar");

// The 11-bit frame check sequence of the 102 bits of `value`, most
// significant first: generator 0xF35, preset 0x7FF.
unsigned Crc11(TUint128 value) {
  unsigned fcs = 0x7FF;
  for (int bit = 101; bit >= 0; --bit) {
    const unsigned data = static_cast<unsigned>((value >> bit) & 1);
    const bool feedback = (((fcs >> 10) & 1) ^ data) != 0;
    fcs = ((fcs << 1) ^ (feedback ? 0xF35u : 0u)) & 0x7FF;
  }
  return fcs;
}

TUint128 Digits(std::string_view digits) {
  TUint128 value = 0;
  for (char c : digits) value = value * 10 + static_cast<unsigned>(c - '0');
  return value;
}

}  // namespace

void EncodeImb(std::string_view entry, const TSymbologyOptions&, TEncodeOutcome& out) {
  if (entry.empty()) return SetMessage(out, MessageText(msEmptyEntry));
  // the tracking code, then the routing code, after a space or "-" if any
  const std::size_t split = entry.find_first_of(" -");
  const std::size_t trackingEnd =
      split != std::string_view::npos ? split : std::min(entry.size(), kTracking);
  const std::string_view tracking = entry.substr(0, trackingEnd);
  const std::string_view routing =
      entry.substr(split != std::string_view::npos ? split + 1 : trackingEnd);
  if (!AllDigits(tracking) || !AllDigits(routing))
    return SetMessage(out, MessageText(msOnlyDigits));
  if (tracking.size() != kTracking) return SetMessage(out, MessageText(msImbTracking));
  if (routing.size() != 0 && routing.size() != 5 && routing.size() != 9 && routing.size() != 11)
    return SetMessage(out, MessageText(msImbRouting));
  if (tracking[1] > '4') return SetMessage(out, MessageText(msImbIdentifier));

  // The data fields as one number: the routing code, offset by its length
  // (5 digits + 1, 9 digits + 100001, 11 digits + 1000100001), then the
  // tracking code, its second digit in base 5.
  TUint128 value = Digits(routing);
  if (routing.size() == 5) value += 1;
  if (routing.size() == 9) value += 100001;
  if (routing.size() == 11) value += 1000100001;
  value = value * 10 + static_cast<unsigned>(tracking[0] - '0');
  value = value * 5 + static_cast<unsigned>(tracking[1] - '0');
  for (char c : tracking.substr(2)) value = value * 10 + static_cast<unsigned>(c - '0');
  const unsigned fcs = Crc11(value);

  // Codewords: J in base 636, I to B in base 1365, A what is left; J
  // doubled (its orientation), A raised by 659 when the FCS's bit 10 is set.
  std::array<unsigned, kCharacters> codewords{};
  codewords[9] = static_cast<unsigned>(value % 636);
  value /= 636;
  for (std::size_t i = 8; i >= 1; --i) {
    codewords[i] = static_cast<unsigned>(value % 1365);
    value /= 1365;
  }
  codewords[0] = static_cast<unsigned>(value);
  codewords[9] *= 2;
  if ((fcs >> 10) & 1) codewords[0] += 659;

  // Characters, each inverted where its bit of the FCS (0-9) is set.
  std::array<unsigned, kCharacters> characters{};
  for (std::size_t i = 0; i < kCharacters; ++i) {
    characters[i] = codewords[i] < kFiveOf13.size() ? kFiveOf13[codewords[i]]
                                                    : kTwoOf13[codewords[i] - kFiveOf13.size()];
    if ((fcs >> i) & 1) characters[i] ^= 0x1FFF;
  }
  const auto bit = [&](char character, int b) {
    return ((characters[static_cast<std::size_t>(character - 'A')] >> b) & 1) != 0;
  };

  out.Reset();
  out.Kind = eoBarcode;
  for (const TBarBits& b : kBarBits) {
    const bool down = bit(b.Descender, b.DescenderBit), up = bit(b.Ascender, b.AscenderBit);
    out.BarText +=
        static_cast<char>(up ? (down ? charmap::kFourStateFull : charmap::kFourStateAscender)
                             : (down ? charmap::kFourStateDescender : charmap::kFourStateTracker));
  }
  out.HasPlainLine = true;
  out.PlainLine = tracking;
  if (!routing.empty()) {
    out.PlainLine += ' ';
    out.PlainLine += routing;
  }
}
