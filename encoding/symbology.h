// The symbology registry: one row per symbology, which everything else reads
// (the dispatch below, barfont-encode's usage, the library and through it the
// Calc add-in, the benchmark, the fuzz targets and the tests).
//
// Adding a symbology: its unit in encoding/ (an encoder returning a
// TEncodeOutcome), its enumerator at the end of TSymbology, and its row at
// the end of kSymbologies; docs/developing.md lists the rest (faces, glyphs).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "encoding/Ean.h"
#include "encoding/addon.h"
#include "encoding/c128.h"
#include "encoding/c25.h"
#include "encoding/c39.h"
#include "encoding/c39ext.h"
#include "encoding/codabar.h"
#include "encoding/isbn.h"
#include "encoding/outcome.h"
#include "encoding/upce.h"
#include "fonts/faces.h"

// In the order of kSymbologies; a new one goes last (the fuzz targets' seeds
// and the benchmark's names keep their meaning).
enum class TSymbology : unsigned char {
  Code39,
  Interleaved2of5,
  Code128A,
  Code128B,
  Code128C,
  Ean128,
  Ean,      // EAN-8, UPC-A or EAN-13 by the entry's length
  Code128,  // the subsets chosen for the shortest symbol
  UpcA,     // UPC-A alone, 11 digits or 12 with the check digit
  Upce,     // UPC-E, also from a UPC-A that zero suppression shortens
  Isbn,     // ISBN, ISMN, ISSN as their EAN-13
  Codabar,
  Code39Ext,  // Code 39 full ASCII
};

struct TSymbologyOptions {
  TSymbology Symbology = TSymbology::Code39;
  bool Demo = false;        // the demo faces
  bool Post = false;        // the post-code faces, where the row has them
  bool CheckDigit = false;  // where the row takes it: 2 of 5 appends the
                            // check digit to an odd entry, Code 39 its
                            // modulo-43 check character
  // Outside the windows an entry is not changed unasked: with KeepEntry an
  // entry that the window pads with a 0 (where the row has an OddEntry
  // message) is refused with that message, unless Pad asks for the padding.
  bool KeepEntry = false;
  bool Pad = false;

  bool operator==(const TSymbologyOptions&) const = default;
};

// The options a symbology may take, as bits (the library's BARFONT_DEMO,
// BARFONT_POST, BARFONT_CHECK_DIGIT and BARFONT_PAD have the same values).
// Pad is for callers that keep the entry (KeepEntry); barfont-encode pads
// as the windows do and has no flag for it.
enum TSymbologyOption : unsigned char {
  soDemo = 1,
  soPost = 2,
  soCheckDigit = 4,
  soPad = 8,
};

struct TOptionName {
  TSymbologyOption Option;
  std::string_view Name;  // the word after "--" on a command line, in Calc
};
inline constexpr std::array<TOptionName, 4> kOptionNames = {{
    {soDemo, "demo"},
    {soPost, "post"},
    {soCheckDigit, "check-digit"},
    {soPad, "pad"},
}};
inline constexpr unsigned kAllOptions = soDemo | soPost | soCheckDigit | soPad;

// The options as bits, and back (the symbology left as it is).
constexpr unsigned OptionBits(const TSymbologyOptions& o) {
  return (o.Demo ? unsigned{soDemo} : 0u) | (o.Post ? unsigned{soPost} : 0u) |
         (o.CheckDigit ? unsigned{soCheckDigit} : 0u) | (o.Pad ? unsigned{soPad} : 0u);
}
constexpr void SetOptionBits(TSymbologyOptions& o, unsigned bits) {
  o.Demo = (bits & soDemo) != 0;
  o.Post = (bits & soPost) != 0;
  o.CheckDigit = (bits & soCheckDigit) != 0;
  o.Pad = (bits & soPad) != 0;
}

// The window that shows a symbology's symbols; swNone for one that only the
// batch command, the library and Calc offer.
enum class TSymbologyWindow : unsigned char {
  swNone,
  sw39,
  sw2of5,
  sw128,
  swEan,
};
// The windows other than swNone.
inline constexpr std::size_t kSymbologyWindows = 4;

// What an empty display means, for those who see no window (the library).
inline constexpr std::string_view kNoBarcode = "Diese Eingabe ergibt keinen Barcode";

