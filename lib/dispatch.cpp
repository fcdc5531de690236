#include "lib/dispatch.h"

#include "encoding/Ean.h"
#include "encoding/c128.h"
#include "encoding/c25.h"
#include "encoding/c39.h"

TEncodeOutcome Encode(std::string_view entry, const TSymbologyOptions& o) {
  switch (o.Symbology) {
    case TSymbology::Code39:
      return Encode39(entry, o.Demo);
    case TSymbology::Interleaved2of5: {
      if (o.CheckDigit) {
        TCheckDigitResult check = CheckDigit2of5(entry);
        TEncodeOutcome out;
        if (check.What == TCheckDigitResult::cdConvertError) {
          SetConvertError(out, check.BadChar);
          return out;
        }
        if (check.What == TCheckDigitResult::cdNewEntry) {
          out = Encode2of5(check.NewEntry, o.Demo, o.Post);
          out.EntryChanged = true;
          out.NewEntry = check.NewEntry;
          return out;
        }
      }
      return Encode2of5(entry, o.Demo, o.Post);
    }
    case TSymbology::Code128A:
      return Encode128(entry, o.Demo, cvA);
    case TSymbology::Code128B:
      return Encode128(entry, o.Demo, cvB);
    case TSymbology::Code128C:
      return Encode128(entry, o.Demo, cvC);
    case TSymbology::Ean128:
      return Encode128(entry, o.Demo, cvEan128);
    case TSymbology::Ean:
      return EncodeEan(entry, o.Demo);
  }
  return {};
}

std::optional<TSymbology> SymbologyByName(std::string_view name) {
  constexpr std::string_view kNames[] = {"code39",   "2of5",   "code128a", "code128b",
                                         "code128c", "ean128", "ean"};
  for (std::size_t i = 0; i < std::size(kNames); ++i)
    if (kNames[i] == name) return static_cast<TSymbology>(i);
  return std::nullopt;
}
