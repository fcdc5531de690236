// The symbology registry: one row per symbology, which everything else reads
// (the dispatch below, barfont-encode's usage, the library and through it the
// Calc add-in, the benchmark, the fuzz targets and the tests).
//
// Adding a symbology: its unit in encoding/ (an encoder of the TEncoder
// signature, encoding/options.h) and its row at the end of
// encoding/symbology_rows.def, which gives TSymbology its enumerator too;
// docs/developing.md lists the rest (its face, its test rows).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "encoding/messages.h"
#include "encoding/options.h"
#include "encoding/outcome.h"
// Every header of encoding/ (written by encoding/CMakeLists.txt), so that a
// row names its unit's encoder, fields and readable text without an
// include of its own.
#include "encoding/units.h"
#include "fonts/faces.h"

// One enumerator for each row of encoding/symbology_rows.def, in its order.
enum class TSymbology : unsigned char {
#define BARFONT_SYMBOLOGY(enumerator, ...) enumerator,
#include "encoding/symbology_rows.def"
#undef BARFONT_SYMBOLOGY
  kCount,     // not a symbology: the number of them, one row each
};
static_assert(TSymbology{} == TSymbology::Code39, "options name the first row unless set");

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
inline constexpr std::string_view kNoBarcode = MessageText(msNoBarcode);

struct TSymbologyRow {
  TSymbology Symbology;
  std::string_view Name;  // on a command line, in the library and in Calc
  std::string_view Help;  // one line of barfont-encode --help
  // What German users read (Windows-1252): the name in a list of
  // symbologies, and one line of help, for a tooltip or a Calc function's
  // description.
  std::string_view DisplayName;
  std::string_view GermanHelp;
  // The encoder, reading the options the row takes; and for a symbology
  // whose window does less (no add-on, no check digit), the window's own,
  // which WindowMode calls instead.
  TEncoder Encode;
  TEncoder WindowEncode = nullptr;
  unsigned Options;                 // TSymbologyOption bits it takes
  const TBarcodeFace* Faces;        // the faces its symbols are set in
  const TBarcodeFace* PostFaces;    // with soPost, else nullptr
  std::string_view BlankMessage;    // why the display stays empty (encoding/messages.h)
  std::string_view Sample;          // an entry that always gives a barcode
  // ZXing-C++'s names of what a scanner reports; empty where neither it
  // nor zbar reads the symbology (MSI, the 4-state codes), whose tests
  // hold the bars against zint's modules and our own reader instead.
  std::string_view DecoderFormats;
  // zbar's names of the same, word for word (zbar reports a UPC-A as the
  // EAN-13 it is part of).
  std::string_view ZbarTypes;
  TSymbologyWindow Window;
  // The text a reader sees under the symbol when the outcome has no plain
  // line (a face that draws its own digits); nullptr: the plain line.
  std::string (*Readable)(const TEncodeOutcome& out);
  // Where the window pads an odd entry with a 0 (unless it appends the
  // check digit): the refusal when the entry is kept (encoding/messages.h);
  // else empty.
  std::string_view OddEntry = {};
  // The valued options it takes (encoding/option_values.h), ValuedBit(...)
  // or-ed.
  unsigned Valued = 0;
  // A two-dimensional symbol: the entry is UTF-8 and the barcode string
  // UTF-8 (not Windows-1252), the symbol's rows of cells joined by LF
  // (encoding/matrix_text.h), in every channel that gives the string.
  bool Matrix = false;
  // An entry of several fields, tab-separated: their German names in
  // order, "; " between them (Windows-1252), as a Calc function's
  // parameters and the keyword fields of Python and npm; empty for an
  // entry of one text.
  std::string_view Fields = {};
};

namespace registry {
// A window's encoder on the registry's signature, called with what its
// window gives it: the demo flag, the Post Code box where it has one, and
// the row's own argument (the Code 128 variant). One template for all of
// them, so that a row names the window's encoder and nothing else.
template <void (*Encoder)(std::string_view, bool, TEncodeOutcome&)>
void WindowEncoder(std::string_view entry, const TSymbologyOptions& o, TEncodeOutcome& out) {
  Encoder(entry, o.Demo, out);
}
template <void (*Encoder)(std::string_view, bool, bool, TEncodeOutcome&)>
void WindowEncoder(std::string_view entry, const TSymbologyOptions& o, TEncodeOutcome& out) {
  Encoder(entry, o.Demo, o.Post, out);
}
template <void (*Encoder)(std::string_view, bool, TCode128Variant, TEncodeOutcome&),
          TCode128Variant variant>
void WindowEncoder(std::string_view entry, const TSymbologyOptions& o, TEncodeOutcome& out) {
  Encoder(entry, o.Demo, variant, out);
}
}  // namespace registry

