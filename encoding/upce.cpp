#include "encoding/upce.h"

#include <algorithm>
#include <array>

#include "encoding/addon.h"
#include "encoding/messages.h"
#include "fonts/faces.h"

namespace {

// ISO/IEC 15420, UPC-E: the number sets of the six digits, A (odd parity)
// or B (even), by the check digit, for number system 0; number system 1
// takes the other set at every place (fonts/symbologies/ean.py).
constexpr const auto& kParity = charmap::kUpceParity;
static_assert(kParity.size() == 10);

// Zero suppression (GS1 General Specifications, UPC-E): the UPC-A number
// system s, manufacturer m1..m5 and item i1..i5 against the six digits
// d1..d6, in the order the rules are tried:
//   m3 0-2, m4 m5 = 00, i1 i2 = 00:   m1 m2 i3 i4 i5 m3
//   m4 m5 = 00, i1 i2 i3 = 000:       m1 m2 m3 i4 i5 3
//   m5 = 0, i1 .. i4 = 0000:          m1 m2 m3 m4 i5 4
//   i1 .. i4 = 0000, i5 5-9:          m1 m2 m3 m4 m5 i5
// The UPC-A of d6 0-2 is s d1 d2 d6 0 0 0 0 d3 d4 d5, of 3 s d1 d2 d3 0 0 0
// 0 0 d4 d5, of 4 s d1 d2 d3 d4 0 0 0 0 0 d5, of 5-9 s d1 .. d5 0 0 0 0 d6.

constexpr std::string_view kWrongLength = MessageText(msUpceLength);
constexpr std::string_view kNumberSystem = MessageText(msUpceNumberSystem);
constexpr std::string_view kNotSuppressible = MessageText(msUpceNotSuppressible);

// The number system and six digits, and the UPC-A they stand for, in
// place: no text of their own.
using TSeven = std::array<char, 7>;
using TUpca = std::array<char, 11>;
constexpr std::string_view View(const TSeven& seven) { return {seven.data(), seven.size()}; }
constexpr std::string_view View(const TUpca& upca) { return {upca.data(), upca.size()}; }

TUpca Expand(std::string_view seven) {
  const std::string_view d = seven.substr(1);  // d1..d6 at d[0]..d[5]
  TUpca upca;
  upca.fill('0');
  upca[0] = seven[0];
  const auto put = [&upca](std::size_t at, std::string_view digits) {
    std::copy(digits.begin(), digits.end(), upca.begin() + static_cast<std::ptrdiff_t>(at));
  };
  switch (d[5]) {
    case '0':
    case '1':
    case '2':  // s d1 d2 d6 0000 d3 d4 d5
      put(1, d.substr(0, 2));
      upca[3] = d[5];
      put(8, d.substr(2, 3));
      break;
    case '3':  // s d1 d2 d3 00000 d4 d5
      put(1, d.substr(0, 3));
      put(9, d.substr(3, 2));
      break;
    case '4':  // s d1 .. d4 00000 d5
      put(1, d.substr(0, 4));
      upca[10] = d[4];
      break;
    default:  // s d1 .. d5 0000 d6
      put(1, d.substr(0, 5));
      upca[10] = d[5];
      break;
  }
  return upca;
}

std::optional<TSeven> Suppress(std::string_view upca) {
  const std::string_view m = upca.substr(1, 5), item = upca.substr(6, 5);
  TSeven seven;
  seven[0] = upca[0];
  const auto put = [&seven](std::size_t at, std::string_view digits) {
    std::copy(digits.begin(), digits.end(), seven.begin() + static_cast<std::ptrdiff_t>(at));
  };
  if (m[2] <= '2' && m.substr(3) == "00" && item.starts_with("00")) {
    put(1, m.substr(0, 2));
    put(3, item.substr(2));
    seven[6] = m[2];
  } else if (m.substr(3) == "00" && item.starts_with("000")) {
    put(1, m.substr(0, 3));
    put(4, item.substr(3));
    seven[6] = '3';
  } else if (m[4] == '0' && item.starts_with("0000")) {
    put(1, m.substr(0, 4));
    seven[5] = item[4];
    seven[6] = '4';
  } else if (item.starts_with("0000") && item[4] >= '5') {
    put(1, m);
    seven[6] = item[4];
  } else {
    return std::nullopt;
  }
  return seven;
}

void EncodeMain(std::string_view main, TEncodeOutcome& out) {
  for (char c : main)
    if (!DigitValue(static_cast<unsigned char>(c)))
      return SetConvertError(out, static_cast<unsigned char>(c));

  TSeven seven;  // number system and the six digits
  std::optional<int> typedCheck;
  switch (main.size()) {
    case 6:
      seven[0] = '0';  // number system 0
      std::copy(main.begin(), main.end(), seven.begin() + 1);
      break;
    case 8:
      typedCheck = main[7] - '0';
      [[fallthrough]];
    case 7:
      std::copy(main.begin(), main.begin() + 7, seven.begin());
      break;
    case 12:
      typedCheck = main[11] - '0';
      [[fallthrough]];
    case 11: {
      const std::string_view upca = main.substr(0, 11);
      if (upca[0] != '0' && upca[0] != '1') return SetMessage(out, kNumberSystem);
      const std::optional<TSeven> suppressed = Suppress(upca);
      if (!suppressed) {
        if (typedCheck) {
          const int right = Mod10CheckDigit(upca, 3).Digit;
          if (*typedCheck != right) {
            SetMessage(out, WrongCheckDigit(std::to_string(right)));
            out.ClearString = true;
            return;
          }
        }
        return SetMessage(out, kNotSuppressible);
      }
      seven = *suppressed;
      break;
    }
    default:
      return SetMessage(out, kWrongLength);
  }
  if (seven[0] != '0' && seven[0] != '1') return SetMessage(out, kNumberSystem);
  // Six digits that the rules would have written otherwise, such as 111423
  // for the UPC-A 01110000042 (rule 1 gives 110421), are no UPC-E.
  const TUpca upca = Expand(View(seven));
  if (const std::optional<TSeven> canonical = Suppress(View(upca)); canonical != seven) {
    SetMessage(out, Message(msUpceNotCanonical, {std::string(View(*canonical))}));
    out.ClearString = true;
    return;
  }
  const int check = Mod10CheckDigit(View(upca), 3).Digit;
  if (typedCheck && *typedCheck != check) {
    SetMessage(out, WrongCheckDigit(std::to_string(check)));
    out.ClearString = true;
    return;
  }

  out.Reset();
  // The leading digit, the guard, six digits, the end guard, the check digit.
  out.BarText.resize(10);
  char* bar = out.BarText.data();
  const bool system1 = seven[0] == '1';
  *bar++ = static_cast<char>(charmap::kEanLeadingDigit + (seven[0] - '0'));
  *bar++ = static_cast<char>(charmap::kEanOuterGuard);
  const std::string_view parity = kParity[static_cast<std::size_t>(check)];
  for (std::size_t i = 0; i < 6; ++i) {
    const bool setA = (parity[i] == 'A') != system1;
    *bar++ =
        static_cast<char>((setA ? charmap::kEanSetA : charmap::kEanSetB) + (seven[i + 1] - '0'));
  }
  *bar++ = static_cast<char>(charmap::kEanUpceEndGuard);
  *bar = static_cast<char>(charmap::kEanTrailingDigit + check);
  out.Kind = eoBarcode;
  out.HasPlainLine = false;
}

}  // namespace

std::string ExpandUpce(std::string_view seven) { return std::string(View(Expand(seven))); }

std::optional<std::string> SuppressZeros(std::string_view upca) {
  const std::optional<TSeven> seven = Suppress(upca);
  if (!seven) return std::nullopt;
  return std::string(View(*seven));
}

void EncodeUpce(std::string_view entry, const TSymbologyOptions&, TEncodeOutcome& out) {
  const TAddOnEntry split = SplitAddOn(entry);
  if (split.Main.empty()) return SetMessage(out, MessageText(msEmptyEntry));
  EncodeMain(split.Main, out);
  if (split.Present && out.Kind == eoBarcode) AppendAddOn(split.AddOn, false, out);
}
