#include "encoding/codabar.h"

#include <array>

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

std::string NotInCodabar(std::size_t position) {
  return "Das " + std::to_string(position) + ". Zeichen ist im Codabar nicht darstellbar";
}

}  // namespace

void EncodeCodabar(std::string_view entry, const TSymbologyOptions&, TEncodeOutcome& out) {
  if (entry.empty()) return SetMessage(out, "Bitte um Eingabe");
  const auto classOf = [&](std::size_t i) { return kClass[static_cast<unsigned char>(entry[i])]; };
  for (std::size_t i = 0; i < entry.size(); ++i) {
    if (classOf(i) == cOlder)
      return SetMessage(out, "Start und Stopp sind A, B, C oder D; T, N, * und E gibt es nicht");
    if (classOf(i) == cNone) return SetMessage(out, NotInCodabar(i + 1));
  }
  const bool start = classOf(0) == cStartStop;
  const bool stop = entry.size() > 1 && classOf(entry.size() - 1) == cStartStop;
  if (start != stop || (start && entry.size() < 2))
    return SetMessage(out, "Bitte Start- und Stoppzeichen beide angeben oder keins");
  const std::string_view data = start ? entry.substr(1, entry.size() - 2) : entry;
  if (data.empty()) return SetMessage(out, "Bitte um Eingabe");
  for (std::size_t i = 0; i < data.size(); ++i)
    if (kClass[static_cast<unsigned char>(data[i])] != cData)
      return SetMessage(out, "Start- und Stoppzeichen stehen nur am Anfang und am Ende");
  if (data.size() > kMaxCodabarData)
    return SetMessage(out, "Maximal " + std::to_string(kMaxCodabarData) + " Stellen !!");

  out.Reset();
  out.Kind = eoBarcode;
  if (!start) out.BarText += kDefaultStart;
  out.BarText += entry;
  if (!start) out.BarText += kDefaultStop;
  out.HasPlainLine = true;
  out.PlainLine = out.BarText;
}
