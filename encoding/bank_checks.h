// The check digits of bank accounts and payment references: the IBAN
// (ISO 13616, its check by ISO 7064 MOD 97-10), the creditor reference
// (ISO 11649, "RF", the same check) and the Swiss QR reference (27 digits,
// the last one by modulo 10, recursive).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The length of an IBAN of that country (its two letters, ISO 3166), from
// the IBAN registry; 0 for a country that has none.
int IbanLength(std::string_view country);

enum class TIbanFault : unsigned char {
  None,
  Chars,    // not two letters, two digits, then letters and digits
  Country,  // no IBAN in that country
  Length,   // not the country's length
  Check,    // the check digits fail
};
// `iban` compact and in upper case: "DE89370400440532013000".
TIbanFault CheckIban(std::string_view iban);

// ISO 7064 MOD 97-10 over letters (A = 10 ... Z = 35) and digits: the
// remainder, 1 for a valid IBAN or creditor reference once their first
// four characters are moved to the end; std::nullopt for another character.
std::optional<int> Mod97(std::string_view alphanumeric);

// A creditor reference, compact and in upper case: "RF", two check digits,
// 1 to 21 letters or digits (25 characters at most).
inline constexpr std::size_t kRfMaxLength = 25;
enum class TRfFault : unsigned char { None, Form, Check };
TRfFault CheckRf(std::string_view reference);

// The Swiss QR reference: 26 digits and a check digit by modulo 10,
// recursive (the carry through the table 0 9 4 6 8 2 7 1 3 5).
inline constexpr std::size_t kQrrLength = 27;
int Mod10Recursive(std::string_view digits);

// The refusals of an IBAN (compact, upper case) or a creditor reference in
// field `field` of `list`, naming the field; std::nullopt where it holds.
std::optional<std::string> IbanMessage(std::string_view list, std::size_t field,
                                       std::string_view iban, std::size_t maxLength);
std::optional<std::string> RfMessage(std::string_view list, std::size_t field,
                                     std::string_view reference);
