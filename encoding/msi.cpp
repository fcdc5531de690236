#include "encoding/msi.h"

#include "encoding/messages.h"
#include "encoding/option_values.h"
#include "fonts/faces.h"

static_assert(charmap::kMsiDigits == "0123456789");
static_assert(kValuedOptions[voMsiCheck].Values == "10 11 10+10 11+10" && mcMod10 == 0 &&
              mcMod11 == 1 && mcMod10Mod10 == 2 && mcMod11Mod10 == 3);

char MsiMod10(std::string_view digits) {
  int sum = 0;
  bool doubled = true;  // the last digit first
  for (auto it = digits.rbegin(); it != digits.rend(); ++it, doubled = !doubled) {
    const int d = (*it - '0') * (doubled ? 2 : 1);
    sum += d / 10 + d % 10;
  }
  return static_cast<char>('0' + (10 - sum % 10) % 10);
}

std::string MsiMod11(std::string_view digits) {
  int sum = 0, weight = 2;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it, weight = weight == 7 ? 2 : weight + 1)
    sum += weight * (*it - '0');
  const int check = (11 - sum % 11) % 11;
  return std::to_string(check);
}

void EncodeMsi(std::string_view entry, TMsiCheck check, TEncodeOutcome& out) {
  if (entry.empty()) return SetMessage(out, MessageText(msEmptyEntry));
  if (entry.size() > kMaxMsi) return SetMessage(out, TooLong(kMaxMsi));
  if (!AllDigits(entry)) return SetMessage(out, MessageText(msOnlyDigits));
  out.Reset();
  std::string& digits = out.PlainLine;
  digits = entry;
  if (check == mcMod11 || check == mcMod11Mod10)
    digits += MsiMod11(digits);
  else
    digits += MsiMod10(digits);
  if (check == mcMod10Mod10 || check == mcMod11Mod10) digits += MsiMod10(digits);
  out.Kind = eoBarcode;
  out.BarText += static_cast<char>(charmap::kMsiStart);
  out.BarText += digits;
  out.BarText += static_cast<char>(charmap::kMsiStop);
  out.HasPlainLine = true;
}

void EncodeMsi(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out) {
  // the values' order in kValuedOptions is that of TMsiCheck
  EncodeMsi(entry, static_cast<TMsiCheck>(ValueOf(options.Values, voMsiCheck)), out);
}
