#include "batch/json.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "batch/writer.h"
#include "encoding/cp1252.h"
#include "encoding/quote.h"

namespace {

// A text of at most seven bytes packed into a word that is stored as it
// is: the bytes from the lowest up, their number in the highest byte.
static_assert(std::endian::native == std::endian::little);
constexpr std::uint64_t Packed(std::string_view text) {
  std::uint64_t word = std::uint64_t{text.size()} << 56;
  for (std::size_t i = 0; i < text.size(); ++i)
    word |= std::uint64_t{static_cast<unsigned char>(text[i])} << (8 * i);
  return word;
}

// What a JSON string is made of: Windows-1252 text, a barcode string, or
// text that is UTF-8 already (a message as it is shown).
enum TStringText { stCp1252, stBar, stUtf8 };

// How each code stands in a JSON string, in UTF-8: the quote, the
// backslash and the controls escaped, every other code its character's
// UTF-8 form (in UTF-8 text the byte itself). In a barcode string (`bar`)
// a code that leaves barfont as another character than its own
// (BarCodeToUnicode) is escaped as that character (so the space too). The
// rest of ASCII from the space up stands for itself.
std::array<std::uint64_t, 256> StringForms(TStringText kind) {
  const bool bar = kind == stBar;
  static constexpr char kHex[] = "0123456789abcdef";
  std::array<std::uint64_t, 256> forms{};
  for (int c = 0; c < 256; ++c) {
    const auto code = static_cast<unsigned char>(c);
    std::string text;
    if (bar && BarCodeToUnicode(code) != Cp1252ToUnicode(code)) {
      const char32_t u = BarCodeToUnicode(code);
      text = R"(\u)";
      for (int shift = 12; shift >= 0; shift -= 4) text += kHex[u >> shift & 0xF];
      forms[code] = Packed(text);
      continue;
    }
    switch (c) {
      case '"':
        text = R"(\")";
        break;
      case '\\':
        text = R"(\\)";
        break;
      case '\b':
        text = R"(\b)";
        break;
      case '\f':
        text = R"(\f)";
        break;
      case '\n':
        text = R"(\n)";
        break;
      case '\r':
        text = R"(\r)";
        break;
      case '\t':
        text = R"(\t)";
        break;
      default:
        if (c < 0x20) {
          text = R"(\u00)";
          text += kHex[c >> 4];
          text += kHex[c & 0xF];
        } else {
          const auto ch = static_cast<char>(c);
          if (kind == stUtf8)
            text = ch;
          else
            Cp1252ToUtf8(std::string_view(&ch, 1), text);
        }
    }
    forms[code] = Packed(text);
  }
  return forms;
}
const std::array<std::uint64_t, 256> kStringForm = StringForms(stCp1252);
const std::array<std::uint64_t, 256> kBarStringForm = StringForms(stBar);
const std::array<std::uint64_t, 256> kUtf8StringForm = StringForms(stUtf8);

// Whether the eight bytes at p stand in a JSON string as they are: ASCII
// from `lowest` up (the space, or for a barcode string the code after it),
// no quote, no backslash. A byte below n, where n is at most 0x80, borrows
// into its top bit in (w - n * kOnes) & ~w.
bool PlainAscii8(const char* p, unsigned lowest) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kTop = kOnes * 0x80;
  std::uint64_t w;
  std::memcpy(&w, p, 8);
  auto below = [](std::uint64_t x, unsigned n) { return (x - kOnes * n) & ~x; };
  const std::uint64_t quote = w ^ kOnes * '"';
  const std::uint64_t backslash = w ^ kOnes * '\\';
  return ((w | below(w, lowest) | below(quote, 1) | below(backslash, 1)) & kTop) == 0;
}

// The decimal form of each code followed by a comma.
constexpr auto kCodeText = [] {
  std::array<std::uint64_t, 256> texts{};
  for (int c = 0; c < 256; ++c) {
    char text[4];
    std::size_t size = 0;
    if (c >= 100) text[size++] = static_cast<char>('0' + c / 100);
    if (c >= 10) text[size++] = static_cast<char>('0' + c / 10 % 10);
    text[size++] = static_cast<char>('0' + c % 10);
    text[size++] = ',';
    texts[static_cast<std::size_t>(c)] = Packed(std::string_view(text, size));
  }
  return texts;
}();