// Why an odd entry is refused where the window would pad it with a 0,
// naming what gives the symbol the user means (Windows-1252).
inline constexpr std::string_view kOdd128C =
    "Code 128 C braucht eine gerade Anzahl von Ziffern: bitte eine 0 voranstellen oder Code 128 "
    "AUTO w\xE4hlen";
inline constexpr std::string_view kOdd2of5 =
    "2 aus 5 braucht eine gerade Anzahl von Ziffern: bitte eine 0 voranstellen oder die "
    "Pr\xFC"
    "fziffer anh\xE4ngen";

using TEncoder = void (*)(std::string_view entry, const TSymbologyOptions& options,
                          TEncodeOutcome& out);

struct TSymbologyRow {
  TSymbology Symbology;
  std::string_view Name;  // on a command line, in the library and in Calc
  std::string_view Help;  // one line of barfont-encode --help
  TEncoder Encode;
  unsigned Options;                 // TSymbologyOption bits it takes
  const TBarcodeFace* Faces;        // the faces its symbols are set in
  const TBarcodeFace* PostFaces;    // with soPost, else nullptr
  std::string_view BlankMessage;    // why the display stays empty (Windows-1252)
  std::string_view Sample;          // an entry that always gives a barcode
  std::string_view DecoderFormats;  // ZXing-C++'s names of what a scanner reports
  TSymbologyWindow Window;
  // The text a reader sees under the symbol when the outcome has no plain
  // line (a face that draws its own digits); nullptr: the plain line.
  std::string (*Readable)(const TEncodeOutcome& out);
  // Where the window pads an odd entry with a 0 (unless it appends the
  // check digit): the refusal when the entry is kept; else empty.
  std::string_view OddEntry = {};
};

namespace registry {
// The four Code 128 variants share one encoder.
template <TCode128Variant variant>
void Encode128(std::string_view entry, const TSymbologyOptions& o, TEncodeOutcome& out) {
  ::Encode128(entry, o.Demo, variant, out);
}
inline void Encode39(std::string_view entry, const TSymbologyOptions& o, TEncodeOutcome& out) {
  if (o.CheckDigit)
    Encode39Check(entry, o.Demo, out);
  else
    ::Encode39(entry, o.Demo, out);
}
inline void Encode39Ext(std::string_view entry, const TSymbologyOptions& o, TEncodeOutcome& out) {
  ::Encode39Ext(entry, o.Demo, o.CheckDigit, out);
}
inline void Encode2of5(std::string_view entry, const TSymbologyOptions& o, TEncodeOutcome& out) {
  if (o.CheckDigit)
    Encode2of5WithCheckDigit(entry, o.Demo, o.Post, out);
  else
    ::Encode2of5(entry, o.Demo, o.Post, out);
}
// Outside the EAN window an EAN-13 or UPC-A may carry an add-on.
inline void EncodeEan(std::string_view entry, const TSymbologyOptions& o, TEncodeOutcome& out) {
  EncodeEanAddOn(entry, o.Demo, out);
}
inline void EncodeUpce(std::string_view entry, const TSymbologyOptions& o, TEncodeOutcome& out) {
  ::EncodeUpce(entry, o.Demo, out);
}
inline void EncodeIsbn(std::string_view entry, const TSymbologyOptions& o, TEncodeOutcome& out) {
  ::EncodeIsbn(entry, o.Demo, out);
}
inline void EncodeCodabar(std::string_view entry, const TSymbologyOptions& o, TEncodeOutcome& out) {
  ::EncodeCodabar(entry, o.Demo, out);
}
inline void Encode128Auto(std::string_view entry, const TSymbologyOptions& o, TEncodeOutcome& out) {
  ::Encode128Auto(entry, o.Demo, out);
}
inline void EncodeUpcA(std::string_view entry, const TSymbologyOptions& o, TEncodeOutcome& out) {
  EncodeUpcAAddOn(entry, o.Demo, out);
}
}  // namespace registry

