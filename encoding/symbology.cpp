#include "encoding/symbology.h"

#include <iterator>

#include "encoding/Ean.h"
#include "encoding/c128.h"
#include "encoding/c25.h"
#include "encoding/c39.h"

namespace {

struct TSymbologyName {
  std::string_view Name;
  TSymbology Symbology;
};

// One name for each symbology.
constexpr TSymbologyName kNames[] = {
    {"code39", TSymbology::Code39},     {"2of5", TSymbology::Interleaved2of5},
    {"code128a", TSymbology::Code128A}, {"code128b", TSymbology::Code128B},
    {"code128c", TSymbology::Code128C}, {"ean128", TSymbology::Ean128},
    {"ean", TSymbology::Ean},           {"code128", TSymbology::Code128},
};
static_assert(std::size(kNames) == static_cast<std::size_t>(TSymbology::Code128) + 1);

// The four Code 128 symbologies stand in the order of the variants.
constexpr TCode128Variant Code128Variant(TSymbology symbology) {
  return static_cast<TCode128Variant>(static_cast<int>(symbology) -
                                      static_cast<int>(TSymbology::Code128A));
}
static_assert(Code128Variant(TSymbology::Code128A) == cvA &&
              Code128Variant(TSymbology::Code128B) == cvB &&
              Code128Variant(TSymbology::Code128C) == cvC &&
              Code128Variant(TSymbology::Ean128) == cvEan128);

// Whether the window pads `entry` with a 0 for the symbol.
bool Padded(std::string_view entry, const TSymbologyOptions& options) {
  const bool pads = options.Symbology == TSymbology::Code128C ||
                    (options.Symbology == TSymbology::Interleaved2of5 && !options.CheckDigit);
  return pads && entry.size() % 2 != 0;
}

// The refusal of an odd entry, naming what gives the symbol the user means.
std::string_view OddEntryMessage(TSymbology symbology) {
  if (symbology == TSymbology::Code128C)
    return "Code 128 C braucht eine gerade Anzahl von Ziffern: bitte eine 0 voranstellen "
           "oder Code 128 AUTO w\xE4hlen";
  return "2 aus 5 braucht eine gerade Anzahl von Ziffern: bitte eine 0 voranstellen oder "
         "die Pr\xFC"
         "fziffer anh\xE4ngen";
}

// The outcome of the symbology's window.
void EncodeAsWindow(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out) {
  const bool demo = options.Demo;
  switch (options.Symbology) {
    case TSymbology::Code39:
      Encode39(entry, demo, out);
      return;
    case TSymbology::Interleaved2of5:
      if (options.CheckDigit)
        Encode2of5WithCheckDigit(entry, demo, options.Post, out);
      else
        Encode2of5(entry, demo, options.Post, out);
      return;
    case TSymbology::Code128A:
    case TSymbology::Code128B:
    case TSymbology::Code128C:
    case TSymbology::Ean128:
      Encode128(entry, demo, Code128Variant(options.Symbology), out);
      return;
    case TSymbology::Ean:
      EncodeEan(entry, demo, out);
      return;
    case TSymbology::Code128:
      Encode128Auto(entry, demo, out);
      return;
  }
  SetBlank(out);
}

}  // namespace

void Encode(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out) {
  EncodeAsWindow(entry, options, out);
  if (out.Kind != eoBarcode || !Padded(entry, options)) return;
  if (options.KeepEntry) {
    SetMessage(out, OddEntryMessage(options.Symbology));
    out.ClearString = options.Symbology == TSymbology::Code128C;  // as its other refusals
    return;
  }
  out.EntryChanged = true;
  out.NewEntry = entry;
  out.NewEntry += '0';
}

TEncodeOutcome Encode(std::string_view entry, const TSymbologyOptions& options) {
  TEncodeOutcome out;
  Encode(entry, options, out);
  return out;
}

std::optional<TSymbology> SymbologyByName(std::string_view name) {
  for (const TSymbologyName& s : kNames)
    if (s.Name == name) return s.Symbology;
  return std::nullopt;
}

std::string_view SymbologyName(TSymbology symbology) {
  for (const TSymbologyName& s : kNames)
    if (s.Symbology == symbology) return s.Name;
  return {};
}
