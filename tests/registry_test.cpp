// The symbology registry against what reads it and what restates it: the
// library's lists, the completion file and the header comment that are
// written out, and every file of the tree that spells a batch name outside
// the few places allowed to.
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
#include "encoding/Ean.h"
#include "encoding/c128.h"
#include "encoding/c25.h"
#include "encoding/c39.h"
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

// The windows' mode gives what each window's own encoder gives, whatever
// other options a caller sets; the other callers get the same symbols with
// what the windows do not offer: the padded entry, the check character,
// the add-on.
TEST(Registry, WindowModeIsTheWindowsOwnEncoder) {
  using enum TSymbology;
  const TSymbologyOptions others{.CheckDigit = true, .KeepEntry = true, .Pad = true};
  struct TRow {
    TSymbology Symbology;
    bool Post;
    std::string Entry;
    TEncodeOutcome Window;  // the window's own encoder
    std::string Outside;    // the bar text without the windows' mode ...
    bool Before = false;    // ... or its start, before the add-on
  };
  const TRow rows[] = {
      // 1: the 0 in the readable line only, the entry kept; outside, the
      // check digit (12345 -> 123457: 3 x 9 + 6 = 33)
      {Interleaved2of5, false, "12345", Encode2of5("12345", false, false),
       Encode2of5("123457", false, false).BarText},
      {Interleaved2of5, true, "123", Encode2of5("123", false, true),
       Encode2of5("1236", false, true).BarText},
      // 3: no modulo-43 check character (A B C = 10 + 11 + 12 = 33 = "X")
      {Code39, false, "ABC", Encode39("ABC", false), "*ABCX*"},
      // 4: an add-on is a length that fits nothing
      {Ean, false, "400638133393 12", EncodeEan("400638133393 12", false),
       EncodeEan("400638133393", false).BarText, true},
      {Ean, false, "2222223", EncodeEan("2222223", false), EncodeEan("2222223", false).BarText},
      // 6: variant C pads the entry field itself
      {Code128C, false, "123", Encode128("123", false, cvC), Encode128("123", false, cvC).BarText},
      {Ean128, false, "(01)09501101530003", Encode128("(01)09501101530003", false, cvEan128),
       Encode128("(01)09501101530003", false, cvEan128).BarText},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(std::string(SymbologyName(row.Symbology)) + " " + row.Entry);
    TSymbologyOptions options = others;
    options.Symbology = row.Symbology;
    options.Post = row.Post;
    options.WindowMode = true;
    EXPECT_EQ(Encode(row.Entry, options), row.Window);
    options.WindowMode = false;
    const TEncodeOutcome outside = Encode(row.Entry, options);
    if (row.Before) {
      EXPECT_TRUE(outside.BarText.starts_with(row.Outside)) << outside.BarText;
      EXPECT_GT(outside.BarText.size(), row.Outside.size());
    } else {
      EXPECT_EQ(outside.BarText, row.Outside);
    }
  }
  EXPECT_FALSE(Encode2of5("12345", false, false).EntryChanged) << "the window keeps the entry";
  EXPECT_EQ(EncodeEan("400638133393 12", false).Kind, eoBlank) << "and takes no add-on";
}

TEST(Registry, NamesLeadBackToTheirRows) {
  for (const TSymbologyRow& row : kSymbologies) {
    EXPECT_EQ(SymbologyByName(row.Name), row.Symbology) << row.Name;
    EXPECT_EQ(SymbologyName(row.Symbology), row.Name);
  }
  EXPECT_EQ(SymbologyByName(""), std::nullopt);
  EXPECT_EQ(SymbologyByName("CODE39"), std::nullopt) << "names are lower case";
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
  EXPECT_EQ(barfont_symbology_options("nosuchcode"), 0u);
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
  const std::string text = Read(BARFONT_COMPLETION);
  EXPECT_EQ(WordsBetween(text, "compgen -W '", "'"), RegistryNames());
}

