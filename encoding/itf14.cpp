#include "encoding/itf14.h"

#include <string>

#include "encoding/messages.h"
#include "encoding/option_values.h"
#include "fonts/faces.h"

namespace {

constexpr std::size_t kLength = 14;  // with the check digit

}  // namespace

void EncodeItf14(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out) {
  if (entry.empty()) return SetMessage(out, MessageText(msEmptyEntry));
  if (!AllDigits(entry)) return SetMessage(out, MessageText(msOnlyDigits));
  if (entry.size() != kLength && entry.size() + 1 != kLength)
    return SetMessage(out, MessageText(msItf14Length));
  const std::string_view body = entry.substr(0, kLength - 1);
  // GS1's modulo 10: the 13 digits weigh 3, 1, 3, ... from the left.
  const int right = Mod10CheckDigit(body, 3).Digit;
  if (entry.size() == kLength && entry.back() - '0' != right) {
    SetMessage(out, WrongCheckDigit(std::to_string(right)));
    out.ClearString = true;
    return;
  }
  out.Reset();
  out.Kind = eoBarcode;
  out.PlainLine = body;
  out.PlainLine += static_cast<char>('0' + right);
  // bearers frame: the start and stop that close the bearer bars
  const bool frame = ValueOf(options.Values, voBearers) == 1;
  out.BarText += static_cast<char>(frame ? charmap::kItf14FrameStart : charmap::k2of5Start);
  for (std::size_t i = 0; i < kLength; i += 2) {
    const int pair = (out.PlainLine[i] - '0') * 10 + (out.PlainLine[i + 1] - '0');
    out.BarText += static_cast<char>(CodeOf(charmap::k2of5PairRuns, pair));
  }
  out.BarText += static_cast<char>(frame ? charmap::kItf14FrameStop : charmap::k2of5Stop);
  out.HasPlainLine = true;
}
