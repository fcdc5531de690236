// The symbology registry against what reads it and what restates it: the
// library's lists, and the completion file and the header comment that are
// written out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "barfont.h"
#include "encoding/symbology.h"
#include "fonts/faces.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = BARFONT_SOURCE_DIR;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::set<std::string> RegistryNames() {
  std::set<std::string> names;
  for (const TSymbologyRow& row : kSymbologies) names.emplace(row.Name);
  return names;
}

// Each row's sample gives a barcode in the row's faces, with and without
// the demo faces and the post-code faces it takes; the face the library
// names without an entry is the same.
TEST(Registry, SamplesGiveBarcodesInTheRowsFaces) {
  for (const TSymbologyRow& row : kSymbologies) {
    for (unsigned bits = 0; bits <= kAllOptions; ++bits) {
      if ((bits & ~row.Options) != 0 || (bits & soCheckDigit) != 0) continue;
      TSymbologyOptions options{.Symbology = row.Symbology};
      SetOptionBits(options, bits);
      SCOPED_TRACE(std::string(row.Name) + " options " + std::to_string(bits));
      const TEncodeOutcome out = Encode(row.Sample, options);
      ASSERT_EQ(out.Kind, eoBarcode);
      const TBarcodeFace& faces = options.Post ? *row.PostFaces : *row.Faces;
      EXPECT_EQ(out.FontName, faces.Family(options.Demo));
      EXPECT_EQ(out.FontSize, faces.PointSize);
      EXPECT_EQ(FaceOf(options), out.FontName);
      const std::string name(row.Name);
      const char* face = barfont_face(name.c_str(), bits);
      ASSERT_NE(face, nullptr);
      EXPECT_EQ(std::string_view(face), out.FontName);
    }
  }
}

TEST(Registry, NamesLeadBackToTheirRows) {
  for (const TSymbologyRow& row : kSymbologies) {
    EXPECT_EQ(SymbologyByName(row.Name), row.Symbology) << row.Name;
    EXPECT_EQ(SymbologyName(row.Symbology), row.Name);
  }
  EXPECT_EQ(SymbologyByName(""), std::nullopt);
  EXPECT_EQ(SymbologyByName("Code39"), std::nullopt) << "names are lower case";
}

// The library's enumeration is the registry, in its order, and so are its
// options.
TEST(Registry, LibraryListsTheRegistry) {
  for (std::size_t i = 0; i < kSymbologyCount; ++i) {
    const char* name = barfont_symbology_name(i);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(std::string_view(name), kSymbologies[i].Name);
    EXPECT_EQ(barfont_symbology_options(name), kSymbologies[i].Options);
  }
  EXPECT_EQ(barfont_symbology_name(kSymbologyCount), nullptr);
  EXPECT_EQ(barfont_symbology_options("qr"), 0u);
  EXPECT_EQ(barfont_symbology_options(nullptr), 0u);
  for (const TOptionName& o : kOptionNames)
    EXPECT_EQ(std::string_view(barfont_option_name(o.Option)), o.Name);
  EXPECT_EQ(barfont_option_name(0), nullptr);
  EXPECT_EQ(barfont_option_name(BARFONT_POST | BARFONT_DEMO), nullptr);
}

// The words of `text` between two markers, split at spaces, commas, quotes.
std::set<std::string> WordsBetween(const std::string& text, std::string_view from,
                                   std::string_view to) {
  std::set<std::string> words;
  const std::size_t start = text.find(from);
  if (start == std::string::npos) return words;
  const std::size_t end = text.find(to, start + from.size());
  std::string part = text.substr(start + from.size(), end - start - from.size());
  std::replace_if(
      part.begin(), part.end(),
      [](char c) { return c == ',' || c == '"' || c == '\'' || c == '\n' || c == '*'; }, ' ');
  std::istringstream in(part);
  for (std::string w; in >> w;) words.insert(w);
  return words;
}

// The bash completion offers exactly the registry's names.
TEST(Registry, CompletionOffersTheNames) {
  const std::string text = Read(kSource / "completion/barfont-encode");
  EXPECT_EQ(WordsBetween(text, "compgen -W '", "'"), RegistryNames());
}

// The header's comment on barfont_encode names exactly the registry's names.
TEST(Registry, HeaderCommentNamesTheSymbologies) {
  const std::string text = Read(kSource / "include/barfont.h");
  std::set<std::string> quoted;
  const std::size_t start = text.find("for the symbology named as barfont-encode names it:");
  const std::size_t end = text.find("*/", start);
  ASSERT_NE(start, std::string::npos);
  for (std::size_t q = text.find('"', start); q < end; q = text.find('"', q)) {
    const std::size_t close = text.find('"', q + 1);
    const std::string word = text.substr(q + 1, close - q - 1);
    if (!word.empty() && word.front() != '(') quoted.insert(word);  // not the GS1 example
    q = close + 1;
  }
  EXPECT_EQ(quoted, RegistryNames());
}

}  // namespace
