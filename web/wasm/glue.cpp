// What the JavaScript side reads besides the C interface: the rows of the
// symbology registry with the options each takes, and the faces with their
// sizes, each as one JSON text, written once and kept for the module's
// life.
#include <string>
#include <string_view>

#include "encoding/symbology.h"
#include "fonts/faces.h"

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

void AppendBool(std::string& out, bool b) { out += b ? "true" : "false"; }

// {"options":[{"name":"demo","bit":1}, ...],
//  "symbologies":[{"name":...,"help":...,"options":1}, ...]}:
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
  out += R"(],"symbologies":[)";
  for (std::size_t i = 0; i < kSymbologies.size(); ++i) {
    const TSymbologyRow& row = kSymbologies[i];
    if (i > 0) out += ',';
    out += R"({"name":)";
    AppendString(out, row.Name);
    out += R"(,"help":)";
    AppendString(out, row.Help);
    out += R"(,"options":)";
    out += std::to_string(row.Options);
    out += '}';
  }
  out += "]}";
  return out;
}

void AppendFace(std::string& out, const TFontFile& file, const TBarcodeFace& face, bool demo) {
  out += R"({"family":)";
  AppendString(out, file.Family);
  out += R"(,"file":)";
  AppendString(out, file.File);
  out += R"(,"size":)";
  out += std::to_string(face.PointSize);
  out += R"(,"demo":)";
  AppendBool(out, demo);
  out += R"(,"printSizes":[)";
  for (std::size_t i = 0; i < face.SafeSizes.size(); ++i) {
    if (i > 0) out += ',';
    out += R"({"dpi":)";
    out += std::to_string(face.SafeSizes[i].Dpi);
    out += R"(,"size":)";
    // Two decimals, as the table of print sizes gives them.
    const long hundredths = static_cast<long>(face.SafeSizes[i].PointSize * 100 + 0.5);
    out += std::to_string(hundredths / 100) + '.' + std::to_string(hundredths / 10 % 10) +
           std::to_string(hundredths % 10);
    out += '}';
  }
  out += "]}";
}

// [{"family":face name,"file":font file,"size":24,"demo":false,
//   "printSizes":[{"dpi":203,"size":22.70}, ...]}, ...]: full faces and
// their demo twins.
std::string FacesJson() {
  std::string out = "[";
  for (const TBarcodeFace* face : kBarcodeFaces) {
    if (out.size() > 1) out += ',';
    AppendFace(out, face->Full, *face, false);
    out += ',';
    AppendFace(out, face->Demo, *face, true);
  }
  out += ']';
  return out;
}

}  // namespace

extern "C" {

const char* barfont_web_symbologies() {
  static const std::string json = SymbologiesJson();
  return json.c_str();
}

const char* barfont_web_faces() {
  static const std::string json = FacesJson();
  return json.c_str();
}

}  // extern "C"