// The header's comment on barfont_encode names a few symbologies as examples
// and points to barfont_symbology_name for them all: each name it quotes
// is one of the registry's.
TEST(Registry, HeaderCommentNamesOnlySymbologiesOfTheRegistry) {
  const std::string text = Read(kSource / "include/barfont.h");
  const std::size_t start = text.find("for the symbology named as barfont-encode names it");
  const std::size_t end = text.find("*/", start);
  ASSERT_NE(start, std::string::npos);
  // the comment points to the list instead of holding one
  EXPECT_NE(text.substr(start, end - start).find("barfont_symbology_name lists every name"),
            std::string::npos);
  const std::set<std::string> names = RegistryNames();
  for (std::size_t q = text.find('"', start); q < end; q = text.find('"', q)) {
    const std::size_t close = text.find('"', q + 1);
    const std::string word = text.substr(q + 1, close - q - 1);
    EXPECT_TRUE(names.contains(word)) << "\"" << word << "\" is no symbology's name";
    q = close + 1;
  }
}

// --- Who spells the names ----------------------------------------------------

// The files of the source tree: as Git lists them where it can, else every
// file outside build trees (CMake's, pybuild's) and .git, as in the
// unpacked source package that the Debian build tests.
std::vector<std::string> SourceFiles() {
  std::vector<std::string> files;
  const std::string command = "git -C '" + kSource.string() + "' ls-files 2>/dev/null";
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char line[4096];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
      std::string path(line);
      if (!path.empty() && path.back() == '\n') path.pop_back();
      files.push_back(path);
    }
    if (pclose(pipe) != 0) files.clear();
  }
  if (!files.empty()) return files;
  for (auto it = fs::recursive_directory_iterator(kSource); it != fs::end(it); ++it) {
    if (it->is_directory() &&
        (it->path().filename() == ".git" || it->path().filename() == ".pybuild" ||
         fs::exists(it->path() / "CMakeCache.txt"))) {
      it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file()) files.push_back(fs::relative(it->path(), kSource).string());
  }
  return files;
}

bool IsWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Whether `text` holds `name` as a word of its own: not inside a longer
// word or identifier, not a member or scope name ("p.code39", "::code39"),
// and not a file name ("code39.png").
bool SpellsWord(std::string_view text, std::string_view name) {
  for (std::size_t at = text.find(name); at != std::string_view::npos;
       at = text.find(name, at + 1)) {
    const std::size_t end = at + name.size();
    const char before = at > 0 ? text[at - 1] : ' ';
    const char after = end < text.size() ? text[end] : ' ';
    if (IsWordChar(before) || IsWordChar(after)) continue;
    if (before == '.' || before == ':' || before == '>' || before == '&' || before == '-') continue;
    if (after == '.' && end + 1 < text.size() && IsWordChar(text[end + 1])) continue;
    return true;
  }
  return false;
}

// Whether `text` holds `name` in quotes of any kind a source or a text
// uses: "...", '...', `...`, „...“ (also as \u201e...\u201c in Python).
bool SpellsQuoted(std::string_view text, std::string_view name) {
  static const std::vector<std::pair<std::string_view, std::string_view>> kQuotes = {
      {"\"", "\""},
      {"'", "'"},
      {"`", "`"},
      {"\\\"", "\\\""},
      {"\xE2\x80\x9E", "\xE2\x80\x9C"},
      {"\xE2\x80\x9C", "\xE2\x80\x9D"},
      {"\\u201e", "\\u201c"},
      {"\\xE2\\x80\\x9E", "\\xE2\\x80\\x9C"},
  };
  for (const auto& [open, close] : kQuotes) {
    const std::string quoted = std::string(open) + std::string(name) + std::string(close);
    if (text.find(quoted) != std::string_view::npos) return true;
  }
  return false;
}

