// What the JavaScript side reads besides the C interface: the rows of the
// symbology registry with the options each takes, as one JSON text, written
// once and kept for the module's life (the faces come from the table of
// faces itself, web/make_web_fonts.py); and a text quoted as the library's
// messages quote one, for the messages the JavaScript side gives itself.
#include <algorithm>
#include <string>
#include <string_view>

#include "encoding/json_text.h"
#include "encoding/quote.h"
#include "encoding/symbology.h"

namespace {

// The words of `text` as a JSON array, each by `quoted`.
std::string Words(std::string_view text, std::string (*quoted)(std::string_view)) {
  std::string out = "[";
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    out += (out.size() > 1 ? "," : "") + quoted(text.substr(at, end - at));
    at = end + 1;
  }
  return out + "]";
}

// {"options":[{"name":"demo","bit":1}, ...],
//  "valued":[{"name":"ecc","label":the window's German label without its
//             "&","values":[a list's values],"germanValues":[the same in
//             German, or none],"min":1,"max":40 (a number's range, else 0),
//             "default":"M"}, ...],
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
    out += JsonUtf8String(kOptionNames[i].Name);
    out += R"(,"bit":)";
    out += std::to_string(static_cast<unsigned>(kOptionNames[i].Option));
    out += '}';
  }
  out += R"(],"valued":[)";
  for (std::size_t i = 0; i < kValuedOptions.size(); ++i) {
    if (i > 0) out += ',';
    const TValuedOptionRow& o = kValuedOptions[i];
    std::string label(o.GermanLabel);
    label.erase(label.find('&'), 1);  // a label has one (ValuedOptionsAreWellFormed)
    out += R"({"name":)";
    out += JsonUtf8String(o.Name);
    out += R"(,"label":)";
    out += JsonString(label);
    out += R"(,"values":)";
    out += Words(o.Values, JsonUtf8String);
    out += R"(,"germanValues":)";
    out += Words(o.GermanValues, JsonString);
    out += R"(,"min":)";
    out += std::to_string(o.Min);
    out += R"(,"max":)";
    out += std::to_string(o.Max);
    out += R"(,"default":)";
    out += JsonUtf8String(o.Default);
    out += '}';
  }
  out += R"(],"symbologies":[)";
  for (std::size_t i = 0; i < kSymbologies.size(); ++i) {
    const TSymbologyRow& row = kSymbologies[i];
    if (i > 0) out += ',';
    out += R"({"name":)";
    out += JsonUtf8String(row.Name);
    out += R"(,"help":)";
    out += JsonUtf8String(row.Help);
    out += R"(,"displayName":)";
    out += JsonString(row.DisplayName);
    out += R"(,"germanHelp":)";
    out += JsonString(row.GermanHelp);
    out += R"(,"options":)";
    out += std::to_string(row.Options);
    out += R"(,"valued":)";
    out += std::to_string(row.Valued);
    out += R"(,"matrix":)";
    out += row.Matrix ? "true" : "false";
    out += R"(,"fields":[)";
    for (std::size_t f = 0; f < FieldCount(row.Fields); ++f) {
      if (f > 0) out += ',';
      out += JsonString(FieldName(row.Fields, f));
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

// `n` bytes of UTF-8 at `text` as a message quotes them (QuoteUtf8),
// NUL-terminated, until the next call.
const char* barfont_web_quote(const char* text, std::size_t n) {
  static std::string quote;
  quote = QuoteUtf8(std::string_view(text, n));
  return quote.c_str();
}

}  // extern "C"
