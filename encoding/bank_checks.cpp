#include "encoding/bank_checks.h"

#include <array>

#include "encoding/messages.h"
#include "encoding/payload_fields.h"

namespace {

struct TIbanCountry {
  char Code[3];
  int Length;
};

// The IBAN registry (SWIFT, ISO 13616): each country's IBAN length.
constexpr TIbanCountry kIbanCountries[] = {
    {"AD", 24}, {"AE", 23}, {"AL", 28}, {"AT", 20}, {"AZ", 28}, {"BA", 20},
    {"BE", 16}, {"BG", 22}, {"BH", 22}, {"BI", 27}, {"BR", 29}, {"BY", 28}, {"CH", 21},
    {"CR", 22}, {"CY", 28}, {"CZ", 24}, {"DE", 22}, {"DJ", 27}, {"DK", 18}, {"DO", 28},
    {"EE", 20}, {"EG", 29}, {"ES", 24}, {"FI", 18}, {"FK", 18}, {"FO", 18}, {"FR", 27},
    {"GB", 22}, {"GE", 22}, {"GI", 23}, {"GL", 18}, {"GR", 27}, {"GT", 28}, {"HN", 28},
    {"HR", 21}, {"HU", 28}, {"IE", 22}, {"IL", 23}, {"IQ", 23}, {"IS", 26}, {"IT", 27},
    {"JO", 30}, {"KW", 30}, {"KZ", 20}, {"LB", 28}, {"LC", 32}, {"LI", 21}, {"LT", 20},
    {"LU", 20}, {"LV", 21}, {"LY", 25}, {"MC", 27}, {"MD", 24}, {"ME", 22}, {"MK", 19},
    {"MN", 20}, {"MR", 27}, {"MT", 31}, {"MU", 30}, {"NI", 28}, {"NL", 18}, {"NO", 15},
    {"OM", 23}, {"PK", 24}, {"PL", 28}, {"PS", 29}, {"PT", 25}, {"QA", 29}, {"RO", 24},
    {"RS", 22}, {"RU", 33}, {"SA", 24}, {"SC", 31}, {"SD", 18}, {"SE", 24}, {"SI", 19},
    {"SK", 24}, {"SM", 27}, {"SO", 23}, {"ST", 25}, {"SV", 28}, {"TL", 23}, {"TN", 24},
    {"TR", 26}, {"UA", 29}, {"VA", 22}, {"VG", 24}, {"XK", 20}, {"YE", 30},
};
static_assert([] {
  for (const TIbanCountry& c : kIbanCountries)
    if (c.Length < 15 || c.Length > 34) return false;
  return true;
}(), "an IBAN has 15 to 34 characters");

constexpr bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// MOD 97-10 over `s`, continuing from the remainder `r`.
std::optional<int> Mod97From(int r, std::string_view s) {
  for (char c : s) {
    if (IsDigit(c)) {
      r = (r * 10 + (c - '0')) % 97;
    } else if (IsUpper(c)) {
      r = (r * 100 + (c - 'A' + 10)) % 97;
    } else {
      return std::nullopt;
    }
  }
  return r;
}

// The first four characters moved to the end, then MOD 97-10.
std::optional<int> RotatedMod97(std::string_view s) {
  const auto head = Mod97From(0, s.substr(4));
  return head ? Mod97From(*head, s.substr(0, 4)) : std::nullopt;
}

}  // namespace

int IbanLength(std::string_view country) {
  for (const TIbanCountry& c : kIbanCountries)
    if (country == std::string_view(c.Code, 2)) return c.Length;
  return 0;
}

std::optional<int> Mod97(std::string_view s) { return Mod97From(0, s); }

TIbanFault CheckIban(std::string_view iban) {
  if (iban.size() < 5 || !IsUpper(iban[0]) || !IsUpper(iban[1]) || !IsDigit(iban[2]) ||
      !IsDigit(iban[3]))
    return TIbanFault::Chars;
  for (char c : iban)
    if (!IsUpper(c) && !IsDigit(c)) return TIbanFault::Chars;
  const int length = IbanLength(iban.substr(0, 2));
  if (length == 0) return TIbanFault::Country;
  if (iban.size() != static_cast<std::size_t>(length)) return TIbanFault::Length;
  return RotatedMod97(iban) == 1 ? TIbanFault::None : TIbanFault::Check;
}

TRfFault CheckRf(std::string_view r) {
  if (r.size() < 5 || r.size() > kRfMaxLength || r.substr(0, 2) != "RF" || !IsDigit(r[2]) ||
      !IsDigit(r[3]))
    return TRfFault::Form;
  for (char c : r)
    if (!IsUpper(c) && !IsDigit(c)) return TRfFault::Form;
  return RotatedMod97(r) == 1 ? TRfFault::None : TRfFault::Check;
}

int Mod10Recursive(std::string_view digits) {
  constexpr int kTable[10] = {0, 9, 4, 6, 8, 2, 7, 1, 3, 5};
  int carry = 0;
  for (char c : digits) carry = kTable[(carry + (c - '0')) % 10];
  return (10 - carry) % 10;
}

std::optional<std::string> IbanMessage(std::string_view list, std::size_t field,
                                       std::string_view iban, std::size_t maxLength) {
  if (iban.empty()) return FieldRequired(list, field);
  if (iban.size() > maxLength) return FieldTooLong(list, field, maxLength);
  switch (CheckIban(iban)) {
    case TIbanFault::None: return std::nullopt;
    case TIbanFault::Chars: return FieldMessage(list, field, MessageText(msIbanForm));
    case TIbanFault::Country: return FieldMessage(list, field, MessageText(msIbanCountry));
    case TIbanFault::Length:
      return FieldMessage(list, field,
                          Message(msIbanLength, {iban.substr(0, 2),
                                                 std::to_string(IbanLength(iban.substr(0, 2)))}));
    case TIbanFault::Check: break;
  }
  return FieldCheckDigit(list, field);
}

std::optional<std::string> RfMessage(std::string_view list, std::size_t field,
                                     std::string_view reference) {
  switch (CheckRf(reference)) {
    case TRfFault::None: return std::nullopt;
    case TRfFault::Form: return FieldMessage(list, field, MessageText(msRfForm));
    case TRfFault::Check: break;
  }
  return FieldCheckDigit(list, field);
}