// What of a source file is prose: its string literals and comments, the
// code blanked out (so that a member named like a symbology, a button's
// "code39", is no spelling of the name); other files are prose throughout.
std::string Prose(const std::string& path, const std::string& text) {
  const bool cFamily = path.ends_with(".cpp") || path.ends_with(".h") || path.ends_with(".c");
  const bool python = path.ends_with(".py");
  if (!cFamily && !python) return text;
  std::string prose(text.size(), ' ');
  std::size_t i = 0;
  const auto keepUntil = [&](std::string_view end, bool escapes) {
    while (i < text.size() && text.compare(i, end.size(), end) != 0) {
      if (escapes && text[i] == '\\' && i + 1 < text.size()) prose[i] = text[i], ++i;
      prose[i] = text[i];
      ++i;
    }
    i += end.size();
  };
  while (i < text.size()) {
    const std::string_view rest = std::string_view(text).substr(i);
    if (cFamily && rest.starts_with("//")) {
      keepUntil("\n", false);
    } else if (cFamily && rest.starts_with("/*")) {
      i += 2;
      keepUntil("*/", false);
    } else if (cFamily && rest.starts_with("R\"")) {
      const std::size_t open = text.find('(', i);
      const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
      i = open + 1;
      keepUntil(close, false);
    } else if (python && rest.starts_with("#")) {
      keepUntil("\n", false);
    } else if (python && (rest.starts_with("\"\"\"") || rest.starts_with("'''"))) {
      const std::string quote(rest.substr(0, 3));
      i += 3;
      keepUntil(quote, true);
    } else if (rest.starts_with("\"") || rest.starts_with("'")) {
      const std::string quote(1, rest[0]);
      // Quotes stay, so that a quoted name is still quoted.
      prose[i] = text[i];
      ++i;
      keepUntil(quote, true);
      if (i <= text.size()) prose[i - 1] = text[i - 1];
    } else {
      ++i;
    }
  }
  return prose;
}

// A place allowed to spell the names: a file, or a folder ending in "/";
// with a spelling, only that spelling in that file.
struct TAllowed {
  std::string_view Path;
  std::string_view Spelling;  // empty: any
  std::string_view Why;
};

bool IsAllowed(const std::vector<TAllowed>& allowed, const std::string& path,
               std::string_view spelling) {
  for (const TAllowed& a : allowed) {
    const bool place = a.Path.ends_with('/') ? path.starts_with(a.Path) : path == a.Path;
    if (place && (a.Spelling.empty() || a.Spelling == spelling)) return true;
  }
  return false;
}

// Every (file, name) that `spells` finds outside `allowed`.
template <class TSpells>
std::vector<std::string> Offenders(const std::vector<std::string>& names,
                                   const std::vector<TAllowed>& allowed, TSpells spells,
                                   bool (*inScope)(const std::string&)) {
  std::vector<std::string> found;
  for (const std::string& path : SourceFiles()) {
    if (!inScope(path)) continue;
    const std::string whole = Read(kSource / path);
    if (whole.find('\0') != std::string::npos) continue;  // images and the like
    const std::string text = Prose(path, whole);
    for (const std::string& name : names)
      if (spells(text, name) && !IsAllowed(allowed, path, name))
        found.push_back(path + ": " + name);
  }
  return found;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "  " + line + "\n";
  return text;
}

// A batch name ("code39", "ean") stands only in the registry and in the
// few files that hold it up to the registry or describe it; code outside
// the tests reads the registry. (Tests may spell batch names: they drive
// the batch command and the library as a user would.)
TEST(Spelling, BatchNamesOnlyInTheirPlaces) {
  const std::vector<TAllowed> allowed = {
      {"encoding/symbology_rows.def", "", "the registry's rows"},
      {"encoding/option_values.h", "qr", "the valued options' table: the option qr-version"},
      {"fonts/", "", "the faces' table names the symbologies its pairs serve"},
      {"docs/", "", "the documentation"},
      {"README.md", "", "the documentation"},
      {"man/", "", "the manual's example"},
      {"include/barfont.h", "",
       "examples held to the registry by "
                            "Registry.HeaderCommentNamesOnlySymbologiesOfTheRegistry"},
      {"windows/program.h", "code39", "the selection window's button of that name"},
      {"calc/barfont_calc.py", "", "the cell functions of one symbology and the Code 128 variants"},
      {"python/", "", "the Python module's documentation and examples"},
      {"debian/", "", "the packages' descriptions, and their tests, which drive the "
                      "installed programs as a user would"},
      {"web/package/README.md.in", "", "the npm package's documentation"},
      {"web/package/index.d.ts", "", "the npm package's declarations, documented"},
  };
  const std::set<std::string> registry = RegistryNames();
  const std::vector<std::string> names(registry.begin(), registry.end());
  const auto outsideTests = [](const std::string& path) { return !path.starts_with("tests/"); };
  const std::vector<std::string> found = Offenders(names, allowed, SpellsWord, +outsideTests);
  EXPECT_TRUE(found.empty()) << "batch names outside the registry, to be read from it:\n"
                             << Lines(found);
}

