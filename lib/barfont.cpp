// The C interface over the encoders: UTF-8 in, the outcome out, each result
// a heap object of its own, nothing shared between calls.
#include "barfont.h"

#include <cstdio>
#include <new>
#include <string>
#include <string_view>

#include "encoding/cp1252.h"
#include "encoding/outcome.h"
#include "encoding/symbology.h"

static_assert(BARFONT_DEMO == soDemo && BARFONT_POST == soPost &&
              BARFONT_CHECK_DIGIT == soCheckDigit);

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
};

namespace {

std::string ToUtf8(std::string_view cp1252) {
  std::string text;
  Cp1252ToUtf8(cp1252, text);
  return text;
}

// A barcode string in the form that other programs draw (code 173 as
// U+F0AD, which no text engine hides).
std::string BarUtf8(std::string_view cp1252) {
  std::string text;
  BarTextToUtf8(cp1252, text);
  return text;
}

// "Das 3. Zeichen (U+0100) ...": positions counted in characters, as the
// encoders' own messages count them.
std::string InputErrorMessage(std::string_view entry, const TUtf8Error& e) {
  std::size_t position = 1;
  for (std::size_t i = 0; i < e.Offset; ++i)
    if ((static_cast<unsigned char>(entry[i]) & 0xC0) != 0x80) ++position;
  if (e.What == TUtf8Error::ueInvalidUtf8)
    return "Das " + std::to_string(position) + ". Zeichen ist kein g\xC3\xBCltiges UTF-8";
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(e.CodePoint));
  return "Das " + std::to_string(position) + ". Zeichen (" + code +
         ") fehlt im Zeichensatz der Barcode-Schriften (Windows-1252)";
}

void Fill(barfont_result& r, const TSymbologyOptions& options, const TEncodeOutcome& o) {
  r.EntryChanged = o.EntryChanged;
  if (o.EntryChanged) r.NewEntry = ToUtf8(o.NewEntry);
  switch (o.Kind) {
    case eoBarcode:
      r.Kind = BARFONT_KIND_BARCODE;
      r.BarText = BarUtf8(o.BarText);
      r.Face = o.FontName;
      r.Size = o.FontSize;
      r.HasPlainLine = o.HasPlainLine;
      r.Readable = ToUtf8(ReadableText(options.Symbology, o));
      return;
    case eoMessage:
      r.Kind = BARFONT_KIND_MESSAGE;
      r.Message = ToUtf8(o.MessageText);
      break;
    case eoBlank:
      r.Kind = BARFONT_KIND_BLANK;
      r.Message = ToUtf8(RowOf(options.Symbology).BlankMessage);
      break;
    case eoConvertError:
      r.Kind = BARFONT_KIND_CONVERT_ERROR;
      r.Message = ToUtf8(ConvertErrorText(o.BadChar));
      break;
  }
  r.ClearString = o.ClearString;
}

// The options for `symbology`, or the German reason why there are none.
bool Options(const char* symbology, unsigned flags, TSymbologyOptions& options, std::string& why) {
  std::string_view name = symbology != nullptr ? symbology : "";
  auto found = SymbologyByName(name);
  if (!found) {
    why = "Unbekannte Symbologie \xE2\x80\x9E" + std::string(name) + "\xE2\x80\x9C";
    return false;
  }
  options.Symbology = *found;
  SetOptionBits(options, flags);
  const unsigned taken = RowOf(*found).Options;
  for (const TOptionName& o : kOptionNames) {
    if ((flags & o.Option) == 0 || (taken & o.Option) != 0) continue;
    why = std::string(o.Name) + " gilt nur f\xC3\xBCr " + NamesTaking(o.Option);
    return false;
  }
  if ((flags & ~kAllOptions) != 0) {
    why = "Unbekannte Option";
    return false;
  }
  return true;
}

}  // namespace

extern "C" {

barfont_result* barfont_encode(const char* symbology, unsigned flags, const char* entry,
                               size_t length) {
  auto* r = new (std::nothrow) barfont_result;
  if (r == nullptr) return nullptr;
  try {
    TSymbologyOptions options;
    if (!Options(symbology, flags, options, r->Message)) return r;
    const std::string_view utf8(entry != nullptr ? entry : "", entry != nullptr ? length : 0);
    std::string cp1252;
    const TUtf8Error e = Utf8ToCp1252(utf8, cp1252);
    if (e.What != TUtf8Error::ueNone) {
      r->Kind = BARFONT_KIND_INPUT_ERROR;
      r->Message = InputErrorMessage(utf8, e);
      return r;
    }
    Fill(*r, options, Encode(cp1252, options));
    return r;
  } catch (const std::bad_alloc&) {
    delete r;
    return nullptr;
  }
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

const char* barfont_face(const char* symbology, unsigned flags) {
  TSymbologyOptions options;
  std::string why;
  if (!Options(symbology, flags, options, why)) return nullptr;
  return FaceOf(options).data();  // a view of a string literal, NUL-terminated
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
