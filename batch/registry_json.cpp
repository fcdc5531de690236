// Writes the registry's rows as JSON (UTF-8), for what the build generates
// from them and for the tests that must cover every row: the Calc add-in's
// functions, the web tests' scanner names, the user guide's lists.
//
//   barfont_registry_json FILE
//
// {"options": [every option's name],
//  "valued": [{"name", "values": [a list's values] or null for a number,
//    "min", "max" (a number's range, else 0), "default", "metavar",
//    "help", "german_help", "parameter", "german_parameter" (a Calc
//    function's parameter for it, else ""), "german_values": [the list's
//    values in German, or empty], "german_label" (the window's label, "&"
//    before its access key)}, ...],
//  "symbologies": [{"name", "display_name", "help", "german_help",
//    "options": [names], "valued": [names], "matrix": a two-dimensional
//    symbol, "fields": [the names of an entry's tab-separated fields, in
//    order; empty for an entry of one text], "faces": {"full", "demo"}, "post_faces": {...} or
//    null, "formats": [ZXing-C++'s names], "zbar_types": [zbar's, word for
//    word], "window": its TSymbologyWindow or null, "sample"}, ...]}
// in the order of the rows, the texts in UTF-8.
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>

#include "batch/json.h"
#include "encoding/symbology.h"

namespace {

std::string Quoted(std::string_view cp1252) { return JsonString(cp1252); }

// A list of the words of `text` ("EAN-8 UPC-A EAN-13").
std::string Words(std::string_view text) {
  std::istringstream words{std::string(text)};
  std::string out = "[";
  for (std::string word; words >> word;) out += (out.size() > 1 ? ", " : "") + Quoted(word);
  return out + "]";
}

std::string OptionList(unsigned bits) {
  std::string out = "[";
  for (const TOptionName& o : kOptionNames)
    if ((bits & o.Option) != 0) out += (out.size() > 1 ? ", " : "") + Quoted(o.Name);
  return out + "]";
}

std::string ValuedList(unsigned bits) {
  std::string out = "[";
  for (const TValuedOptionRow& o : kValuedOptions)
    if ((bits & ValuedBit(o.Option)) != 0) out += (out.size() > 1 ? ", " : "") + Quoted(o.Name);
  return out + "]";
}

std::string Valued(const TValuedOptionRow& o) {
  return "{\"name\": " + Quoted(o.Name) +
         ", \"values\": " + (o.Values.empty() ? std::string("null") : Words(o.Values)) +
         ", \"min\": " + std::to_string(o.Min) + ", \"max\": " + std::to_string(o.Max) +
         ", \"default\": " + Quoted(o.Default) + ", \"metavar\": " + Quoted(o.Metavar) +
         ", \"help\": " + Quoted(o.Help) + ", \"german_help\": " + Quoted(o.GermanHelp) +
         ", \"parameter\": " + Quoted(o.Parameter) +
         ", \"german_parameter\": " + Quoted(o.GermanParameter) +
         ", \"german_values\": " + Words(o.GermanValues) +
         ", \"german_label\": " + Quoted(o.GermanLabel) + "}";
}

std::string FieldList(const TSymbologyRow& row) {
  std::string out = "[";
  for (std::size_t i = 0; i < FieldCount(row.Fields); ++i)
    out += (i > 0 ? ", " : "") + Quoted(FieldName(row.Fields, i));
  return out + "]";
}

std::string FacesOf(const TBarcodeFace* faces) {
  if (faces == nullptr) return "null";
  return "{\"full\": " + Quoted(faces->Full.Family) + ", \"demo\": " + Quoted(faces->Demo.Family) +
         "}";
}

constexpr std::string_view kWindowNames[] = {"", "sw39", "sw2of5", "sw128", "swEan"};
static_assert(std::size(kWindowNames) == kSymbologyWindows + 1, "a name for each window");

std::string Row(const TSymbologyRow& row) {
  const auto window = static_cast<std::size_t>(row.Window);
  return "{\"name\": " + Quoted(row.Name) + ", \"display_name\": " + Quoted(row.DisplayName) +
         ", \"help\": " + Quoted(row.Help) + ", \"german_help\": " + Quoted(row.GermanHelp) +
         ", \"options\": " + OptionList(row.Options) + ", \"valued\": " + ValuedList(row.Valued) +
         ", \"matrix\": " + (row.Matrix ? "true" : "false") + ", \"fields\": " + FieldList(row) +
         ", \"faces\": " + FacesOf(row.Faces) +
         ", \"post_faces\": " + FacesOf(row.PostFaces) +
         ", \"formats\": " + Words(row.DecoderFormats) +
         ", \"zbar_types\": " + Words(row.ZbarTypes) +
         ", \"window\": " + (window == 0 ? "null" : Quoted(kWindowNames[window])) +
         ", \"sample\": " + Quoted(row.Sample) + "}";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: barfont_registry_json FILE\n");
    return 2;
  }
  std::string json = "{\"options\": " + OptionList(kAllOptions) + ",\n \"valued\": [\n";
  for (std::size_t i = 0; i < kValuedOptions.size(); ++i)
    json += "  " + Valued(kValuedOptions[i]) + (i + 1 < kValuedOptions.size() ? ",\n" : "\n");
  json += " ],\n \"symbologies\": [\n";
  for (std::size_t i = 0; i < kSymbologyCount; ++i)
    json += "  " + Row(kSymbologies[i]) + (i + 1 < kSymbologyCount ? ",\n" : "\n");
  json += "]}\n";
  std::FILE* f = std::fopen(argv[1], "wb");
  if (f == nullptr || std::fwrite(json.data(), 1, json.size(), f) != json.size() ||
      std::fclose(f) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