// The decoder's format names that the registry's rows give, word by word,
// each also as ZXing-C++ prints it, without the hyphen (Code-128 as Code128).
std::vector<std::string> DecoderFormatNames() {
  std::vector<std::string> names;
  for (const TSymbologyRow& row : kSymbologies) {
    std::istringstream words{std::string(row.DecoderFormats)};
    for (std::string word; words >> word;) {
      names.push_back(word);
      std::erase(word, '-');
      names.push_back(word);
    }
  }
  return names;
}

// A face name in quotes (Code39, 2/5 POST) stands only in the table of
// faces, the documentation and the one literal test table; the rest takes
// it from the generated header (kBarcodeFaces, kTypedFonts,
// tests/face_names.h), from
// fonts/faces.py or from the library. Where a decoder's format name is the
// same word (Codabar), only the places that name formats may spell it.
TEST(Spelling, FaceNamesOnlyInTheirPlaces) {
  std::vector<TAllowed> allowed = {
      {"fonts/", "", "the table of faces"},
      {"docs/", "", "the documentation"},
      {"README.md", "", "the documentation"},
      {"python/", "", "the Python module's documentation (help texts, README, examples)"},
      {"debian/", "", "the packages' descriptions, and their tests, which check the "
                      "installed programs as a user would"},
      {"web/package/README.md.in", "", "the npm package's documentation"},
      {"web/package/index.d.ts", "", "the npm package's declarations, documented"},
      {"tests/row_cases.cpp", "", "the literal cross-check of the faces (FacesTable)"},
      {"windows/c25.cpp", kFaces2of5.Full.Family, "the 2 of 5 window's caption"},
      {"tests/windows_flow_test.cpp", kFaces2of5.Full.Family, "the 2 of 5 window's caption"},
      {"windows/program.h", kFaces128.Full.Family, "the selection window's button of that name"},
      {"tests/windows_flow_test.cpp", kFaces128.Full.Family, "that button in the tab order"},
      {"tests/windows_layout_test.cpp", kFaces128.Full.Family, "that button's place and caption"},
      {"encoding/codabar.cpp", kFacesCodabar.Full.Family, "the symbology's name in its messages"},
  };
  const std::vector<std::string> formats = DecoderFormatNames();
  for (const std::string& format : formats) {
    allowed.push_back({"encoding/symbology_rows.def", format, "the rows' decoder format names"});
    allowed.push_back(
        {"tests/web/", format, "what ZXing-C++ and zbar report, in the browser tests"});
  }
  std::vector<std::string> names;
  for (const TBarcodeFace* face : kBarcodeFaces)
    for (const TFontFile& file : {face->Full, face->Demo}) names.emplace_back(file.Family);
  for (const TFontFile& file : kTypedFonts) names.emplace_back(file.Family);
  const auto everywhere = [](const std::string&) { return true; };
  const std::vector<std::string> found = Offenders(names, allowed, SpellsQuoted, +everywhere);
  EXPECT_TRUE(found.empty()) << "face names outside the table of faces, to be read from it:\n"
                             << Lines(found);
}

}  // namespace
