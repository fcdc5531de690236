#include "batch/json.h"

#include <charconv>

namespace {

void AppendField(std::string& out, std::string_view name) {
  out += ",\"";
  out += name;
  out += "\":";
}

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

}  // namespace

void AppendNumber(std::string& out, unsigned long long n) {
  char digits[24];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, n);
  out.append(digits, end);
}

void AppendJsonString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  std::size_t run = 0;  // start of the bytes not yet copied
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text.data() + run, i - run);
    run = i + 1;
    out += '\\';
    switch (c) {
      case '"':
        out += '"';
        break;
      case '\\':
        out += '\\';
        break;
      case '\b':
        out += 'b';
        break;
      case '\f':
        out += 'f';
        break;
      case '\n':
        out += 'n';
        break;
      case '\r':
        out += 'r';
        break;
      case '\t':
        out += 't';
        break;
      default:
        out += "u00";
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
    }
  }
  out.append(text.data() + run, text.size() - run);
  out += '"';
}

void AppendJsonOutcome(std::string& out, std::string_view entry, const TEncodeOutcome& o) {
  out += R"({"entry":)";
  AppendJsonString(out, entry);
  AppendField(out, "kind");
  out += KindName(o.Kind);
  if (o.Kind == eoBarcode) {
    AppendField(out, "bar_text");
    AppendJsonString(out, o.BarText);
    AppendField(out, "bar_codes");
    out += '[';
    for (std::size_t i = 0; i < o.BarText.size(); ++i) {
      if (i > 0) out += ',';
      AppendNumber(out, static_cast<unsigned char>(o.BarText[i]));
    }
    out += ']';
    AppendField(out, "font");
    AppendJsonString(out, o.FontName);
    AppendField(out, "size");
    AppendNumber(out, static_cast<unsigned long long>(o.FontSize));
    AppendField(out, "has_plain_line");
    out += o.HasPlainLine ? "true" : "false";
    if (o.HasPlainLine) {
      AppendField(out, "plain_line");
      AppendJsonString(out, o.PlainLine);
    }
  } else {
    if (o.Kind == eoMessage) {
      AppendField(out, "message");
      AppendJsonString(out, o.MessageText);
    } else if (o.Kind == eoConvertError) {
      AppendField(out, "message");
      AppendJsonString(out, ConvertErrorText(o.BadChar));
      AppendField(out, "bad_char");
      AppendJsonString(out, std::string_view(reinterpret_cast<const char*>(&o.BadChar), 1));
    }
    AppendField(out, "clear_string");
    out += o.ClearString ? "true" : "false";
  }
  if (o.EntryChanged) {
    AppendField(out, "new_entry");
    AppendJsonString(out, o.NewEntry);
  }
  out += "}\n";
}

void AppendJsonInputError(std::string& out, std::string_view message) {
  out += R"({"kind":"input-error","message":)";
  AppendJsonString(out, message);
  out += "}\n";
}
