// The seed corpora reach every row the way each target reads its option
// byte: fuzz_encode every symbology with and without the demo faces,
// fuzz_batch every one-dimensional symbology plainly, with --raw and with
// --json.  Usage: barfont_fuzz_seeds_test DIR (barfont_fuzz_seeds' DIR)
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <utility>

#include "tests/fuzz/options.h"

namespace {

namespace fs = std::filesystem;

// The option bytes of the seeds in `dir`.
std::set<std::uint8_t> FirstBytes(const fs::path& dir) {
  std::set<std::uint8_t> bytes;
  for (const fs::directory_entry& f : fs::directory_iterator(dir)) {
    std::ifstream in(f.path(), std::ios::binary);
    char c;
    if (in.get(c)) bytes.insert(static_cast<std::uint8_t>(c));
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: barfont_fuzz_seeds_test DIR\n");
    return 2;
  }
  const fs::path root = argv[1];
  std::set<std::pair<TSymbology, bool>> encoded;  // symbology, demo
  for (std::uint8_t b : FirstBytes(root / "encode")) {
    const TSymbologyOptions o = OptionsOfByte(b);
    encoded.insert({o.Symbology, o.Demo});
  }
  std::set<std::pair<TSymbology, int>> batched;  // symbology, 0 plain, 64 --raw, 128 --json
  for (std::uint8_t b : FirstBytes(root / "batch")) batched.insert({OptionsOfByte(b).Symbology, b & 192});

  int missing = 0;
  for (const TSymbologyRow& row : kSymbologies) {
    const std::string name(row.Name);
    for (bool demo : {false, true})
      if (!encoded.contains({row.Symbology, demo})) {
        std::fprintf(stderr, "no encode seed for %s%s\n", name.c_str(), demo ? " demo" : "");
        ++missing;
      }
    if (row.Matrix) continue;
    for (int mode : {0, 64, 128})
      if (!batched.contains({row.Symbology, mode})) {
        std::fprintf(stderr, "no batch seed for %s (mode %d)\n", name.c_str(), mode);
        ++missing;
      }
  }
  return missing == 0 ? 0 : 1;
}
