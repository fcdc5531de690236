#include "batch/json.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "batch/writer.h"
#include "encoding/cp1252.h"
#include "encoding/json_text.h"
#include "encoding/quote.h"

namespace {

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
  // them, within kObjectFrame's spare room (PutJsonString).
  void String(std::string_view text) { At = PutJsonString(At, text, jtCp1252); }
  // A barcode string: the same room.
  void BarString(std::string_view text) { At = PutJsonString(At, text, jtBar); }
  // UTF-8 text: the same room.
  void Utf8String(std::string_view text) { At = PutJsonString(At, text, jtUtf8); }

  // An array of the codes of `text`: at most 4 bytes per character and 2,
  // scratch as for String.
  void Codes(std::string_view text) { At = PutJsonCodes(At, text); }

  // At most 20 bytes.
  void Number(unsigned long long n) { At = std::to_chars(At, At + 20, n).ptr; }

  void Bool(bool b) { Raw(b ? std::string_view("true") : std::string_view("false")); }

  char* End() const { return At; }

 private:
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
  char* const start = Room(kObjectFrame +
                           JsonStringRoom(entry.size() + o.BarText.size() + o.FontName.size() +
                                          o.PlainLine.size() + Message.size() + o.NewEntry.size()) +
                           JsonCodesRoom(o.BarText.size()));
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
  char* const start = Room(kObjectFrame + JsonStringRoom(message.size()));
  TJsonText json(start);
  json.Raw(R"({"kind":"input-error","message":)");
  json.String(message);
  json.Raw("}\n");
  return {start, json.End()};
}
