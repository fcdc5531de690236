// Writes the fuzz targets' seed corpora, made from the published examples
// and a few lines that matter to the reader, into DIR/encode, DIR/batch,
// DIR/args and DIR/c128_sets.  Usage: barfont_fuzz_seeds DIR
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "tests/fuzz/options.h"
#include "tests/published_examples.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& dir, int& n, const std::string& bytes) {
  std::ofstream(dir / ("seed" + std::to_string(n++)), std::ios::binary) << bytes;
}

// Arguments as fuzz_args reads them, NUL between them.
std::string Args(std::initializer_list<std::string_view> args) {
  std::string joined;
  for (std::string_view a : args) {
    if (!joined.empty()) joined += '\0';
    joined += a;
  }
  return joined;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: barfont_fuzz_seeds DIR\n");
    return 2;
  }
  const fs::path root = argv[1];
  for (const char* target : {"encode", "batch", "args", "c128_sets"})
    fs::create_directories(root / target);

  int n = 0;
  std::vector<std::string> lines[8];  // the entries of each symbology
  for (const published::TExample& e : published::Examples()) {
    const std::uint8_t option = ByteOfOptions(e.Options);
    for (int demo : {0, 8})
      Write(root / "encode", n, static_cast<char>(option | demo) + std::string(e.Entry));
    lines[option & 7].emplace_back(e.Entry);
  }
  // Code 128 with the subsets chosen, and EAN128 typed plainly.
  Write(root / "encode", n,
        static_cast<char>(ByteOfOptions({.Symbology = TSymbology::Code128})) +
            std::string("AB12345678cd\t"));
  Write(root / "encode", n,
        static_cast<char>(ByteOfOptions({.Symbology = TSymbology::Ean128})) + std::string("10"));
  lines[static_cast<int>(TSymbology::Code128)] = {"HELLO 1234567890", "a\x01b"};

  // Option byte, a 4-byte schedule seed, the lines: every line end, a
  // byte-order mark, an empty line, text that is not UTF-8.
  const std::string seed = "\x01\x02\x03\x04";
  for (int s = 0; s < 8; ++s) {
    std::string text = "\xEF\xBB\xBF";
    const char* ends[] = {"\n", "\r\n", "\r"};
    int k = 0;
    for (const std::string& line : lines[s]) text += line + ends[k++ % 3];
    text +=
        "\n\xFF\n\xC3\xBC"
        "A";
    for (int extra : {0, 64, 128})
      Write(root / "batch", n, static_cast<char>(s | extra) + seed + text);
  }

  const std::vector<std::string> commands = {
      Args({"-s", "ean"}),
      Args({"--symbology=2of5", "--post", "--check-digit", "--demo"}),
      Args({"-s", "code128c", "--raw", "--json"}),
      Args({"--help"}),
      Args({"--version"}),
      Args({"-s", "qr"}),
      Args({"-s", "ean", "--post"}),
      Args({"entries.txt"}),
  };
  for (const std::string& c : commands) Write(root / "args", n, c);

  // Code 128 data after a byte for FNC1 first (odd) or not, 0xFF for
  // FNC1: each short way and its edges, where the search decides.
  const std::vector<std::string> data = {
      "\x02"
      "12345678",
      "\x02"
      "HELLO world 123",
      "\x02"
      "AB\x01"
      "CD",
      "\x02"
      "1234ab",
      "\x02"
      "12ab",
      "\x02"
      "ab1234",
      "\x01"
      "0109501101530003"
      "17261231"
      "10AB12",
      "\x01"
      "10AB\xFF"
      "3712",
  };
  for (const std::string& d : data) Write(root / "c128_sets", n, d);
  return 0;
}
