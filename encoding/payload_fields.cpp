#include "encoding/payload_fields.h"

#include "encoding/cp1252.h"
#include "encoding/messages.h"

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

std::optional<std::string> SplitFields(std::string_view entry, std::string_view list,
                                       std::vector<std::string_view>& fields) {
  const std::size_t count = FieldCount(list);
  fields.assign(count, {});
  if (!IsUtf8(entry)) return std::string(MessageText(msFieldsNotUtf8));
  std::size_t i = 0;
  for (std::size_t start = 0;; ++i) {
    const std::size_t tab = entry.find(kFieldSeparator, start);
    if (i >= count) return Message(msFieldsTooMany, {std::to_string(count)});
    fields[i] = Trim(entry.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  const auto noControl = [](char32_t u) { return !(u < 0x20 || (u >= 0x7F && u < 0xA0)); };
  for (std::size_t f = 0; f < count; ++f)
    if (const auto at = FirstCharRefused(fields[f], noControl)) return FieldBadChar(list, f, *at);
  return std::nullopt;
}

std::optional<std::size_t> FirstCharRefused(std::string_view text, bool (*allowed)(char32_t)) {
  std::size_t position = 1;
  for (std::size_t at = 0; at < text.size(); ++position) {
    char32_t u = 0;
    at += Utf8Sequence(text, at, u);
    if (!allowed(u)) return position;
  }
  return std::nullopt;
}

std::size_t Utf8Length(std::string_view text) {
  std::size_t n = 0;
  for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

std::string Compact(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == ' ') continue;
    out += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return out;
}

std::string FieldMessage(std::string_view list, std::size_t field, std::string_view what) {
  return Message(msFieldSays, {FieldName(list, field), what});
}

std::string FieldRequired(std::string_view list, std::size_t field) {
  return FieldMessage(list, field, MessageText(msFieldRequired));
}

std::string FieldTooLong(std::string_view list, std::size_t field, std::size_t limit) {
  return FieldMessage(list, field, Message(msFieldTooLong, {std::to_string(limit)}));
}

std::string FieldBadChar(std::string_view list, std::size_t field, std::size_t position) {
  return Message(msGs1BadChar, {FieldName(list, field), std::to_string(position)});
}

std::string FieldCheckDigit(std::string_view list, std::size_t field) {
  return FieldMessage(list, field, MessageText(msFieldCheckDigit));
}

std::optional<long long> ParseAmount(std::string_view text) {
  constexpr long long kMaxCents = 99'999'999'999;  // 999999999.99
  long long cents = 0;
  int decimals = -1;  // digits after the separator, -1 before it
  bool digits = false;
  for (char c : text) {
    if (c == ',' || c == '.') {
      if (decimals >= 0) return std::nullopt;
      decimals = 0;
      continue;
    }
    if (c < '0' || c > '9') return std::nullopt;
    if (decimals >= 2) return std::nullopt;
    if (decimals >= 0) ++decimals;
    digits = true;
    cents = cents * 10 + (c - '0');
    if (cents > kMaxCents) return std::nullopt;
  }
  if (!digits || decimals == 0) return std::nullopt;
  for (int d = decimals < 0 ? 0 : decimals; d < 2; ++d) cents *= 10;
  if (cents < 1 || cents > kMaxCents) return std::nullopt;
  return cents;
}
