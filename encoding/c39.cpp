#include "encoding/c39.h"

#include <array>

#include "encoding/messages.h"
#include "fonts/faces.h"

namespace {

// The 43 data characters of Code 39 (ISO/IEC 16388, table 1), each drawn
// by its own code in our fonts (fonts/symbologies/code39.py); the
// start/stop character is never data.
constexpr std::string_view kCode39Set = charmap::kCode39Data;
static_assert(kCode39Set.size() == 43);
static_assert(kCode39Set.find(charmap::kCode39StartStop) == std::string_view::npos);

constexpr auto kAdmitted = [] {
  std::array<bool, 256> admitted{};
  for (char c : kCode39Set) admitted[static_cast<unsigned char>(c)] = true;
  return admitted;
}();

constexpr std::size_t kMaxLength = 18;
constexpr char kStartStop = charmap::kCode39StartStop;

}  // namespace

void Encode39(std::string_view entry, bool demo, TEncodeOutcome& out) {
  if (entry.size() > kMaxLength) return SetMessage(out, TooLong(kMaxLength));
  if (entry.empty()) return SetMessage(out, MessageText(msEmptyEntry39));
  for (char c : entry)
    if (!kAdmitted[static_cast<unsigned char>(c)]) return SetBlank(out);

  out.Reset();
  out.Kind = eoBarcode;
  out.BarText += kStartStop;
  out.BarText += entry;
  out.BarText += kStartStop;
  out.FontName = kFaces39.Family(demo);
  out.FontSize = kFaces39.PointSize;
  out.HasPlainLine = true;
  out.PlainLine = entry;
}

TEncodeOutcome Encode39(std::string_view entry, bool demo) {
  TEncodeOutcome out;
  Encode39(entry, demo, out);
  return out;
}