// The rows, each naming its enumerator, from encoding/symbology_rows.def.
inline constexpr std::array kSymbologies = {
#define BARFONT_SYMBOLOGY(enumerator, ...) \
  TSymbologyRow{.Symbology = TSymbology::enumerator, __VA_ARGS__},
#include "encoding/symbology_rows.def"
#undef BARFONT_SYMBOLOGY
};

inline constexpr std::size_t kSymbologyCount = kSymbologies.size();
static_assert(kSymbologyCount == static_cast<std::size_t>(TSymbology::kCount),
              "one row for each enumerator of TSymbology, none without one");

// barfont-encode --help lists the rows in 80 columns: 6 spaces, the name in
// kNameColumn + 2, the help; a name longer than kNameColumn stands on a
// line of its own, its help below it in the same column.
inline constexpr std::size_t kNameColumn = 10;
inline constexpr std::size_t kMaxName = 16;
inline constexpr std::size_t kMaxHelp = 80 - 6 - (kNameColumn + 2) - 1;
// A valued option's help follows "      --name VALUE  " in column 21.
inline constexpr std::size_t kMaxValuedHelp = 80 - 21 - 1;
static_assert([] {
  for (const TValuedOptionRow& row : kValuedOptions)
    if (row.Help.size() > kMaxValuedHelp) return false;
  return true;
}(), "a valued option's help line longer than kMaxValuedHelp");
// A German help line fits a tooltip and a Calc function's description line.
inline constexpr std::size_t kMaxGermanHelp = 72;
// A display name fits a list of symbologies and a button.
inline constexpr std::size_t kMaxDisplayName = 24;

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
                       !row.BlankMessage.empty() && !row.Help.empty();
              }),
              "every row has its encoder, faces, sample, blank message and help");
static_assert(EveryRow([](std::size_t, const TSymbologyRow& row) {
                return !row.DisplayName.empty() && row.DisplayName.size() <= kMaxDisplayName &&
                       !row.GermanHelp.empty() && row.GermanHelp.size() <= kMaxGermanHelp;
              }),
              "every row has its German name and help line, within kMaxDisplayName and "
              "kMaxGermanHelp");
// The number of names in a list of them, separated by single spaces.
constexpr std::size_t WordCount(std::string_view words) {
  std::size_t count = words.empty() ? 0 : 1;
  for (char c : words) count += c == ' ' ? 1 : 0;
  return count;
}
static_assert(EveryRow([](std::size_t, const TSymbologyRow& row) {
                return WordCount(row.ZbarTypes) == WordCount(row.DecoderFormats) ||
                       (row.ZbarTypes.empty() && row.Matrix);
              }),
              "zbar's names stand word for word beside ZXing's (none for a Data Matrix, "
              "which zbar does not read)");
static_assert(EveryRow([](std::size_t, const TSymbologyRow& row) {
                return row.Fields.empty() || (row.Matrix && FieldCount(row.Fields) >= 2);
              }),
              "fields only for a two-dimensional row, two of them at least");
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
static_assert(EveryRow([](std::size_t, const TSymbologyRow& row) {
                return row.WindowEncode == nullptr || row.Window != TSymbologyWindow::swNone;
              }),
              "a window's own encoder only where a window shows the symbology");
static_assert(EveryRow([](std::size_t, const TSymbologyRow& row) {
                return (row.Valued & ~((1u << kValuedOptionCount) - 1)) == 0 &&
                       row.Matrix == (row.Faces == &kFacesMatrix);
              }),
              "valued options that kValuedOptions lists; the two-dimensional rows in the "
              "matrix faces");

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

// The row's encoder with these options, the face and size of the row's
// faces set on a barcode. Options the symbology does not take are ignored
// (callers that must refuse them check RowOf(...).Options). WindowMode
// gives the window's own outcome, exactly as the window has it.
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
// entry: the row's (its post faces with Post), which Encode sets.
std::string_view FaceOf(const TSymbologyOptions& options);

// The names of the symbologies that take `option`, joined by ", ".
std::string NamesTaking(TSymbologyOption option);
std::string NamesTaking(TValuedOption option);

// The text under a barcode outcome of `symbology`: its plain line, or for
// a face that draws its own digits, the number the symbol carries.
std::string ReadableText(TSymbology symbology, const TEncodeOutcome& out);
// Whether that text is the outcome's plain line as it stands.
bool ReadableIsPlainLine(TSymbology symbology, const TEncodeOutcome& out);
