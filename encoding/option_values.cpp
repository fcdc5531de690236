#include "encoding/option_values.h"

#include <algorithm>

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

// The index of `text` among a list's values, or -1.
int IndexIn(std::string_view values, std::string_view text) {
  int index = 0;
  for (std::size_t at = 0; at <= values.size(); ++index) {
    const std::size_t end = std::min(values.find(' ', at), values.size());
    if (SameIgnoringCase(values.substr(at, end - at), text)) return index;
    at = end + 1;
  }
  return -1;
}

std::string_view ValueAt(std::string_view values, int index) {
  std::size_t at = 0;
  for (int i = 0; i < index; ++i) at = values.find(' ', at) + 1;
  return values.substr(at, std::min(values.find(' ', at), values.size()) - at);
}

// The number `text` in [min, max], or -1.
int NumberIn(std::string_view text, int min, int max) {
  if (text.empty() || text.size() > 6) return -1;
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n >= min && n <= max ? n : -1;
}

int Parsed(const TValuedOptionRow& row, std::string_view text) {
  return row.Values.empty() ? NumberIn(text, row.Min, row.Max) : IndexIn(row.Values, text);
}

}  // namespace

int ValueOf(const TOptionValues& values, TValuedOption option) {
  const TValuedOptionRow& row = kValuedOptions[option];
  const int given = values[option];
  if (given == 0) return Parsed(row, row.Default);
  return row.Values.empty() ? given : given - 1;
}

bool SetValue(TOptionValues& values, TValuedOption option, std::string_view text) {
  const TValuedOptionRow& row = kValuedOptions[option];
  const int v = Parsed(row, text);
  if (v < 0) return false;
  values[option] = static_cast<std::uint16_t>(row.Values.empty() ? v : v + 1);
  return true;
}

std::string ValueText(const TOptionValues& values, TValuedOption option) {
  const TValuedOptionRow& row = kValuedOptions[option];
  const int v = ValueOf(values, option);
  return row.Values.empty() ? std::to_string(v) : std::string(ValueAt(row.Values, v));
}

std::optional<TValuedOption> ValuedOptionByName(std::string_view name) {
  for (const TValuedOptionRow& row : kValuedOptions)
    if (row.Name == name) return row.Option;
  return std::nullopt;
}

std::string ValuesInWords(TValuedOption option) {
  const TValuedOptionRow& row = kValuedOptions[option];
  if (row.Values.empty()) return std::to_string(row.Min) + " bis " + std::to_string(row.Max);
  std::string words;
  int count = 1;
  for (char c : row.Values) count += c == ' ' ? 1 : 0;
  for (int i = 0; i < count; ++i) {
    if (i > 0) words += i + 1 == count ? " oder " : ", ";
    words += ValueAt(row.Values, i);
  }
  return words;
}
