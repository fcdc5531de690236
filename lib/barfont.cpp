// The C interface over the encoders: UTF-8 in, the outcome out, each result
// a heap object of its own, nothing shared between calls. A result that is
// filled again keeps its strings' memory, and the entry's and the outcome's
// with it, so that a warm one costs no allocation.
#include "barfont.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "encoding/cp1252.h"
#include "encoding/outcome.h"
#include "encoding/quote.h"
#include "encoding/symbology.h"
#include "lib/request.h"

static_assert(BARFONT_DEMO == soDemo && BARFONT_POST == soPost &&
              BARFONT_CHECK_DIGIT == soCheckDigit && BARFONT_PAD == soPad);

struct barfont_result {
  barfont_kind Kind = BARFONT_KIND_USAGE_ERROR;
  std::string BarText;  // UTF-8, as the texts below
  std::string Face;
  int Size = 0;
  std::string Readable;
  bool HasPlainLine = false;
  std::string Message;
  bool EntryChanged = false;
  std::string NewEntry;
  bool ClearString = false;
  int MatrixRows = 0;  // a two-dimensional symbol's modules
  int MatrixColumns = 0;
  int Lines = 0;  // the lines of BarText
  // Scratch for the next call into this result: the entry in Windows-1252
  // and the encoder's outcome.
  std::string Entry;
  TEncodeOutcome Outcome;

  // Empty, of kind BARFONT_KIND_USAGE_ERROR, the memory kept.
  void Clear() {
    Kind = BARFONT_KIND_USAGE_ERROR;
    BarText.clear();
    Face.clear();
    Size = 0;
    Readable.clear();
    HasPlainLine = false;
    Message.clear();
    EntryChanged = false;
    NewEntry.clear();
    ClearString = false;
    MatrixRows = 0;
    MatrixColumns = 0;
    Lines = 0;
  }
};

using request::FlagsOf;
using request::Options;
using request::TextOf;
using request::TOptionWords;
using request::WordsOf;

namespace {

// "Das 3. Zeichen (U+0100) ...": positions counted in characters, as the
// encoders' own messages count them.
std::string InputErrorMessage(std::string_view entry, const TUtf8Error& e) {
  std::size_t position = 1;
  for (std::size_t i = 0; i < e.Offset; ++i)
    if ((static_cast<unsigned char>(entry[i]) & 0xC0) != 0x80) ++position;
  char code[16];
  if (e.What == TUtf8Error::ueInvalidUtf8) {
    // ED A0-BF 80-BF: a UTF-16 surrogate written as UTF-8 on its own, as
    // Python's "surrogatepass" and the web module hand on a lone one.
    const auto byte = [&](std::size_t i) {
      return e.Offset + i < entry.size() ? static_cast<unsigned char>(entry[e.Offset + i]) : 0u;
    };
    if (byte(0) == 0xED && (byte(1) & 0xE0) == 0xA0 && (byte(2) & 0xC0) == 0x80) {
      std::snprintf(code, sizeof code, "U+%04X", 0xD000u | (byte(1) & 0x3Fu) << 6 | (byte(2) & 0x3Fu));
      return "Das " + std::to_string(position) + ". Zeichen (" + code +
             ") ist eine einzelne Surrogat-H\xC3\xA4lfte, kein Unicode-Zeichen";
    }
    return "Das " + std::to_string(position) + ". Zeichen ist kein g\xC3\xBCltiges UTF-8";
  }
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(e.CodePoint));
  return "Das " + std::to_string(position) + ". Zeichen (" + code +
         ") fehlt im Zeichensatz der Barcode-Schriften (Windows-1252)";
}

// All of the outcome, or with `barTextOnly` for a barcode its string alone.
void Fill(barfont_result& r, const TSymbologyOptions& options, const TEncodeOutcome& o,
          bool barTextOnly) {
  r.EntryChanged = o.EntryChanged;
  if (o.EntryChanged) Cp1252ToUtf8(o.NewEntry, r.NewEntry);
  switch (o.Kind) {
    case eoBarcode:
      r.Kind = BARFONT_KIND_BARCODE;
      if (RowOf(options.Symbology).Matrix)
        r.BarText = o.BarText;  // UTF-8 already
      else
        BarTextToUtf8(o.BarText, r.BarText);
      if (barTextOnly) return;
      r.MatrixRows = o.MatrixRows;
      r.MatrixColumns = o.MatrixColumns;
      r.Lines = 1 + static_cast<int>(std::count(o.BarText.begin(), o.BarText.end(), '\n'));
      r.Face = o.FontName;
      r.Size = o.FontSize;
      r.HasPlainLine = o.HasPlainLine;
      // The plain line without a copy of it: it may be long.
      if (ReadableIsPlainLine(options.Symbology, o))
        Cp1252ToUtf8(o.PlainLine, r.Readable);
      else
        Cp1252ToUtf8(ReadableText(options.Symbology, o), r.Readable);
      return;
    case eoMessage:
      r.Kind = BARFONT_KIND_MESSAGE;
      AppendShownMessage(o.MessageText, r.Message);
      break;
    case eoBlank:
      r.Kind = BARFONT_KIND_BLANK;
      AppendShownMessage(RowOf(options.Symbology).BlankMessage, r.Message);
      break;
    case eoConvertError:
      r.Kind = BARFONT_KIND_CONVERT_ERROR;
      AppendShownMessage(ConvertErrorText(o.BadChar), r.Message);
      break;
  }
  r.ClearString = o.ClearString;
}

