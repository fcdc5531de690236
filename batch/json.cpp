#include "batch/json.h"

#include <array>
#include <charconv>
#include <cstring>

#include "encoding/cp1252.h"

namespace {

// Writes into room that the caller has reserved, the bound computed
// beforehand, so that an object costs one resize instead of dozens of
// appends.
class TWriter {
 public:
  explicit TWriter(char* p) : P(p) {}

  void Raw(std::string_view s) {
    std::memcpy(P, s.data(), s.size());
    P += s.size();
  }

  void Bool(bool b) { Raw(b ? "true" : "false"); }

  void Number(unsigned long long n) { P = std::to_chars(P, P + 20, n).ptr; }

  // A code 0-255 and the comma after it.
  void CodeAndComma(unsigned char c) {
    const TDecimal& d = kDecimals[c];
    std::memcpy(P, d.Text.data(), 4);
    P += d.Length;
  }

  // A JSON string (RFC 8259) of Windows-1252 text, to be converted to UTF-8
  // afterwards: the quote, the backslash and the controls U+0000-U+001F are
  // escaped, all ASCII and the same code in both; every other character
  // stands as it is. In a barcode string (`bar`), a code that leaves barfont
  // as another character than its own is escaped as that character.
  void String(std::string_view text, bool bar = false) {
    static constexpr char kHex[] = "0123456789abcdef";
    *P++ = '"';
    for (char ch : text) {
      auto c = static_cast<unsigned char>(ch);
      if (bar && kBarEscaped[c]) {
        const char32_t u = BarCodeToUnicode(c);
        *P++ = '\\';
        *P++ = 'u';
        for (int shift = 12; shift >= 0; shift -= 4) *P++ = kHex[u >> shift & 0xF];
        continue;
      }
      if (c >= 0x20 && c != '"' && c != '\\') {
        *P++ = ch;
        continue;
      }
      *P++ = '\\';
      switch (c) {
        case '"':
        case '\\':
          *P++ = ch;
          break;
        case '\b':
          *P++ = 'b';
          break;
        case '\f':
          *P++ = 'f';
          break;
        case '\n':
          *P++ = 'n';
          break;
        case '\r':
          *P++ = 'r';
          break;
        case '\t':
          *P++ = 't';
          break;
        default:
          Raw("u00");
          *P++ = kHex[c >> 4];
          *P++ = kHex[c & 0xF];
      }
    }
    *P++ = '"';
  }

  void DropLast() { --P; }

  char* End() const { return P; }

 private:
  struct TDecimal {
    std::array<char, 4> Text;  // digits and ","
    unsigned char Length;
  };
  static constexpr std::array<TDecimal, 256> kDecimals = [] {
    std::array<TDecimal, 256> table{};
    for (int c = 0; c < 256; ++c) {
      TDecimal& d = table[static_cast<std::size_t>(c)];
      char* p = d.Text.data();
      if (c >= 100) *p++ = static_cast<char>('0' + c / 100);
      if (c >= 10) *p++ = static_cast<char>('0' + c / 10 % 10);
      *p++ = static_cast<char>('0' + c % 10);
      *p++ = ',';
      d.Length = static_cast<unsigned char>(p - d.Text.data());
    }
    return table;
  }();

  // The codes that a barcode string hands on as another character than
  // their own, looked up once.
  static inline const std::array<bool, 256> kBarEscaped = [] {
    std::array<bool, 256> escaped{};
    for (int c = 0; c < 256; ++c) {
      const auto code = static_cast<unsigned char>(c);
      escaped[code] = BarCodeToUnicode(code) != Cp1252ToUnicode(code);
    }
    return escaped;
  }();

  char* P;
};

// Room for a string: six bytes a character at the most ("\u001f"), and the
// quotes.
constexpr std::size_t StringBound(std::string_view s) { return 6 * s.size() + 2; }

// Room for the field names, the kind, the numbers and the punctuation.
constexpr std::size_t kFixedBound = 256;

std::string_view KindName(TEncodeKind kind) {
  switch (kind) {
    case eoBarcode:
      return R"("barcode")";
    case eoMessage:
      return R"("message")";
    case eoBlank:
      return R"("blank")";
    case eoConvertError:
      return R"("convert-error")";
  }
  return R"("blank")";
}

// Reserves `bound` bytes at the end of `out`, lets `write` fill them and
// keeps what it wrote.
template <class TWrite>
void AppendWritten(std::string& out, std::size_t bound, TWrite&& write) {
  const std::size_t start = out.size();
  out.resize(start + bound);
  TWriter w(out.data() + start);
  write(w);
  out.resize(static_cast<std::size_t>(w.End() - out.data()));
}

}  // namespace

void AppendNumber(std::string& out, unsigned long long n) {
  char digits[24];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, n);
  out.append(digits, end);
}

void AppendJsonOutcome(std::string& out, std::string_view entry, const TEncodeOutcome& o) {
  const std::string convertError = o.Kind == eoConvertError ? ConvertErrorText(o.BadChar) : "";
  const std::size_t bound = kFixedBound + StringBound(entry) + StringBound(o.BarText) +
                            4 * o.BarText.size() + StringBound(o.FontName) +
                            StringBound(o.PlainLine) + StringBound(o.MessageText) +
                            StringBound(convertError) + StringBound(o.NewEntry);
  AppendWritten(out, bound, [&](TWriter& w) {
    w.Raw(R"({"entry":)");
    w.String(entry);
    w.Raw(R"(,"kind":)");
    w.Raw(KindName(o.Kind));
    if (o.Kind == eoBarcode) {
      w.Raw(R"(,"bar_text":)");
      w.String(o.BarText, true);
      w.Raw(R"(,"bar_codes":[)");
      for (char c : o.BarText) w.CodeAndComma(static_cast<unsigned char>(c));
      if (!o.BarText.empty()) w.DropLast();  // the comma after the last code
      w.Raw(R"(],"font":)");
      w.String(o.FontName);
      w.Raw(R"(,"size":)");
      w.Number(static_cast<unsigned long long>(o.FontSize));
      w.Raw(R"(,"has_plain_line":)");
      w.Bool(o.HasPlainLine);
      if (o.HasPlainLine) {
        w.Raw(R"(,"plain_line":)");
        w.String(o.PlainLine);
      }
    } else {
      if (o.Kind == eoMessage) {
        w.Raw(R"(,"message":)");
        w.String(o.MessageText);
      } else if (o.Kind == eoConvertError) {
        w.Raw(R"(,"message":)");
        w.String(convertError);
        w.Raw(R"(,"bad_char":)");
        w.String(std::string_view(reinterpret_cast<const char*>(&o.BadChar), 1));
      }
      w.Raw(R"(,"clear_string":)");
      w.Bool(o.ClearString);
    }
    if (o.EntryChanged) {
      w.Raw(R"(,"new_entry":)");
      w.String(o.NewEntry);
    }
    w.Raw("}\n");
  });
}

void AppendJsonInputError(std::string& out, std::string_view message) {
  AppendWritten(out, kFixedBound + StringBound(message), [&](TWriter& w) {
    w.Raw(R"({"kind":"input-error","message":)");
    w.String(message);
    w.Raw("}\n");
  });
}
