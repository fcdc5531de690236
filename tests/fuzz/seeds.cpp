// Writes the fuzz targets' seed corpora, made from the published examples
// and a few lines that matter to the reader, into DIR/encode, DIR/batch,
// DIR/batch-long (fuzz_batch's inputs of megabytes), DIR/args, DIR/lib,
// DIR/c128_sets and DIR/matrix.  Usage: barfont_fuzz_seeds DIR
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "batch/block.h"
#include "batch/reader.h"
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
  for (const char* target : {"encode", "batch", "batch-long", "args", "lib", "c128_sets", "matrix"})
    fs::create_directories(root / target);

  int n = 0;
  std::vector<std::string> lines[kSymbologyCount];  // the entries of each symbology
  for (const published::TExample& e : published::Examples()) {
    TSymbologyOptions options = e.Options;
    for (bool demo : {false, true}) {
      options.Demo = demo;
      Write(root / "encode", n, static_cast<char>(ByteOfOptions(options)) + std::string(e.Entry));
    }
    lines[static_cast<std::size_t>(e.Options.Symbology)].emplace_back(e.Entry);
  }
  // Every row's sample too: not every symbology has a published example.
  for (const TSymbologyRow& row : kSymbologies) {
    for (bool demo : {false, true})
      Write(root / "encode", n,
            static_cast<char>(ByteOfOptions({.Symbology = row.Symbology, .Demo = demo})) +
                std::string(row.Sample));
    lines[static_cast<std::size_t>(row.Symbology)].emplace_back(row.Sample);
  }
  // Code 128 with the subsets chosen, and EAN128 typed plainly.
  Write(root / "encode", n,
        static_cast<char>(ByteOfOptions({.Symbology = TSymbology::Code128})) +
            std::string("AB12345678cd\t"));
  Write(root / "encode", n,
        static_cast<char>(ByteOfOptions({.Symbology = TSymbology::Ean128})) + std::string("10"));
  lines[static_cast<std::size_t>(TSymbology::Code128)] = {"HELLO 1234567890", "a\x01b"};

  // Option byte (each one-dimensional symbology; fuzz_batch's --raw and
  // --json bits), a 4-byte schedule seed, no fillers (a 3-byte count and
  // the filler byte), the lines: every line end, a byte-order mark, an empty
  // line, text that is not UTF-8.
  const std::string seed = std::string("\x01\x02\x03\x04") + std::string(4, '\0');
  for (const TSymbologyRow& row : kSymbologies) {
    if (row.Matrix) continue;  // fuzz_matrix's
    std::string text = "\xEF\xBB\xBF";
    const char* ends[] = {"\n", "\r\n", "\r"};
    int k = 0;
    for (const std::string& line : lines[static_cast<std::size_t>(row.Symbology)])
      text += line + ends[k++ % 3];
    text +=
        "\n\xFF\n\xC3\xBC"
        "A";
    const std::uint8_t option = ByteOfOptions({.Symbology = row.Symbology});
    for (int extra : {0, 64, 128})
      Write(root / "batch", n, static_cast<char>(option | extra) + seed + text);
  }

  // Long lines: fillers up to the line limit and just over it, and line
  // ends on either side of the reader's block boundaries, with each line end.
  // (fuzz_batch: a base byte of 0xFC + k picks kBases[k], the offset is
  // counted in 32 bytes.)
  auto stretched = [&](int options, int base, int offset, char filler, const std::string& text) {
    const auto off = static_cast<std::uint16_t>(static_cast<std::int16_t>(offset * 32));
    std::string header = static_cast<char>(options) + std::string("\x05\x06\x07\x08");
    header += static_cast<char>(base < 0 ? 0 : 0xFC + base);
    header += static_cast<char>(off & 0xFF);
    header += static_cast<char>(off >> 8);
    Write(root / "batch-long", n, header + filler + text);
  };
  const int code128b = static_cast<int>(TSymbology::Code128B);
  const int ean128 = static_cast<int>(TSymbology::Ean128);
  for (int over : {-1, 0, 1}) {  // the line limit, 1 MiB, is base 2
    for (int extra : {0, 64, 128}) stretched(code128b | extra, 2, over, 'A', "\nABC\r\n");
    stretched(ean128, 2, over - 1, '1', "\r\n(01)09501101530003");
  }
  stretched(ean128 | 128, 3, 0, '(', "\n");
  for (int block : {0, 1})
    for (int before : {-2, -1, 0}) {
      stretched(code128b, block, before, 'x', "\r\nAB\rC\n");
      stretched(code128b | 128, block, before, 'x', "\n\r\xC3\xA4\r");
    }

  // The library: known names with flags, names and option texts given as
  // bytes (a NUL inside, not UTF-8, NULL), as fuzz_lib reads them.
  auto call = [&](int mode, std::string_view name, std::string_view options, std::string_view entry,
                  bool nullOptions = false) {
    std::string bytes{static_cast<char>(mode), static_cast<char>(name.size()),
                      static_cast<char>(nullOptions ? 255 : options.size())};
    Write(root / "lib", n, bytes + std::string(name) + std::string(options) + std::string(entry));
  };
  for (const published::TExample& e : published::Examples()) {
    const int symbology = static_cast<int>(e.Options.Symbology);
    const auto flags = OptionBits(e.Options);
    // barfont_encode: the name by its number, the flags in the option byte.
    Write(root / "lib", n,
          std::string{'\0', static_cast<char>(symbology), static_cast<char>(flags)} +
              std::string(e.Entry));
    call(8 | 16, SymbologyName(e.Options.Symbology),
         std::string(e.Options.Demo ? "demo " : "") + (e.Options.Post ? "--post " : "") +
             (e.Options.CheckDigit ? "Check-Digit " : "") + (e.Options.Pad ? "pad" : ""),
         e.Entry);
  }
  call(8 | 16, std::string("code39\0junk", 11), "", "A");
  call(8 | 16, "ean", std::string("demo\0", 5), "9638507");
  call(8 | 16, "\xFF", "frob", "1");
  call(8, "ean\xC3", "", "1");
  call(8 | 16, std::string(100, 'q'), "", "1");
  call(8 | 16, SymbologyName(TSymbology::Ean128), "", "(" + std::string(200, '9') + ")1");
  call(8 | 16, SymbologyName(TSymbology::Code128B), "", std::string("A\0B\xC4\x80", 5));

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
  // fuzz_matrix: the row and options byte (bit 0 GS1, bits 1-2 the level,
  // bit 3 no ECI; with bit 4 Data Matrix: bits 1-2 the shape, bit 3 a
  // size), the smallest version or size, the entry.
  for (const auto& [flags, version, entry] :
       std::initializer_list<std::tuple<int, int, std::string_view>>{
           {0, 0, "1"},
           {2, 0, "HELLO WORLD 0123456789"},
           {4, 6, "https://example.com/p?id=4006381333931"},
           {6, 0, "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC"},
           {8, 0, "SPD*1.0*ACC:CZ5855000000001265098001*MSG:Pr\xC3\xA1" "ce"},
           {0, 9, std::string_view("\x00\x01\xFF bytes", 9)},
           {1, 0, "(01)09501101530003(10)AB-123(17)251231"},
           {3, 25, "(00)006141411234567890(400)PO-%-1(8200)https://example.com/x"},
           {16, 0, "Hello World 123456"},
           {18, 0, "ABCDEFGHIJ0123456789"},
           {20, 0, "lieferung 2027 *>\r ABC"},
           {16, 0, "[)>\x1E" "06\x1D" "9N110375286414\x1D" "1TABC123\x1E\x04"},
           {16, 0, "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC"},
           {24, 30, std::string_view("\x00\x01\xFF bytes", 9)},
           {17, 0, "(01)09501101530003(17)270101(10)AB-123"},
       })
    Write(root / "matrix", n,
          std::string{static_cast<char>(flags), static_cast<char>(version)} + std::string(entry));
  return 0;
}