// Fills `r` anew (of a barcode its string alone where `barTextOnly`);
// false only when memory runs out, `r` then empty.
bool EncodeInto(barfont_result& r, std::string_view name, const TOptionWords& words,
                const std::string* flagsWhy, const char* entry, std::size_t length,
                bool barTextOnly = false) {
  r.Clear();
  try {
    // The name first, then the options, as the caller wrote them.
    const bool badFlags = flagsWhy != nullptr && !flagsWhy->empty();
    TSymbologyOptions options;
    if (!Options(name, badFlags ? TOptionWords{} : words, options, r.Message)) return true;
    if (badFlags) {
      r.Message = *flagsWhy;
      return true;
    }
    const std::string_view utf8(entry != nullptr ? entry : "", entry != nullptr ? length : 0);
    TUtf8Error e;
    if (RowOf(options.Symbology).Matrix) {
      // Taken as UTF-8; only checked.
      char32_t u = 0;
      for (std::size_t at = 0, n; at < utf8.size() && e.What == TUtf8Error::ueNone; at += n)
        if ((n = Utf8Sequence(utf8, at, u)) == 0) e = {TUtf8Error::ueInvalidUtf8, at, 0};
      if (e.What == TUtf8Error::ueNone) r.Entry.assign(utf8);
    } else if (IsAscii(utf8))
      r.Entry.assign(utf8);  // the same bytes in Windows-1252
    else
      e = Utf8ToCp1252(utf8, r.Entry);
    if (e.What != TUtf8Error::ueNone) {
      r.Kind = BARFONT_KIND_INPUT_ERROR;
      r.Message = InputErrorMessage(utf8, e);
      return true;
    }
    Encode(r.Entry, options, r.Outcome);
    Fill(r, options, r.Outcome, barTextOnly);
    return true;
  } catch (const std::bad_alloc&) {
    r.Clear();
    return false;
  }
}

barfont_result* EncodeNamed(std::string_view name, const TOptionWords& words,
                            const std::string* flagsWhy, const char* entry, std::size_t length) {
  auto* r = new (std::nothrow) barfont_result;
  if (r != nullptr && !EncodeInto(*r, name, words, flagsWhy, entry, length)) {
    delete r;
    return nullptr;
  }
  return r;
}