// clang-format off
inline constexpr std::array kSymbologies = {
    TSymbologyRow{TSymbology::Code39, "code39",
        "Code 39: digits, A-Z, the space and - . $ / + %",
        registry::Encode39, soDemo | soCheckDigit, &kFaces39, nullptr,
        "Code 39 nimmt nur Ziffern, Gro\xDF" "buchstaben ohne Umlaute, das Leerzeichen und - . $ / + %",
        "0", "Code-39", TSymbologyWindow::sw39, nullptr},
    TSymbologyRow{TSymbology::Interleaved2of5, "2of5",
        "Interleaved 2 of 5: digits, an odd count padded with 0",
        registry::Encode2of5, soDemo | soPost | soCheckDigit | soPad, &kFaces2of5, &kFaces2of5Post,
        kNoBarcode, "00", "ITF", TSymbologyWindow::sw2of5, nullptr, kOdd2of5},
    TSymbologyRow{TSymbology::Code128A, "code128a",
        "Code 128, subset A: capitals, digits, control characters",
        registry::Encode128<cvA>, soDemo, &kFaces128, nullptr,
        kNoBarcode, "0", "Code-128", TSymbologyWindow::sw128, nullptr},
    TSymbologyRow{TSymbology::Code128B, "code128b",
        "Code 128, subset B: printable ASCII",
        registry::Encode128<cvB>, soDemo, &kFaces128, nullptr,
        kNoBarcode, "0", "Code-128", TSymbologyWindow::sw128, nullptr},
    TSymbologyRow{TSymbology::Code128C, "code128c",
        "Code 128, subset C: digit pairs, an odd count padded with 0",
        registry::Encode128<cvC>, soDemo | soPad, &kFaces128, nullptr,
        kNoBarcode, "00", "Code-128", TSymbologyWindow::sw128, nullptr, kOdd128C},
    TSymbologyRow{TSymbology::Ean128, "ean128",
        "GS1-128; \"(01)09501101530003(10)AB1\" is read as GS1 data",
        registry::Encode128<cvEan128>, soDemo, &kFaces128, nullptr,
        kNoBarcode, "0", "Code-128", TSymbologyWindow::sw128, nullptr},
    TSymbologyRow{TSymbology::Ean, "ean",
        "EAN-8/UPC-A/EAN-13: 7/11/12 digits, or 8/13 with check digit",
        registry::EncodeEan, soDemo, &kFacesEan, nullptr,
        "EAN und UPC: bitte 7 oder 8 Ziffern (EAN-8), 11 (UPC-A), 12 oder 13 (EAN-13) eingeben",
        "0000000", "EAN-8 UPC-A EAN-13", TSymbologyWindow::swEan, EanReadable},
    TSymbologyRow{TSymbology::Code128, "code128",
        "any ASCII or Latin-1, in the shortest Code 128 symbol",
        registry::Encode128Auto, soDemo, &kFaces128, nullptr,
        kNoBarcode, "0", "Code-128", TSymbologyWindow::swNone, nullptr},
    TSymbologyRow{TSymbology::UpcA, "upca",
        "UPC-A: 11 digits, or 12 with their check digit",
        registry::EncodeUpcA, soDemo, &kFacesEan, nullptr,
        "UPC-A: bitte 11 Ziffern eingeben, oder 12 mit der Pr\xFC" "fziffer",
        "00000000000", "UPC-A", TSymbologyWindow::swNone, EanReadable},
    TSymbologyRow{TSymbology::Upce, "upce",
        "UPC-E: 6-8 digits, or a UPC-A that zero suppression shortens",
        registry::EncodeUpce, soDemo, &kFacesEan, nullptr,
        kNoBarcode, "0000000", "UPC-E", TSymbologyWindow::swNone, EanReadable},
    TSymbologyRow{TSymbology::Isbn, "isbn",
        "ISBN-13/ISBN-10, ISMN, ISSN as their EAN-13, hyphens allowed",
        registry::EncodeIsbn, soDemo, &kFacesEan, nullptr,
        kNoBarcode, "978-3-16-148410-0", "EAN-13", TSymbologyWindow::swNone, EanReadable},
    TSymbologyRow{TSymbology::Codabar, "codabar",
        "Codabar: 0-9 - $ : / . + between A, B, C or D (A...B if none)",
        registry::EncodeCodabar, soDemo, &kFacesCodabar, nullptr,
        kNoBarcode, "0", "Codabar", TSymbologyWindow::swNone, nullptr},
    TSymbologyRow{TSymbology::Code39Ext, "code39ext",
        "Code 39 full ASCII: every ASCII character, as pairs",
        registry::Encode39Ext, soDemo | soCheckDigit, &kFaces39, nullptr,
        kNoBarcode, "0", "Code-39", TSymbologyWindow::swNone, nullptr},
};
// clang-format on

