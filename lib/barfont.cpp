// The C interface over the encoders: UTF-8 in, the outcome out, nothing
// shared between threads. Every encoding fills a TFilled, whose strings
// keep their memory from call to call: each thread has one for
// barfont_encode, barfont_encode_n, barfont_encode_to and
// barfont_encode_record, and a result filled again by barfont_encode_into
// has one of its own. barfont_encode copies the texts into the block that
// holds its result, so that a result is one allocation.
#include "barfont.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "encoding/cp1252.h"
#include "encoding/outcome.h"
#include "encoding/quote.h"
#include "encoding/symbology.h"
#include "lib/request.h"

static_assert(BARFONT_DEMO == soDemo && BARFONT_POST == soPost &&
              BARFONT_CHECK_DIGIT == soCheckDigit && BARFONT_PAD == soPad);

namespace {

// A result's texts, in UTF-8, by number.
enum TTextName : unsigned char { tnBarText, tnFace, tnReadable, tnMessage, tnNewEntry, kTextCount };

// Everything of a result but its texts.
struct TNumbers {
  barfont_kind Kind = BARFONT_KIND_USAGE_ERROR;
  int Size = 0;
  bool HasPlainLine = false;
  bool EntryChanged = false;
  bool ClearString = false;
  int MatrixRows = 0;  // a two-dimensional symbol's modules
  int MatrixColumns = 0;
  int Lines = 0;  // the lines of the barcode string
};

// What one encoding fills in, and the scratch for the next: the entry in
// Windows-1252 and the encoder's outcome.
struct TFilled {
  TNumbers Numbers;
  std::array<std::string, kTextCount> Texts;
  std::string Entry;
  TEncodeOutcome Outcome;

  // Empty, of kind BARFONT_KIND_USAGE_ERROR, the memory kept.
  void Clear() {
    Numbers = {};
    for (std::string& text : Texts) text.clear();
  }
  // The room the texts take at most, a NUL after each.
  std::size_t TextBytes() const {
    std::size_t n = 0;
    for (const std::string& text : Texts) n += text.size() + 1;
    return n;
  }
};

// A text of a result: never NULL, a NUL after its `Size` bytes.
struct TText {
  const char* Data = "";
  std::size_t Size = 0;
};

// An entry or barcode string longer than this leaves the thread's TFilled
// when the call returns: a thread keeps some tens of kilobytes at most.
constexpr std::size_t kLongText = 16 * 1024;

// The thread's TFilled, made on its first call; NULL when memory runs out.
// The pointer is all the thread-local storage the calls read, in the
// initial-exec model: one load, where the general model costs two calls
// of __tls_get_addr (the variable and its guard) on every call.
#if defined(__ELF__)
#define BARFONT_INITIAL_EXEC [[gnu::tls_model("initial-exec")]]
#else
#define BARFONT_INITIAL_EXEC
#endif
BARFONT_INITIAL_EXEC thread_local TFilled* tThreadFilled = nullptr;

[[gnu::noinline]] TFilled* MakeThreadFilled() {
  // Freed when the thread ends.
  struct TOwner {
    std::unique_ptr<TFilled> Filled;
    ~TOwner() { tThreadFilled = nullptr; }
  };
  thread_local TOwner owner;
  owner.Filled.reset(new (std::nothrow) TFilled);
  return tThreadFilled = owner.Filled.get();
}

TFilled* ThreadFilled() {
  return tThreadFilled != nullptr ? tThreadFilled : MakeThreadFilled();
}

// Each of the strings holds a few times the longer of the entry and the
// barcode string at most (a message quotes a few characters).
void GiveBackLong(TFilled& filled, std::size_t entryLength) {
  if (entryLength > kLongText || filled.Texts[tnBarText].size() > kLongText) {
    TFilled empty;
    std::swap(filled, empty);  // the long strings leave with `empty`
  }
}

}  // namespace

// A result: its numbers and views of its texts, which follow it in the
// same block (barfont_encode's, barfont_result_new's) or are those of
// `Kept` once barfont_encode_into has filled it.
struct barfont_result {
  TNumbers Numbers;
  std::array<TText, kTextCount> Texts{};
  std::unique_ptr<TFilled> Kept;

