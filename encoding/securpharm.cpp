#include "encoding/securpharm.h"

#include "encoding/c128_sets.h"
#include "encoding/gs1.h"
#include "encoding/messages.h"
#include "encoding/outcome.h"
#include "encoding/pzn.h"

namespace {

constexpr std::string_view kList = kSecurPharmFields;
constexpr std::string_view kPra = "11";
constexpr std::string_view kNtinPrefix = "04150";

// The IFA's character set for batch and serial number: GS1's CSET 82, the
// ISO/IEC 646 invariant characters without the space, which leaves the
// envelope's separators out.
bool InIfaSet(char32_t u) { return u <= 0x7F && InGs1Set(static_cast<unsigned char>(u), TGs1Part::gsCset82); }

std::optional<std::string> CheckPackField(std::string_view value, std::size_t field) {
  if (value.empty()) return FieldRequired(kList, field);
  if (Utf8Length(value) > kPackFieldMax) return FieldTooLong(kList, field, kPackFieldMax);
  if (const auto at = FirstCharRefused(value, InIfaSet)) return FieldBadChar(kList, field, *at);
  return std::nullopt;
}

}  // namespace

int PpnCheck(std::string_view body) {
  int sum = 0;
  for (std::size_t i = 0; i < body.size(); ++i)
    sum += static_cast<unsigned char>(body[i]) * static_cast<int>(i + 2);
  return sum % 97;
}

std::string NtinOfPzn(std::string_view pzn8) {
  std::string ntin(kNtinPrefix);
  ntin += pzn8;
  // GS1's weights 3, 1, 3 ... from the right of the 13 digits: the first
  // from the left weighs 3.
  ntin += static_cast<char>('0' + Mod10CheckDigit(ntin, 3).Digit);
  return ntin;
}

void BuildSecurPharm(std::string_view entry, TPayload& out) {
  out = TPayload{};
  std::vector<std::string_view> f;
  if (auto m = SplitFields(entry, kList, f)) {
    out.Message = *m;
    return;
  }
  const auto refuse = [&out](std::string m) { out.Message = std::move(m); };

  bool gs1 = false;
  if (const std::string format = Compact(f[spFormat]); format == "GS1") {
    gs1 = true;
  } else if (!format.empty() && format != "IFA") {
    return refuse(FieldMessage(kList, spFormat, MessageText(msPackFormat)));
  }

  // The PZN8, or the PPN with it.
  const std::string code = Compact(f[spPzn]);
  if (code.empty()) return refuse(FieldRequired(kList, spPzn));
  const bool ppn = code.size() == 12 && code.substr(0, 2) == kPra;
  if (!AllDigits(code) || (code.size() != 8 && !ppn))
    return refuse(FieldMessage(kList, spPzn, MessageText(msPznForm)));
  const std::string pzn = ppn ? code.substr(2, 8) : code;
  const auto check = PznCheckDigit(std::string_view(pzn).substr(0, 7));
  if (!check) return refuse(FieldMessage(kList, spPzn, MessageText(msPznCheckSumTen)));
  if (pzn[7] - '0' != *check) return refuse(FieldCheckDigit(kList, spPzn));
  std::string ppnText(kPra);
  ppnText += pzn;
  const int ppnCheck = PpnCheck(ppnText);
  if (ppn && std::stoi(code.substr(10)) != ppnCheck) return refuse(FieldCheckDigit(kList, spPzn));
  ppnText += static_cast<char>('0' + ppnCheck / 10);
  ppnText += static_cast<char>('0' + ppnCheck % 10);

  if (auto m = CheckPackField(f[spBatch], spBatch)) return refuse(*m);
  const std::string_view expiry = f[spExpiry];
  if (expiry.empty()) return refuse(FieldRequired(kList, spExpiry));
  if (expiry.size() != 6 || !AllDigits(expiry) || !Gs1ValidDate(expiry, true))
    return refuse(FieldMessage(kList, spExpiry, MessageText(msExpiryForm)));
  if (auto m = CheckPackField(f[spSerial], spSerial)) return refuse(*m);

  std::string& d = out.Data;
  if (gs1) {
    // Fixed lengths first, so that only the batch needs a separator.
    d = "01" + NtinOfPzn(pzn);
    d += "17";
    d += expiry;
    d += "10";
    d += f[spBatch];
    d += static_cast<char>(kFnc1Data);
    d += "21";
    d += f[spSerial];
    out.Gs1 = true;
  } else {
    d = "[)>\x1E" "06\x1D" "9N" + ppnText;
    d += "\x1D" "1T";
    d += f[spBatch];
    d += "\x1D" "D";
    d += expiry;
    d += "\x1D" "S";
    d += f[spSerial];
    d += "\x1E\x04";
  }
  out.Ok = true;
}