// Stores a packed text at `at`, with scratch up to eight bytes after it,
// and returns the position after the text.
char* PutPacked(char* at, std::uint64_t packed) {
  std::memcpy(at, &packed, 8);
  return at + (packed >> 56);
}

// Writes a JSON text at a moving pointer into room made for it, with no
// check of the room: each piece says how much it takes at most.
class TJsonText {
 public:
  explicit TJsonText(char* at) : At(at) {}

  // At most as many bytes as the text has.
  void Raw(std::string_view text) {
    if (text.size() <= 32)
      CopyShort(At, text.data(), text.size());
    else
      std::memcpy(At, text.data(), text.size());
    At += text.size();
  }

  // At most 6 bytes per character and 2 more; up to 7 of scratch after
  // them, within kObjectFrame's spare room. Eight bytes go at once while
  // they need no escape and are ASCII.
  void String(std::string_view text) { String(text, kStringForm, ' '); }
  // A barcode string: the same room.
  void BarString(std::string_view text) { String(text, kBarStringForm, ' ' + 1); }
  // UTF-8 text: the same room.
  void Utf8String(std::string_view text) { String(text, kUtf8StringForm, ' '); }

  // An array of the codes of `text`: at most 4 bytes per character and 2,
  // scratch as for String.
  void Codes(std::string_view text) {
    *At++ = '[';
    for (char ch : text) At = PutPacked(At, kCodeText[static_cast<unsigned char>(ch)]);
    if (!text.empty()) --At;  // the last comma
    *At++ = ']';
  }

  // At most 20 bytes.
  void Number(unsigned long long n) { At = std::to_chars(At, At + 20, n).ptr; }

  void Bool(bool b) { Raw(b ? std::string_view("true") : std::string_view("false")); }

  char* End() const { return At; }

 private:
  void String(std::string_view text, const std::array<std::uint64_t, 256>& forms, unsigned lowest) {
    *At++ = '"';
    std::size_t i = 0;
    for (; i + 8 <= text.size() && PlainAscii8(text.data() + i, lowest); i += 8) {
      std::memcpy(At, text.data() + i, 8);
      At += 8;
    }
    for (; i < text.size(); ++i) At = PutPacked(At, forms[static_cast<unsigned char>(text[i])]);
    *At++ = '"';
  }

  char* At;
};

// The room an object takes at most besides its strings: field names,
// punctuation, numbers and literals (about 150 bytes), and the scratch of
// the last string or array.
constexpr std::size_t kObjectFrame = 256;

std::string_view KindField(TEncodeKind kind) {
  switch (kind) {
    case eoBarcode:
      return R"(,"kind":"barcode")";
    case eoMessage:
      return R"(,"kind":"message")";
    case eoBlank:
      return R"(,"kind":"blank")";
    case eoConvertError:
      return R"(,"kind":"convert-error")";
  }
  return R"(,"kind":"blank")";
}

}  // namespace

namespace {

// A JSON string of UTF-8 text: the quote, the backslash and the controls
// escaped, the rest as it stands.
void AppendUtf8String(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c < 0x20) {
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      out += ch;
    }
  }
  out += '"';
}

}  // namespace

std::string_view TJsonWriter::MatrixOutcome(std::string_view entry, const TEncodeOutcome& o) {
  if (o.Kind != eoBarcode) {
    // The same object as any other refusal; the entry as UTF-8.
    Matrix.assign(R"({"entry":)");
    AppendUtf8String(Matrix, entry);
    std::string_view rest = Outcome({}, o);
    rest.remove_prefix(std::string_view(R"({"entry":"")").size());
    Matrix += rest;
    return Matrix;
  }
  Matrix.assign(R"({"entry":)");
  AppendUtf8String(Matrix, entry);
  Matrix += R"(,"kind":"barcode","bar_text":)";
  AppendUtf8String(Matrix, o.BarText);
  Matrix += R"(,"rows":[)";
  std::string_view rows = o.BarText;
  for (bool first = true;; first = false) {
    if (!first) Matrix += ',';
    const std::size_t nl = rows.find('\n');
    AppendUtf8String(Matrix, rows.substr(0, nl));
    if (nl == std::string_view::npos) break;
    rows.remove_prefix(nl + 1);
  }
  Matrix += R"(],"bar_codes":[)";
  char32_t u = 0;
  for (std::size_t at = 0, n; at < o.BarText.size(); at += n) {
    n = std::max<std::size_t>(1, Utf8Sequence(o.BarText, at, u));
    if (at > 0) Matrix += ',';
    AppendNumber(Matrix, u);
  }
  Matrix += R"(],"font":)";
  AppendUtf8String(Matrix, o.FontName);
  Matrix += R"(,"size":)";
  AppendNumber(Matrix, static_cast<unsigned long long>(o.FontSize));
  Matrix += R"(,"modules":[)";
  AppendNumber(Matrix, static_cast<unsigned long long>(o.MatrixRows));
  Matrix += ',';
  AppendNumber(Matrix, static_cast<unsigned long long>(o.MatrixColumns));
  Matrix += R"(],"has_plain_line":false})";
  Matrix += '\n';
  return Matrix;
}

