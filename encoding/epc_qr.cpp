#include "encoding/epc_qr.h"

#include <array>

#include "encoding/bank_checks.h"
#include "encoding/messages.h"

namespace {

constexpr std::string_view kList = kEpcQrFields;

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsAlnum(char c) { return IsUpper(c) || (c >= '0' && c <= '9'); }

// 4 letters of bank, 2 of country, 2 letters or digits of location, and
// 3 of branch or none (ISO 9362).
bool BicForm(std::string_view b) {
  if (b.size() != 8 && b.size() != 11) return false;
  for (std::size_t i = 0; i < b.size(); ++i)
    if (i < 6 ? !IsUpper(b[i]) : !IsAlnum(b[i])) return false;
  return true;
}

std::optional<std::string> CheckLength(std::string_view text, std::size_t field,
                                       std::size_t limit) {
  if (Utf8Length(text) > limit) return FieldTooLong(kList, field, limit);
  return std::nullopt;
}

}  // namespace

void BuildEpcQr(std::string_view entry, TPayload& out) {
  out = TPayload{};
  std::vector<std::string_view> f;
  if (auto m = SplitFields(entry, kList, f)) {
    out.Message = *m;
    return;
  }
  const auto refuse = [&out](std::string m) {
    out.Data.clear();
    out.Message = std::move(m);
  };

  std::string_view version = "002";
  if (f[epVersion] == "001" || f[epVersion] == "1") {
    version = "001";
  } else if (!f[epVersion].empty() && f[epVersion] != "002" && f[epVersion] != "2") {
    return refuse(FieldMessage(kList, epVersion, MessageText(msEpcVersion)));
  }
  if (f[epName].empty()) return refuse(FieldRequired(kList, epName));
  if (auto m = CheckLength(f[epName], epName, kEpcNameMax)) return refuse(*m);
  const std::string iban = Compact(f[epIban]);
  if (auto m = IbanMessage(kList, epIban, iban, kEpcIbanMax)) return refuse(*m);

  std::string amount;
  if (!f[epAmount].empty()) {
    const auto cents = ParseAmount(f[epAmount]);
    if (!cents) return refuse(FieldMessage(kList, epAmount, MessageText(msAmountRange)));
    // EPC069-12: "EUR" and the amount, its decimals without trailing zeros.
    amount = "EUR" + std::to_string(*cents / 100);
    if (const long long c = *cents % 100; c != 0) {
      amount += '.';
      amount += static_cast<char>('0' + c / 10);
      if (c % 10 != 0) amount += static_cast<char>('0' + c % 10);
    }
  }

  if (auto m = CheckLength(f[epText], epText, kEpcTextMax)) return refuse(*m);
  const std::string reference = Compact(f[epReference]);
  if (!reference.empty()) {
    if (!f[epText].empty())
      return refuse(Message(msReferenceOrText,
                            {FieldName(kList, epReference), FieldName(kList, epText)}));
    if (auto m = RfMessage(kList, epReference, reference)) return refuse(*m);
  }

  const std::string bic = Compact(f[epBic]);
  if (bic.empty() && version == "001")
    return refuse(FieldMessage(kList, epBic, MessageText(msBicRequired)));
  if (!bic.empty() && !BicForm(bic))
    return refuse(FieldMessage(kList, epBic, MessageText(msBicForm)));

  const std::string purpose = Compact(f[epPurpose]);
  if (!purpose.empty() &&
      (purpose.size() != 4 || !IsUpper(purpose[0]) || !IsUpper(purpose[1]) ||
       !IsUpper(purpose[2]) || !IsUpper(purpose[3])))
    return refuse(FieldMessage(kList, epPurpose, MessageText(msPurposeForm)));
  if (auto m = CheckLength(f[epNote], epNote, kEpcNoteMax)) return refuse(*m);

  const std::array<std::string_view, 12> lines = {
      "BCD", version, "1", "SCT", bic, f[epName], iban, amount, purpose, reference,
      f[epText], f[epNote]};
  std::size_t last = lines.size();
  while (lines[last - 1].empty()) --last;
  for (std::size_t i = 0; i < last; ++i) {
    if (i > 0) out.Data += '\n';
    out.Data += lines[i];
  }
  if (out.Data.size() > kEpcMaxBytes)
    return refuse(Message(msPayloadBytes, {std::to_string(out.Data.size()),
                                           std::to_string(kEpcMaxBytes)}));
  out.Ok = true;
}
