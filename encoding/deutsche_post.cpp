#include "encoding/deutsche_post.h"

#include <string>

#include "encoding/c25.h"
#include "encoding/messages.h"

namespace {

// The lengths with the check digit, and where the readable line groups
// them: Leitcode 21348.075.016.40 1 (postcode, street, house number,
// product, check digit), Identcode 21.802 580.906 6 (mail centre,
// customer, delivery number, check digit). Groups has a character per
// digit: the mark written before that digit, or '_' for none.
struct TDeutschePost {
  std::size_t Length;
  std::string_view Groups;
  TMessage WrongLength;
};

constexpr TDeutschePost kLeitcode = {14, "_____.__.__._ ", msLeitcodeLength};
constexpr TDeutschePost kIdentcode = {12, "__.__ __.__ ", msIdentcodeLength};

static_assert(kLeitcode.Groups.size() == kLeitcode.Length &&
              kIdentcode.Groups.size() == kIdentcode.Length);

void EncodeDeutschePost(const TDeutschePost& code, std::string_view entry,
                        const TSymbologyOptions& options, TEncodeOutcome& out) {
  if (entry.empty()) return SetMessage(out, MessageText(msEmptyEntry));
  if (!AllDigits(entry)) return SetMessage(out, MessageText(msOnlyDigits));
  if (entry.size() != code.Length && entry.size() + 1 != code.Length)
    return SetMessage(out, MessageText(code.WrongLength));
  const std::string_view body = entry.substr(0, code.Length - 1);
  const int right = DeutschePostCheckDigit(body);
  if (entry.size() == code.Length && entry.back() - '0' != right) {
    SetMessage(out, WrongCheckDigit(std::to_string(right)));
    out.ClearString = true;
    return;
  }
  std::string digits(body);
  digits += static_cast<char>('0' + right);
  Encode2of5(digits, options.Demo, options.Post, out);
  std::string& line = out.PlainLine;
  line.clear();
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (code.Groups[i] != '_') line += code.Groups[i];
    line += digits[i];
  }
}

}  // namespace

int DeutschePostCheckDigit(std::string_view body) {
  int sum = 0;
  for (std::size_t i = 0; i < body.size(); ++i) sum += (i % 2 == 0 ? 4 : 9) * (body[i] - '0');
  return (10 - sum % 10) % 10;
}

void EncodeLeitcode(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out) {
  EncodeDeutschePost(kLeitcode, entry, options, out);
}

void EncodeIdentcode(std::string_view entry, const TSymbologyOptions& options,
                     TEncodeOutcome& out) {
  EncodeDeutschePost(kIdentcode, entry, options, out);
}
