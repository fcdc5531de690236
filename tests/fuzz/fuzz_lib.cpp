// libbarfont's public functions on any arguments, as a C caller reaches
// them: names, option texts and entries of any bytes and lengths, NULL
// among them. Every text that comes back is UTF-8 and ends in a NUL at its
// stated length; a barcode has its face, the one barfont_face names for the
// same arguments, and its string is the encoders' own; a refusal carries a
// short message, with no NUL and no control character in it, and no
// string, face or size; a refused name or option text has no face either.
//
// The lists (barfont_symbology_name, barfont_symbology_options,
// barfont_option_name) agree with what encoding accepts; barfont_encode_into
// on a reused result and barfont_encode_to give what barfont_encode gives,
// barfont_encode_record what barfont_encode_n gives.
//
// Input: a mode byte, the name's length, the option text's length, then
// the name, the option text and the entry. Unless mode bit 3 is set (then
// the name is the input's bytes), the name's length byte picks a name of
// barfont_symbology_name. Mode bit 4 calls barfont_encode_n; otherwise
// barfont_encode takes the option length byte as its flags (unknown bits
// among them) and the name up to its first NUL. Bit 0 with an empty entry
// passes NULL; a length byte of 255 stands for NULL.
#include <barfont.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "encoding/cp1252.h"
#include "encoding/symbology.h"
#include "tests/fuzz/controls.h"

