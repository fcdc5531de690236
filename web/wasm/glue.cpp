// What the JavaScript side reads besides the C interface: the rows of the
// symbology registry with the options each takes, as one JSON text, written
// once and kept for the module's life. (The faces come from the table of
// faces itself, web/make_web_fonts.py.)
#include <string>
#include <string_view>

#include "encoding/cp1252.h"
#include "encoding/symbology.h"

namespace {

void AppendString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20) {
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      out += ch;  // UTF-8 stands as it is
    }
  }
  out += '"';
}

std::string Utf8(std::string_view cp1252) {
  std::string text;
  Cp1252ToUtf8(cp1252, text);
  return text;
}

// {"options":[{"name":"demo","bit":1}, ...], "valued":[{"name":"ecc"}, ...],
//  "symbologies":[{"name":...,"help":...,"displayName":...,"germanHelp":...,
//                  "options":1,"valued":bits of "valued","matrix":false,
//                  "fields":[the German names of an entry's fields]}, ...]}:
// the options by their command-line names and the library's bits, and the
// rows of the registry in their order with the bits of the options each
// takes.
std::string SymbologiesJson() {
  std::string out = R"({"options":[)";
  for (std::size_t i = 0; i < kOptionNames.size(); ++i) {
    if (i > 0) out += ',';
    out += R"({"name":)";
    AppendString(out, kOptionNames[i].Name);
    out += R"(,"bit":)";
    out += std::to_string(static_cast<unsigned>(kOptionNames[i].Option));
    out += '}';
  }
  out += R"(],"valued":[)";
  for (std::size_t i = 0; i < kValuedOptions.size(); ++i) {
    if (i > 0) out += ',';
    out += R"({"name":)";
    AppendString(out, kValuedOptions[i].Name);
    out += '}';
  }
  out += R"(],"symbologies":[)";
  for (std::size_t i = 0; i < kSymbologies.size(); ++i) {
    const TSymbologyRow& row = kSymbologies[i];
    if (i > 0) out += ',';
    out += R"({"name":)";
    AppendString(out, row.Name);
    out += R"(,"help":)";
    AppendString(out, row.Help);
    out += R"(,"displayName":)";
    AppendString(out, Utf8(row.DisplayName));
    out += R"(,"germanHelp":)";
    AppendString(out, Utf8(row.GermanHelp));
    out += R"(,"options":)";
    out += std::to_string(row.Options);
    out += R"(,"valued":)";
    out += std::to_string(row.Valued);
    out += R"(,"matrix":)";
    out += row.Matrix ? "true" : "false";
    out += R"(,"fields":[)";
    for (std::size_t f = 0; f < FieldCount(row.Fields); ++f) {
      if (f > 0) out += ',';
      AppendString(out, Utf8(FieldName(row.Fields, f)));
    }
    out += "]}";
  }
  out += "]}";
  return out;
}

}  // namespace

extern "C" {

const char* barfont_web_symbologies() {
  static const std::string json = SymbologiesJson();
  return json.c_str();
}

}  // extern "C"
