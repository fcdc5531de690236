#include "encoding/swiss_qr.h"

#include <vector>

#include "encoding/bank_checks.h"
#include "encoding/messages.h"
#include "encoding/outcome.h"
#include "fonts/faces.h"

static_assert(charmap::kSwissCrossVersions == kSwissMaxVersion &&
                  charmap::kSwissCrossQuietZone == kQrQuietZone,
              "the faces' Swiss cross drawn for the versions and the quiet zone the row gives");

namespace {

constexpr std::string_view kList = kSwissQrFields;

std::optional<std::string> CheckChars(std::string_view value, std::size_t field) {
  if (const auto at = FirstCharRefused(value, InSwissSet)) return FieldBadChar(kList, field, *at);
  return std::nullopt;
}

std::optional<std::string> CheckLength(std::string_view value, std::size_t field,
                                       std::size_t limit) {
  if (Utf8Length(value) > limit) return FieldTooLong(kList, field, limit);
  return std::nullopt;
}

struct TAddressFields {
  std::size_t Name, Street, Number, PostCode, Town, Country;
};
constexpr TAddressFields kCreditor{sqName, sqStreet, sqNumber, sqPostCode, sqTown, sqCountry};
constexpr TAddressFields kDebtor{sqDebtor,         sqDebtorStreet, sqDebtorNumber,
                                 sqDebtorPostCode, sqDebtorTown,   sqDebtorCountry};

// An address of type S: name, post code, town and country required,
// street and number optional; its seven lines appended to `lines`.
std::optional<std::string> Address(const std::vector<std::string_view>& f, const TAddressFields& a,
                                   std::vector<std::string>& lines) {
  for (std::size_t field : {a.Name, a.PostCode, a.Town, a.Country})
    if (f[field].empty()) return FieldRequired(kList, field);
  const std::pair<std::size_t, std::size_t> limits[] = {
      {a.Name, kSwissNameMax},         {a.Street, kSwissStreetMax}, {a.Number, kSwissNumberMax},
      {a.PostCode, kSwissPostCodeMax}, {a.Town, kSwissTownMax}};
  for (const auto& [field, limit] : limits)
    if (auto m = CheckLength(f[field], field, limit)) return m;
  const std::string country = Compact(f[a.Country]);
  if (country.size() != 2 || country[0] < 'A' || country[0] > 'Z' || country[1] < 'A' ||
      country[1] > 'Z')
    return FieldMessage(kList, a.Country, MessageText(msCountryForm));
  lines.emplace_back("S");
  for (std::size_t field : {a.Name, a.Street, a.Number, a.PostCode, a.Town})
    lines.emplace_back(f[field]);
  lines.push_back(country);
  return std::nullopt;
}

}  // namespace

bool InSwissSet(char32_t u) {
  return (u >= 0x20 && u <= 0x7E) || (u >= 0xA0 && u <= 0x17F) || (u >= 0x218 && u <= 0x21B) ||
         u == 0x20AC;
}

bool IsQrIban(std::string_view iban) {
  if (iban.size() != 21 || !(iban.substr(0, 2) == "CH" || iban.substr(0, 2) == "LI")) return false;
  const std::string_view iid = iban.substr(4, 5);
  return AllDigits(iid) && iid >= "30000" && iid <= "31999";
}