void AppendNumber(std::string& out, unsigned long long n) {
  char digits[24];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, n);
  out.append(digits, end);
}

namespace {

template <void (TJsonText::*Write)(std::string_view)>
std::string Quoted(std::string_view text) {
  // the room String asks for, and its scratch
  std::string out(6 * text.size() + 2 + 8, '\0');
  TJsonText json(out.data());
  (json.*Write)(text);
  out.resize(static_cast<std::size_t>(json.End() - out.data()));
  return out;
}

}  // namespace

std::string JsonString(std::string_view cp1252) { return Quoted<&TJsonText::String>(cp1252); }
std::string JsonUtf8String(std::string_view utf8) { return Quoted<&TJsonText::Utf8String>(utf8); }

char* TJsonWriter::Room(std::size_t size) {
  if (size > Capacity) {
    Capacity = std::max(size, 2 * Capacity);
    Buf = std::make_unique_for_overwrite<char[]>(Capacity);
  }
  return Buf.get();
}

std::string_view TJsonWriter::Outcome(std::string_view entry, const TEncodeOutcome& o) {
  // The message as every other way out shows it.
  Message.clear();
  if (o.Kind == eoMessage) AppendShownMessage(o.MessageText, Message);
  if (o.Kind == eoConvertError) AppendShownMessage(ConvertErrorText(o.BadChar), Message);
  char* const start =
      Room(kObjectFrame +
           6 * (entry.size() + o.BarText.size() + o.FontName.size() + o.PlainLine.size() +
                Message.size() + o.NewEntry.size()) +
           4 * o.BarText.size());
  TJsonText json(start);
  json.Raw(R"({"entry":)");
  json.String(entry);
  json.Raw(KindField(o.Kind));
  switch (o.Kind) {
    case eoBarcode:
      json.Raw(R"(,"bar_text":)");
      json.BarString(o.BarText);
      json.Raw(R"(,"bar_codes":)");
      json.Codes(o.BarText);
      json.Raw(R"(,"font":)");
      json.String(o.FontName);
      json.Raw(R"(,"size":)");
      json.Number(static_cast<unsigned long long>(o.FontSize));
      if (o.HasPlainLine) {
        json.Raw(R"(,"has_plain_line":true,"plain_line":)");
        json.String(o.PlainLine);
      } else {
        json.Raw(R"(,"has_plain_line":false)");
      }
      break;
    case eoMessage:
      json.Raw(R"(,"message":)");
      json.Utf8String(Message);
      break;
    case eoConvertError:
      json.Raw(R"(,"message":)");
      json.Utf8String(Message);
      json.Raw(R"(,"bad_char":)");
      json.String(std::string_view(reinterpret_cast<const char*>(&o.BadChar), 1));
      break;
    case eoBlank:
      break;
  }
  if (o.Kind != eoBarcode) {
    json.Raw(R"(,"clear_string":)");
    json.Bool(o.ClearString);
  }
  if (o.EntryChanged) {
    json.Raw(R"(,"new_entry":)");
    json.String(o.NewEntry);
  }
  json.Raw("}\n");
  return {start, json.End()};
}

std::string_view TJsonWriter::InputError(std::string_view message) {
  char* const start = Room(kObjectFrame + 6 * message.size());
  TJsonText json(start);
  json.Raw(R"({"kind":"input-error","message":)");
  json.String(message);
  json.Raw("}\n");
  return {start, json.End()};
}
