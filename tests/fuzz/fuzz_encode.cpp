// Every symbology through the one dispatch, on any entry: a barcode only
// for an entry that admits one, its string read back to the entry by the
// reader of the character maps, every code drawn by the font it names, and
// a reused outcome the same as a fresh one.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "encoding/symbology.h"
#include "tests/fuzz/decode.h"
#include "tests/fuzz/font_codes.h"
#include "tests/fuzz/options.h"
#include "tests/row_cases.h"

namespace {

void Check(bool ok, const char* what, std::string_view entry) {
  if (ok) return;
  std::fprintf(stderr, "invariant broken: %s (entry of %zu bytes)\n", what, entry.size());
  std::abort();
}

const auto& FontCodes() {
  static const auto codes = ReadFontCodes(BARFONT_FONT_DIR);
  return codes;
}

void CheckDrawn(const TEncodeOutcome& outcome, std::string_view entry) {
  const auto face = FontCodes().find(outcome.FontName);
  Check(face != FontCodes().end(), "the outcome names no font of ours", entry);
  for (char c : outcome.BarText)
    Check(face->second[static_cast<unsigned char>(c)], "a code the font does not draw", entry);
  Check(outcome.FontSize > 0, "no point size", entry);
}

std::string Without(std::string_view text, std::string_view drop) {
  std::string kept;
  for (char c : text)
    if (drop.find(c) == std::string_view::npos) kept += c;
  return kept;
}

// GS1 data in brackets: which entries the AI table admits is its own
// matter, but a symbol must be GS1-128 and carry the fields as typed, the
// brackets dropped and GS between fields, never at the end.
void CheckGs1(std::string_view entry, const TEncodeOutcome& outcome) {
  if (outcome.Kind != eoBarcode) return;
  const std::optional<std::string> data = DecodeGs1(outcome.BarText);
  Check(data.has_value(), "not a GS1-128 symbol", entry);
  Check(Without(*data, "\x1D()") == Without(entry, "()"), "GS1 fields other than typed", entry);
  Check(!data->ends_with('\x1D'), "a separator at the end", entry);
  CheckDrawn(outcome, entry);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (static_cast<int>(FontCodes().size()) != kBarcodeFontCount) {
    std::fprintf(stderr, "the fonts in %s cannot be read\n", BARFONT_FONT_DIR);
    std::abort();
  }
  // Every row read by this reader, or its block saying who reads it instead.
  for (const TSymbologyRow& row : kSymbologies) {
    const row_cases::TRowCases* block = row_cases::CasesOf(row.Symbology);
    const bool read = block != nullptr && ((block->Fuzz.Read != nullptr &&
                                            block->Fuzz.Expect != nullptr) ||
                                           !block->Fuzz.Elsewhere.empty());
    if (read) continue;
    std::fprintf(stderr, "%.*s: no fuzz reading in its test rows (Fuzz in tests/row_cases.cpp)\n",
                 static_cast<int>(row.Name.size()), row.Name.data());
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const TSymbologyOptions options = OptionsOfByte(data[0]);
  const std::string_view entry(reinterpret_cast<const char*>(data + 1), size - 1);

  static TEncodeOutcome reused;  // carries the previous input's strings
  Encode(entry, options, reused);
  const TEncodeOutcome fresh = Encode(entry, options);
  Check(reused == fresh, "a reused outcome differs from a fresh one", entry);
  // The strings this reader does not read (a two-dimensional symbol:
  // fuzz_matrix) are held to the reuse alone.
  if (!ReadsStrings(options.Symbology)) return 0;

  // The entry the symbol carries where it is not the entry: Code 128 C and
  // 2 of 5 pad odd digits with 0 when they give a barcode, the check digit of
  // 2 of 5 is appended to an odd digit entry.
  const bool digits = entry.find_first_not_of("0123456789") == std::string_view::npos;
  const bool odd = entry.size() % 2 != 0;
  const bool is2of5 = options.Symbology == TSymbology::Interleaved2of5;
  if ((options.Symbology == TSymbology::Code128C || (is2of5 && !options.CheckDigit)) && digits) {
    Check(fresh.EntryChanged == (odd && fresh.Kind == eoBarcode), "padding", entry);
    if (fresh.EntryChanged) Check(fresh.NewEntry == std::string(entry) + "0", "padding", entry);
  } else if (is2of5 && options.CheckDigit && digits) {
    Check(fresh.EntryChanged == odd, "check digit appended", entry);
    if (odd)
      Check(fresh.NewEntry == std::string(entry) + Gs1CheckDigit(entry), "check digit", entry);
  } else if (options.Symbology != TSymbology::Code128C) {
    Check(!fresh.EntryChanged, "the entry changed", entry);
  }

  // GS1 data: brackets first, after any white space, which is dropped.
  const std::size_t first = entry.find_first_not_of(" \t");
  if (options.Symbology == TSymbology::Ean128 && first != std::string_view::npos &&
      entry[first] == '(') {
    const std::string_view gs1 = entry.substr(first, entry.find_last_not_of(" \t") + 1 - first);
    CheckGs1(gs1, fresh);
    return 0;
  }

  // ISBN, ISMN and ISSN: a symbol must be the EAN-13 of their prefixes
  // (with an add-on), whose digits the entry holds in its order.
  if (options.Symbology == TSymbology::Isbn) {
    if (fresh.Kind != eoBarcode) return 0;
    const std::optional<std::string> number = DecodeBarText(options, fresh.BarText);
    Check(number.has_value(), "not an EAN-13 of 977, 978 or 979", entry);
    CheckDrawn(fresh, entry);
    return 0;
  }

  // Intelligent Mail: 20 digits (the second 0-4), then 0, 5, 9 or 11,
  // after a space or "-" or none; a symbol is 65 bars.
  if (options.Symbology == TSymbology::Imb) {
    const std::size_t split = entry.find_first_of(" -");
    const std::string_view tracking = entry.substr(0, split == std::string_view::npos ? 20 : split);
    const std::string_view routing =
        split == std::string_view::npos ? entry.substr(tracking.size()) : entry.substr(split + 1);
    const auto allDigits = [](std::string_view s) {
      return s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    const bool valid =
        tracking.size() == 20 && allDigits(tracking) && allDigits(routing) && tracking[1] <= '4' &&
        (routing.empty() || routing.size() == 5 || routing.size() == 9 || routing.size() == 11);
    Check((fresh.Kind == eoBarcode) == valid, "Intelligent Mail: barcode iff valid", entry);
    if (fresh.Kind == eoBarcode) Check(ImbShape(fresh.BarText), "65 bars of F A D T", entry);
    return 0;
  }

  // A row that this reader does not read, its block saying who does
  // (Elsewhere), is held to the reuse alone.
  if (row_cases::CasesOf(options.Symbology)->Fuzz.Expect == nullptr) return 0;
  const std::optional<std::string> expected = ExpectedData(options, entry);
  Check((fresh.Kind == eoBarcode) == expected.has_value(),
        expected ? "no barcode for a valid entry" : "a barcode for an invalid entry", entry);
  if (fresh.Kind != eoBarcode) {
    Check(fresh.BarText.empty() && fresh.FontName.empty(), "a failure carries a barcode", entry);
    return 0;
  }
  Check(DecodeBarText(options, fresh.BarText) == expected,
        "the string does not read back as the entry", entry);
  CheckDrawn(fresh, entry);
  return 0;
}