  // A block for a result and `textBytes` bytes of texts after it; NULL
  // when memory runs out. Freed with Delete.
  static barfont_result* New(std::size_t textBytes) {
    void* block = ::operator new(sizeof(barfont_result) + textBytes, std::nothrow);
    return block != nullptr ? new (block) barfont_result : nullptr;
  }
  static void Delete(barfont_result* r) {
    if (r == nullptr) return;
    r->~barfont_result();
    ::operator delete(r);
  }
  char* TextSpace() { return reinterpret_cast<char*>(this + 1); }

  // Views of `filled`'s texts, as they are now.
  void ShowFilled(const TFilled& filled) {
    Numbers = filled.Numbers;
    for (std::size_t i = 0; i < kTextCount; ++i)
      Texts[i] = {filled.Texts[i].c_str(), filled.Texts[i].size()};
  }
};

using request::FlagsOf;
using request::Options;
using request::TextOf;
using request::TOptionWords;
using request::WordsOf;

namespace {

// `filled`'s texts copied to `at`, each with a NUL after it, and `texts`
// the views of the copies (of an empty text the empty literal).
void CopyTexts(const TFilled& filled, char* at, std::array<TText, kTextCount>& texts) {
  for (std::size_t i = 0; i < kTextCount; ++i) {
    const std::string& text = filled.Texts[i];
    if (text.empty()) {
      texts[i] = {};
      continue;
    }
    std::memcpy(at, text.c_str(), text.size() + 1);
    texts[i] = {at, text.size()};
    at += text.size() + 1;
  }
}

// A result of its own holding `filled`'s texts; NULL when memory runs out.
barfont_result* NewResult(const TFilled& filled) {
  barfont_result* r = barfont_result::New(filled.TextBytes());
  if (r == nullptr) return nullptr;
  r->Numbers = filled.Numbers;
  CopyTexts(filled, r->TextSpace(), r->Texts);
  return r;
}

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
void Fill(TFilled& r, const TSymbologyOptions& options, const TEncodeOutcome& o,
          bool barTextOnly) {
  TNumbers& n = r.Numbers;
  n.EntryChanged = o.EntryChanged;
  if (o.EntryChanged) Cp1252ToUtf8(o.NewEntry, r.Texts[tnNewEntry]);
  std::string& message = r.Texts[tnMessage];
  switch (o.Kind) {
    case eoBarcode:
      n.Kind = BARFONT_KIND_BARCODE;
      if (RowOf(options.Symbology).Matrix)
        r.Texts[tnBarText] = o.BarText;  // UTF-8 already
      else
        BarTextToUtf8(o.BarText, r.Texts[tnBarText]);
      if (barTextOnly) return;
      n.MatrixRows = o.MatrixRows;
      n.MatrixColumns = o.MatrixColumns;
      n.Lines = RowOf(options.Symbology).Matrix
                    ? 1 + static_cast<int>(std::count(o.BarText.begin(), o.BarText.end(), '\n'))
                    : 1;
      r.Texts[tnFace] = o.FontName;
      n.Size = o.FontSize;
      n.HasPlainLine = o.HasPlainLine;
      // The plain line without a copy of it: it may be long.
      if (ReadableIsPlainLine(options.Symbology, o))
        Cp1252ToUtf8(o.PlainLine, r.Texts[tnReadable]);
      else
        Cp1252ToUtf8(ReadableText(options.Symbology, o), r.Texts[tnReadable]);
      return;
    case eoMessage:
      n.Kind = BARFONT_KIND_MESSAGE;
      AppendShownMessage(o.MessageText, message);
      break;
    case eoBlank:
      n.Kind = BARFONT_KIND_BLANK;
      AppendShownMessage(RowOf(options.Symbology).BlankMessage, message);
      break;
    case eoConvertError:
      n.Kind = BARFONT_KIND_CONVERT_ERROR;
      AppendShownMessage(ConvertErrorText(o.BadChar), message);
      break;
  }
  n.ClearString = o.ClearString;
}

// Fills `r` anew (of a barcode its string alone where `barTextOnly`);
// false only when memory runs out, `r` then empty.
bool EncodeInto(TFilled& r, std::string_view name, const TOptionWords& words,
                const std::string* flagsWhy, const char* entry, std::size_t length,
                bool barTextOnly = false) {
  r.Clear();
  std::string& message = r.Texts[tnMessage];
  try {
    // The name first, then the options, as the caller wrote them.
    const bool badFlags = flagsWhy != nullptr && !flagsWhy->empty();
    TSymbologyOptions options;
    if (!Options(name, badFlags ? TOptionWords{} : words, options, message)) return true;
    if (badFlags) {
      message = *flagsWhy;
      return true;
    }
    const std::string_view utf8(entry != nullptr ? entry : "", entry != nullptr ? length : 0);
    // The entry as the encoders take it: ASCII is the same bytes in
    // Windows-1252, and a two-dimensional symbology takes UTF-8 as it is.
    std::string_view given = utf8;
    TUtf8Error e;
    if (RowOf(options.Symbology).Matrix) {
      char32_t u = 0;
      for (std::size_t at = 0, n; at < utf8.size() && e.What == TUtf8Error::ueNone; at += n)
        if ((n = Utf8Sequence(utf8, at, u)) == 0) e = {TUtf8Error::ueInvalidUtf8, at, 0};
    } else if (!IsAscii(utf8)) {
      e = Utf8ToCp1252(utf8, r.Entry);
      given = r.Entry;
    }
    if (e.What != TUtf8Error::ueNone) {
      r.Numbers.Kind = BARFONT_KIND_INPUT_ERROR;
      message = InputErrorMessage(utf8, e);
      return true;
    }
    Encode(given, options, r.Outcome);
    Fill(r, options, r.Outcome, barTextOnly);
    return true;
  } catch (const std::bad_alloc&) {
    r.Clear();
    return false;
  }
}

// barfont_encode and barfont_encode_n: filled in the thread's TFilled, then
// copied into a result of its own.
barfont_result* EncodeNamed(std::string_view name, const TOptionWords& words,
                            const std::string* flagsWhy, const char* entry, std::size_t length) {
  TFilled* filled = ThreadFilled();
  if (filled == nullptr) return nullptr;
  barfont_result* r = EncodeInto(*filled, name, words, flagsWhy, entry, length)
                          ? NewResult(*filled)
                          : nullptr;
  GiveBackLong(*filled, length);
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

barfont_result* barfont_result_new(void) { return barfont_result::New(0); }

barfont_kind barfont_encode_into(barfont_result* result, const char* symbology, unsigned flags,
                                 const char* entry, size_t length) {
  if (result == nullptr) return BARFONT_KIND_USAGE_ERROR;
  // A result's own strings, from its first call on.
  if (!result->Kept) result->Kept.reset(new (std::nothrow) TFilled);
  if (!result->Kept) {
    result->Numbers = {};
    result->Texts = {};
    return BARFONT_KIND_USAGE_ERROR;
  }
  EncodeInto(*result->Kept, TextOf(symbology), {.Flags = flags}, nullptr, entry, length);
  result->ShowFilled(*result->Kept);
  return result->Numbers.Kind;
}

size_t barfont_encode_to(const char* symbology, unsigned flags, const char* entry, size_t length,
                         char* buffer, size_t size, barfont_kind* kind) {
  TFilled* const thread = ThreadFilled();
  if (thread == nullptr) {
    if (kind != nullptr) *kind = BARFONT_KIND_USAGE_ERROR;
    if (buffer != nullptr && size > 0) buffer[0] = '\0';
    return 0;
  }
  TFilled& filled = *thread;
  const bool ok =
      EncodeInto(filled, TextOf(symbology), {.Flags = flags}, nullptr, entry, length, true);
  if (kind != nullptr) *kind = ok ? filled.Numbers.Kind : BARFONT_KIND_USAGE_ERROR;
  const std::string& text =
      filled.Texts[filled.Numbers.Kind == BARFONT_KIND_BARCODE ? tnBarText : tnMessage];
  if (buffer != nullptr && size > 0) {
    // Cut before a character that does not fit whole: no UTF-8 sequence
    // is left open at the end.
    std::size_t n = std::min(text.size(), size - 1);
    if (n < text.size())
      while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
  }
  const std::size_t whole = text.size();
  GiveBackLong(filled, length);
  return whole;
}

size_t barfont_encode_record(const char* symbology, size_t symbology_length, const char* options,
                             size_t options_length, const char* entry, size_t length,
                             barfont_record* record, char* buffer, size_t size) {
  TOptionWords words;
  std::string why;
  TFilled* const filled = ThreadFilled();
  bool ok = filled != nullptr;
  try {
    if (ok) WordsOf(TextOf(options, options_length), words, why);
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  ok = ok && EncodeInto(*filled, TextOf(symbology, symbology_length), words, &why, entry, length);
  const std::size_t bytes = ok ? filled->TextBytes() : 0;
  if (record != nullptr) {
    std::array<TText, kTextCount> t{};
    if (ok && buffer != nullptr && bytes <= size) CopyTexts(*filled, buffer, t);
    const TNumbers n = ok ? filled->Numbers : TNumbers{};
    *record = {.kind = n.Kind,
               .size = n.Size,
               .has_plain_line = n.HasPlainLine ? 1 : 0,
               .entry_changed = n.EntryChanged ? 1 : 0,
               .clear_string = n.ClearString ? 1 : 0,
               .lines = n.Lines,
               .matrix_rows = n.MatrixRows,
               .matrix_columns = n.MatrixColumns,
               .bar_text = t[tnBarText].Data,
               .bar_text_length = t[tnBarText].Size,
               .face = t[tnFace].Data,
               .face_length = t[tnFace].Size,
               .readable = t[tnReadable].Data,
               .readable_length = t[tnReadable].Size,
               .message = t[tnMessage].Data,
               .message_length = t[tnMessage].Size,
               .new_entry = t[tnNewEntry].Data,
               .new_entry_length = t[tnNewEntry].Size};
  }
  if (filled != nullptr) GiveBackLong(*filled, length);
  return bytes;
}

void barfont_result_free(barfont_result* result) { barfont_result::Delete(result); }

// The accessors take NULL, what barfont_encode gives when memory runs out,
// as a result with nothing in it.
static const char* Text(const barfont_result* r, TTextName name, size_t* length) {
  const TText text = r != nullptr ? r->Texts[name] : TText{};
  if (length != nullptr) *length = text.Size;
  return text.Data;
}

static TNumbers NumbersOf(const barfont_result* r) { return r != nullptr ? r->Numbers : TNumbers{}; }

barfont_kind barfont_result_kind(const barfont_result* r) { return NumbersOf(r).Kind; }
const char* barfont_result_bar_text(const barfont_result* r, size_t* length) {
  return Text(r, tnBarText, length);
}
const char* barfont_result_face(const barfont_result* r) { return Text(r, tnFace, nullptr); }
int barfont_result_size(const barfont_result* r) { return NumbersOf(r).Size; }
const char* barfont_result_readable(const barfont_result* r, size_t* length) {
  return Text(r, tnReadable, length);
}
int barfont_result_has_plain_line(const barfont_result* r) {
  return NumbersOf(r).HasPlainLine ? 1 : 0;
}
const char* barfont_result_message(const barfont_result* r) {
  return Text(r, tnMessage, nullptr);
}
int barfont_result_entry_changed(const barfont_result* r) {
  return NumbersOf(r).EntryChanged ? 1 : 0;
}
const char* barfont_result_new_entry(const barfont_result* r, size_t* length) {
  return Text(r, tnNewEntry, length);
}
int barfont_result_clear_string(const barfont_result* r) {
  return NumbersOf(r).ClearString ? 1 : 0;
}
int barfont_result_lines(const barfont_result* r) { return NumbersOf(r).Lines; }
int barfont_result_matrix_rows(const barfont_result* r) { return NumbersOf(r).MatrixRows; }
int barfont_result_matrix_columns(const barfont_result* r) { return NumbersOf(r).MatrixColumns; }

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
