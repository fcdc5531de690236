#include "encoding/pzn.h"

#include <string>

#include "encoding/messages.h"
#include "fonts/faces.h"

namespace {

constexpr std::size_t kPzn8 = 8;  // with the check digit
constexpr char kPrefix = '-';     // Code 39's "-" before the number
static_assert(charmap::kCode39Data.find(kPrefix) != std::string_view::npos);
static_assert(charmap::kCode39Data.substr(0, 10) == "0123456789");

}  // namespace

std::optional<int> PznCheckDigit(std::string_view body) {
  int sum = 0;
  const int first = 1 + 7 - static_cast<int>(body.size());
  for (std::size_t i = 0; i < body.size(); ++i)
    sum += (first + static_cast<int>(i)) * (body[i] - '0');
  const int check = sum % 11;
  if (check == 10) return std::nullopt;
  return check;
}

void EncodePzn(std::string_view entry, const TSymbologyOptions&, TEncodeOutcome& out) {
  if (entry.empty()) return SetMessage(out, MessageText(msEmptyEntry39));
  if (!AllDigits(entry)) return SetMessage(out, MessageText(msOnlyDigits));
  if (entry.size() < kPzn8 - 2 || entry.size() > kPzn8)
    return SetMessage(out, MessageText(msPznLength));
  // 8 digits are a PZN8 with its check digit; 7 its digits alone.
  const bool typedCheck = entry.size() == kPzn8;
  const std::string_view body = typedCheck ? entry.substr(0, kPzn8 - 1) : entry;
  const std::optional<int> right = PznCheckDigit(body);
  if (!right) {
    SetMessage(out, MessageText(msPznCheckSumTen));
    out.ClearString = true;
    return;
  }
  if (typedCheck && entry.back() - '0' != *right) {
    SetMessage(out, WrongCheckDigit(std::to_string(*right)));
    out.ClearString = true;
    return;
  }
  out.Reset();
  out.Kind = eoBarcode;
  out.BarText += charmap::kCode39StartStop;
  out.BarText += kPrefix;
  out.BarText += body;
  out.BarText += static_cast<char>('0' + *right);
  out.BarText += charmap::kCode39StartStop;
  out.HasPlainLine = true;
  out.PlainLine = "PZN - ";
  out.PlainLine.append(out.BarText, 2, out.BarText.size() - 3);
}
