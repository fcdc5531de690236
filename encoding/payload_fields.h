// Entries of several fields, for the codes that carry a structured payload
// (payment codes, medicine packs): the fields tab-separated on one line, in
// the order of their row's field list, trailing empty fields optional.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a payload builder gives: the data the symbol carries (UTF-8), or
// why not (Windows-1252, naming the field).
struct TPayload {
  bool Ok = false;
  std::string Data;
  std::string Message;
  bool Gs1 = false;  // Data holds GS1 element strings, kFnc1Data as the separator
};

inline constexpr char kFieldSeparator = '\t';

// A field list as the row gives it, "Empfänger; IBAN; Betrag": the number
// of names, and the i-th name (from 0).
constexpr std::size_t FieldCount(std::string_view list) {
  std::size_t count = list.empty() ? 0 : 1;
  for (char c : list) count += c == ';' ? 1 : 0;
  return count;
}
constexpr std::string_view FieldName(std::string_view list, std::size_t i) {
  for (; i > 0; --i) list.remove_prefix(list.find(';') + 2);
  return list.substr(0, list.find(';'));
}

// The fields of `entry`, split at tabs, each without the spaces around it,
// FieldCount(list) of them (missing ones empty); a refusal where the entry
// has more fields, is not UTF-8, or a field holds a control character.
std::optional<std::string> SplitFields(std::string_view entry, std::string_view list,
                                       std::vector<std::string_view>& fields);

// The position (from 1) of the first character of well-formed UTF-8
// `text` that `allowed` refuses; std::nullopt where it takes them all.
std::optional<std::size_t> FirstCharRefused(std::string_view text, bool (*allowed)(char32_t));

// The number of characters of well-formed UTF-8 `text`.
std::size_t Utf8Length(std::string_view text);

// `text` without its spaces, its letters in upper case: an IBAN, a BIC or
// a reference as people print them, "DE89 3704 0044 0532 0130 00".
std::string Compact(std::string_view text);

// The refusals that name the field, "IBAN: ...".
std::string FieldMessage(std::string_view list, std::size_t field, std::string_view what);
std::string FieldRequired(std::string_view list, std::size_t field);
std::string FieldTooLong(std::string_view list, std::size_t field, std::size_t limit);
// the character at `position` (from 1) that the field cannot take
std::string FieldBadChar(std::string_view list, std::size_t field, std::size_t position);
std::string FieldCheckDigit(std::string_view list, std::size_t field);

// An amount typed as "12,50", "12.50" or "12": in cents, from 0.01 to
// 999999999.99 with two decimals at most; std::nullopt otherwise.
std::optional<long long> ParseAmount(std::string_view text);