void BuildSwissQr(std::string_view entry, TPayload& out) {
  out = TPayload{};
  std::vector<std::string_view> f;
  if (auto m = SplitFields(entry, kList, f)) {
    out.Message = *m;
    return;
  }
  const auto refuse = [&out](std::string m) { out.Message = std::move(m); };
  for (std::size_t field = 0; field < f.size(); ++field)
    if (auto m = CheckChars(f[field], field)) return refuse(*m);

  const std::string iban = Compact(f[sqAccount]);
  if (auto m = IbanMessage(kList, sqAccount, iban, 21)) {
    // a foreign IBAN is refused for its country first
    if (iban.size() >= 2 && iban.substr(0, 2) != "CH" && iban.substr(0, 2) != "LI")
      return refuse(FieldMessage(kList, sqAccount, MessageText(msSwissIban)));
    return refuse(*m);
  }
  if (iban.substr(0, 2) != "CH" && iban.substr(0, 2) != "LI")
    return refuse(FieldMessage(kList, sqAccount, MessageText(msSwissIban)));

  std::vector<std::string> lines = {"SPC", "0200", "1", iban};
  if (auto m = Address(f, kCreditor, lines)) return refuse(*m);
  for (int i = 0; i < 7; ++i) lines.emplace_back();  // the ultimate creditor, for future use

  std::string amount;
  if (!f[sqAmount].empty()) {
    const auto cents = ParseAmount(f[sqAmount]);
    if (!cents) return refuse(FieldMessage(kList, sqAmount, MessageText(msAmountRange)));
    // two decimals always: "1949.75", "50.00"
    amount = std::to_string(*cents / 100) + '.';
    amount += static_cast<char>('0' + *cents % 100 / 10);
    amount += static_cast<char>('0' + *cents % 10);
  }
  const std::string currency = Compact(f[sqCurrency]);
  if (currency != "CHF" && currency != "EUR")
    return refuse(FieldMessage(kList, sqCurrency, MessageText(msCurrency)));
  lines.push_back(amount);
  lines.push_back(currency);

  bool debtor = false;
  for (std::size_t field = sqDebtor; field <= sqDebtorCountry; ++field)
    debtor = debtor || !f[field].empty();
  if (debtor) {
    if (auto m = Address(f, kDebtor, lines)) return refuse(*m);
  } else {
    for (int i = 0; i < 7; ++i) lines.emplace_back();
  }

  const std::string reference = Compact(f[sqReference]);
  if (IsQrIban(iban)) {
    if (reference.size() != kQrrLength || !AllDigits(reference))
      return refuse(FieldMessage(kList, sqReference, MessageText(msQrIbanNeedsQrr)));
    if (Mod10Recursive(std::string_view(reference).substr(0, kQrrLength - 1)) !=
        reference.back() - '0')
      return refuse(FieldCheckDigit(kList, sqReference));
    lines.emplace_back("QRR");
  } else if (reference.empty()) {
    lines.emplace_back("NON");
  } else if (reference.substr(0, 2) == "RF") {
    if (auto m = RfMessage(kList, sqReference, reference)) return refuse(*m);
    lines.emplace_back("SCOR");
  } else {
    return refuse(FieldMessage(kList, sqReference, MessageText(msQrrNeedsQrIban)));
  }
  lines.push_back(reference);

  if (Utf8Length(f[sqMessage]) + Utf8Length(f[sqBilling]) > kSwissInfoMax)
    return refuse(Message(msFieldsTogether, {FieldName(kList, sqMessage),
                                             FieldName(kList, sqBilling),
                                             std::to_string(kSwissInfoMax)}));
  lines.emplace_back(f[sqMessage]);
  lines.emplace_back("EPD");
  for (std::size_t field : {sqAlternative1, sqAlternative2})
    if (auto m = CheckLength(f[field], field, kSwissAlternativeMax)) return refuse(*m);
  // After the trailer only what is given; an alternative procedure
  // without billing information keeps its empty line.
  const std::size_t trailer = lines.size();
  lines.emplace_back(f[sqBilling]);
  if (!f[sqAlternative1].empty()) lines.emplace_back(f[sqAlternative1]);
  if (!f[sqAlternative2].empty()) lines.emplace_back(f[sqAlternative2]);
  while (lines.size() > trailer && lines.back().empty()) lines.pop_back();

  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out.Data += '\n';
    out.Data += lines[i];
  }
  if (const std::size_t chars = Utf8Length(out.Data); chars > kSwissMaxChars) {
    out.Data.clear();
    return refuse(Message(msPayloadChars, {std::to_string(chars), std::to_string(kSwissMaxChars)}));
  }
  out.Ok = true;
}

void SwissCross(int version, TMatrix& matrix, TMatrixMarks& marks) {
  using namespace charmap;
  const int* layout = kSwissCross[version - 1];
  const int clear = layout[kSwissCrossClear];
  for (int r = clear; r < matrix.Rows - clear; ++r)
    for (int c = clear; c < matrix.Columns - clear; ++c) matrix.Set(r, c, false);
  marks = {.FirstRow = layout[kSwissCrossRow],
           .Rows = layout[kSwissCrossPieces],
           .Column = layout[kSwissCrossColumn],
           .FirstCode = layout[kSwissCrossFirstCode]};
}