const char* FaceNamed(std::string_view name, unsigned flags) {
  try {
    TSymbologyOptions options;
    std::string why;
    if (!Options(name, flags, options, why)) return nullptr;
    return FaceOf(options).data();  // a view of a string literal, NUL-terminated
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

extern "C" {

barfont_result* barfont_encode(const char* symbology, unsigned flags, const char* entry,
                               size_t length) {
  return EncodeNamed(TextOf(symbology), {.Flags = flags}, nullptr, entry, length);
}

barfont_result* barfont_encode_n(const char* symbology, size_t symbology_length,
                                 const char* options, size_t options_length, const char* entry,
                                 size_t length) {
  TOptionWords words;
  std::string why;
  try {
    WordsOf(TextOf(options, options_length), words, why);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  return EncodeNamed(TextOf(symbology, symbology_length), words, &why, entry, length);
}

barfont_result* barfont_result_new(void) { return new (std::nothrow) barfont_result; }

barfont_kind barfont_encode_into(barfont_result* result, const char* symbology, unsigned flags,
                                 const char* entry, size_t length) {
  if (result == nullptr) return BARFONT_KIND_USAGE_ERROR;
  EncodeInto(*result, TextOf(symbology), {.Flags = flags}, nullptr, entry, length);
  return result->Kind;
}

size_t barfont_encode_to(const char* symbology, unsigned flags, const char* entry, size_t length,
                         char* buffer, size_t size, barfont_kind* kind) {
  // One result a thread, kept warm from call to call.
  thread_local barfont_result scratch;
  const bool ok =
      EncodeInto(scratch, TextOf(symbology), {.Flags = flags}, nullptr, entry, length, true);
  if (kind != nullptr) *kind = ok ? scratch.Kind : BARFONT_KIND_USAGE_ERROR;
  const std::string& text =
      scratch.Kind == BARFONT_KIND_BARCODE ? scratch.BarText : scratch.Message;
  if (buffer != nullptr && size > 0) {
    // Cut before a character that does not fit whole: no UTF-8 sequence
    // is left open at the end.
    std::size_t n = std::min(text.size(), size - 1);
    if (n < text.size())
      while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
  }
  return text.size();
}

void barfont_result_free(barfont_result* result) { delete result; }

// The accessors take NULL, what barfont_encode gives when memory runs out,
// as a result with nothing in it.
static const char* Text(const barfont_result* r, std::string barfont_result::*field,
                        size_t* length) {
  if (length != nullptr) *length = r != nullptr ? (r->*field).size() : 0;
  return r != nullptr ? (r->*field).c_str() : "";
}

barfont_kind barfont_result_kind(const barfont_result* r) {
  return r != nullptr ? r->Kind : BARFONT_KIND_USAGE_ERROR;
}
const char* barfont_result_bar_text(const barfont_result* r, size_t* length) {
  return Text(r, &barfont_result::BarText, length);
}
const char* barfont_result_face(const barfont_result* r) {
  return Text(r, &barfont_result::Face, nullptr);
}
int barfont_result_size(const barfont_result* r) { return r != nullptr ? r->Size : 0; }
const char* barfont_result_readable(const barfont_result* r, size_t* length) {
  return Text(r, &barfont_result::Readable, length);
}
int barfont_result_has_plain_line(const barfont_result* r) {
  return r != nullptr && r->HasPlainLine ? 1 : 0;
}
const char* barfont_result_message(const barfont_result* r) {
  return Text(r, &barfont_result::Message, nullptr);
}
int barfont_result_entry_changed(const barfont_result* r) {
  return r != nullptr && r->EntryChanged ? 1 : 0;
}
const char* barfont_result_new_entry(const barfont_result* r, size_t* length) {
  return Text(r, &barfont_result::NewEntry, length);
}
int barfont_result_clear_string(const barfont_result* r) {
  return r != nullptr && r->ClearString ? 1 : 0;
}
int barfont_result_lines(const barfont_result* r) { return r != nullptr ? r->Lines : 0; }
int barfont_result_matrix_rows(const barfont_result* r) {
  return r != nullptr ? r->MatrixRows : 0;
}
int barfont_result_matrix_columns(const barfont_result* r) {
  return r != nullptr ? r->MatrixColumns : 0;
}

int barfont_symbology_is_matrix(const char* symbology) {
  if (symbology == nullptr) return 0;
  const auto found = SymbologyByName(symbology);
  return found && RowOf(*found).Matrix ? 1 : 0;
}

unsigned barfont_symbology_valued(const char* symbology) {
  if (symbology == nullptr) return 0;
  const auto found = SymbologyByName(symbology);
  return found ? RowOf(*found).Valued : 0;
}

const char* barfont_symbology_fields(const char* symbology) {
  if (symbology == nullptr) return nullptr;
  const auto found = SymbologyByName(symbology);
  if (!found) return nullptr;
  // The rows' Windows-1252 names in UTF-8, made once.
  static const auto kFields = [] {
    std::array<std::string, kSymbologyCount> utf8;
    for (std::size_t i = 0; i < kSymbologyCount; ++i) Cp1252ToUtf8(kSymbologies[i].Fields, utf8[i]);
    return utf8;
  }();
  return kFields[static_cast<std::size_t>(*found)].c_str();
}

int barfont_valued_option(size_t index, const char** name, const char** values,
                          const char** default_value, const char** help) {
  if (index >= kValuedOptions.size()) return 0;
  const TValuedOptionRow& row = kValuedOptions[index];
  // Views of string literals, NUL-terminated.
  if (name != nullptr) *name = row.Name.data();
  if (values != nullptr) *values = row.Metavar.data();
  if (default_value != nullptr) *default_value = row.Default.data();
  if (help != nullptr) *help = row.Help.data();
  return 1;
}

const char* barfont_face(const char* symbology, unsigned flags) {
  return FaceNamed(TextOf(symbology), flags);
}

const char* barfont_face_n(const char* symbology, size_t symbology_length, const char* options,
                           size_t options_length) {
  unsigned flags = 0;
  std::string why;
  try {
    if (!FlagsOf(TextOf(options, options_length), flags, why)) return nullptr;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  return FaceNamed(TextOf(symbology, symbology_length), flags);
}

const char* barfont_symbology_name(size_t index) {
  return index < kSymbologyCount ? kSymbologies[index].Name.data() : nullptr;
}

unsigned barfont_symbology_options(const char* symbology) {
  if (symbology == nullptr) return 0;
  const auto found = SymbologyByName(symbology);
  return found ? RowOf(*found).Options : 0;
}

const char* barfont_option_name(unsigned option) {
  for (const TOptionName& o : kOptionNames)
    if (o.Option == option) return o.Name.data();
  return nullptr;
}

const char* barfont_version(void) { return BARFONT_LIB_VERSION; }

}  // extern "C"