inline constexpr std::size_t kSymbologyCount = kSymbologies.size();

// barfont-encode --help lists the rows in 80 columns: 6 spaces, the name in
// kMaxName + 2, the help.
inline constexpr std::size_t kMaxName = 10;
inline constexpr std::size_t kMaxHelp = 80 - 6 - (kMaxName + 2) - 1;

// Checks of every row, each of its own so that a failing one names itself.
template <class TCheck>
constexpr bool EveryRow(TCheck check) {
  for (std::size_t i = 0; i < kSymbologyCount; ++i)
    if (!check(i, kSymbologies[i])) return false;
  return true;
}
static_assert(EveryRow([](std::size_t i, const TSymbologyRow& row) {
                return static_cast<std::size_t>(row.Symbology) == i;
              }),
              "the rows stand in the order of TSymbology");
static_assert(EveryRow([](std::size_t, const TSymbologyRow& row) {
                return row.Encode != nullptr && row.Faces != nullptr && !row.Sample.empty() &&
                       !row.BlankMessage.empty() && !row.DecoderFormats.empty() &&
                       !row.Help.empty();
              }),
              "every row has its encoder, faces, sample, blank message, formats and help");
static_assert(EveryRow([](std::size_t, const TSymbologyRow& row) {
                return row.Help.size() <= kMaxHelp;
              }),
              "a help line longer than kMaxHelp");
static_assert(EveryRow([](std::size_t i, const TSymbologyRow& row) {
                if (row.Name.empty() || row.Name.size() > kMaxName) return false;
                for (char c : row.Name)
                  if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
                for (std::size_t j = 0; j < i; ++j)
                  if (kSymbologies[j].Name == row.Name) return false;
                return true;
              }),
              "names are unique, of lower-case letters and digits, at most kMaxName long");
static_assert(EveryRow([](std::size_t, const TSymbologyRow& row) {
                return (row.Options & ~kAllOptions) == 0 && (row.Options & soDemo) != 0 &&
                       ((row.Options & soPost) != 0) == (row.PostFaces != nullptr);
              }),
              "every row takes the demo faces, and post exactly where it has post faces");
static_assert(EveryRow([](std::size_t, const TSymbologyRow& row) {
                return ((row.Options & soPad) != 0) == !row.OddEntry.empty();
              }),
              "pad exactly where the window pads an odd entry");

constexpr bool WindowsAreListed() {
  std::array<bool, kSymbologyWindows + 1> seen{};
  for (const TSymbologyRow& row : kSymbologies) seen[static_cast<std::size_t>(row.Window)] = true;
  for (std::size_t w = 1; w <= kSymbologyWindows; ++w)
    if (!seen[w]) return false;
  return true;
}
static_assert(WindowsAreListed(), "every window shows at least one symbology");

constexpr const TSymbologyRow& RowOf(TSymbology symbology) {
  return kSymbologies[static_cast<std::size_t>(symbology)];
}

// The row's encoder with these options. Options the symbology does not take
// are ignored (callers that must refuse them check RowOf(...).Options).
// Outside the windows a changed entry is never silent: an odd entry that the
// window pads with a 0 carries the padded entry as NewEntry (the window of
// 2 of 5 shows the 0 in its readable line alone), or with KeepEntry and
// without Pad is refused with the row's OddEntry message.
TEncodeOutcome Encode(std::string_view entry, const TSymbologyOptions& options);
void Encode(std::string_view entry, const TSymbologyOptions& options, TEncodeOutcome& out);

// The symbology of a name in kSymbologies; std::nullopt for another name.
std::optional<TSymbology> SymbologyByName(std::string_view name);
// The other way round: the name of a symbology.
std::string_view SymbologyName(TSymbology symbology);

// The face a symbology's symbols are set in with these options, without an
// entry: the one its encoder names for the row's sample.
std::string_view FaceOf(const TSymbologyOptions& options);

// The names of the symbologies that take `option`, joined by ", " ("2of5").
std::string NamesTaking(TSymbologyOption option);

// The text under a barcode outcome of `symbology`: its plain line, or for
// a face that draws its own digits, the number the symbol carries.
std::string ReadableText(TSymbology symbology, const TEncodeOutcome& out);
// Whether that text is the outcome's plain line as it stands.
bool ReadableIsPlainLine(TSymbology symbology, const TEncodeOutcome& out);
