#include "encoding/upce.h"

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

void EncodeMain(std::string_view main, TEncodeOutcome& out) {
  for (char c : main)
    if (!DigitValue(static_cast<unsigned char>(c)))
      return SetConvertError(out, static_cast<unsigned char>(c));

  std::string seven;  // number system and the six digits
  std::optional<int> typedCheck;
  switch (main.size()) {
    case 6:
      seven = '0';  // number system 0
      seven += main;
      break;
    case 8:
      typedCheck = main[7] - '0';
      [[fallthrough]];
    case 7:
      seven = main.substr(0, 7);
      break;
    case 12:
      typedCheck = main[11] - '0';
      [[fallthrough]];
    case 11: {
      const std::string_view upca = main.substr(0, 11);
      if (upca[0] != '0' && upca[0] != '1') return SetMessage(out, kNumberSystem);
      const std::optional<std::string> suppressed = SuppressZeros(upca);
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
  if (const std::optional<std::string> canonical = SuppressZeros(ExpandUpce(seven));
      canonical != seven) {
    SetMessage(out, Message(msUpceNotCanonical, {*canonical}));
    out.ClearString = true;
    return;
  }
  const int check = Mod10CheckDigit(ExpandUpce(seven), 3).Digit;
  if (typedCheck && *typedCheck != check) {
    SetMessage(out, WrongCheckDigit(std::to_string(check)));
    out.ClearString = true;
    return;
  }

  out.Reset();
  std::string& bar = out.BarText;
  const bool system1 = seven[0] == '1';
  bar += static_cast<char>(charmap::kEanLeadingDigit + (seven[0] - '0'));
  bar += static_cast<char>(charmap::kEanOuterGuard);
  const std::string_view parity = kParity[static_cast<std::size_t>(check)];
  for (std::size_t i = 0; i < 6; ++i) {
    const bool setA = (parity[i] == 'A') != system1;
    bar += static_cast<char>((setA ? charmap::kEanSetA : charmap::kEanSetB) + (seven[i + 1] - '0'));
  }
  bar += static_cast<char>(charmap::kEanUpceEndGuard);
  bar += static_cast<char>(charmap::kEanTrailingDigit + check);
  out.Kind = eoBarcode;
  out.HasPlainLine = false;
}

}  // namespace

std::string ExpandUpce(std::string_view seven) {
  const std::string_view d = seven.substr(1);  // d1..d6 at d[0]..d[5]
  std::string upca(1, seven[0]);
  switch (d[5]) {
    case '0':
    case '1':
    case '2':
      ((upca += d.substr(0, 2)) += d[5]) += "0000";
      upca += d.substr(2, 3);
      break;
    case '3':
      (upca += d.substr(0, 3)) += "00000";
      upca += d.substr(3, 2);
      break;
    case '4':
      (upca += d.substr(0, 4)) += "00000";
      upca += d[4];
      break;
    default:
      (upca += d.substr(0, 5)) += "0000";
      upca += d[5];
      break;
  }
  return upca;
}

std::optional<std::string> SuppressZeros(std::string_view upca) {
  const std::string_view m = upca.substr(1, 5), item = upca.substr(6, 5);
  std::string seven(1, upca[0]);
  if (m[2] <= '2' && m.substr(3) == "00" && item.starts_with("00")) {
    ((seven += m.substr(0, 2)) += item.substr(2)) += m[2];
  } else if (m.substr(3) == "00" && item.starts_with("000")) {
    ((seven += m.substr(0, 3)) += item.substr(3)) += '3';
  } else if (m[4] == '0' && item.starts_with("0000")) {
    ((seven += m.substr(0, 4)) += item[4]) += '4';
  } else if (item.starts_with("0000") && item[4] >= '5') {
    (seven += m) += item[4];
  } else {
    return std::nullopt;
  }
  return seven;
}

void EncodeUpce(std::string_view entry, const TSymbologyOptions&, TEncodeOutcome& out) {
  const TAddOnEntry split = SplitAddOn(entry);
  if (split.Main.empty()) return SetMessage(out, MessageText(msEmptyEntry));
  EncodeMain(split.Main, out);
  if (split.Present && out.Kind == eoBarcode) AppendAddOn(split.AddOn, false, out);
}
