#include "encoding/c39ext.h"

#include <array>
#include <string>

#include "encoding/c39.h"
#include "encoding/messages.h"
#include "fonts/faces.h"

namespace {

// ISO/IEC 16388, the full ASCII table: the Code 39 characters of each of
// the 128 ASCII characters, a shift ($ % / +) and a letter, or one
// character where Code 39 has it.
constexpr std::array<std::string_view, 128> kFullAscii = {
    "%U", "$A", "$B", "$C", "$D", "$E", "$F", "$G", "$H", "$I", "$J", "$K", "$L", "$M", "$N", "$O",
    "$P", "$Q", "$R", "$S", "$T", "$U", "$V", "$W", "$X", "$Y", "$Z", "%A", "%B", "%C", "%D", "%E",
    " ",  "/A", "/B", "/C", "/D", "/E", "/F", "/G", "/H", "/I", "/J", "/K", "/L", "-",  ".",  "/O",
    "0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "/Z", "%F", "%G", "%H", "%I", "%J",
    "%V", "A",  "B",  "C",  "D",  "E",  "F",  "G",  "H",  "I",  "J",  "K",  "L",  "M",  "N",  "O",
    "P",  "Q",  "R",  "S",  "T",  "U",  "V",  "W",  "X",  "Y",  "Z",  "%K", "%L", "%M", "%N", "%O",
    "%W", "+A", "+B", "+C", "+D", "+E", "+F", "+G", "+H", "+I", "+J", "+K", "+L", "+M", "+N", "+O",
    "+P", "+Q", "+R", "+S", "+T", "+U", "+V", "+W", "+X", "+Y", "+Z", "%P", "%Q", "%R", "%S", "%T",
};
static_assert(kFullAscii.size() == 128);

constexpr std::size_t kMaxLength = 18;

constexpr auto kValue = [] {
  std::array<signed char, 256> values{};
  values.fill(-1);
  for (std::size_t v = 0; v < charmap::kCode39Data.size(); ++v)
    values[static_cast<unsigned char>(charmap::kCode39Data[v])] = static_cast<signed char>(v);
  return values;
}();
static_assert(charmap::kCode39Data.size() == 43);

void Finish(std::string_view symbolChars, bool checkDigit, std::string_view plain,
            TEncodeOutcome& out) {
  out.Reset();
  out.Kind = eoBarcode;
  out.BarText += charmap::kCode39StartStop;
  out.BarText += symbolChars;
  if (checkDigit) out.BarText += Code39CheckChar(symbolChars);
  out.BarText += charmap::kCode39StartStop;
  out.HasPlainLine = true;
  out.PlainLine = plain;
}

}  // namespace

std::string_view FullAscii39(unsigned char c) { return kFullAscii[c]; }

char Code39CheckChar(std::string_view symbolChars) {
  int sum = 0;
  for (char c : symbolChars) sum += kValue[static_cast<unsigned char>(c)];
  return charmap::kCode39Data[static_cast<std::size_t>(sum % 43)];
}

namespace {

// Out of line, so that a symbol without its check digit goes straight on
// to Encode39 and saves no registers for this.
[[gnu::noinline]] void Encode39WithCheck(std::string_view entry, bool demo, TEncodeOutcome& out) {
  Encode39(entry, demo, out);
  if (out.Kind != eoBarcode) return;
  // before the stop character, and on the readable line
  const char check = Code39CheckChar(entry);
  out.BarText.insert(out.BarText.end() - 1, check);
  out.PlainLine += check;
}

}  // namespace

void Encode39Check(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out) {
  if (options.CheckDigit) return Encode39WithCheck(entry, options.Demo, out);
  Encode39(entry, options.Demo, out);
}

void Encode39Ext(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out) {
  if (entry.size() > kMaxLength) return SetMessage(out, TooLong(kMaxLength));
  if (entry.empty()) return SetMessage(out, MessageText(msEmptyEntry39));
  std::string symbolChars;
  for (std::size_t i = 0; i < entry.size(); ++i) {
    const auto c = static_cast<unsigned char>(entry[i]);
    if (c >= kFullAscii.size()) return SetMessage(out, NotDrawable(i + 1, "Code 39"));
    symbolChars += kFullAscii[c];
  }
  Finish(symbolChars, options.CheckDigit, entry, out);
}
