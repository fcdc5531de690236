#include "encoding/codabar.h"

#include <array>

#include "encoding/messages.h"
#include "fonts/faces.h"

namespace {

enum TClass : unsigned char { cNone, cData, cStartStop, cOlder };

// EN 798: the 16 data characters and the four start/stop characters, as
// the Codabar face draws them (one code each, A-D also in lower case).
constexpr auto kClass = [] {
  std::array<TClass, 256> classes{};
  for (char c : charmap::kCodabarData) classes[static_cast<unsigned char>(c)] = cData;
  for (char c : charmap::kCodabarStartStop) {
    classes[static_cast<unsigned char>(c)] = cStartStop;
    classes[static_cast<unsigned char>(c - 'A' + 'a')] = cStartStop;
  }
  for (char c : std::string_view("TN*Etne")) classes[static_cast<unsigned char>(c)] = cOlder;
  return classes;
}();
static_assert(charmap::kCodabarData.size() == 16 && charmap::kCodabarStartStop.size() == 4);

constexpr char kDefaultStart = 'A';
constexpr char kDefaultStop = 'B';

}  // namespace

void EncodeCodabar(std::string_view entry, const TSymbologyOptions&, TEncodeOutcome& out) {
  if (entry.empty()) return SetMessage(out, MessageText(msEmptyEntry));
  const auto classOf = [&](std::size_t i) { return kClass[static_cast<unsigned char>(entry[i])]; };
  for (std::size_t i = 0; i < entry.size(); ++i) {
    if (classOf(i) == cOlder) return SetMessage(out, MessageText(msCodabarOlderEnds));
    if (classOf(i) == cNone) return SetMessage(out, NotDrawable(i + 1, "Codabar"));
  }
  const bool start = classOf(0) == cStartStop;
  const bool stop = entry.size() > 1 && classOf(entry.size() - 1) == cStartStop;
  if (start != stop || (start && entry.size() < 2))
    return SetMessage(out, MessageText(msCodabarBothEnds));
  const std::string_view data = start ? entry.substr(1, entry.size() - 2) : entry;
  if (data.empty()) return SetMessage(out, MessageText(msEmptyEntry));
  for (std::size_t i = 0; i < data.size(); ++i)
    if (kClass[static_cast<unsigned char>(data[i])] != cData)
      return SetMessage(out, MessageText(msCodabarEndsInside));
  if (data.size() > kMaxCodabarData) return SetMessage(out, TooLong(kMaxCodabarData));

  out.Reset();
  out.Kind = eoBarcode;
  if (!start) out.BarText += kDefaultStart;
  out.BarText += entry;
  if (!start) out.BarText += kDefaultStop;
  out.HasPlainLine = true;
  out.PlainLine = out.BarText;
}