namespace {

void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

// A message quotes 24 characters of what it was given at most, each up to
// 3 bytes (a control character as its picture), beside a fixed text such
// as the list of every option word (some 130 bytes with the valued ones).
constexpr std::size_t kMaxMessage = 300;
constexpr std::uint8_t kNull = 255;

// A text with its stated length: UTF-8, a NUL right after it.
void CheckText(const char* text, std::size_t length, const char* what) {
  Check(text != nullptr, what);
  Check(text[length] == '\0', what);
  Check(IsUtf8(std::string_view(text, length)), what);
}

std::string_view Take(const std::uint8_t*& data, std::size_t& size, std::size_t n) {
  n = std::min(n, size);
  std::string_view part(reinterpret_cast<const char*>(data), n);
  data += n;
  size -= n;
  return part;
}

// Everything a result holds, as a C caller reads it.
std::string Snapshot(const barfont_result* r) {
  std::string all = std::to_string(barfont_result_kind(r)) + ":" +
                    std::to_string(barfont_result_size(r)) +
                    std::to_string(barfont_result_has_plain_line(r)) +
                    std::to_string(barfont_result_entry_changed(r)) +
                    std::to_string(barfont_result_clear_string(r));
  std::size_t n = 0;
  for (auto text : {barfont_result_bar_text, barfont_result_readable, barfont_result_new_entry}) {
    const char* t = text(r, &n);
    all += '|' + std::to_string(n) + ':' + std::string(t, n);
  }
  all += '|' + std::string(barfont_result_face(r)) + '|' + barfont_result_message(r);
  return all;
}

// barfont_encode_into on one result reused across the run, and
// barfont_encode_to into a buffer of a size the input picks: the same
// result as barfont_encode's, and no byte written past the buffer.
void CheckReuse(const barfont_result* fresh, const char* name, unsigned flags, const char* entry,
                std::size_t length, std::uint8_t size) {
  static barfont_result* const reused = barfont_result_new();
  Check(reused != nullptr, "no result to reuse");
  Check(barfont_encode_into(reused, name, flags, entry, length) == barfont_result_kind(fresh),
        "barfont_encode_into's kind");
  Check(Snapshot(reused) == Snapshot(fresh), "a reused result that differs from a fresh one");

  const std::size_t bufferSize = size % 80;
  char buffer[96];
  std::memset(buffer, 0x5A, sizeof buffer);
  barfont_kind kind = BARFONT_KIND_USAGE_ERROR;
  const std::size_t whole =
      barfont_encode_to(name, flags, entry, length, buffer, bufferSize, &kind);
  Check(kind == barfont_result_kind(fresh), "barfont_encode_to's kind");
  std::size_t n = 0;
  const char* want = kind == BARFONT_KIND_BARCODE ? barfont_result_bar_text(fresh, &n)
                                                  : barfont_result_message(fresh);
  // A message holds no NUL: its whole length is the one it reads with.
  if (kind != BARFONT_KIND_BARCODE) n = std::strlen(want);
  Check(whole == n, "barfont_encode_to's length");
  if (bufferSize > 0) {
    // As many whole characters as fit: the next one, where there is one,
    // would not (its lead byte gives its length).
    const std::size_t kept = std::strlen(buffer);
    Check(kept <= std::min(n, bufferSize - 1) && std::memcmp(buffer, want, kept) == 0,
          "barfont_encode_to's text");
    if (kept < n) {
      const auto lead = static_cast<unsigned char>(want[kept]);
      const std::size_t next = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
      Check((lead & 0xC0) != 0x80 && kept + next > bufferSize - 1,
            "barfont_encode_to cut inside a character or short of the room");
    }
  }
  for (std::size_t i = bufferSize; i < sizeof buffer; ++i)
    Check(buffer[i] == 0x5A, "barfont_encode_to wrote past the buffer");
}

// What barfont_encode_record gives, in the form of Snapshot.
std::string Snapshot(const barfont_record& r) {
  std::string all = std::to_string(r.kind) + ":" + std::to_string(r.size) +
                    std::to_string(r.has_plain_line) + std::to_string(r.entry_changed) +
                    std::to_string(r.clear_string);
  for (auto [t, n] : {std::pair{r.bar_text, r.bar_text_length},
                      std::pair{r.readable, r.readable_length},
                      std::pair{r.new_entry, r.new_entry_length}})
    all += '|' + std::to_string(n) + ':' + std::string(t, n);
  all += '|' + std::string(r.face, r.face_length) + '|' + std::string(r.message, r.message_length);
  return all;
}

// barfont_encode_record into a buffer of a size the input picks: the
// texts of `fresh` where they fit, none where not, and nothing written
// past the buffer.
void CheckRecord(const barfont_result* fresh, const char* name, std::size_t nameLength,
                 const char* options, std::size_t optionsLength, const char* entry,
                 std::size_t length, std::uint8_t size) {
  static char buffer[4096];
  const std::size_t bufferSize = size * std::size_t{16};
  std::memset(buffer, 0x5A, sizeof buffer);
  barfont_record record;
  const std::size_t need = barfont_encode_record(name, nameLength, options, optionsLength, entry,
                                                 length, &record, buffer, bufferSize);
  Check(need > 0, "barfont_encode_record ran out of memory");
  std::string want = Snapshot(fresh);
  // Too small a buffer: the numbers alone, every text empty.
  if (need > bufferSize) want = want.substr(0, want.find('|')) + "|0:|0:|0:||";
  Check(Snapshot(record) == want, "a record that differs from barfont_encode_n's result");
  for (std::size_t i = std::min(need, bufferSize); i < sizeof buffer; ++i)
    Check(buffer[i] == 0x5A, "barfont_encode_record wrote past its texts");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const std::uint8_t mode = data[0], nameBytes = data[1], optionBytes = data[2];
  data += 3;
  size -= 3;
  const bool counted = (mode & 16) != 0;
  const unsigned flags = counted ? 0 : optionBytes;
  std::string name;
  const char* namePtr = nullptr;
  if ((mode & 8) == 0) {
    // One past the last gives NULL.
    const std::size_t index = nameBytes % (kSymbologyCount + 1);
    namePtr = barfont_symbology_name(index);
    Check((namePtr == nullptr) == (index == kSymbologyCount), "the list of names");
    if (namePtr != nullptr) {
      name = namePtr;
      CheckText(namePtr, name.size(), "a listed name");
      Check(SymbologyByName(name).has_value(), "a listed name that encoding does not know");
    }
  } else if (nameBytes != kNull) {
    name = Take(data, size, nameBytes);
    namePtr = name.c_str();
  }
  std::string options;
  const char* optionsPtr = nullptr;
  if (counted && optionBytes != kNull) {
    options = Take(data, size, optionBytes);
    optionsPtr = options.c_str();
  }
  const std::string entry(reinterpret_cast<const char*>(data), size);
  // An entry of NULL is an empty one.
  const char* entryPtr = entry.empty() && (mode & 1) != 0 ? nullptr : entry.c_str();

  barfont_result* r;
  const char* face;
  if (counted) {
    r = barfont_encode_n(namePtr, name.size(), optionsPtr, options.size(), entryPtr, entry.size());
    face = barfont_face_n(namePtr, name.size(), optionsPtr, options.size());
  } else {
    r = barfont_encode(namePtr, flags, entryPtr, entry.size());
    face = barfont_face(namePtr, flags);
  }
  Check(r != nullptr, "no result");

  std::size_t n = 0;
  const char* bar = barfont_result_bar_text(r, &n);
  CheckText(bar, n, "bar text");
  const std::size_t barLength = n;
  const char* readable = barfont_result_readable(r, &n);
  CheckText(readable, n, "readable text");
  const char* newEntry = barfont_result_new_entry(r, &n);
  CheckText(newEntry, n, "new entry");
  Check(n == 0 || barfont_result_entry_changed(r) == 1, "a new entry without the flag");
  const char* message = barfont_result_message(r);
  CheckText(message, std::strlen(message), "message");
  Check(std::strlen(message) <= kMaxMessage, "a long message");
  Check(NoControls(message), "a control in a message");
  const char* resultFace = barfont_result_face(r);
  CheckText(resultFace, std::strlen(resultFace), "face");

  const barfont_kind kind = barfont_result_kind(r);
  if (!counted) CheckReuse(r, namePtr, flags, entryPtr, entry.size(), nameBytes);
  if (counted)
    CheckRecord(r, namePtr, name.size(), optionsPtr, options.size(), entryPtr, entry.size(),
                nameBytes);
  if (kind == BARFONT_KIND_BARCODE) {
    Check(barLength != 0 && message[0] == '\0', "a barcode without its string, or with a message");
    Check(face != nullptr && std::strcmp(face, resultFace) == 0,
          "the result's face is not barfont_face's");
    Check(barfont_result_size(r) > 0, "a barcode without its size");
    // The string is the encoders' own for the entry in Windows-1252, or
    // for a two-dimensional symbology in UTF-8 as it stands.
    const bool matrix = RowOf(*SymbologyByName(std::string(name).c_str())).Matrix;
    std::string cp1252, expected;
    if (matrix) {
      Check(IsUtf8(entry), "a barcode of a bad entry");
      cp1252 = entry;
    } else {
      Check(Utf8ToCp1252(entry, cp1252).What == TUtf8Error::ueNone, "a barcode of a bad entry");
    }
    if (!counted) {
      TSymbologyOptions o;
      o.Symbology = *SymbologyByName(name.c_str());
      SetOptionBits(o, flags);
      const TEncodeOutcome outcome = Encode(cp1252, o);
      Check(outcome.Kind == eoBarcode, "a barcode where the encoders give none");
      if (matrix)
        expected = outcome.BarText;
      else
        BarTextToUtf8(outcome.BarText, expected);
      Check(expected == std::string_view(bar, barLength), "not the encoders' string");
      Check(outcome.FontName == resultFace, "not the encoders' face");
    }
  } else {
    Check(barLength == 0 && resultFace[0] == '\0' && readable[0] == '\0' &&
              barfont_result_size(r) == 0 && barfont_result_has_plain_line(r) == 0,
          "a refusal that carries a string");
    Check(message[0] != '\0', "a refusal without a message");
    Check((kind == BARFONT_KIND_USAGE_ERROR) == (face == nullptr),
          "a face for refused arguments, or none for good ones");
  }
  barfont_result_free(r);

  // A symbology takes the options it lists: each alone gives a face, each
  // other one none; the option words name single options only.
  if (!counted && namePtr != nullptr) {
    const unsigned taken = barfont_symbology_options(namePtr);
    const bool known = SymbologyByName(namePtr).has_value();
    Check(known == ((taken & BARFONT_DEMO) != 0), "the options of a name");
    for (unsigned bit = 1; bit <= 128; bit <<= 1) {
      const char* word = barfont_option_name(bit);
      Check((word != nullptr) == ((bit & kAllOptions) != 0), "the option words");
      if (word != nullptr) CheckText(word, std::strlen(word), "an option word");
      if (known)
        Check((barfont_face(namePtr, bit) != nullptr) == ((taken & bit) != 0),
              "a face for an option the symbology does not list, or none for one it does");
    }
    Check(barfont_option_name(BARFONT_DEMO | BARFONT_POST) == nullptr, "a word for two options");
  }
  return 0;
}
